// The runtime's test room: a few objects whose trace shows motion, timers,
// leaving the room, overlaps and a freeze.

#include "support/test_room.h"

namespace testing_support {

using engine::Dir;
using engine::Instance;
using engine::Runtime;

// Defines six kinds of object and a room that places five of them; the sixth, the freezer, appears
// only when the button is tapped. Each handler plays a sound or changes motion, a timer or the set
// of live instances, so a run leaves distinct events to compare. The speeds and positions together
// decide in which step these events fall.
void buildTestRoom(Runtime& rt) {
    const engine::PictureBox box{32, 32, 16, 16};
    // Starts 400 to the left of box_b, and the gap shrinks by 3 + 2 = 5 a step. Only box_a handles
    // the overlap; destroying itself there keeps the crash from sounding again while the boxes
    // would still overlap, and box_b drives on.
    rt.defineObject({.name = "box_a",
                     .box = box,
                     .create = [](Runtime&, Instance& self) { self.setMotion(Dir::Right, 3); },
                     .overlaps = {{"box_b", [](Runtime& r, Instance& self, Instance&) {
                                       r.playSound("out_crash");
                                       r.destroy(self);
                                   }}}});
    rt.defineObject({.name = "box_b", .box = box, .create = [](Runtime&, Instance& self) {
                         self.setMotion(Dir::Left, 2);
                     }});
    // From y 100 at 4 a step, its origin reaches the top edge after 25 steps.
    rt.defineObject({.name = "box_up",
                     .box = box,
                     .create = [](Runtime&, Instance& self) { self.setMotion(Dir::Up, 4); },
                     .leave = [](Runtime& r, Instance&) { r.playSound("car"); }});
    rt.defineObject({.name = "ticker",
                     .create = [](Runtime& r, Instance& self) { r.setTimer(self, 0, 30); },
                     .timer = {[](Runtime& r, Instance& self) {
                         r.playSound("warning_sound");
                         // The handler sets its own timer again, which keeps the sound coming
                         // every 30 steps.
                         r.setTimer(self, 0, 30);
                     }}});
    rt.defineObject({.name = "freezer",
                     .box = {64, 32, 32, 16},
                     .depth = -10,
                     .create = [](Runtime& r, Instance& self) { r.freezeAllBut(self); }});
    rt.defineObject(
        {.name = "button", .box = {96, 40, 48, 20}, .pointer = [](Runtime& r, Instance& self) {
             r.playSound("button");
             // For the button placed at (416, 440) the freezer appears at (416, 380).
             r.create("freezer", self.x, self.y - 60);
         }});
    rt.addRoom({.name = "test_room",
                .placed = {{"box_a", 100, 200},
                           {"box_b", 500, 200},
                           {"box_up", 700, 100},
                           {"ticker", 0, 0},
                           {"button", 416, 440}},
                .background = "carpark"});
}

}  // namespace testing_support
