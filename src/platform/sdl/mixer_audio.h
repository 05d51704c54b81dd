#pragma once

#include <iosfwd>
#include <map>
#include <string>

#include "engine/ports.h"

struct Mix_Chunk;

namespace sdl {

// The game's sounds through SDL_mixer: each synthesized at start-up, each on
// a channel of its own, so stopping one by name leaves the others playing.
// Without an audio device it tries SDL's dummy driver once, then runs muted;
// either way it says so once on `err`.
class MixerAudio : public engine::Audio {
public:
    enum class Output { Device, Dummy, Muted };

    explicit MixerAudio(std::ostream& err, const std::string& fallbackDriver = "dummy");
    ~MixerAudio() override;
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    void play(const std::string& name) override;
    void stop(const std::string& name) override;

    Output output() const { return output_; }
    bool playing(const std::string& name) const;

private:
    bool open();
    void close();

    struct Sound {
        Mix_Chunk* chunk = nullptr;
        int channel = 0;
    };
    std::map<std::string, Sound> sounds_;
    Output output_ = Output::Muted;
    bool audioInit_ = false;
    bool mixerOpen_ = false;
};

}  // namespace sdl
