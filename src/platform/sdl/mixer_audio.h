#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "engine/ports.h"
#include "platform/sdl/sound_synth.h"

namespace sdl {

// The game's sounds on SDL's audio device, mixed here: each sound is a voice
// of its own, so stopping one by name leaves the others playing, and one
// played again while it sounds starts over.
//
// Nothing is done before open() (the window calls it once its first frame
// is up) or the first sound played, whichever comes first, so neither the
// device nor the sounds stand before the game's first frame: then the device
// opens and the sounds are synthesized on a thread of their own, ready long
// before the game's first sound (which would wait for them). Without an
// audio device it tries SDL's dummy driver once, then runs muted; either
// way it says so once on `err`.
class MixerAudio : public engine::Audio {
public:
    enum class Output { Device, Dummy, Muted };

    explicit MixerAudio(std::ostream& err, const std::string& fallbackDriver = "dummy");
    ~MixerAudio() override;
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    void open();
    void play(const std::string& name) override;
    void stop(const std::string& name) override;

    Output output();
    bool playing(const std::string& name);

private:
    struct Voice {
        std::vector<std::int16_t> samples;
        std::size_t at = 0;
        bool on = false;
    };
    bool openDevice();
    void ready();
    void close();
    static void mix(void* self, Uint8* stream, int bytes);

    std::ostream& err_;
    std::string fallbackDriver_;
    std::thread making_;
    std::vector<SynthSound> made_;
    std::map<std::string, std::size_t> voiceOf_;
    std::vector<Voice> voices_;
    std::vector<std::int32_t> sum_;
    Output output_ = Output::Muted;
    bool opened_ = false;
    bool audioInit_ = false;
    SDL_AudioDeviceID device_ = 0;
};

}  // namespace sdl
