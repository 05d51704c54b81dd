#pragma once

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

// The game's own storage area. A file is always replaced whole: a crash in the
// middle of a write leaves the old file or the new one, never half of one.
class Storage {
public:
    virtual ~Storage() = default;
    virtual bool exists(const std::string& name) = 0;
    virtual std::optional<std::string> read(const std::string& name) = 0;
    virtual bool replace(const std::string& name, const std::string& contents) = 0;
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

// This platform has no advertising service: its status never reads "Ready".
class NoAdService : public AdService {
public:
    void initialise(const std::string&) override {}
    void request() override {}
    std::string status() override { return "Not available"; }
    void show() override {}
};

}  // namespace engine
