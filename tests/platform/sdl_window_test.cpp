// The window's loop on SDL's dummy video driver: steps, clicks through the
// letterbox, closing, and sleeping between steps.

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "platform/sdl/sdl_app.h"
#include "support/world.h"

namespace {

SDL_Window* theWindow() {
    for (Uint32 id = 1; id < 10000; ++id)
        if (SDL_Window* w = SDL_GetWindowFromID(id)) return w;
    return nullptr;
}

void push(SDL_Event e) { SDL_PushEvent(&e); }

// The window's loop on SDL's dummy video driver: the game steps, the window
// is made twice as large with bars, and a click lands on a button in room
// pixels; closing the window ends the game as a script's quit does.
struct WindowRun : testing_support::World {
    std::vector<std::string> log;

    WindowRun() {
        rt.defineObject({.name = "button",
                         .box = {20, 20, 10, 10},
                         .pointer = [this](engine::Runtime& r, engine::Instance&) {
                             log.push_back("pressed in step " + std::to_string(r.stepNumber()));
                         }});
        rt.defineObject({.name = "player",
                         .step = [this](engine::Runtime& r, engine::Instance&) { play(r); },
                         .gameEnd = [this](engine::Runtime&,
                                           engine::Instance&) { log.push_back("game end"); }});
        rt.addRoom({.name = "room",
                    .width = 400,
                    .height = 200,
                    .placed = {{"button", 300, 50}, {"player", 0, 0}}});
        rt.start();
    }

    void play(engine::Runtime& r) {
        if (r.stepNumber() == 2) {
            SDL_Window* w = theWindow();
            ASSERT_NE(w, nullptr);
            SDL_SetWindowSize(w, 800, 600);  // scale 2, bars of 100 above and below
            SDL_Event up{};
            up.type = SDL_MOUSEBUTTONUP;
            up.button.button = SDL_BUTTON_LEFT;
            up.button.x = 2 * 295;  // a click on (295, 45), inside the button
            up.button.y = 100 + 2 * 45;
            push(up);
            up.button.x = 2 * 285;  // and one on (285, 45), beside it
            push(up);
        }
        if (r.stepNumber() == 6) {
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            push(quit);
        }
        if (r.stepNumber() > 600) r.endGame();  // never hang the test run
    }
};

TEST(SdlWindow, RunsTheGameTakesClicksThroughTheLetterboxAndCloses) {
    WindowRun run;
    EXPECT_EQ(sdl::runWindow(run.rt, {}), 0);
    EXPECT_TRUE(run.rt.ended());
    EXPECT_EQ(run.log, (std::vector<std::string>{"pressed in step 3", "game end"}));
    EXPECT_TRUE(run.traced("6 end")) << run.rt.stepNumber();
}

// Between steps the loop sleeps until the next one is due: it wakes about
// once a step, not hundreds of times to poll, and keeps the room's rate.
TEST(SdlWindow, SleepsUntilEachStepIsDueAndKeepsTheRate) {
    testing_support::World w;
    w.rt.defineObject({.name = "timer", .step = [](engine::Runtime& r, engine::Instance&) {
                           if (r.stepNumber() == 30) r.endGame();
                       }});
    w.rt.addRoom({.name = "room", .width = 100, .height = 50, .placed = {{"timer", 0, 0}}});
    w.rt.start();
    int steps = 0, wakes = 0;
    sdl::watchWindows({.beforeStep = [&](engine::Runtime&) { ++steps; }, .woke = [&] { ++wakes; }});
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(sdl::runWindow(w.rt, {}), 0);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    sdl::watchWindows({});
    EXPECT_EQ(steps, 30);
    EXPECT_LE(wakes, 2 * steps + 5);
    EXPECT_GE(seconds, 29.0 / 60);  // 30 steps at 60 a second, the first at once
}

}  // namespace
