#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <vector>

#include "platform/sdl/fonts.h"
#include "platform/sdl/pen.h"
#include "support/software_frame.h"

namespace {

// A black canvas with a pen on it at `scale`.
struct Canvas : testing_support::SoftwareFrame {
    std::ostringstream err;
    sdl::Fonts fonts{"", err};
    sdl::Pen pen;
    explicit Canvas(float scale) : SoftwareFrame(200, 160), pen(renderer, fonts, scale) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        SDL_RenderSetScale(renderer, scale, scale);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    }
};

int worstChannel(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
    int worst = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        for (int s : {0, 8, 16})
            worst = std::max(worst, std::abs(static_cast<int>((a[i] >> s) & 0xFF) -
                                             static_cast<int>((b[i] >> s) & 0xFF)));
    return worst;
}

// A large rounded rectangle is painted as a middle and two bands that hold
// its corners; turned by a half turn it is painted as one shape. The two
// look the same: no seam where the bands meet the middle, at any size,
// place or scale.
TEST(SdlPen, ARoundedRectangleLooksTheSameInBandsAsInOnePiece) {
    const struct {
        float x, y, w, h, radius, scale;
    } cases[] = {
        {20, 20, 120, 80, 12, 1},   {20.5f, 19.3f, 101.7f, 60.2f, 9, 1},
        {10, 10, 60, 40, 18, 1.5f}, {12.25f, 8.75f, 70, 50, 6.5f, 1.25f},
        {30, 30, 40, 90, 20, 1},    {5, 5, 150, 120, 30, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " " << c.w << "x" << c.h << " r"
                                        << c.radius << " at " << c.scale);
        const sdl::Color colour{250, 190, 50, 200};
        Canvas banded(c.scale), whole(c.scale);
        banded.pen.roundRect({c.x, c.y, c.w, c.h}, c.radius, colour);
        // Half a turn round its centre: the same shape, painted as one.
        whole.pen.push(c.x + c.w / 2, c.y + c.h / 2, 2);
        whole.pen.roundRect({-c.w / 2, -c.h / 2, c.w, c.h}, c.radius, colour);
        whole.pen.pop();
        EXPECT_LE(worstChannel(banded.pixels(), whole.pixels()), 6);
    }
}

// An upright rectangle covers each output pixel by the share of it that it
// covers: whole pixels fully, its edges in part, nothing outside.
TEST(SdlPen, ARectangleCoversEachPixelByItsShare) {
    for (const float scale : {1.0f, 1.5f}) {
        Canvas c(scale);
        const float x = 10.25f, y = 20.5f, w = 30.5f, h = 10.75f;
        c.pen.rect({x, y, w, h}, {255, 255, 255, 255});
        const std::vector<std::uint32_t> px = c.pixels();
        double total = 0;
        for (std::uint32_t p : px) total += (p & 0xFF) / 255.0;
        EXPECT_NEAR(total, w * h * scale * scale, 0.02 * w * h * scale * scale);
        const auto at = [&](float ox, float oy) {
            return px[static_cast<std::size_t>(std::floor(oy)) * 200 +
                      static_cast<std::size_t>(std::floor(ox))] &
                   0xFF;
        };
        EXPECT_EQ(at((x + w / 2) * scale, (y + h / 2) * scale), 255u);  // inside
        EXPECT_EQ(at((x - 1) * scale, (y + h / 2) * scale), 0u);        // outside
        EXPECT_GT(at(x * scale, (y + h / 2) * scale), 0u);              // the first column, in part
        EXPECT_LT(at(x * scale, (y + h / 2) * scale), 255u);
    }
}

}  // namespace
