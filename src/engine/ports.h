#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

namespace engine {

// Sound playback: every sound is named and played once, never looped.
class Audio {
public:
    virtual ~Audio() = default;
    virtual void play(const std::string& name) = 0;
    virtual void stop(const std::string& name) = 0;
};

// What a file of the storage area holds, as far as it can be read.
struct FileContents {
    enum class State {
        Missing,     // there is no such file
        Read,        // text holds all of it
        Unreadable,  // something stands there that cannot be read as a file
    };
    State state = State::Missing;
    std::string text;
    // Read: the file goes on past `text`, which holds only as much as was asked for.
    bool cut = false;
};

// A file's new text made from what it holds now; nothing leaves it as it is
// and counts as a write that failed.
using FileUpdate = std::function<std::optional<std::string>(const FileContents& now)>;

// The game's own storage area. A file is always replaced whole: a crash in the
// middle of a write leaves the old file or the new one, never half of one.
class Storage {
public:
    virtual ~Storage() = default;
    // Reads at most the first `most` bytes of a file: a file that is longer
    // gives those, marked cut, and is never read further.
    virtual FileContents read(const std::string& name, std::size_t most) = 0;
    // Reads the file as `read` does, makes its new text with `update` and
    // replaces it, with no other writer of the area in between. A file that
    // stands there but cannot be read is never replaced (`update` is not
    // asked). False when nothing was written.
    virtual bool update(const std::string& name, std::size_t most, const FileUpdate& update) = 0;
    // Why the last update wrote nothing, as a few words for the player
    // ("PATH: No space left on device"); empty when it wrote or was told to
    // leave the file as it is.
    virtual std::string writeProblem() const { return {}; }
};

// An interstitial-advertising service. Only a status of exactly "Ready" means
// that showing will display an advertisement.
class AdService {
public:
    virtual ~AdService() = default;
    virtual void initialise(const std::string& adUnit) = 0;
    virtual void request() = 0;
    virtual std::string status() = 0;
    virtual void show() = 0;
};

// Where the game ends up when nothing else is wired: silent, no files, no ads.
class NullAudio : public Audio {
public:
    void play(const std::string&) override {}
    void stop(const std::string&) override {}
};

}  // namespace engine
