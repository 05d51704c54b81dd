// The title room's objects: its timer, the cover fading out, the sliding title
// picture; and the level-1 hint that slides in, the help room's way back and
// its shortcut key.

#include <algorithm>
#include <cmath>

#include "shell/objects.h"
#include "shell/shell.h"

namespace shell {

namespace {

// A tick of the fade-in cover is a twentieth of a second, counted in whole
// steps of the room (rounded to the nearest, at least one).
int fadeTick(const engine::Runtime& rt) {
    return std::max(1, static_cast<int>(std::lround(rt.room().stepsPerSecond * 0.05)));
}

// Slides in at 4 px per step, then leaves its settled form where it stopped.
engine::ObjectType slider(const std::string& name, const std::string& settled,
                          engine::PictureBox box, engine::Dir dir, int steps, int depth,
                          engine::Look look) {
    return {.name = name,
            .box = box,
            .depth = depth,
            .create =
                [dir, steps](engine::Runtime& rt, engine::Instance& self) {
                    self.setMotion(dir, 4);
                    rt.setTimer(self, 0, steps);
                },
            .timer = {[settled](engine::Runtime& rt, engine::Instance& self) {
                rt.destroy(self);
                rt.create(settled, self.x, self.y);
            }},
            .look = std::move(look)};
}

}  // namespace

void defineTitleObjects(engine::Runtime& rt) {
    rt.defineObject(
        {.name = "obj_title",
         .create = [](engine::Runtime& r, engine::Instance& self) { r.setTimer(self, 0, 180); },
         .timer = {[](engine::Runtime& r, engine::Instance&) { r.gotoRoom(kLevelsRoom); }}});

    // The cover over the title, black fading out as its alpha falls; its look
    // names that value for the front end, which draws it from there.
    rt.defineObject({.name = "obj_fade",
                     .depth = kDepthCover,
                     .create =
                         [](engine::Runtime& r, engine::Instance& self) {
                             self.values["alpha"] = 1.0;
                             r.setTimer(self, 0, fadeTick(r));
                         },
                     .timer = {[](engine::Runtime& r, engine::Instance& self) {
                         double& alpha = self.values["alpha"];
                         if (alpha > 0) {
                             alpha -= 0.015;
                             r.setTimer(self, 0, fadeTick(r));
                         } else {
                             alpha = 0;
                         }
                     }},
                     .look = {{"kind", "cover"}, {"opacity_value", "alpha"}}});

    const engine::Look titlePicture{{"kind", "title_picture"}};
    rt.defineObject(slider("obj_parking", "obj_parking02", {480, 200, 240, 100}, engine::Dir::Right,
                           55, -5, titlePicture));
    rt.defineObject(
        {.name = "obj_parking02", .box = {480, 200, 240, 100}, .depth = -5, .look = titlePicture});

    const engine::Look hint{{"kind", "hint"}};
    rt.defineObject(slider("obj_sendcars", "obj_sendcars02", {400, 64, 200, 32}, engine::Dir::Down,
                           70, kDepthHint, hint));
    rt.defineObject({.name = "obj_sendcars02",
                     .box = {400, 64, 200, 32},
                     .depth = kDepthHint,
                     .pointer = [](engine::Runtime& r, engine::Instance& self) { r.destroy(self); },
                     .look = hint});

    rt.defineObject(button("obj_jump", {240, 48, 120, 24}, labelled("navigate", "Back to levels"),
                           [](engine::Runtime& r, engine::Instance&) { r.gotoNextRoom(); }));
    rt.defineObject({.name = "next_level_", .key = [](engine::Runtime& r, engine::Instance&) {
                         r.gotoRoom("level_49_time");
                     }});
}

}  // namespace shell
