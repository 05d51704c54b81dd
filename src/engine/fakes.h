/*
 * The ports keep all their state in public fields, so a test can set up files, failures or an ad
 * status beforehand and read back afterwards what was asked of them.
 */
#pragma once

// In-memory ports for tests and the headless driver.

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/ports.h"

namespace engine {

class MemoryStorage : public Storage {
public:
    // A name in unreadable wins over the same name in files. A text of exactly `most` bytes is not
    // cut: five bytes read with a limit of 3 give three and set cut, with a limit of 5 all five.
    FileContents read(const std::string& name, std::size_t most) override {
        if (unreadable.count(name)) return {FileContents::State::Unreadable, {}};
        auto it = files.find(name);
        if (it == files.end()) return {};
        const bool cut = it->second.size() > most;
        return {FileContents::State::Read, cut ? it->second.substr(0, most) : it->second, cut};
    }
    bool update(const std::string& name, std::size_t most, const FileUpdate& update) override {
        problem.clear();
        const FileContents now = read(name, most);
        if (now.state == FileContents::State::Unreadable) {
            problem = name + ": unreadable";
            return false;
        }
        const std::optional<std::string> next = update(now);
        // A refusal by the callback leaves problem empty, which tells it from a failed write.
        // failWrites is tested only after this, so the callback runs even when writes are off.
        if (!next) return false;
        if (failWrites) {
            problem = name + ": writes are switched off";
            return false;
        }
        files[name] = *next;
        return true;
    }
    std::string writeProblem() const override { return problem; }

    std::map<std::string, std::string> files;
    std::set<std::string> unreadable;  // names that stand there but cannot be read
    bool failWrites = false;
    std::string problem;  // of the last update
};

class RecordingAudio : public Audio {
public:
    void play(const std::string& name) override { played.push_back(name); }
    void stop(const std::string& name) override { stopped.push_back(name); }

    // With two lists, the order of plays is kept, but not how plays and stops were interleaved.
    std::vector<std::string> played;
    std::vector<std::string> stopped;
};

// An advertising service whose status is whatever it was last told to read.
class FakeAdService : public AdService {
public:
    void initialise(const std::string& adUnit) override { initialisedWith.push_back(adUnit); }
    void request() override { ++requests; }
    std::string status() override { return statusText; }
    void show() override { ++shown; }

    // Neither request nor show changes this text; it has to be set by hand.
    std::string statusText = "Not available";
    std::vector<std::string> initialisedWith;
    int requests = 0;
    int shown = 0;
};

}  // namespace engine
