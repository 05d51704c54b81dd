// Colour arithmetic for the art: contrast and colour difference as the eye
// sees them (also with red-green colour blindness), and the ink that reads on
// a colour.

#include "platform/sdl/colour.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sdl::colour {

namespace {

// Undoes the sRGB transfer curve, which is a straight line near black and a power curve above it.
// For example 10 (0.0392) takes the line and gives about 0.003, while 11 (0.0431) already takes
// the power. The sums on light below hold only on these linear values.
double toLinear(std::uint8_t v) {
    const double c = v / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double degrees(double rad) { return rad * 180 / std::numbers::pi; }
double radians(double deg) { return deg * std::numbers::pi / 180; }

// The hue angle of (a, b) in degrees, 0 to 360; 0 for a grey.
double hue(double a, double b) {
    if (a == 0 && b == 0) return 0;
    const double h = degrees(std::atan2(b, a));
    return h < 0 ? h + 360 : h;
}

}  // namespace

Linear linear(Color c) { return {toLinear(c.r), toLinear(c.g), toLinear(c.b)}; }

double luminance(Color c) {
    const Linear l = linear(c);
    return 0.2126 * l.r + 0.7152 * l.g + 0.0722 * l.b;
}

double contrast(Color a, Color b) {
    const double x = luminance(a), y = luminance(b);
    // Sorting by max and min makes the order of the arguments irrelevant, and the 0.05 keeps a
    // black ground from dividing by zero.
    return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

Color inkOn(Color ground) {
    return contrast(kInk, ground) >= contrast(kWhite, ground) ? kInk : kWhite;
}

Color towards(Color c, Color target, double t) {
    // The difference is taken in int, so a channel can move down as well as up: 200 towards 0 by
    // 0.12 is 200 - 24 = 176. Clamping t keeps the result between the two channels, so the cast
    // back to a byte cannot wrap.
    const auto mix = [t](std::uint8_t from, std::uint8_t to) {
        return static_cast<std::uint8_t>(std::lround(from + (to - from) * std::clamp(t, 0.0, 1.0)));
    };
    return {mix(c.r, target.r), mix(c.g, target.g), mix(c.b, target.b), c.a};
}

Lab lab(Linear c) {
    // sRGB's primaries to XYZ, then XYZ to CIELAB against the D65 white.
    const double x = 0.4124564 * c.r + 0.3575761 * c.g + 0.1804375 * c.b;
    const double y = 0.2126729 * c.r + 0.7151522 * c.g + 0.0721750 * c.b;
    const double z = 0.0193339 * c.r + 0.1191920 * c.g + 0.9503041 * c.b;
    // Cube root for all but the darkest values, where a straight line that meets it at e takes
    // over. Black gives f(0) = 16/116, so its L comes out as 0.
    const auto f = [](double t) {
        constexpr double e = 216.0 / 24389, k = 24389.0 / 27;
        return t > e ? std::cbrt(t) : (k * t + 16) / 116;
    };
    const double fx = f(x / 0.95047), fy = f(y), fz = f(z / 1.08883);
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

double deltaE2000(Lab x, Lab y) {
    const double c7 = std::pow((std::hypot(x.a, x.b) + std::hypot(y.a, y.b)) / 2, 7);
    // Stretches the a axis for colours near grey: at chroma 0 g is 0.5, and it falls towards 0 as
    // the chroma passes well beyond 25.
    const double g = 0.5 * (1 - std::sqrt(c7 / (c7 + std::pow(25.0, 7))));
    const double a1 = (1 + g) * x.a, a2 = (1 + g) * y.a;
    const double c1 = std::hypot(a1, x.b), c2 = std::hypot(a2, y.b);
    const double h1 = hue(a1, x.b), h2 = hue(a2, y.b);

    const double dL = y.L - x.L;
    const double dC = c2 - c1;
    double dh = 0;
    if (c1 * c2 != 0) {
        // The hue difference goes the short way round the circle: from 350 to 10 is -340, which
        // becomes 20. A grey has no hue, so with one the difference stays 0.
        dh = h2 - h1;
        if (dh > 180) dh -= 360;
        if (dh < -180) dh += 360;
    }
    const double dH = 2 * std::sqrt(c1 * c2) * std::sin(radians(dh / 2));

    const double meanL = (x.L + y.L) / 2;
    const double meanC = (c1 + c2) / 2;
    // With a grey in the pair its hue counts as 0, so the sum is simply the other colour's hue.
    // Otherwise the mean lies on the shorter arc: 350 and 10 give 0, 340 and 10 give 355, not the
    // 175 of a plain average.
    double meanH = h1 + h2;
    if (c1 * c2 != 0) {
        if (std::fabs(h1 - h2) <= 180)
            meanH = (h1 + h2) / 2;
        else
            meanH = (h1 + h2 + (h1 + h2 < 360 ? 360 : -360)) / 2;
    }
    const double t = 1 - 0.17 * std::cos(radians(meanH - 30)) +
                     0.24 * std::cos(radians(2 * meanH)) + 0.32 * std::cos(radians(3 * meanH + 6)) -
                     0.20 * std::cos(radians(4 * meanH - 63));
    // Largest at hue 275, among the blues, and fading on both sides. It makes rt negative there,
    // which ties the chroma and hue terms together in the final sum.
    const double turn = 30 * std::exp(-std::pow((meanH - 275) / 25, 2));
    const double meanC7 = std::pow(meanC, 7);
    const double rc = 2 * std::sqrt(meanC7 / (meanC7 + std::pow(25.0, 7)));
    const double sl = 1 + 0.015 * std::pow(meanL - 50, 2) / std::sqrt(20 + std::pow(meanL - 50, 2));
    const double sc = 1 + 0.045 * meanC;
    const double sh = 1 + 0.015 * meanC * t;
    const double rt = -std::sin(radians(2 * turn)) * rc;
    const double l = dL / sl, c = dC / sc, h = dH / sh;
    return std::sqrt(l * l + c * c + h * h + rt * c * h);
}

Linear seenWith(Vision v, Color c) {
    const Linear l = linear(c);
    using Matrix = double[3][3];
    static const Matrix deuteranopia = {{0.367322, 0.860646, -0.227968},
                                        {0.280085, 0.672501, 0.047413},
                                        {-0.011820, 0.042940, 0.968881}};
    static const Matrix protanopia = {{0.152286, 1.052583, -0.204868},
                                      {0.114503, 0.786281, 0.099216},
                                      {-0.003882, -0.048116, 1.051998}};
    if (v == Vision::Normal) return l;
    const Matrix& m = v == Vision::Deuteranopia ? deuteranopia : protanopia;
    // Each row of a matrix sums to about 1, so greys keep their look. Strong colours can leave the
    // range, as pure blue does with -0.228 in the first row for deuteranopia, and are clamped back
    // to it.
    const auto row = [&](int i) {
        return std::clamp(m[i][0] * l.r + m[i][1] * l.g + m[i][2] * l.b, 0.0, 1.0);
    };
    return {row(0), row(1), row(2)};
}

}  // namespace sdl::colour
