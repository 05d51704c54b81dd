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

// Rises over `attack` seconds and falls over `release` at both ends, so no
// sound starts or stops with a click.
double edges(double t, double length, double attack, double release) {
    double g = 1;
    if (t < attack) g = t / attack;
    if (t > length - release) g = std::min(g, std::max(0.0, (length - t) / release));
    return g;
}

// A soft saturation: a tone through it gains the buzz of a horn or an engine.
double saturate(double x, double drive) { return std::tanh(x * drive) / std::tanh(drive); }

using Voice = std::function<double(double t)>;

SynthSound render(const std::string& name, double seconds, int rate, double peak,
                  const Voice& voice) {
    const auto n = static_cast<std::size_t>(std::lround(seconds * rate));
    std::vector<double> raw(n);
    double loudest = 0;
    for (std::size_t i = 0; i < n; ++i) {
        raw[i] = voice(static_cast<double>(i) / rate);
        loudest = std::max(loudest, std::fabs(raw[i]));
    }
    // Each sound is brought to its own level, below full scale.
    const double gain = loudest > 0 ? peak / loudest : 0;
    SynthSound s{name, seconds, std::vector<std::int16_t>(n)};
    for (std::size_t i = 0; i < n; ++i)
        s.samples[i] = static_cast<std::int16_t>(std::lround(raw[i] * gain * 32767));
    return s;
}

SynthSound click(int rate) {
    Noise noise;
    const double length = 0.05;
    return render("button", length, rate, 0.6, [=](double t) mutable {
        const double body = std::sin(kTau * 1900 * t) * std::exp(-t * 140);
        const double tick = noise.next() * std::exp(-t * 900) * 0.5;
        return (body + tick) * edges(t, length, 0.0005, 0.01);
    });
}

SynthSound beep(int rate) {
    const double length = 0.25;
    return render("warning_sound", length, rate, 0.55, [=](double t) {
        const double tone = std::sin(kTau * 880 * t) + 0.25 * std::sin(kTau * 2640 * t);
        return tone * edges(t, length, 0.005, 0.04);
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
    return render("start", length, rate, 0.7, [=](double t) mutable {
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
    return render("car", length, rate, 0.7, [=](double t) mutable {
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
    return render("car_horn", length, rate, 0.6, [=](double t) {
        const double honk = 0.22;
        const double gap = 0.1;
        double local = t;
        if (t >= honk + gap)
            local = t - honk - gap;
        else if (t >= honk)
            return 0.0;
        if (local >= honk) return 0.0;
        const double tone = std::sin(kTau * 415 * t) + std::sin(kTau * 523 * t);
        return saturate(tone * 0.6, 3) * edges(local, honk, 0.008, 0.02);
    });
}

SynthSound crash(int rate) {
    Noise noise;
    LowPass thud(140, rate);
    LowPass crunch(2500, rate);
    const double length = 0.8;
    return render("out_crash", length, rate, 0.85, [=](double t) mutable {
        const double n = noise.next();
        const double hit =
            thud(n) * 9 * std::exp(-t * 9) + std::sin(kTau * 55 * t) * std::exp(-t * 12);
        const double metal = (std::sin(kTau * 1130 * t) + 0.8 * std::sin(kTau * 1710 * t) +
                              0.6 * std::sin(kTau * 2930 * t)) *
                             std::exp(-t * 7) * 0.35;
        // Bits of glass and trim rattle down after the bang.
        const double rattle = crunch(n) * (std::exp(-t * 14) + 0.25 * std::exp(-t * 3)) * 1.4;
        return (hit + metal + rattle) * edges(t, length, 0.001, 0.15);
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
