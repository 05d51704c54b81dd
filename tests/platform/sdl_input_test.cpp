// Window input: the letterbox as SDL would fit it, and clicks, touches and keys
// as the game takes them.

#include <SDL.h>
#include <gtest/gtest.h>

#include <optional>
#include <tuple>

#include "platform/sdl/input.h"
#include "platform/sdl/letterbox.h"

namespace {

using sdl::fitRoom;
using sdl::InputFrame;
using sdl::Letterbox;
using sdl::toRoom;
using sdl::translate;
using sdl::WindowInput;

constexpr int kRoomW = 832;
constexpr int kRoomH = 512;

// The letterbox is the one SDL's own logical size would pick, so the picture
// sits where SDL would put it, for windows wider, taller, smaller and larger.
TEST(SdlLetterbox, MatchesSdlLogicalSize) {
    // The smaller of the two ratios sets the scale: 1664x1200 gives 2 across and about 2.34 down,
    // so 2 wins and the picture is 1024 high, leaving 176 rows to split into two bars.
    for (auto [w, h] : {std::pair{832, 512},
                        {1664, 1024},
                        {1664, 1200},
                        {1920, 1080},
                        {800, 600},
                        {300, 700},
                        {833, 513},
                        {1000, 512},
                        {100, 60}}) {
        // Rendering into a surface in memory gives SDL an output of exactly this size without
        // opening a window.
        SDL_Surface* surface =
            SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(surface, nullptr);
        SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
        ASSERT_NE(r, nullptr);
        SDL_RenderSetLogicalSize(r, kRoomW, kRoomH);
        SDL_Rect vp;
        float sx = 0, sy = 0;
        SDL_RenderGetViewport(r, &vp);
        SDL_RenderGetScale(r, &sx, &sy);
        const Letterbox box = fitRoom(w, h, kRoomW, kRoomH);
        // SDL reports the viewport in room pixels; ours is in window pixels.
        EXPECT_NEAR(box.scale, sx, 1e-5) << w << "x" << h;
        // SDL's viewport is held in whole units, so the offsets may differ by up to one room
        // pixel. For 1664x1200, 88 / 2 gives 44.
        EXPECT_NEAR(box.x / box.scale, vp.x, 1.0) << w << "x" << h;
        EXPECT_NEAR(box.y / box.scale, vp.y, 1.0) << w << "x" << h;
        EXPECT_LE(box.x + box.w, w);
        EXPECT_LE(box.y + box.h, h);
        // The renderer draws into the surface, so it has to go first.
        SDL_DestroyRenderer(r);
        SDL_FreeSurface(surface);
    }
}

// A click in a window of another size lands on the room pixel under it.
TEST(SdlLetterbox, WindowPointsLandOnRoomPixels) {
    struct Case {
        int w, h;
        float x, y;
        std::optional<std::pair<int, int>> room;
    };
    // Room positions round down after the bar is taken off and the scale divided out: at one and a
    // half, 1.2 becomes 0.8 and lands on pixel 0, while 1.6 becomes 1.07 and lands on pixel 1.
    const Case cases[] = {
        {832, 512, 0.5f, 0.5f, {{0, 0}}},
        {832, 512, 831.5f, 511.5f, {{831, 511}}},
        {1664, 1024, 833.0f, 201.0f, {{416, 100}}},          // twice the size, no bars
        {1664, 1200, 833.0f, 88.0f + 201.0f, {{416, 100}}},  // bars of 88 above and below
        {1664, 1200, 833.0f, 87.5f, std::nullopt},           // on the top bar
        {1664, 1200, 833.0f, 1112.5f, std::nullopt},         // on the bottom bar
        {1664, 1200, 1663.5f, 1111.5f, {{831, 511}}},        // the last pixel before the bar
        {416, 256, 208.25f, 128.25f, {{416, 256}}},          // half the size
        {1000, 512, 84.0f + 416.5f, 256.5f, {{416, 256}}},   // bars left and right
        {1000, 512, 83.5f, 256.5f, std::nullopt},
        {1248, 768, 1.2f, 1.2f, {{0, 0}}},  // one and a half
        {1248, 768, 1.6f, 1.6f, {{1, 1}}},
    };
    for (const Case& c : cases) {
        const auto p = toRoom(fitRoom(c.w, c.h, kRoomW, kRoomH), c.x, c.y, kRoomW, kRoomH);
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " at " << c.x << "," << c.y);
        // Stops on a mismatch, so the expected pair is known to exist when it is dereferenced
        // below.
        ASSERT_EQ(p.has_value(), c.room.has_value());
        if (p) {
            EXPECT_EQ(std::pair(p->x, p->y), *c.room);
        }
    }
}

