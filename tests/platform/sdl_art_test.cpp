/*
 * Checks the parts of the SDL art code that can be worked out without drawing: matching object
 * names against patterns, reading a car's colour, direction and form from its name, and computing
 * opacity. The functions take plain engine types, so no window is needed. Opacity follows an
 * order: a painter's own value comes first, then a fade read from the object's look, and otherwise
 * the object is opaque.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/sdl/art.h"
#include "platform/sdl/car_look.h"

namespace {

TEST(SdlArt, NamePatternsMatchDigitsRunsAndLetters) {
    struct Case {
        const char* pattern;
        const char* name;
        bool matches;
    };
    // Each # stands for exactly one digit and * for any run of characters, even none, so
    // "level__time" matches. The pattern must cover the whole name: in "obj_level_070" the two #
    // take 07 and the last 0 is left over.
    for (const Case& c : {Case{"obj_level_##", "obj_level_07", true},
                          {"obj_level_##", "obj_level_7", false},
                          {"obj_level_##", "obj_level_070", false},
                          {"obj_level_##", "obj_level_x7", false},
                          {"level_*_time", "level_07_time", true},
                          {"level_*_time", "level__time", true},
                          {"level_*_time", "level_07_play", false},
                          {"*", "", true},
                          {"", "a", false}})
        EXPECT_EQ(sdl::namePatternMatches(c.pattern, c.name), c.matches)
            << c.pattern << " / " << c.name;
}

// Cars whose object carries no look are known by their names.
TEST(SdlArt, CarsAreKnownByTheirNames) {
    // A null colour marks a name that must not be taken for a car; facing and form are then
    // ignored.
    struct Case {
        const char* name;
        const char* colour;  // null: no car
        engine::Dir facing;
        const char* form;
    };
    using engine::Dir;
    // The letter after a locked number gives the direction: T up, D down, L left, R right. An
    // ending of _moved makes the car "arriving", and a car with neither is "free". Spellings are
    // mapped to one code, such as yellow to y and Dpink to DP. A locked number needs two digits,
    // so "obj_red_locked7_T" is no car, nor is a name with an unknown colour such as purple.
    for (const Case& c : {Case{"L7_car_red", "red", Dir::None, "free"},
                          {"L25_car_Gry_moved", "Gry", Dir::None, "arriving"},
                          {"obj_car_yellow", "y", Dir::None, "free"},
                          {"obj_red_locked07_T", "red", Dir::Up, "locked"},
                          {"obj_car_y_locked03_L", "y", Dir::Left, "locked"},
                          {"obj_Dpink_locked25_D", "DP", Dir::Down, "locked"},
                          {"obj_Pin_locked12_R", "pink", Dir::Right, "locked"},
                          {"L2_C_pink_moved", "pink", Dir::None, "arriving"},
                          {"L9_W_red_moved", "W", Dir::None, "arriving"},
                          {"obj_red_locked7_T", nullptr, Dir::None, ""},
                          {"L_car_red", nullptr, Dir::None, ""},
                          {"obj_C_pink_moved", nullptr, Dir::None, ""},
                          {"L7_car_purple", nullptr, Dir::None, ""},
                          {"obj_pause", nullptr, Dir::None, ""},
                          {"", nullptr, Dir::None, ""}}) {
        const auto look = sdl::carLook(engine::ObjectType{.name = c.name});
        if (!c.colour) {
            EXPECT_FALSE(look.has_value()) << c.name;
            continue;
        }
        ASSERT_TRUE(look.has_value()) << c.name;
        EXPECT_EQ(look->colour, c.colour) << c.name;
        EXPECT_EQ(look->facing, c.facing) << c.name;
        EXPECT_EQ(look->form, c.form) << c.name;
    }
}

// An arrival that fades in shows the part of its arrival gone by.
TEST(SdlArt, AFadingArrivalShowsThePartOfItsArrivalGoneBy) {
    // The look holds text, so both numbers must be parsed: the fade lasts 10 steps and is counted
    // by the instance's timer 2.
    const engine::ObjectType arrival{.name = "a",
                                     .look = {{"fade_in_steps", "10"}, {"fade_in_timer", "2"}}};
    const sdl::FadeIn fade = sdl::fadeInOf(arrival);
    EXPECT_EQ(fade.steps, 10);
    EXPECT_EQ(fade.timer, 2);
    engine::Instance inst;
    inst.object = &arrival;
    // Opacity is the part gone by, times 255, rounded down. With 9 of 10 steps left that is 1 *
    // 255 / 10 = 25.5, so 25; with 5 left it is 127.5, so 127.
    for (auto [left, opacity] : {std::pair{10, 0}, {9, 25}, {5, 127}, {1, 229}, {0, 255}}) {
        inst.timers[2] = left;
        EXPECT_EQ(sdl::opacityOf(nullptr, fade, inst), opacity) << left << " steps left";
    }
    // No fade, or a look that cannot be read: opaque.
    for (const engine::ObjectType& t :
         {engine::ObjectType{.name = "plain"},
          engine::ObjectType{.name = "bad", .look = {{"fade_in_steps", "many"}}},
          engine::ObjectType{.name = "bad",
          .look = {{"fade_in_steps", "5"}, {"fade_in_timer", "4"}}}}) {
        // Zero steps stands for no fade. One bad value drops the whole fade: the last type has a
        // usable 5 steps, but its timer "4" is refused.
        EXPECT_EQ(sdl::fadeInOf(t).steps, 0) << t.name;
        EXPECT_EQ(sdl::opacityOf(nullptr, sdl::fadeInOf(t), inst), 255) << t.name;
    }
    // A painter's own opacity wins.
    const sdl::Painter cover{.veil = 255, .opacity = sdl::opacityFromValue("alpha")};
    inst.values["alpha"] = 0.5;
    // 0.5 * 255 is 127.5 and gives 128, so this value is rounded to the nearest, while the fade
    // rounds down.
    EXPECT_EQ(sdl::opacityOf(&cover, fade, inst), 128);
    inst.values["alpha"] = -0.005;
    // A value slightly below zero must be held at 0, or it would be negative as an opacity.
    EXPECT_EQ(sdl::opacityOf(&cover, fade, inst), 0);
}

}  // namespace
