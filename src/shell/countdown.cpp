// The start room's countdown: the traffic light lights its red, orange and
// green lamps one after another, each with a beep, then the play room follows.

#include <utility>

#include "shell/objects.h"
#include "shell/shell.h"

namespace shell {

namespace {

// Each stage lights one lamp with a beep and sets the next stage's timer.
engine::Handler light(const std::string& lamp, int dx, int nextTimer, int nextSteps) {
    // Captures by value, since the handler runs after this call's arguments are gone.
    return [=](engine::Runtime& rt, engine::Instance& self) {
        rt.create(lamp, self.x + dx, self.y + 32);
        rt.playSound("warning_sound");
        rt.setTimer(self, nextTimer, nextSteps);
    };
}

}  // namespace

void defineCountdown(engine::Runtime& rt) {
    rt.defineObject(
        {.name = "obj_signal_01",
         .box = {128, 56, 186, -6},
         .create = [](engine::Runtime& r, engine::Instance& self) { r.setTimer(self, 0, 90); },
         .timer = {light("obj_sig_red", -160, 1, 90), light("obj_sig_orange", -122, 2, 90),
                   light("obj_sig_green", -84, 3, 35),
                   [](engine::Runtime& r, engine::Instance&) { r.gotoNextRoom(); }},
         .look = {{"kind", "signal"}}});
    for (const auto& [lamp, colour] : {std::pair{"obj_sig_red", "red"},
                                       {"obj_sig_orange", "orange"},
                                       {"obj_sig_green", "green"}})
        rt.defineObject({.name = lamp,
                         .box = {32, 32, 16, 16},
                         .depth = -10,
                         .look = {{"kind", "lamp"}, {"colour", colour}}});
}

}  // namespace shell
