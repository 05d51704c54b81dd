// Every sound of the game made from arithmetic at start, no sound file needed.

#include "platform/sdl/sound_synth.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

namespace sdl {

namespace {

constexpr double kTau = 2 * std::numbers::pi;

// A small deterministic noise source, so every run sounds (and tests) the same.
class Noise {
public:
    double next() {
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<double>(state_ >> 11) / static_cast<double>(1ULL << 53) * 2 - 1;
    }

private:
    std::uint64_t state_ = 0x9E3779B97F4A7C15ULL;
};

// A one-pole low-pass filter, for rumble and thuds out of noise.
class LowPass {
public:
    LowPass(double cutoff, int rate) : a_(1 - std::exp(-kTau * cutoff / rate)) {}
    double operator()(double x) { return y_ += a_ * (x - y_); }

private:
    double a_;
    double y_ = 0;
};

// Rises over `attack` seconds and falls over `release` at both ends, along
// an S-curve that leaves and meets silence gently, so no sound starts or
// stops with a click.
double edges(double t, double length, double attack, double release) {
    const auto ease = [](double x) {
        x = std::clamp(x, 0.0, 1.0);
        return x * x * (3 - 2 * x);
    };
    double g = 1;
    if (t < attack) g = ease(t / attack);
    if (t > length - release) g = std::min(g, ease((length - t) / release));
    return g;
}

// A soft saturation: a tone through it gains the buzz of a horn or an engine.
double saturate(double x, double drive) { return std::tanh(x * drive) / std::tanh(drive); }

using Voice = std::function<double(double t)>;

// Every sound comes out at one loudness: the mean of its peak and its RMS
// level, in decibels below full scale. Sounds of different shapes then sit
// within a few decibels of each other on both counts, and the loudest peak
// keeps well clear of full scale.
constexpr double kLoudnessDb = -9.5;

// Every sound fades in over at least this long and out over at least kRelease.
constexpr double kAttack = 0.004;
constexpr double kRelease = 0.02;

SynthSound render(const std::string& name, double seconds, int rate, const Voice& voice) {
    const auto n = static_cast<std::size_t>(std::lround(seconds * rate));
    std::vector<double> raw(n);
    double loudest = 0, energy = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / rate;
        raw[i] = voice(t) * edges(t, seconds, kAttack, kRelease);
        loudest = std::max(loudest, std::fabs(raw[i]));
        energy += raw[i] * raw[i];
    }
    SynthSound s{name, seconds, std::vector<std::int16_t>(n)};
    if (loudest <= 0) return s;
    const double rms = std::sqrt(energy / static_cast<double>(n));
    const double levelDb = 10 * std::log10(loudest * rms);  // the mean of the two, in dB
    const double gain = std::pow(10, (kLoudnessDb - levelDb) / 20);
    for (std::size_t i = 0; i < n; ++i)
        s.samples[i] = static_cast<std::int16_t>(std::lround(raw[i] * gain * 32767));
    return s;
}

// A short wooden tock: a struck tone that dies away, with a little noise on
// its front.
SynthSound click(int rate) {
    Noise noise;
    LowPass soft(3000, rate);
    const double length = 0.06;
    return render("button", length, rate, [=](double t) mutable {
        const double body = std::sin(kTau * 1320 * t) * std::exp(-t * 32) +
                            0.35 * std::sin(kTau * 2640 * t) * std::exp(-t * 70);
        const double tick = soft(noise.next()) * std::exp(-t * 200) * 0.6;
        return body + tick;
    });
}

// A soft chime for each countdown light: a sine with its octave, fading as a
// struck bell does, never the buzz of a square wave.
SynthSound beep(int rate) {
    const double length = 0.25;
    return render("warning_sound", length, rate, [=](double t) {
        const double tone = std::sin(kTau * 880 * t) + 0.3 * std::sin(kTau * 1760 * t);
        return tone * std::exp(-t * 7) * edges(t, length, 0.008, 0.05);
    });
}

// An engine's firing: a low buzz at `hz` with the lumpy note of its cylinders.
double engineNote(double phase) {
    return saturate(std::sin(phase) + 0.5 * std::sin(2 * phase) + 0.3 * std::sin(3.02 * phase),
                    2.5);
}

SynthSound engineStart(int rate) {
    Noise noise;
    LowPass whirr(900, rate);
    const double length = 1.3;
    const double crank = 0.45;  // the starter turns before the engine catches
    double phase = 0;
    return render("start", length, rate, [=](double t) mutable {
        double out = 0;
        if (t < crank + 0.05) {
            const double pulse = 0.5 + 0.5 * std::sin(kTau * 11 * t);
            out += whirr(noise.next()) * 3 * pulse * edges(t, crank + 0.05, 0.02, 0.06);
        }
        if (t > crank) {
            const double since = t - crank;
            // It catches with a rev and settles into idle.
            const double hz = 38 + 40 * std::exp(-since * 4) * (1 - std::exp(-since * 30));
            phase += kTau * hz / rate;
            out += engineNote(phase) * std::min(1.0, since * 12);
        }
        return out * edges(t, length, 0.01, 0.25);
    });
}

SynthSound driveOff(int rate) {
    Noise noise;
    LowPass tyres(1500, rate);
    const double length = 0.9;
    double phase = 0;
    return render("car", length, rate, [=](double t) mutable {
        const double hz = 50 + 110 * (t / length);  // revving away
        phase += kTau * hz / rate;
        const double away = std::exp(-t * 1.8);  // and growing fainter
        const double out = engineNote(phase) + tyres(noise.next()) * 0.8;
        return out * away * edges(t, length, 0.02, 0.2);
    });
}

SynthSound horn(int rate) {
    const double length = 0.6;
    // Two honks, each two notes together, as a car horn's pair of trumpets.
    return render("car_horn", length, rate, [=](double t) {
        const double honk = 0.22;
        const double gap = 0.1;
        double local = t;
        if (t >= honk + gap)
            local = t - honk - gap;
        else if (t >= honk)
            return 0.0;
        if (local >= honk) return 0.0;
        const double tone = std::sin(kTau * 415 * t) + std::sin(kTau * 523 * t) +
                            0.25 * std::sin(kTau * 830 * t) + 0.2 * std::sin(kTau * 1046 * t);
        return saturate(tone * 0.4, 1.2) * std::exp(-local * 3) * edges(local, honk, 0.012, 0.03);
    });
}

SynthSound crash(int rate) {
    Noise noise;
    LowPass thud(140, rate);
    LowPass crunch(2500, rate);
    const double length = 0.8;
    return render("out_crash", length, rate, [=](double t) mutable {
        const double n = noise.next();
        const double hit =
            thud(n) * 9 * std::exp(-t * 6) + std::sin(kTau * 55 * t) * std::exp(-t * 8);
        const double metal = (std::sin(kTau * 1130 * t) + 0.8 * std::sin(kTau * 1710 * t) +
                              0.6 * std::sin(kTau * 2930 * t)) *
                             std::exp(-t * 6) * 0.35;
        // Bits of glass and trim rattle down after the bang.
        const double rattle = crunch(n) * (std::exp(-t * 10) + 0.5 * std::exp(-t * 2.5)) * 1.4;
        // Rounded off, the bang keeps its weight without a peak far above the rest.
        return saturate((hit + metal + rattle) * 0.6, 1.5) * edges(t, length, 0.004, 0.15);
    });
}

void put16(std::string& out, std::uint16_t v) {
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>(v >> 8));
}

void put32(std::string& out, std::uint32_t v) {
    put16(out, static_cast<std::uint16_t>(v & 0xFFFF));
    put16(out, static_cast<std::uint16_t>(v >> 16));
}

}  // namespace

std::vector<SynthSound> synthesizeSounds(int rate) {
    return {click(rate), beep(rate), engineStart(rate), driveOff(rate), horn(rate), crash(rate)};
}

std::string wavFile(const std::vector<std::int16_t>& samples, int rate) {
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::string out;
    out.reserve(44 + dataBytes);
    out += "RIFF";
    put32(out, 36 + dataBytes);
    out += "WAVEfmt ";
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, 1);  // mono
    put32(out, static_cast<std::uint32_t>(rate));
    put32(out, static_cast<std::uint32_t>(rate) * 2);
    put16(out, 2);
    put16(out, 16);
    out += "data";
    put32(out, dataBytes);
    for (std::int16_t s : samples) put16(out, static_cast<std::uint16_t>(s));
    return out;
}

}  // namespace sdl
