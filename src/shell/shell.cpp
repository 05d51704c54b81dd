// The names the shell gives its levels' rooms and buttons, the button every
// button is made from, and the definition of every shell object.

#include "shell/shell.h"

#include "shell/objects.h"
#include "shell/progress.h"

namespace shell {

// Padding goes only to 0 to 9: 7 gives "07" and 49 stays "49", while a negative number is written
// as it is.
std::string twoDigits(int n) {
    std::string s = std::to_string(n);
    if (n >= 0 && n < 10) s.insert(s.begin(), '0');
    return s;
}
std::string startRoomName(int level) { return "level_" + twoDigits(level) + "_time"; }
std::string playRoomName(int level) { return "level_" + twoDigits(level) + "_play"; }
std::string levelButtonName(int level) { return "obj_level_" + twoDigits(level); }

// The action is moved into the handler, so the object type owns it. The click sounds first, before
// an action that may ask for another room.
engine::ObjectType button(const std::string& name, engine::PictureBox box, engine::Look look,
                          std::function<void(engine::Runtime&, engine::Instance&)> action) {
    return {.name = name,
            .box = box,
            .depth = kDepthButton,
            .pointer =
                [action = std::move(action)](engine::Runtime& rt, engine::Instance& self) {
                    rt.playSound("button");
                    action(rt, self);
                },
            .look = std::move(look)};
}

engine::Look labelled(const std::string& role, const std::string& label) {
    return {{"kind", "button"}, {"role", role}, {"label", label}};
}

void defineProgressObjects(engine::Runtime& rt) {
    // Loading hangs on creation, so the flags are read again whenever a room places this object.
    // The closing write needs an instance that is live when the game ends.
    rt.defineObject(
        {.name = "obj_control",
         .create = [](engine::Runtime& r, engine::Instance&) { loadProgress(r); },
         .gameEnd = [](engine::Runtime& r, engine::Instance&) { writeProgress(r, true); }});
}

void defineShellObjects(engine::Runtime& rt, const std::string& adUnit) {
    defineProgressObjects(rt);
    defineLevelSelect(rt);
    defineCountdown(rt);
    definePanels(rt);
    defineTitleObjects(rt);
    defineAds(rt, adUnit);
}

void createFailScreen(engine::Runtime& rt) {
    // This must come first: a menu button made before it would be caught in its freeze and take no
    // taps.
    rt.create("obj_restart_L1", 416, 224);
    rt.create("obj_menu", 416, 288);
}

}  // namespace shell
