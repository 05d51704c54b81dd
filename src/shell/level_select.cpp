// The level select: its fifty level buttons, the help button, and what the room
// does on every entry.

#include "shell/objects.h"
#include "shell/progress.h"
#include "shell/shell.h"

namespace shell {

namespace {

// A level button shows its level's number, open or locked as its frame says;
// level 1 is always playable, so its button looks open in either frame.
engine::Look levelButtonLook(int level) {
    engine::Look look{
        {"kind", "level_button"}, {"number", std::to_string(level)}, {"state", "open"}};
    if (level != 1) look[engine::frameKey("state", kLockedButtonFrame)] = "locked";
    return look;
}

}  // namespace

void defineLevelSelect(engine::Runtime& rt) {
    for (int n = 1; n <= kLevels; ++n) {
        engine::ObjectType b = button(levelButtonName(n), {64, 64, 32, 32}, levelButtonLook(n),
                                      [n](engine::Runtime& r, engine::Instance&) {
                                          // Level 1 is always playable, whatever its flag holds.
                                          if (n == 1 || isUnlocked(r, n))
                                              r.gotoRoom(startRoomName(n));
                                      });
        b.frames = 2;
        rt.defineObject(std::move(b));
    }
    rt.defineObject(button("obj_help", {160, 44, 80, 22}, labelled("navigate", "Help"),
                           [](engine::Runtime& r, engine::Instance&) { r.gotoRoom(kHelpRoom); }));
}

void levelSelectEntry(engine::Runtime& rt, engine::Instance&) {
    if (rt.adStatus() == "Ready") rt.adShow();
}

}  // namespace shell
