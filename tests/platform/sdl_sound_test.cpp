// The synthesized sounds: each there with its length, soft edges and loudness,
// and the device's mixing.

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <optional>
#include <sstream>
#include <string>

#include "platform/sdl/mixer_audio.h"
#include "platform/sdl/sound_synth.h"

namespace {

using sdl::MixerAudio;
using sdl::SynthSound;

const std::map<std::string, double> kLengths = {
    {"button", 0.06}, {"warning_sound", 0.25}, {"start", 1.3},
    {"car", 0.9},     {"car_horn", 0.6},       {"out_crash", 0.8},
};

// What a level meter reads off a sound's samples.
struct Levels {
    double peakDb = 0;  // below full scale
    double rmsDb = 0;
    double flatShare = 0;  // the share of samples within 2% of the peak
};

Levels levels(const std::vector<std::int16_t>& samples) {
    double peak = 0, energy = 0;
    for (std::int16_t v : samples) {
        const double x = v / 32768.0;
        peak = std::max(peak, std::fabs(x));
        energy += x * x;
    }
    const auto flat = std::count_if(samples.begin(), samples.end(), [&](std::int16_t v) {
        return std::fabs(v / 32768.0) >= 0.98 * peak;
    });
    return {20 * std::log10(peak), 10 * std::log10(energy / static_cast<double>(samples.size())),
            static_cast<double>(flat) / static_cast<double>(samples.size())};
}

// The loudest sample in [from, to) seconds of a sound.
int loudestIn(const SynthSound& s, double from, double to) {
    const auto at = [&](double t) {
        return std::clamp<std::size_t>(static_cast<std::size_t>(t * sdl::kSampleRate), 0,
                                       s.samples.size());
    };
    int most = 0;
    for (std::size_t i = at(from); i < at(to); ++i)
        most = std::max(most, std::abs(static_cast<int>(s.samples[i])));
    return most;
}

TEST(SdlSoundSynthesis, EverySoundExistsWithItsLengthAndSoftEdges) {
    const std::vector<SynthSound> sounds = sdl::synthesizeSounds(sdl::kSampleRate);
    ASSERT_EQ(sounds.size(), kLengths.size());
    for (const SynthSound& s : sounds) {
        SCOPED_TRACE(s.name);
        ASSERT_TRUE(kLengths.count(s.name));
        EXPECT_EQ(s.samples.size(),
                  static_cast<std::size_t>(kLengths.at(s.name) * sdl::kSampleRate + 0.5));
        const int peak = loudestIn(s, 0, s.seconds);
        EXPECT_LT(peak, 32767 * 0.9);  // headroom: never at full scale
        EXPECT_GT(peak, 32767 * 0.3);  // and clearly audible
        // It fades in and out, so it never clicks on or off: its first
        // millisecond and its last five stay under a quarter of its peak.
        EXPECT_LT(std::abs(s.samples.front()), 100);
        EXPECT_LT(std::abs(s.samples.back()), 100);
        EXPECT_LE(loudestIn(s, 0, 0.001), peak / 4);
        EXPECT_LE(loudestIn(s, s.seconds - 0.005, s.seconds), peak / 4);
    }
}

// The six sounds are heard at one loudness: their peaks lie within 3 dB of
// each other, and so do their RMS levels. None is a bare square wave or
// clipped: hardly any sample comes near the peak.
TEST(SdlSoundSynthesis, AllSixAtOneLoudnessWithNoFlatTops) {
    std::map<std::string, Levels> meter;
    for (const SynthSound& s : sdl::synthesizeSounds(sdl::kSampleRate))
        meter[s.name] = levels(s.samples);
    ASSERT_EQ(meter.size(), 6u);
    const auto spread = [&](double Levels::*field) {
        double lo = 1e9, hi = -1e9;
        for (const auto& [name, l] : meter) {
            lo = std::min(lo, l.*field);
            hi = std::max(hi, l.*field);
        }
        return hi - lo;
    };
    EXPECT_LE(spread(&Levels::peakDb), 3.0);
    EXPECT_LE(spread(&Levels::rmsDb), 3.0);
    for (const auto& [name, l] : meter) {
        SCOPED_TRACE(name);
        EXPECT_LE(l.peakDb, -1.0);
        EXPECT_LE(l.flatShare, 0.01);
    }
}

TEST(SdlSoundSynthesis, TheSoundsDiffer) {
    const std::vector<SynthSound> sounds = sdl::synthesizeSounds(sdl::kSampleRate);
    for (std::size_t i = 0; i < sounds.size(); ++i)
        for (std::size_t j = i + 1; j < sounds.size(); ++j)
            EXPECT_NE(sounds[i].samples, sounds[j].samples)
                << sounds[i].name << " " << sounds[j].name;
}

TEST(SdlSoundSynthesis, WavDataReadsBackAsTheSamples) {
    const std::vector<std::int16_t> samples = {0, 1000, -1000, 32000, -32000, 7};
    const std::string wav = sdl::wavFile(samples, 22050);
    SDL_AudioSpec spec;
    Uint8* data = nullptr;
    Uint32 bytes = 0;
    ASSERT_NE(SDL_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1, &spec,
                             &data, &bytes),
              nullptr)
        << SDL_GetError();
    EXPECT_EQ(spec.freq, 22050);
    EXPECT_EQ(spec.channels, 1);
    EXPECT_EQ(spec.format, AUDIO_S16LSB);
    ASSERT_EQ(bytes, samples.size() * 2);
    std::vector<std::int16_t> back(samples.size());
    std::copy(data, data + bytes, reinterpret_cast<Uint8*>(back.data()));
    SDL_FreeWAV(data);
    EXPECT_EQ(back, samples);
}