TEST(SdlLetterbox, AnEmptyWindowHoldsNoRoomPixel) {
    // The point 0,0 would be room pixel 0,0 in a window of the room's size, so here the empty size
    // alone must rule it out.
    EXPECT_FALSE(toRoom(fitRoom(0, 0, kRoomW, kRoomH), 0, 0, kRoomW, kRoomH));
}

SDL_Event mouseUp(Uint8 button, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONUP;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    e.button.which = which;
    return e;
}

// SDL gives finger positions as fractions of the window, not pixels: 89/1200 down a window 1200
// high is row 89, one below the 88 bar, which halves to room row 0.
SDL_Event fingerUp(float x, float y, SDL_TouchID touch = 1) {
    SDL_Event e{};
    e.type = SDL_FINGERUP;
    e.tfinger.x = x;
    e.tfinger.y = y;
    e.tfinger.touchId = touch;
    return e;
}

SDL_Event key(Uint32 type, SDL_Keycode sym) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    return e;
}

TEST(SdlInput, EventsBecomeTheGamesInput) {
    using K = WindowInput::Kind;
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    const InputFrame doubled{1664, 1200, kRoomW, kRoomH};  // bars of 88 above and below
    struct Case {
        const char* what;
        SDL_Event event;
        std::optional<std::tuple<K, int, int>> input;
    };
    // SDL can report one tap as both a finger and a mouse event, marking the made-up one by its
    // device id. Both twins must yield nothing, or a single tap would count twice.
    const Case cases[] = {
        {"left release", mouseUp(SDL_BUTTON_LEFT, 833, 289), {{K::Pointer, 416, 100}}},
        {"left release over a bar", mouseUp(SDL_BUTTON_LEFT, 833, 40), std::nullopt},
        {"right release", mouseUp(SDL_BUTTON_RIGHT, 833, 289), std::nullopt},
        {"a touch's mouse twin", mouseUp(SDL_BUTTON_LEFT, 833, 289, SDL_TOUCH_MOUSEID),
         std::nullopt},
        {"finger up", fingerUp(0.5f, 0.5f), {{K::Pointer, 416, 256}}},
        {"finger up near the top", fingerUp(0.25f, 89.0f / 1200), {{K::Pointer, 208, 0}}},
        {"a click's touch twin", fingerUp(0.5f, 0.5f, SDL_MOUSE_TOUCHID), std::nullopt},
        {"space released", key(SDL_KEYUP, SDLK_SPACE), {{K::Key, 0, 0}}},
        {"space pressed", key(SDL_KEYDOWN, SDLK_SPACE), std::nullopt},
        {"another key released", key(SDL_KEYUP, SDLK_a), std::nullopt},
        {"screenshot key", key(SDL_KEYUP, SDLK_F12), {{K::Shot, 0, 0}}},
        {"window closed", quit, {{K::Close, 0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto in = translate(c.event, doubled);
        ASSERT_EQ(in.has_value(), c.input.has_value());
        if (in) {
            // Position is compared for every kind, so key, shot and close inputs must carry 0,0.
            EXPECT_EQ(std::tuple(in->kind, in->x, in->y), *c.input);
        }
    }
}

}  // namespace
