// Frames drawn in process by the front end's drawer: kept pictures, the draw
// list that decides when a frame is presented, veils and fades.

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "levels/levels.h"
#include "platform/sdl/fonts.h"
#include "platform/sdl/frame.h"
#include "puzzle/cars.h"
#include "support/game_world.h"
#include "support/software_frame.h"
#include "support/unpainted_room.h"
#include "support/world.h"

namespace {

// A frame the size the tests draw in.
struct Surface : testing_support::SoftwareFrame {
    Surface() : SoftwareFrame(400, 200) {}
};

// Pictures kept from one frame are reused in the next, and painted anew when
// the window's size changes, so no frame shows a stale or blurred picture.
TEST(SdlFrame, KeptPicturesMatchFreshlyPaintedOnes) {
    testing_support::World w;
    w.rt.defineObject(
        {.name = "a_car",
         .box = {64, 32, 32, 16},
         .look = {{"kind", "car"}, {"colour", "B"}, {"facing", "left"}, {"form", "free"}}});
    w.rt.defineObject(
        {.name = "obj_level_07",
         .box = {64, 64, 32, 32},
         .frames = 2,
         .look = {
             {"kind", "level_button"}, {"number", "7"}, {"state", "open"}, {"state@1", "locked"}}});
    w.rt.addRoom({.name = "small",
                  .width = 200,
                  .height = 100,
                  .placed = {{"a_car", 60, 40}, {"obj_level_07", 150, 50}},
                  .background = "carpark"});
    w.rt.start();
    std::ostringstream err;
    sdl::Fonts fonts("", err);
    const sdl::Letterbox small = sdl::fitRoom(200, 100, 200, 100);
    const sdl::Letterbox large = sdl::fitRoom(400, 200, 200, 100);

    Surface kept;
    std::vector<std::uint32_t> first, second, grown;
    {
        sdl::FrameDrawer drawer(kept.renderer, fonts);
        drawer.draw(w.rt, small);
        first = testing_support::pixelsOf(kept.surface);
        w.rt.step();  // nothing moves: the same frame, from kept pictures
        drawer.draw(w.rt, small);
        second = testing_support::pixelsOf(kept.surface);
        drawer.draw(w.rt, large);
        grown = testing_support::pixelsOf(kept.surface);
    }
    EXPECT_EQ(first, second);

    Surface fresh;
    sdl::FrameDrawer drawer(fresh.renderer, fonts);
    drawer.draw(w.rt, large);
    EXPECT_EQ(grown, testing_support::pixelsOf(fresh.surface));
    EXPECT_NE(grown, first);
}

// What a frame shows is a list; the window presents a frame only when the
// list differs from the one it presented last.
TEST(SdlFrame, TheListChangesExactlyWhenThePictureDoes) {
    testing_support::World w;
    w.rt.defineObject({.name = "a_car",
                       .box = {64, 32, 32, 16},
                       .look = {{"kind", "car"}, {"colour", "B"}, {"facing", "left"}}});
    w.rt.defineObject({.name = "obj_fade",  // the title's cover
                       .look = {{"kind", "cover"}, {"opacity_value", "alpha"}}});
    w.rt.defineObject({.name = "pure_logic"});
    w.rt.addRoom({.name = "small",
                  .width = 200,
                  .height = 100,
                  .placed = {{"a_car", 60, 40}, {"obj_fade", 0, 0}, {"pure_logic", 0, 0}},
                  .background = "carpark"});
    w.rt.start();
    w.rt.firstLive("obj_fade")->values["alpha"] = 0.5;
    std::ostringstream err;
    sdl::Fonts fonts("", err);
    Surface s;
    sdl::FrameDrawer drawer(s.renderer, fonts);
    const sdl::Letterbox box = sdl::fitRoom(200, 100, 200, 100);
    sdl::DrawList shown, now;
    const auto changed = [&](const sdl::Letterbox& b, int w_, int h_) {
        drawer.list(w.rt, b, w_, h_, now);
        const bool differs = !now.sameAs(shown);
        std::swap(shown, now);
        return differs;
    };
    EXPECT_TRUE(changed(box, 200, 100));
    EXPECT_EQ(shown.items.size(), 2u);  // the car and the cover; the logic shows nothing
    w.rt.step();
    EXPECT_FALSE(changed(box, 200, 100));  // a step that changed nothing seen
    w.rt.firstLive("a_car")->setMotion(engine::Dir::Left, 1);
    w.rt.step();
    EXPECT_TRUE(changed(box, 200, 100));  // it moved
    w.rt.firstLive("a_car")->setMotion(engine::Dir::Left, 0);
    EXPECT_TRUE(changed(box, 200, 100));  // it stopped: its picture faces its way again
    w.rt.firstLive("obj_fade")->values["alpha"] = 0.25;
    EXPECT_TRUE(changed(box, 200, 100));  // the cover fades
    EXPECT_FALSE(changed(box, 200, 100));
    EXPECT_TRUE(changed(sdl::fitRoom(400, 300, 200, 100), 400, 300));  // a larger window
    w.rt.firstLive("a_car")->frozen = true;
    EXPECT_TRUE(changed(sdl::fitRoom(400, 300, 200, 100), 400, 300));  // hidden by a freeze
    EXPECT_EQ(shown.items.size(), 1u);
}

TEST(SdlFrame, AnInstanceThatDrawsItselfIsNeverTakenAsUnchanged) {
    testing_support::UnpaintedRoom u;
    std::ostringstream err;
    sdl::Fonts fonts("", err);
    Surface s;
    sdl::FrameDrawer drawer(s.renderer, fonts);
    sdl::DrawList a, b;
    const sdl::Letterbox box = sdl::fitRoom(200, 100, 200, 100);
    drawer.list(u.rt, box, 200, 100, a);
    drawer.list(u.rt, box, 200, 100, b);
    EXPECT_FALSE(b.sameAs(a));
}

// Pictures are kept as textures cut to what they painted; copied, they look
// as their painters painting straight onto the frame would.
TEST(SdlFrame, AKeptPictureLooksAsItsPainterPaintingStraightOntoTheFrame) {
    testing_support::World w;
    w.rt.defineObject({.name = "obj_sig_green",  // a soft glow
                       .box = {32, 32, 16, 16},
                       .look = {{"kind", "lamp"}, {"colour", "green"}}});
    w.rt.defineObject({.name = "obj_sendcars02",  // text and rings
                       .box = {400, 64, 200, 32},
                       .look = {{"kind", "hint"}}});
    w.rt.defineObject({.name = "obj_signal_01",  // reaches far down
                       .box = {128, 56, 186, -6},
                       .look = {{"kind", "signal"}}});
    w.rt.addRoom({.name = "small",
                  .width = 400,
                  .height = 200,
                  .placed = {{"obj_signal_01", 330, 30},
                             {"obj_sig_green", 50, 50},
                             {"obj_sendcars02", 200, 150}},
                  .background = "carpark"});
    w.rt.start();
    std::ostringstream err;
    sdl::Fonts fonts("", err);
    Surface kept, straight;
    {
        sdl::FrameDrawer drawer(kept.renderer, fonts);
        drawer.draw(w.rt, sdl::fitRoom(400, 200, 400, 200));
    }
    SDL_RenderPresent(kept.renderer);
    {
        sdl::Pen pen(straight.renderer, fonts, 1);
        const sdl::Art& art = sdl::gameArt();
        art.backgroundFor("carpark")->ground(pen, w.rt.room());
        for (const engine::Instance* inst : w.rt.drawOrder())
            art.painterFor(*inst->object)
                ->paint(pen, {*inst, sdl::toRectF(inst->box()), inst->frame});
    }
    SDL_RenderPresent(straight.renderer);
    const std::vector<std::uint32_t> a = testing_support::pixelsOf(kept.surface), b = testing_support::pixelsOf(straight.surface);
    ASSERT_EQ(a.size(), b.size());
    // Within a few levels (the room's outermost pixels aside, where the
    // frame's own ground shows through the background's softened edge).
    int worst = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const std::size_t x = i % 400, y = i / 400;
        if (x == 0 || y == 0 || x == 399 || y == 199) continue;
        for (int shift : {0, 8, 16})
            worst = std::max(worst, std::abs(static_cast<int>((a[i] >> shift) & 0xFF) -
                                             static_cast<int>((b[i] >> shift) & 0xFF)));
    }
    EXPECT_LE(worst, 5);
}

