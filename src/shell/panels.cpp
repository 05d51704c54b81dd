// The shell's buttons and panels: the pause panel, the fail screen, the
// play-again panel and the buttons each holds.

#include "shell/objects.h"
#include "shell/shell.h"

namespace shell {

namespace {

const engine::PictureBox kButtonBox{200, 48, 100, 24};

void toLevels(engine::Runtime& rt, engine::Instance&) { rt.gotoRoom(kLevelsRoom); }

// A button that says what it does in the closing room instead, which gives it
// its second frame.
engine::Look labelledTwice(const std::string& role, const std::string& label,
                           const std::string& closing) {
    engine::Look look = labelled(role, label);
    look[engine::frameKey("label", kClosingButtonFrame)] = closing;
    return look;
}

}  // namespace

void definePanels(engine::Runtime& rt) {
    // The fail screen's retry button: freezes the room, keeps any menu button
    // live, and silences the drive-off so the crash stays audible. Its picture
    // is the whole fail screen, which says what happened above the button.
    engine::Look failScreen = labelled("again", "Retry");
    failScreen["kind"] = "fail_screen";
    engine::ObjectType retry =
        button("obj_restart_L1", {240, 56, 120, 28}, std::move(failScreen),
               [](engine::Runtime& r, engine::Instance&) { r.gotoPreviousRoom(); });
    retry.create = [](engine::Runtime& r, engine::Instance& self) {
        r.freezeAllBut(self);
        r.unfreeze("obj_menu");
        r.stopSound("car");
    };
    rt.defineObject(std::move(retry));

    // Two looks each: as on every panel, and as in the closing room.
    engine::ObjectType menu = button("obj_menu", kButtonBox,
                                     labelledTwice("navigate", "Menu", "Choose a level"), toLevels);
    menu.frames = 2;
    rt.defineObject(std::move(menu));
    engine::ObjectType restart =
        button("obj_restart", kButtonBox, labelledTwice("again", "Restart", "Celebrate again"),
               [](engine::Runtime& r, engine::Instance&) { r.restartRoom(); });
    restart.frames = 2;
    rt.defineObject(std::move(restart));
    rt.defineObject(
        button("obj_resume", kButtonBox, labelled("go", "Resume"),
               [](engine::Runtime& r, engine::Instance&) {
                   r.unfreezeAll();
                   for (const char* name : {"obj_restart", "obj_resume", "obj_menu", "forpause"})
                       r.destroyAll(name);
               }));

    // The quit button ends the game 10 steps after its last release.
    engine::ObjectType quit =
        button("obj_quit", {200, 48, 120, 24}, labelled("stop", "Quit game"),
               [](engine::Runtime& r, engine::Instance& self) { r.setTimer(self, 0, 10); });
    quit.timer[0] = [](engine::Runtime& r, engine::Instance&) { r.endGame(); };
    rt.defineObject(std::move(quit));

    rt.defineObject(button("obj_pause", {kPauseButtonSize, kPauseButtonSize, 0, 0},
                           {{"kind", "pause_button"}},
                           [](engine::Runtime& r, engine::Instance& self) {
                               r.create("forpause", self.x + 10, self.y + 40);
                           }));

    rt.defineObject({.name = "forpause",
                     .box = {400, 260, -160, -40},
                     .depth = kDepthPanel,
                     .create =
                         [](engine::Runtime& r, engine::Instance& self) {
                             r.create("obj_resume", self.x + 360, self.y + 100);
                             r.create("obj_restart", self.x + 360, self.y + 160);
                             r.create("obj_menu", self.x + 360, self.y + 220);
                             r.freezeAllBut(self);
                             for (const char* name : {"obj_menu", "obj_restart", "obj_resume"})
                                 r.unfreeze(name);
                         },
                     .look = {{"kind", "pause_panel"}}});

    // Its box is its card: the title, then room for a menu button above the
    // two buttons it creates.
    rt.defineObject({.name = "obj_playagain",
                     .box = {360, 280, -70, 60},
                     .depth = kDepthPanel,
                     .create =
                         [](engine::Runtime& r, engine::Instance& self) {
                             r.create("obj_restart", self.x + 250, self.y + 100);
                             r.create("obj_quit", self.x + 270, self.y + 170);
                             r.freezeAllBut(self);
                             for (const char* name : {"obj_quit", "obj_restart"}) r.unfreeze(name);
                         },
                     .look = {{"kind", "closing_panel"}}});
}

}  // namespace shell
