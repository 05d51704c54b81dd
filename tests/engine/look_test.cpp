// Look tags read in a frame: the frame's own value first, then the tag's.

#include "engine/look.h"

#include <gtest/gtest.h>

#include "engine/runtime.h"

namespace {

TEST(Look, AFramesOwnValueWinsOverTheTags) {
    // Frame 1 has a label of its own and frame 2 has none, so both the override and the fallback
    // are met.
    const engine::ObjectType button{
        .name = "b", .look = {{"label", "Menu"}, {engine::frameKey("label", 1), "Choose a level"}}};
    EXPECT_EQ(engine::frameKey("label", 1), "label@1");
    struct Case {
        const char* key;
        int frame;
        const char* value;
    };
    // Frame 2 finds no "label@2" and falls back to "Menu"; "role" has no tag in either form and
    // reads as an empty string.
    for (const Case& c : {Case{"label", 0, "Menu"},
                          {"label", 1, "Choose a level"},
                          {"label", 2, "Menu"},
                          {"role", 0, ""},
                          {"role", 1, ""}})
        EXPECT_EQ(engine::lookValue(button, c.key, c.frame), c.value) << c.key << " " << c.frame;
    EXPECT_EQ(engine::lookValue(button, "label"), "Menu");
}

}  // namespace