// The fail screen's veil darkens the room under it as black laid over it
// would, the instances under it included.
TEST(SdlFrame, AVeilDarkensEverythingDrawnBeforeIt) {
    testing_support::World w;
    w.rt.defineObject({.name = "a_car",
                       .box = {64, 32, 32, 16},
                       .look = {{"kind", "car"}, {"colour", "W"}, {"facing", "left"}}});
    w.rt.defineObject({.name = "obj_restart_L1",
                       .box = {240, 56, 120, 28},
                       .depth = -60,
                       .look = {{"kind", "fail_screen"}, {"role", "again"}, {"label", "Retry"}}});
    w.rt.addRoom({.name = "lot", .placed = {{"a_car", 100, 100}}, .background = "carpark"});
    w.rt.start();
    std::ostringstream err;
    sdl::Fonts fonts("", err);
    SDL_Surface* plain = SDL_CreateRGBSurfaceWithFormat(0, 832, 512, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(plain);
    sdl::FrameDrawer drawer(renderer, fonts);
    const sdl::Letterbox box = sdl::fitRoom(832, 512, 832, 512);
    drawer.draw(w.rt, box);
    SDL_RenderPresent(renderer);
    const std::vector<std::uint32_t> before = testing_support::pixelsOf(plain);
    w.rt.create("obj_restart_L1", 700, 420);  // its card stands far to the right
    drawer.draw(w.rt, box);
    SDL_RenderPresent(renderer);
    const std::vector<std::uint32_t> after = testing_support::pixelsOf(plain);
    for (auto [x, y] : {std::pair{100, 100}, {90, 95}, {300, 60}, {20, 500}}) {
        const std::size_t i = static_cast<std::size_t>(y * 832 + x);
        for (int shift : {0, 8, 16}) {
            const int was = static_cast<int>((before[i] >> shift) & 0xFF);
            const int is = static_cast<int>((after[i] >> shift) & 0xFF);
            EXPECT_NEAR(is, was * 145 / 255, 1) << x << "," << y;
        }
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(plain);
}

// A car that pops in inside the lot fades in while it rolls to its place;
// one that comes from outside is opaque all the way.
TEST(SdlFrame, APopInFadesInWhileItRollsToItsPlace) {
    testing_support::GameWorld w;
    const engine::Rect room{0, 0, 832, 512};
    std::ostringstream err;
    sdl::Fonts fonts("", err);
    Surface s;
    sdl::FrameDrawer drawer(s.renderer, fonts);
    const sdl::Letterbox box = sdl::fitRoom(400, 200, 832, 512);
    sdl::DrawList list;
    bool sawPopIn = false, sawOutsider = false;
    for (const puzzle::LevelTable* t : levels::all()) {
        w.rt.gotoRoom(shell::playRoomName(t->level));
        std::map<const engine::ObjectType*, bool> inside;
        for (const puzzle::CarRow& car : t->cars) {
            const engine::Instance* a = w.rt.firstLive(car.arrival);
            inside[a->object] = a->box().overlaps(room);
        }
        for (int step = 0; step < 3; ++step) {
            drawer.list(w.rt, box, 400, 200, list);
            for (const sdl::DrawItem& item : list.items) {
                const auto it = inside.find(item.object);
                if (it == inside.end()) continue;
                if (it->second) {
                    sawPopIn = true;
                    const int total = std::stoi(item.object->look.at("fade_in_steps"));
                    const int left = item.inst->timers[puzzle::kArrivalTimer];
                    EXPECT_EQ(item.opacity, (total - left) * 255 / total) << item.object->name;
                    EXPECT_LT(item.opacity, 255) << item.object->name;
                } else {
                    sawOutsider = true;
                    EXPECT_EQ(item.opacity, 255) << item.object->name;
                }
            }
            w.rt.step();
        }
    }
    EXPECT_TRUE(sawPopIn);
    EXPECT_TRUE(sawOutsider);
}

}  // namespace
