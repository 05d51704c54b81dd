#pragma once

// A room of objects that have no painter, to see the frame drawn for them.

#include "support/world.h"

namespace testing_support {

struct UnpaintedRoom : World {
    UnpaintedRoom() {
        rt.defineObject({.name = "mystery_thing", .box = {40, 30, 20, 15}});
        rt.defineObject({.name = "pure_logic"});  // no picture at all
        rt.defineObject({.name = "hidden", .box = {40, 30, 20, 15}});
        rt.defineObject(
            {.name = "freezer",
             .create = [](engine::Runtime& r, engine::Instance& self) { r.freezeAllBut(self); }});
        rt.defineObject(
            {.name = "drawn",
             .box = {10, 10, 0, 0},
             .draw = [](const engine::Runtime&, const engine::Instance& self, engine::Canvas& c) {
                 c.fillRect(static_cast<float>(self.x), static_cast<float>(self.y), 50, 20,
                            {0, 200, 0, 255});
             }});
        rt.addRoom({.name = "plain",
                    .width = 200,
                    .height = 100,
                    // Created after the freeze, all but the first stay live.
                    .placed = {{"hidden", 150, 50},
                               {"freezer", 0, 0},
                               {"mystery_thing", 50, 50},
                               {"pure_logic", 150, 50},
                               {"drawn", 100, 70}},
                    .background = "no_such_background"});
        rt.start();
    }
};

}  // namespace testing_support
