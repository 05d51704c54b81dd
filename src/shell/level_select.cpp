// The level select: its fifty level buttons, the help button, and what the room
// does on every entry.

#include "shell/objects.h"
#include "shell/progress.h"
#include "shell/shell.h"

namespace shell {

void defineLevelSelect(engine::Runtime& rt) {
    for (int n = 1; n <= kLevels; ++n) {
        engine::ObjectType b = button(levelButtonName(n), {64, 64, 32, 32},
                                      [n](engine::Runtime& r, engine::Instance&) {
                                          // Level 1 is always playable, whatever its flag holds.
                                          if (n == 1 || isUnlocked(r, n))
                                              r.gotoRoom(startRoomName(n));
                                      });
        b.frames = 2;
        rt.defineObject(std::move(b));
    }
    rt.defineObject(button("obj_help", {160, 44, 80, 22},
                           [](engine::Runtime& r, engine::Instance&) { r.gotoRoom(kHelpRoom); }));
}

void levelSelectEntry(engine::Runtime& rt, engine::Instance&) {
    if (rt.adStatus() == "Ready") rt.adShow();
}

}  // namespace shell
