#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/sdl/art_kit.h"
#include "platform/sdl/car_look.h"
#include "platform/sdl/colour.h"

namespace {

using engine::Color;
using sdl::colour::Lab;
using sdl::colour::Vision;

// Pairs from Sharma, Wu and Dalal's CIEDE2000 test data.
TEST(Colour, DeltaE2000MatchesThePublishedTestPairs) {
    struct Case {
        Lab x, y;
        double expected;
    };
    const Case cases[] = {
        {{50, 2.6772, -79.7751}, {50, 0, -82.7485}, 2.0425},
        {{50, 3.1571, -77.2803}, {50, 0, -82.7485}, 2.8615},
        {{50, 0, 0}, {50, -1, 2}, 2.3669},
        {{50, 2.5, 0}, {73, 25, -18}, 27.1492},
        {{50, 2.5, 0}, {61, -5, 29}, 22.8977},
        {{50, 2.5, 0}, {56, -27, -3}, 31.9030},
        {{50, 2.5, 0}, {58, 24, 15}, 19.4535},
    };
    for (const Case& c : cases) {
        // Measured in both directions, because the distance must not depend on which colour comes
        // first. The tolerance fits the four decimals of the expected values.
        EXPECT_NEAR(sdl::colour::deltaE2000(c.x, c.y), c.expected, 1e-4);
        EXPECT_NEAR(sdl::colour::deltaE2000(c.y, c.x), c.expected, 1e-4);
    }
    const Lab white = sdl::colour::lab(Color{255, 255, 255, 255});
    // White is the reference point of Lab, with full lightness and no tint, so an error in the
    // conversion shows here first.
    EXPECT_NEAR(white.L, 100, 1e-3);
    EXPECT_NEAR(white.a, 0, 1e-3);
    EXPECT_NEAR(white.b, 0, 1e-3);
}

TEST(Colour, ContrastAndInk) {
    const Color black{0, 0, 0, 255}, white{255, 255, 255, 255}, grey{119, 119, 119, 255};
    // Contrast is (lighter + 0.05) / (darker + 0.05) in relative luminance: 1.05 / 0.05 = 21 for
    // white on black, the largest possible, and 1 for a colour on itself.
    EXPECT_NEAR(sdl::colour::contrast(black, white), 21, 1e-9);
    EXPECT_NEAR(sdl::colour::contrast(grey, grey), 1, 1e-9);
    EXPECT_NEAR(sdl::colour::contrast(white, grey), 4.48, 0.01);  // the web's borderline grey
    // Light paint gets the dark kInk and dark paint gets white; the red channel is enough to tell
    // them apart.
    EXPECT_EQ(sdl::colour::inkOn(white).r, sdl::colour::kInk.r);
    EXPECT_EQ(sdl::colour::inkOn(Color{30, 40, 120, 255}).r, 255);
}

// Greys stay grey, and red and green fall together, as they do for these viewers.
TEST(Colour, TheSimulationsKeepGreysAndMergeRedWithGreen) {
    for (Vision v : {Vision::Deuteranopia, Vision::Protanopia}) {
        for (std::uint8_t g : {0, 60, 128, 255}) {
            // seenWith returns linear light and not 0 to 255 values, so the expected grey goes
            // through linear as well. One channel serves for all three, since they are equal in a
            // grey.
            const sdl::colour::Linear seen = sdl::colour::seenWith(v, Color{g, g, g, 255});
            const double expected = sdl::colour::linear(Color{g, g, g, 255}).r;
            EXPECT_NEAR(seen.r, expected, 1e-5);
            EXPECT_NEAR(seen.g, expected, 1e-5);
            EXPECT_NEAR(seen.b, expected, 1e-5);
        }
        const Color red{150, 60, 20, 255}, green{90, 90, 20, 255};  // brick and olive
        // The pair must first be far apart in normal vision; otherwise the small distance under
        // the simulation would prove nothing.
        EXPECT_GT(sdl::colour::deltaE2000(sdl::colour::lab(red), sdl::colour::lab(green)), 30);
        EXPECT_LT(sdl::colour::deltaE2000(sdl::colour::lab(sdl::colour::seenWith(v, red)),
                                          sdl::colour::lab(sdl::colour::seenWith(v, green))),
                  5);
    }
}

struct ClosePair {
    std::string a, b;
    Vision vision;
    double deltaE;
};

// Every pair of colours closer than `least` under some vision.
std::vector<ClosePair> closePairs(const std::map<std::string, Color>& palette, double least) {
    std::vector<ClosePair> out;
    for (Vision v : {Vision::Normal, Vision::Deuteranopia, Vision::Protanopia})
        for (auto i = palette.begin(); i != palette.end(); ++i)
            for (auto j = std::next(i); j != palette.end(); ++j) {
                const double d =
                    sdl::colour::deltaE2000(sdl::colour::lab(sdl::colour::seenWith(v, i->second)),
                                            sdl::colour::lab(sdl::colour::seenWith(v, j->second)));
                // A pair at exactly the limit passes.
                if (d < least) out.push_back({i->first, j->first, v, d});
            }
    return out;
}

std::string describe(const std::vector<ClosePair>& pairs) {
    // Indexed by the numeric value of Vision, so the order of these names must follow that enum.
    static const char* names[] = {"normal vision", "deuteranopia", "protanopia"};
    std::string s;
    for (const ClosePair& p : pairs)
        s += p.a + "/" + p.b + " in " + names[static_cast<int>(p.vision)] + ": " +
             std::to_string(p.deltaE) + "\n";
    return s;
}

// The check finds what players saw in the colours the cars once had.
TEST(CarPalette, TheCheckCatchesTheOldColours) {
    const std::map<std::string, Color> old = {
        {"red", {214, 40, 40, 255}},   {"y", {247, 200, 38, 255}},  {"pink", {246, 136, 190, 255}},
        {"W", {240, 240, 236, 255}},   {"B", {36, 90, 214, 255}},   {"G", {38, 156, 70, 255}},
        {"Gry", {126, 132, 140, 255}}, {"OR", {248, 132, 28, 255}}, {"DP", {160, 26, 98, 255}},
        {"OB", {18, 168, 168, 255}},
    };
    // The same limit of 10 as for the current palette, so this shows that the limit is strict
    // enough to catch pairs known to be confused.
    const std::string found = describe(closePairs(old, 10));
    EXPECT_NE(found.find("G/red in deuteranopia"), std::string::npos) << found;
    EXPECT_NE(found.find("G/OR in protanopia"), std::string::npos) << found;
    EXPECT_NE(found.find("Gry/OB in deuteranopia"), std::string::npos) << found;
}

TEST(CarPalette, EveryPairOfCarColoursStandsApartForEveryViewer) {
    std::map<std::string, Color> palette;
    // Only the body paint is compared; the roof and the ink are covered by the contrast test
    // below.
    for (const std::string& code : sdl::carColourCodes()) palette[code] = sdl::carPaint(code).body;
    const std::vector<std::string> codes(sdl::carColourCodes());
    // Fixes the full list of codes in sorted order. A new colour must be added here, and it then
    // takes part in the comparison by itself.
    EXPECT_EQ(codes, (std::vector<std::string>{"B", "DP", "G", "Gry", "OB", "OR", "W", "pink",
                                               "red", "y"}));
    // Comparing the description with an empty text, and not just counting pairs, makes a failure
    // print each pair with its vision and distance.
    EXPECT_EQ(describe(closePairs(palette, 10)), "");
}

// The letters and the arrow on the roof read against the roof and the body.
TEST(CarPalette, TheInkOnEveryCarHasAContrastOfAtLeast4_5) {
    for (const std::string& code : sdl::carColourCodes()) {
        // Adds the colour code to any failure below, which would otherwise show only numbers.
        SCOPED_TRACE(code);
        const sdl::CarPaint p = sdl::carPaint(code);
        EXPECT_FALSE(p.mark.empty());
        // 4.5 is the usual web accessibility minimum for normal text. Body and roof are checked
        // separately because the one ink has to read on both.
        EXPECT_GE(sdl::colour::contrast(p.ink, p.body), 4.5);
        EXPECT_GE(sdl::colour::contrast(p.ink, p.roof), 4.5);
    }
}

// Each kind of button's label and the grounds it stands on: the fill and, over
// the button's upper half, the fill under the shine. Lines for those under 4.5:1.
std::string weakLabels(const std::map<std::string, Color>& kinds) {
    std::string s;
    for (const auto& [kind, fill] : kinds) {
        const Color ink = sdl::kit::inkOn(fill);
        for (const auto& [where, ground] :
             {std::pair{"fill", fill}, {"shine", sdl::kit::shone(fill)}}) {
            const double c = sdl::colour::contrast(ink, ground);
            if (c < 4.5) s += kind + " on its " + where + ": " + std::to_string(c) + "\n";
        }
    }
    return s;
}

// The check finds the white labels that once sat on a too light shine.
TEST(ButtonPalette, TheCheckCatchesTheOldColours) {
    const std::string found = weakLabels({{"go", {30, 130, 72, 255}},
                                          {"navigate", {44, 104, 190, 255}},
                                          {"stop", {200, 56, 48, 255}}});
    for (const char* kind : {"go on its shine", "navigate on its shine", "stop on its shine"})
        EXPECT_NE(found.find(kind), std::string::npos) << found;
    EXPECT_EQ(found.find("on its fill"), std::string::npos) << found;
}

// One colour a kind of button, each label readable on all of its button, and
// the kinds that meet on a screen told apart by every viewer (resume and quit
// never meet: one is on the pause panel, the other in the closing room).
TEST(ButtonPalette, EveryLabelHasAContrastOfAtLeast4_5AndTheKindsStandApart) {
    const std::map<std::string, Color> kinds = {{"go", sdl::kit::kGo},
                                                {"again", sdl::kit::kAgain},
                                                {"navigate", sdl::kit::kNavigate},
                                                {"stop", sdl::kit::kStop}};
    EXPECT_EQ(weakLabels(kinds), "");
    std::vector<ClosePair> close = closePairs(kinds, 10);
    std::erase_if(close, [](const ClosePair& p) { return p.a == "go" && p.b == "stop"; });
    EXPECT_EQ(describe(close), "");
    // The colours that are also texts on a panel's paper: "Wrong car!", the help's bullets.
    for (Color text : {sdl::kit::kStop, sdl::kit::kNavigate, sdl::kit::kInk})
        EXPECT_GE(sdl::colour::contrast(text, sdl::kit::kPaper), 4.5);
}

}  // namespace
