// The painters' registry: name patterns, painters found by look, car looks
// and the opacity of fading pictures.

#include <gtest/gtest.h>

#include <string>

#include "platform/sdl/art.h"
#include "platform/sdl/car_look.h"
#include "support/game_world.h"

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

// Every object of the game that has a picture finds its painter by the kind
// its look names; an object that carries no look has none, whatever its name.
TEST(SdlArt, EveryPictureOfTheGameIsFoundByItsLook) {
    testing_support::GameWorld w(false);
    const sdl::Art& art = sdl::gameArt();
    int painted = 0;
    for (const engine::ObjectType* t : w.rt.objectTypes()) {
        const bool hasBox = t->box.width > 0 && t->box.height > 0;
        const sdl::Painter* painter = art.painterFor(*t);
        EXPECT_TRUE(painter || !hasBox) << t->name << " has a picture box and no painter";
        if (painter) ++painted;
        const engine::ObjectType bare{.name = t->name, .box = t->box};
        EXPECT_EQ(art.painterFor(bare), nullptr) << t->name;
    }
    EXPECT_GT(painted, 100);
}

// A car's look is read from its tags alone; level 1's row spells yellow out.
TEST(SdlArt, ACarsLookIsReadFromItsTags) {
    const sdl::CarLook yellow = sdl::carLook(engine::ObjectType{
        .name = "a",
        .look = {{"kind", "car"}, {"colour", "yellow"}, {"facing", "left"}, {"form", "locked"}}});
    EXPECT_EQ(yellow.colour, "y");
    EXPECT_EQ(yellow.facing, engine::Dir::Left);
    EXPECT_EQ(yellow.form, "locked");
    const sdl::CarLook bare = sdl::carLook(engine::ObjectType{.name = "obj_red_locked07_T"});
    EXPECT_EQ(bare.colour, "");
    EXPECT_EQ(bare.facing, engine::Dir::None);
}

// An arrival that fades in shows the part of its arrival gone by.
TEST(SdlArt, AFadingArrivalShowsThePartOfItsArrivalGoneBy) {
    const engine::ObjectType arrival{.name = "a",
                                     .look = {{"fade_in_steps", "10"}, {"fade_in_timer", "2"}}};
    const sdl::FadeIn fade = sdl::fadeInOf(arrival);
    EXPECT_EQ(fade.steps, 10);
    EXPECT_EQ(fade.timer, 2);
    engine::Instance inst;
    inst.object = &arrival;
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
        EXPECT_EQ(sdl::fadeInOf(t).steps, 0) << t.name;
        EXPECT_EQ(sdl::opacityOf(nullptr, sdl::fadeInOf(t), inst), 255) << t.name;
    }
    // A painter's own opacity wins: the cover's, from the value its look names.
    const engine::ObjectType coverType{.name = "c",
                                       .look = {{"kind", "cover"}, {"opacity_value", "alpha"}}};
    const sdl::Painter* cover = sdl::gameArt().painterFor(coverType);
    ASSERT_NE(cover, nullptr);
    inst.object = &coverType;
    EXPECT_EQ(sdl::opacityOf(cover, fade, inst), 0);  // no value yet
    inst.values["alpha"] = 0.5;
    EXPECT_EQ(sdl::opacityOf(cover, fade, inst), 128);
    inst.values["alpha"] = -0.005;
    EXPECT_EQ(sdl::opacityOf(cover, fade, inst), 0);
}

}  // namespace
