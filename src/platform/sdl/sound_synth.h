#pragma once

// The game's sounds, synthesized: no sound file is needed.

#include <cstdint>
#include <string>
#include <vector>

namespace sdl {

constexpr int kSampleRate = 22050;

// One of the game's sounds as mono 16-bit samples.
struct SynthSound {
    std::string name;
    double seconds = 0;
    std::vector<std::int16_t> samples;
};

// Every sound the game plays, made from nothing but arithmetic: a click, a
// warning beep, an engine start, a drive-off, a two-tone horn and a crash.
std::vector<SynthSound> synthesizeSounds(int sampleRate = kSampleRate);

// The samples as a complete WAV file (RIFF, PCM, mono, 16 bits).
std::string wavFile(const std::vector<std::int16_t>& samples, int sampleRate);

}  // namespace sdl
