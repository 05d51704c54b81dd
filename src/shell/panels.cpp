// The shell's buttons and panels: the pause panel, the fail screen, the
// play-again panel and the buttons each holds.

#include "shell/objects.h"
#include "shell/shell.h"

namespace shell {

namespace {

const engine::PictureBox kButtonBox{200, 48, 100, 24};

void toLevels(engine::Runtime& rt, engine::Instance&) { rt.gotoRoom(kLevelsRoom); }

}  // namespace

void definePanels(engine::Runtime& rt) {
    // The fail screen's retry button: freezes the room, keeps any menu button
    // live, and silences the drive-off so the crash stays audible.
    engine::ObjectType retry =
        button("obj_restart_L1", {240, 56, 120, 28},
               [](engine::Runtime& r, engine::Instance&) { r.gotoPreviousRoom(); });
    retry.create = [](engine::Runtime& r, engine::Instance& self) {
        r.freezeAllBut(self);
        r.unfreeze("obj_menu");
        r.stopSound("car");
    };
    rt.defineObject(std::move(retry));

    // Two looks each: as on every panel, and as in the closing room.
    engine::ObjectType menu = button("obj_menu", kButtonBox, toLevels);
    menu.frames = 2;
    rt.defineObject(std::move(menu));
    engine::ObjectType restart = button(
        "obj_restart", kButtonBox, [](engine::Runtime& r, engine::Instance&) { r.restartRoom(); });
    restart.frames = 2;
    rt.defineObject(std::move(restart));
    rt.defineObject(button("obj_resume", kButtonBox, [](engine::Runtime& r, engine::Instance&) {
        r.unfreezeAll();
        for (const char* name : {"obj_restart", "obj_resume", "obj_menu", "forpause"})
            r.destroyAll(name);
    }));

    // The quit button ends the game 10 steps after its last release.
    engine::ObjectType quit =
        button("obj_quit", {200, 48, 120, 24},
               [](engine::Runtime& r, engine::Instance& self) { r.setTimer(self, 0, 10); });
    quit.timer[0] = [](engine::Runtime& r, engine::Instance&) { r.endGame(); };
    rt.defineObject(std::move(quit));

    rt.defineObject(
        button("obj_pause", {kPauseButtonSize, kPauseButtonSize, 0, 0}, [](engine::Runtime& r, engine::Instance& self) {
            r.create("forpause", self.x + 10, self.y + 40);
        }));

    rt.defineObject({.name = "forpause",
                     .box = {400, 260, -160, -40},
                     .depth = kDepthPanel,
                     .create = [](engine::Runtime& r, engine::Instance& self) {
                         r.create("obj_resume", self.x + 360, self.y + 100);
                         r.create("obj_restart", self.x + 360, self.y + 160);
                         r.create("obj_menu", self.x + 360, self.y + 220);
                         r.freezeAllBut(self);
                         for (const char* name : {"obj_menu", "obj_restart", "obj_resume"})
                             r.unfreeze(name);
                     }});

    // Its box is its card: the title, then room for a menu button above the
    // two buttons it creates.
    rt.defineObject({.name = "obj_playagain",
                     .box = {360, 280, -70, 60},
                     .depth = kDepthPanel,
                     .create = [](engine::Runtime& r, engine::Instance& self) {
                         r.create("obj_restart", self.x + 250, self.y + 100);
                         r.create("obj_quit", self.x + 270, self.y + 170);
                         r.freezeAllBut(self);
                         for (const char* name : {"obj_quit", "obj_restart"}) r.unfreeze(name);
                     }});
}

}  // namespace shell