// Sets an environment variable for one test and puts back what was there.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        setenv(name, value, 1);
    }
    ~ScopedEnv() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(SdlMixerAudio, EachSoundPlaysOnItsOwnChannel) {
    std::ostringstream err;
    MixerAudio audio(err);
    ASSERT_EQ(audio.output(), MixerAudio::Output::Device) << err.str();
    EXPECT_EQ(err.str(), "");
    audio.play("car_horn");
    audio.play("car");
    EXPECT_TRUE(audio.playing("car_horn"));
    EXPECT_TRUE(audio.playing("car"));
    audio.stop("car");
    EXPECT_FALSE(audio.playing("car"));
    EXPECT_TRUE(audio.playing("car_horn"));  // stopping one leaves the others
    audio.play("no_such_sound");
    audio.stop("no_such_sound");
}

// Made, it stands before nothing: the device opens, and the sounds are
// made, when it is opened or at its first sound.
TEST(SdlMixerAudio, OpensTheDeviceOnlyWhenOpenedOrFirstHeard) {
    for (const bool byOpen : {true, false}) {
        std::ostringstream err;
        MixerAudio audio(err);
        EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
        if (byOpen)
            audio.open();
        else
            audio.play("button");
        EXPECT_NE(SDL_WasInit(SDL_INIT_AUDIO), 0u);
        audio.play("start");
        EXPECT_TRUE(audio.playing("start"));
    }
}

TEST(SdlMixerAudio, WithoutAnAudioDeviceItFallsBackToTheDummyDriver) {
    ScopedEnv env("SDL_AUDIODRIVER", "no_such_driver");
    std::ostringstream err;
    {
        MixerAudio audio(err);
        EXPECT_EQ(audio.output(), MixerAudio::Output::Dummy);
        audio.play("button");
    }
    EXPECT_NE(err.str().find("no audio device"), std::string::npos) << err.str();
    EXPECT_EQ(err.str().find('\n'), err.str().size() - 1);  // said once
}

TEST(SdlMixerAudio, WithNoDriverAtAllItRunsMuted) {
    ScopedEnv env("SDL_AUDIODRIVER", "no_such_driver");
    std::ostringstream err;
    MixerAudio audio(err, "no_such_fallback");
    EXPECT_EQ(audio.output(), MixerAudio::Output::Muted);
    audio.play("car");  // quietly nothing
    audio.stop("car");
    EXPECT_FALSE(audio.playing("car"));
    const std::string said = err.str();
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
}

}  // namespace
