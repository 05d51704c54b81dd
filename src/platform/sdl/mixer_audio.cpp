/*
 * Synthesizes the game's sounds at start-up and plays them through SDL_mixer by name. The
 * constructor settles on an output first, and unless that is muted it loads each sound and gives
 * it its own channel number in sounds_. Playing, stopping and asking all look the name up there,
 * so an unknown name, a sound that failed to load and a muted game are quietly ignored.
 */
#include "platform/sdl/mixer_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <ostream>

#include "platform/sdl/sound_synth.h"

namespace sdl {

namespace {

constexpr int kOutputRate = 44100;

}  // namespace

MixerAudio::MixerAudio(std::ostream& err, const std::string& fallbackDriver) {
    if (open()) {
        output_ = Output::Device;
    } else {
        // The message is copied now because closing and opening again can replace SDL's error
        // text.
        const std::string why = SDL_GetError();
        close();
        // The environment's choice of driver outranks an ordinary hint.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, fallbackDriver.c_str(), SDL_HINT_OVERRIDE);
        const bool dummy = open();
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
        if (dummy) {
            output_ = Output::Dummy;
        } else {
            close();
            output_ = Output::Muted;
        }
        err << "carpark: no audio device (" << why << "); the game runs without sound\n";
    }
    if (output_ == Output::Muted) return;

    const std::vector<SynthSound> all = synthesizeSounds();
    Mix_AllocateChannels(static_cast<int>(all.size()));
    int channel = 0;
    for (const SynthSound& s : all) {
        const std::string wav = wavFile(s.samples, kSampleRate);
        // The chunk is converted to the device's format: the WAV bytes may go.
        Mix_Chunk* chunk =
            Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
        if (!chunk) {
            err << "carpark: cannot load the sound " << s.name << " (" << Mix_GetError() << ")\n";
            // A sound that fails to load takes no channel number, so the numbers in use stay
            // consecutive.
            continue;
        }
        sounds_[s.name] = {chunk, channel++};
    }
}

MixerAudio::~MixerAudio() { close(); }

// Each flag is set as soon as its step succeeds, so after a failure halfway close() undoes just
// what was done.
bool MixerAudio::open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    audioInit_ = true;
    if (Mix_OpenAudio(kOutputRate, AUDIO_S16SYS, 2, 1024) != 0) return false;
    mixerOpen_ = true;
    return true;
}

// Chunks are freed while the mixer is still open, and the audio subsystem goes last. The flags
// make a second call do nothing.
void MixerAudio::close() {
    if (mixerOpen_) {
        Mix_HaltChannel(-1);
        for (auto& [name, s] : sounds_) Mix_FreeChunk(s.chunk);
        sounds_.clear();
        Mix_CloseAudio();
        mixerOpen_ = false;
    }
    if (audioInit_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        audioInit_ = false;
    }
}

void MixerAudio::play(const std::string& name) {
    auto it = sounds_.find(name);
    if (it == sounds_.end()) return;
    // Played again while it still sounds, it starts over.
    Mix_PlayChannel(it->second.channel, it->second.chunk, 0);
}

void MixerAudio::stop(const std::string& name) {
    auto it = sounds_.find(name);
    if (it != sounds_.end()) Mix_HaltChannel(it->second.channel);
}

bool MixerAudio::playing(const std::string& name) const {
    auto it = sounds_.find(name);
    return it != sounds_.end() && Mix_Playing(it->second.channel) != 0;
}

}  // namespace sdl
