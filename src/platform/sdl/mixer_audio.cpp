// The game's sounds on SDL's audio device, mixed here: each sound played once,
// stopped by name, and silence without a device.

#include "platform/sdl/mixer_audio.h"

#include <algorithm>
#include <ostream>

namespace sdl {

MixerAudio::MixerAudio(std::ostream& err, const std::string& fallbackDriver)
    : err_(err), fallbackDriver_(fallbackDriver) {}

MixerAudio::~MixerAudio() {
    if (making_.joinable()) making_.join();
    close();
}

bool MixerAudio::openDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    audioInit_ = true;
    // The sounds' own format; SDL converts to the device's.
    SDL_AudioSpec want{};
    want.freq = kSampleRate;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = 512;
    want.callback = &MixerAudio::mix;
    want.userdata = this;
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    return device_ != 0;
}

void MixerAudio::close() {
    if (device_) {
        SDL_CloseAudioDevice(device_);
        device_ = 0;
    }
    if (audioInit_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        audioInit_ = false;
    }
}

void MixerAudio::open() {
    if (opened_) return;
    opened_ = true;
    making_ = std::thread([this] { made_ = synthesizeSounds(kSampleRate); });
    if (openDevice()) {
        output_ = Output::Device;
    } else {
        const std::string why = SDL_GetError();
        close();
        // The environment's choice of driver outranks an ordinary hint.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, fallbackDriver_.c_str(), SDL_HINT_OVERRIDE);
        const bool dummy = openDevice();
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
        if (dummy) {
            output_ = Output::Dummy;
        } else {
            close();
            output_ = Output::Muted;
        }
        err_ << "carpark: no audio device (" << why << "); the game runs without sound\n";
    }
    if (device_) SDL_PauseAudioDevice(device_, 0);
}

// The sounds, once made, become the voices the device plays (waiting for
// them if a sound is played before they are ready).
void MixerAudio::ready() {
    open();
    if (!making_.joinable()) return;
    making_.join();
    if (device_) SDL_LockAudioDevice(device_);
    for (SynthSound& s : made_) {
        voiceOf_[s.name] = voices_.size();
        voices_.push_back({std::move(s.samples)});
    }
    if (device_) SDL_UnlockAudioDevice(device_);
    made_.clear();
}

// On SDL's audio thread, the device locked: every voice that sounds, added up.
void MixerAudio::mix(void* self, Uint8* stream, int bytes) {
    auto& a = *static_cast<MixerAudio*>(self);
    const std::size_t n = static_cast<std::size_t>(bytes) / sizeof(std::int16_t);
    a.sum_.assign(n, 0);
    for (Voice& v : a.voices_) {
        if (!v.on) continue;
        const std::size_t take = std::min(n, v.samples.size() - v.at);
        for (std::size_t i = 0; i < take; ++i) a.sum_[i] += v.samples[v.at + i];
        v.at += take;
        v.on = v.at < v.samples.size();
    }
    auto* out = reinterpret_cast<std::int16_t*>(stream);
    for (std::size_t i = 0; i < n; ++i)
        out[i] = static_cast<std::int16_t>(std::clamp<std::int32_t>(a.sum_[i], -32768, 32767));
}

void MixerAudio::play(const std::string& name) {
    ready();
    auto it = voiceOf_.find(name);
    if (!device_ || it == voiceOf_.end()) return;
    SDL_LockAudioDevice(device_);
    Voice& v = voices_[it->second];
    v.at = 0;  // played again while it still sounds, it starts over
    v.on = !v.samples.empty();
    SDL_UnlockAudioDevice(device_);
}

void MixerAudio::stop(const std::string& name) {
    ready();
    auto it = voiceOf_.find(name);
    if (!device_ || it == voiceOf_.end()) return;
    SDL_LockAudioDevice(device_);
    voices_[it->second].on = false;
    SDL_UnlockAudioDevice(device_);
}

MixerAudio::Output MixerAudio::output() {
    open();
    return output_;
}

bool MixerAudio::playing(const std::string& name) {
    ready();
    auto it = voiceOf_.find(name);
    if (!device_ || it == voiceOf_.end()) return false;
    SDL_LockAudioDevice(device_);
    const bool on = voices_[it->second].on;
    SDL_UnlockAudioDevice(device_);
    return on;
}

}  // namespace sdl
