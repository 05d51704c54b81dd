#include <SDL.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "levels/levels.h"
#include "platform/sdl/fonts.h"
#include "platform/sdl/frame.h"
#include "shell/shell.h"
#include "support/game_world.h"
#include "support/software_frame.h"

namespace {

// A small software frame, so that drawing every step of a long play is quick.
struct SmallFrame : testing_support::SoftwareFrame {
    SmallFrame() : SoftwareFrame(208, 128) {}
};

// A fast player from the title through a level's play room: each car sent
// off the step after it is free, a frame drawn after every step.
void play(testing_support::GameWorld& w, sdl::FrameDrawer& drawer, int level, bool failFirst) {
    const sdl::Letterbox box = sdl::fitRoom(208, 128, 832, 512);
    const auto frame = [&] {
        w.rt.step();
        drawer.draw(w.rt, box);
    };
    while (w.rt.room().name != shell::kLevelsRoom) frame();
    w.tap(shell::levelButtonName(level));
    while (w.rt.room().name != shell::playRoomName(level)) frame();
    const puzzle::LevelTable& t = *levels::find(level);
    if (failFirst) {  // an active locked car sent off out of turn: the fail screen
        for (int i = 0; i < 200; ++i) frame();
        for (const puzzle::CarRow& car : t.cars)
            if (car.kind == puzzle::Kind::Active && w.rt.firstLive(car.locked)) {
                w.tap(car.locked);
                break;
            }
        for (int i = 0; i < 400 && !w.rt.firstLive("obj_restart_L1"); ++i) frame();
        ASSERT_NE(w.rt.firstLive("obj_restart_L1"), nullptr);
        w.tap("obj_restart_L1");  // retry: the countdown again
        frame();
        while (w.rt.room().name != shell::playRoomName(level)) frame();
    }
    frame();
    w.tap("obj_pause");  // the pause panel, then on
    frame();
    frame();
    w.tap("obj_resume");
    frame();
    std::size_t next = 0;
    for (int i = 0; i < 5000 && w.rt.room().name == shell::playRoomName(level); ++i) {
        if (next < t.cars.size()) {
            const engine::Instance* car = w.rt.firstLive(t.cars[next].free);
            if (car && car->speed == 0) {
                w.tap(t.cars[next].free);
                ++next;
            }
        }
        frame();
    }
    EXPECT_EQ(w.rt.room().name, shell::kLevelsRoom) << "level " << level << " not cleared";
}

// With every picture painted ahead, no frame of any room paints one: not
// the level select's buttons, the countdown's lamps, a car driving off, its
// puff, the fail screen or the pause panel. The room's ground is painted
// for its first frame.
TEST(SdlPaintAhead, AfterPaintingAheadFramesOnlyCopyKeptPictures) {
    std::ostringstream err;
    sdl::Fonts fonts("", err);
    for (const bool ahead : {true, false}) {
        SCOPED_TRACE(ahead ? "painted ahead" : "painted when first shown");
        testing_support::GameWorld w;
        w.storage.files["leveldata.txt"] = testing_support::progressFile({{2, "1"}});
        SmallFrame f;
        sdl::FrameDrawer drawer(f.renderer, fonts);
        drawer.draw(w.rt, sdl::fitRoom(208, 128, 832, 512));
        if (ahead) {
            int calls = 0;
            while (drawer.paintAhead(w.rt, [] { return true; })) ++calls;
            EXPECT_EQ(calls, 0);  // with time enough, all at once
        }
        play(w, drawer, 1, false);
        play(w, drawer, 2, true);
        if (ahead)
            EXPECT_EQ(drawer.paintedInFrames(), 0);
        else
            EXPECT_GT(drawer.paintedInFrames(), 10);
    }
}

// Painting ahead goes one picture at a time while there is time for one,
// and goes on where it stopped.
TEST(SdlPaintAhead, PaintsOnlyWhileThereIsTime) {
    std::ostringstream err;
    sdl::Fonts fonts("", err);
    testing_support::GameWorld w;
    SmallFrame f;
    sdl::FrameDrawer drawer(f.renderer, fonts);
    EXPECT_FALSE(drawer.paintAhead(w.rt, [] { return true; }));  // no frame yet: no size
    drawer.draw(w.rt, sdl::fitRoom(208, 128, 832, 512));
    int asked = 0;
    EXPECT_TRUE(drawer.paintAhead(w.rt, [&] { return ++asked <= 3; }));
    EXPECT_EQ(asked, 4);
    int rounds = 1;
    while (drawer.paintAhead(w.rt, [&, n = 0]() mutable { return ++n <= 50; })) ++rounds;
    EXPECT_GT(rounds, 3);
    EXPECT_FALSE(drawer.paintAhead(w.rt, [] { return true; }));  // and then nothing is left
}

}  // namespace
