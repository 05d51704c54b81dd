#pragma once

// In-memory ports for tests and the headless driver.

#include <map>
#include <string>
#include <vector>

#include "engine/ports.h"

namespace engine {

class MemoryStorage : public Storage {
public:
    bool exists(const std::string& name) override { return files.count(name) != 0; }
    std::optional<std::string> read(const std::string& name) override {
        auto it = files.find(name);
        if (it == files.end()) return std::nullopt;
        return it->second;
    }
    bool replace(const std::string& name, const std::string& contents) override {
        if (failWrites) return false;
        files[name] = contents;
        return true;
    }

    std::map<std::string, std::string> files;
    bool failWrites = false;
};

class RecordingAudio : public Audio {
public:
    void play(const std::string& name) override { played.push_back(name); }
    void stop(const std::string& name) override { stopped.push_back(name); }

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

    std::string statusText = "Not available";
    std::vector<std::string> initialisedWith;
    int requests = 0;
    int shown = 0;
};

}  // namespace engine
