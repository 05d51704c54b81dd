// Shots: frames saved as PNG files, drawn as a player sees them: the test
// room pinned by its pixels, the lot, the closing room and the buttons.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/fakes.h"
#include "levels/levels.h"
#include "platform/sdl/art_kit.h"
#include "platform/sdl/fonts.h"
#include "platform/sdl/frame.h"
#include "platform/sdl/pen.h"
#include "platform/sdl/sdl_app.h"
#include "puzzle/cars.h"
#include "shell/shell.h"
#include "support/game_world.h"
#include "support/test_room.h"
#include "support/unpainted_room.h"
#include "support/world.h"

namespace {

namespace fs = std::filesystem;

struct Image {
    int w = 0;
    int h = 0;
    std::vector<std::uint32_t> rgba;  // 0xRRGGBBAA

    std::uint32_t at(int x, int y) const { return rgba[static_cast<std::size_t>(y * w + x)]; }
    std::uint32_t rgb(int x, int y) const { return at(x, y) >> 8; }
    std::uint64_t hash() const {  // FNV-1a over the pixels
        std::uint64_t sum = 1469598103934665603ULL;
        for (std::uint32_t p : rgba)
            for (int i = 0; i < 4; ++i) sum = (sum ^ ((p >> (8 * i)) & 0xFF)) * 1099511628211ULL;
        return sum;
    }
};

Image load(const std::string& file) {
    Image img;
    SDL_Surface* raw = IMG_Load(file.c_str());
    if (!raw) return img;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA8888, 0);
    SDL_FreeSurface(raw);
    img.w = s->w;
    img.h = s->h;
    for (int y = 0; y < s->h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(
            static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        img.rgba.insert(img.rgba.end(), row, row + s->w);
    }
    SDL_FreeSurface(s);
    return img;
}

std::string tempPng(const std::string& name) {
    return (fs::temp_directory_path() / ("carpark-" + name + ".png")).string();
}

Image shoot(const engine::Runtime& rt, const std::string& name, const sdl::WindowOptions& o = {}) {
    const std::string file = tempPng(name);
    EXPECT_EQ(sdl::saveShot(rt, file, o), "");
    Image img = load(file);
    fs::remove(file);
    return img;
}

std::string hex(std::uint64_t v) {
    std::ostringstream s;
    s << std::hex << v;
    return s.str();
}

// The test room after 40 steps, drawn by the software renderer, is pinned by
// its pixels. A change of the art changes it: look at the picture the failure
// names, and if it is right, rerun with CARPARK_UPDATE_GOLDEN=1.
TEST(SdlShot, TheTestRoomLooksAsItDid) {
    testing_support::World w;
    testing_support::buildTestRoom(w.rt);
    w.rt.start();
    w.steps(40);
    const std::string file = tempPng("test-room");
    ASSERT_EQ(sdl::saveShot(w.rt, file, {}), "");
    const Image img = load(file);
    ASSERT_EQ(img.w, 832);
    ASSERT_EQ(img.h, 512);
    EXPECT_EQ(shoot(w.rt, "test-room-again").hash(),
              img.hash());  // the same frame, the same pixels

    const std::string golden = std::string(CARPARK_TEST_DIR) + "/platform/sdl_test_room_shot.hash";
    if (std::getenv("CARPARK_UPDATE_GOLDEN")) std::ofstream(golden) << hex(img.hash()) << '\n';
    std::string expected;
    std::ifstream(golden) >> expected;
    EXPECT_EQ(hex(img.hash()), expected) << "the frame is in " << file;
    if (hex(img.hash()) == expected) fs::remove(file);
}


TEST(SdlShot, AnObjectWithoutAPainterShowsAFrameOfItsPictureBox) {
    testing_support::UnpaintedRoom u;
    const Image img = shoot(u.rt, "unpainted");
    ASSERT_EQ(img.w, 200);
    ASSERT_EQ(img.h, 100);
    const std::uint32_t ground = img.rgb(5, 5);
    // The box spans 30..69 by 35..64: its edges are drawn, the pixels just
    // outside are the room's plain background.
    for (auto [x, y] : {std::pair{30, 50}, {69, 50}, {50, 35}, {50, 64}})
        EXPECT_NE(img.rgb(x, y), ground) << x << "," << y;
    for (auto [x, y] : {std::pair{28, 50}, {71, 50}, {50, 33}, {50, 66}})
        EXPECT_EQ(img.rgb(x, y), ground) << x << "," << y;
    // Neither an object with no picture nor a frozen one shows anything there.
    for (int x = 120; x < 190; x += 3) EXPECT_EQ(img.rgb(x, 50), ground) << x;
    // An object with a draw handler draws itself.
    EXPECT_EQ(img.rgb(120, 80), 0x00C800u);
}

TEST(SdlShot, WithoutTheFontTheFrameIsStillDrawn) {
    std::ostringstream err;
    {
        sdl::Fonts fonts("/no/such/font.ttf", err);
        EXPECT_FALSE(fonts.available());
        EXPECT_EQ(fonts.get(12, false), nullptr);
    }
    EXPECT_NE(err.str().find("/no/such/font.ttf"), std::string::npos) << err.str();
    EXPECT_NE(err.str().find("--font"), std::string::npos) << err.str();

    testing_support::UnpaintedRoom u;
    const Image withFont = shoot(u.rt, "with-font");
    const Image without = shoot(u.rt, "without-font", {.fontPath = "/no/such/font.ttf"});
    ASSERT_EQ(without.w, 200);
    EXPECT_NE(without.hash(), withFont.hash());            // the label is gone
    EXPECT_EQ(without.rgb(30, 50), withFont.rgb(30, 50));  // the frame is not
}

TEST(SdlShot, AnUnwritableFileIsReported) {
    testing_support::UnpaintedRoom u;
    // A missing folder fails at the start; a device is no file to save in.
    for (const char* file : {"/no/such/dir/x.png", "/dev/full"})
        EXPECT_NE(sdl::saveShot(u.rt, file, {}), "") << file;
}

// Cars on the lot's 64-pixel grid, as the levels park them.
struct Lot : testing_support::World {
    void car(const std::string& name, const std::string& facing,
             const std::string& form = "locked") {
        const bool across = facing == "left" || facing == "right";
        rt.defineObject(
            {.name = name,
             .box =
                 across ? engine::PictureBox{64, 32, 32, 16} : engine::PictureBox{32, 64, 16, 32},
             .look = {{"kind", "car"}, {"colour", "DP"}, {"facing", facing}, {"form", form}}});
    }
    void open(std::vector<engine::Placement> placed, const std::string& background = "carpark") {
        rt.addRoom({.name = "lot",
                    .width = 832,
                    .height = 512,
                    .placed = std::move(placed),
                    .background = background});
        rt.start();
    }
};

// A car parked in an outer row or column, facing out or in, leaves every
// pixel of the lot's dashed border as the empty lot shows it.
TEST(SdlShot, ParkedCarsNeverCoverTheLotsBorder) {
    Lot empty;
    empty.open({});
    Lot full;
    for (const char* f : {"left", "right", "up", "down"}) full.car(std::string("car_") + f, f);
    std::vector<engine::Placement> placed;
    for (int row = 0; row < 8; ++row)
        for (int col : {0, 12})
            placed.push_back({row % 2 ? "car_left" : "car_right", 32 + 64 * col, 32 + 64 * row});
    for (int col = 1; col < 12; ++col)
        for (int row : {0, 7})
            placed.push_back({col % 2 ? "car_up" : "car_down", 32 + 64 * col, 32 + 64 * row});
    full.open(std::move(placed));

    const Image a = shoot(empty.rt, "empty-lot");
    const Image b = shoot(full.rt, "full-lot");
    ASSERT_EQ(a.w, 832);
    ASSERT_EQ(b.w, 832);
    int covered = 0, underCars = 0;
    for (int y = 0; y < 512; ++y)
        for (int x = 0; x < 832; ++x) {
            const bool border = x < 3 || y < 3 || x >= 829 || y >= 509;
            const bool differs = a.rgb(x, y) != b.rgb(x, y);
            covered += border && differs;
            underCars += !border && differs;
        }
    EXPECT_EQ(covered, 0);
    EXPECT_GT(underCars, 36 * 1000);  // the cars are there
}

// The closing room's confetti falls while the play-again panel holds every
// instance frozen: the background moves with the room's steps, and one step
// always shows one picture. It passes behind the card of words and the panel,
// whose texts and buttons stand on them: no pixel of either ever changes,
// round corners aside. The lot's background stands still.
TEST(SdlShot, TheClosingRoomsConfettiMovesBehindItsWordsAndPanel) {
    testing_support::GameWorld w;
    w.rt.gotoRoom("cong_room");
    const Image first = shoot(w.rt, "cong-0");
    EXPECT_EQ(shoot(w.rt, "cong-0-again").hash(), first.hash());
    const engine::Rect panel = w.rt.firstLive("obj_playagain")->box();
    const sdl::RectF& words = sdl::kit::kClosingBanner;
    struct Card {
        int left, top, right, bottom, corner;
    };
    const Card cards[] = {
        {static_cast<int>(words.x), static_cast<int>(words.y), static_cast<int>(words.x + words.w),
         static_cast<int>(words.y + words.h), 20},
        {panel.left, panel.top, panel.right, panel.bottom, 22}};
    const auto onACard = [&](int x, int y) {
        for (const Card& c : cards) {
            const bool across = x >= c.left + c.corner && x < c.right - c.corner &&
                                y >= c.top + 2 && y < c.bottom - 2;
            const bool down = x >= c.left + 2 && x < c.right - 2 && y >= c.top + c.corner &&
                              y < c.bottom - c.corner;
            if (across || down) return true;
        }
        return false;
    };
    int moved = 0, throughACard = 0;
    for (int shot = 1; shot <= 12; ++shot) {
        w.steps(20);
        const Image later = shoot(w.rt, "cong-later");
        EXPECT_NE(later.hash(), first.hash());
        for (int y = 0; y < 512; ++y)
            for (int x = 0; x < 832; ++x) {
                if (first.rgb(x, y) == later.rgb(x, y)) continue;
                ++moved;
                throughACard += onACard(x, y);
            }
    }
    EXPECT_GT(moved, 12 * 1000);
    EXPECT_EQ(throughACard, 0);

    testing_support::GameWorld lot;
    lot.rt.gotoRoom("level_01_time");
    const Image a = shoot(lot.rt, "start-0");
    lot.steps(20);
    const Image b = shoot(lot.rt, "start-20");
    for (int y = 400; y < 512; ++y)  // below the signal, on the bare lot
        for (int x = 0; x < 300; ++x) ASSERT_EQ(a.rgb(x, y), b.rgb(x, y)) << x << "," << y;
}

// A button of each kind shows that kind's one colour on every screen it is on:
// resume goes on, retry and restart start again, menu, help and back go to
// another room, quit ends the game. Each screen is looked at as a player sees it.
TEST(SdlShot, EveryKindOfButtonHasOneColourOnEveryScreen) {
    const std::map<std::string, engine::Color> kindOf = {
        {"obj_resume", sdl::kit::kGo},     {"obj_restart_L1", sdl::kit::kAgain},
        {"obj_restart", sdl::kit::kAgain}, {"obj_menu", sdl::kit::kNavigate},
        {"obj_help", sdl::kit::kNavigate}, {"obj_jump", sdl::kit::kNavigate},
        {"obj_quit", sdl::kit::kStop}};
    struct Screen {
        const char* name;
        std::function<void(testing_support::GameWorld&)> open;
    };
    const Screen screens[] = {
        {"fail",
         [](auto& w) {
             w.rt.gotoRoom(shell::playRoomName(2));
             w.steps(1);
             shell::createFailScreen(w.rt);
         }},
        {"pause",
         [](auto& w) {
             w.rt.gotoRoom(shell::playRoomName(2));
             w.steps(1);
             w.tapAndStep("obj_pause");
         }},
        {"closing", [](auto& w) { w.rt.gotoRoom("cong_room"); }},
        {"level 13's room", [](auto& w) { w.rt.gotoRoom("quit_room_13"); }},
        {"level select", [](auto& w) { w.toLevelSelect(); }},
        {"help", [](auto& w) { w.rt.gotoRoom("Help_room"); }},
    };
    std::map<std::string, int> seen;
    for (const Screen& screen : screens) {
        SCOPED_TRACE(screen.name);
        testing_support::GameWorld w;
        screen.open(w);
        w.steps(1);
        const Image img = shoot(w.rt, "buttons");
        for (const engine::Instance* inst : w.rt.instances()) {
            const auto kind = kindOf.find(inst->name());
            if (!inst->live() || kind == kindOf.end()) continue;
            // Low in its middle, below its label and its shine.
            const engine::Rect b = inst->box();
            const engine::Color c = kind->second;
            EXPECT_EQ(img.rgb(b.centreX(), b.bottom - 8),
                      std::uint32_t{c.r} << 16 | std::uint32_t{c.g} << 8 | c.b)
                << inst->name();
            ++seen[inst->name()];
        }
    }
    for (const auto& [name, colour] : kindOf) EXPECT_GT(seen[name], 0) << name;
}

// The arriving, locked and free forms of a car show one picture, chevron and
// all, so a car keeps its look as it parks and is set free.
TEST(SdlShot, EveryFormOfACarLooksTheSame) {
    for (const char* facing : {"left", "up"}) {
        SCOPED_TRACE(facing);
        Lot lot;
        lot.car("arriving", facing, "arriving");
        lot.car("locked", facing, "locked");
        lot.car("free", facing, "free");
        lot.car("other_way", std::string(facing) == "left" ? "right" : "down", "free");
        // On a plain ground, so each block shows its car alone.
        lot.open(
            {{"arriving", 96, 96}, {"locked", 288, 96}, {"free", 480, 96}, {"other_way", 672, 96}},
            "plain");
        const Image img = shoot(lot.rt, "forms");
        const auto block = [&](int cx) {
            std::vector<std::uint32_t> out;
            for (int y = 96 - 48; y < 96 + 48; ++y)
                for (int x = cx - 48; x < cx + 48; ++x) out.push_back(img.rgb(x, y));
            return out;
        };
        const auto arriving = block(96);
        EXPECT_NE(arriving, std::vector<std::uint32_t>(arriving.size(), img.rgb(0, 0)));
        EXPECT_EQ(arriving, block(288));
        EXPECT_EQ(arriving, block(480));
        EXPECT_NE(arriving, block(672));  // the chevron turns with the way out
    }
}

}  // namespace
