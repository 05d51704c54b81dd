// The car forms, built from a level table: arrival, locked (active or inert) and
// free forms. The release, the crash, the leave-room outcomes and the level clear
// are written here once.

#include "puzzle/cars.h"

#include <algorithm>
#include <stdexcept>

#include "puzzle/layout_rules.h"
#include "shell/progress.h"
#include "shell/shell.h"

namespace puzzle {

namespace {

using engine::Instance;
using engine::Runtime;

const char* exitName(Exit e) {
    switch (e) {
        case Exit::Left:
            return "left";
        case Exit::Right:
            return "right";
        case Exit::Up:
            return "up";
        case Exit::Down:
            return "down";
    }
    // Reached only when e is none of the four cases above; direction() answers None for the same
    // value.
    return "right";
}

// What a form's picture shows, for the painters.
std::map<std::string, std::string> look(const CarRow& car, const char* form) {
    return {
        {"kind", "car"}, {"colour", car.colour}, {"facing", exitName(car.exit)}, {"form", form}};
}

// An arrival that starts inside the room fades in as it rolls to its place,
// over its whole arrival: the painters read that from its look.
std::map<std::string, std::string> arrivalLook(const CarRow& car, const ParsedLayout& layout,
                                               std::size_t chainPosition) {
    std::map<std::string, std::string> out = look(car, "arriving");
    // After a layout error a cell may still be {-1, -1}, so no fade is worked out from it. An
    // arrival of zero steps has no time to fade in.
    if (!layout.error.empty() || car.steps <= 0) return out;
    if (popsIn(car, layout.cells[chainPosition])) {
        out["fade_in_steps"] = std::to_string(car.steps);
        out["fade_in_timer"] = std::to_string(kArrivalTimer);
    }
    return out;
}

// The silent flag drops only the sound; the fail screen comes up either way.
void crash(Runtime& rt, bool silent) {
    if (!silent) rt.playSound("out_crash");
    shell::createFailScreen(rt);
}

// Only starts the motion. What follows, be it a release, a fail or the level clear, is decided by
// the leave handler of the form that was tapped.
void driveOff(Runtime& rt, Instance& self, const CarRow& car, bool horn) {
    if (horn) rt.playSound("car_horn");
    rt.playSound("car");
    self.setMotion(direction(car.exit), kDriveSpeed);
}

// The level clear, `delay` steps after the final car has left the room (0:
// in the handler of its leaving): the next level unlocked and the progress
// written, then the level select; after the last level, the closing room,
// with nothing written. The car destroys itself last after a delay, first
// when at once. The room change and the destruction wait for the handler's
// end, so the file is whole before the level select reads it.
void clearLevel(Runtime& rt, Instance& self, int level, int delay) {
    if (delay == 0) rt.destroy(self);
    if (level < shell::kLevels) {
        shell::unlock(rt, level + 1);
        shell::writeProgress(rt);
        rt.gotoRoom(shell::kLevelsRoom);
    } else {
        rt.gotoRoom(shell::kCongRoom);
    }
    if (delay > 0) rt.destroy(self);
}

struct Forms {
    const LevelTable& table;
    // Overlap rules of each holder, from the crash lists.
    std::vector<engine::OverlapRule> rulesFor(const std::string& holder) const {
        // Silence belongs to the holder, not to the member it hits, so one lookup serves all its
        // rules.
        const bool silent =
            std::find(table.silent.begin(), table.silent.end(), holder) != table.silent.end();
        std::vector<engine::OverlapRule> rules;
        // A holder may stand in several crash lists that share a member. Only the first mention
        // makes a rule, so one overlap has one crash handler rather than two.
        const auto listed = [&rules](const std::string& member) {
            return std::any_of(rules.begin(), rules.end(), [&member](const engine::OverlapRule& r) {
                return r.object == member;
            });
        };
        for (const CrashList& list : table.crashLists) {
            if (std::find(list.holders.begin(), list.holders.end(), holder) == list.holders.end())
                continue;
            for (const std::string& member : list.members) {
                if (listed(member)) continue;
                rules.push_back(
                    {member, [silent](Runtime& rt, Instance&, Instance&) { crash(rt, silent); }});
            }
        }
        return rules;
    }
    // What a pending delayed fail does when its 20 steps are up.
    engine::Handler failTimer(const CarRow& car) const {
        if (car.leaving == Leaving::Delayed)
            return [](Runtime& rt, Instance&) { shell::createFailScreen(rt); };
        if (car.leaving == Leaving::QuitRoom13)
            return [](Runtime& rt, Instance&) { rt.gotoRoom(shell::kQuitRoom13); };
        // The other ways of leaving never start kFailTimer, so an empty handler in that slot is
        // never due.
        return nullptr;
    }
};

}  // namespace

engine::Dir direction(Exit e) {
    switch (e) {
        case Exit::Left:
            return engine::Dir::Left;
        case Exit::Right:
            return engine::Dir::Right;
        case Exit::Up:
            return engine::Dir::Up;
        case Exit::Down:
            return engine::Dir::Down;
    }
    // None leaves a car without a direction when e is not one of the four exits.
    return engine::Dir::None;
}

// The box turns with the car, and its origin is half of each side, so an instance's x and y are
// the car's centre, which is what spotOf computes.
engine::PictureBox carBox(Exit e) {
    return horizontal(e) ? engine::PictureBox{64, 32, 32, 16} : engine::PictureBox{32, 64, 16, 32};
}

// The parked point is the middle of the cell, and the start lies behind it, against the driving
// direction. For cell {2, 3} the centre is 2 * 64 + 32 = 160 and 3 * 64 + 32 = 224; a car facing
// right with 40 steps starts at x = 160 - 5 * 40 = -40.
Spot spotOf(const CarRow& car, Cell cell) {
    Spot s;
    s.parkedX = cell.col * kCell + kCell / 2;
    s.parkedY = cell.row * kCell + kCell / 2;
    const engine::Dir d = direction(car.exit);
    s.startX = s.parkedX - engine::dirDx(d) * kArrivalSpeed * car.steps;
    s.startY = s.parkedY - engine::dirDy(d) * kArrivalSpeed * car.steps;
    return s;
}

// The two puffs are one cloud and its mirror image.
void definePuffs(Runtime& rt) {
    for (const auto& [puff, mirrored] : {std::pair{"obj_smoke", "no"}, {"obj_smoke02", "yes"}})
        rt.defineObject({.name = puff,
                         .box = {40, 32, 20, 16},
                         .depth = 10,
                         .look = {{"kind", "smoke"}, {"mirrored", mirrored}}});
}

namespace {

// Arrival: drives in at 5 px per step, then parks where it stands, in the
// car's first parked form.
void defineArrival(Runtime& rt, const LevelTable& table, const ParsedLayout& layout,
                   std::size_t i) {
    const CarRow& car = table.cars[i];
    const bool first = i == 0;
    const std::string parked = first ? car.free : car.locked;
    rt.defineObject({.name = car.arrival,
                     .box = carBox(car.exit),
                     .create =
                         [exit = car.exit, steps = car.steps, first](Runtime& r, Instance& self) {
                             self.setMotion(direction(exit), kArrivalSpeed);
                             r.setTimer(self, kArrivalTimer, steps);
                             if (first) r.playSound("start");
                         },
                     .timer = {[parked](Runtime& r, Instance& self) {
                         r.destroy(self);
                         r.create(parked, self.x, self.y);
                     }},
                     .look = arrivalLook(car, layout, i)});
}

// Locked form: inert ones have no handlers at all; an active one drives off
// out of turn when tapped, crashes by its lists and fails as its row says
// when it leaves the room.
void defineLockedForm(Runtime& rt, const LevelTable& table, const Forms& forms, const CarRow& car) {
    engine::ObjectType locked{
        .name = car.locked, .box = carBox(car.exit), .look = look(car, "locked")};
    if (car.kind == Kind::Active) {
        locked.pointer = [row = &car](Runtime& r, Instance& self) {
            driveOff(r, self, *row, row->hornLocked);
        };
        locked.overlaps = forms.rulesFor(car.locked);
        locked.timer[kFailTimer] = forms.failTimer(car);
        const bool screenFirst = table.failScreenBeforeCrashSound;
        locked.leave = [leaving = car.leaving, screenFirst](Runtime& r, Instance& self) {
            switch (leaving) {
                case Leaving::Immediate:
                    if (screenFirst) {
                        shell::createFailScreen(r);
                        r.playSound("out_crash");
                    } else {
                        crash(r, false);
                    }
                    break;
                case Leaving::Delayed:
                case Leaving::QuitRoom13:
                    r.playSound("out_crash");
                    r.setTimer(self, kFailTimer, kFailDelay);
                    break;
                case Leaving::None:
                    break;
            }
        };
    }
    rt.defineObject(std::move(locked));
}

// Free form: drives off when tapped, leaving its puff; on leaving the room it
// releases the next car, or the final car clears the level.
void defineFreeForm(Runtime& rt, const LevelTable& table, const Forms& forms, std::size_t i) {
    const CarRow& car = table.cars[i];
    const bool removesHint = std::find(table.hintRemoval.begin(), table.hintRemoval.end(),
                                       car.free) != table.hintRemoval.end();
    engine::ObjectType free{.name = car.free, .box = carBox(car.exit), .look = look(car, "free")};
    free.pointer = [row = &car, removesHint](Runtime& r, Instance& self) {
        driveOff(r, self, *row, row->hornFree);
        if (!row->smoke.empty()) {
            r.create(row->smoke, self.x, self.y);
            r.setTimer(self, kPuffTimer, kPuffSteps);
        }
        if (removesHint) r.destroyAll("obj_sendcars02");
    };
    if (!car.smoke.empty())
        free.timer[kPuffTimer] = [puff = car.smoke](Runtime& r, Instance&) { r.destroyAll(puff); };
    // A car driven off out of turn and then released keeps its pending fail.
    if (car.kind == Kind::Active) free.timer[kFailTimer] = forms.failTimer(car);
    free.overlaps = forms.rulesFor(car.free);
    const int level = table.level;
    if (i + 1 < table.cars.size()) {
        const CarRow& next = table.cars[i + 1];
        free.leave = [from = next.locked, to = next.free, puff = car.smoke](Runtime& r,
                                                                            Instance& self) {
            // Its puff timer goes with it: a puff it leaves would stand for good.
            const bool puffCounting = !puff.empty() && self.timers[kPuffTimer] > 0;
            r.destroy(self);
            if (puffCounting) r.destroyAll(puff);
            r.changeAll(from, to);  // the release: only locked forms that exist now
        };
    } else if (const int delay = table.clearDelay; delay > 0) {
        free.leave = [delay](Runtime& r, Instance& self) { r.setTimer(self, kClearTimer, delay); };
        free.timer[kClearTimer] = [level, delay](Runtime& r, Instance& self) {
            clearLevel(r, self, level, delay);
        };
    } else {
        free.leave = [level](Runtime& r, Instance& self) { clearLevel(r, self, level, 0); };
    }
    rt.defineObject(std::move(free));
}

}  // namespace

void defineLevel(Runtime& rt, const LevelTable& table) {
    const Forms forms{table};
    const ParsedLayout layout = parseLayout(table);
    for (std::size_t i = 0; i < table.cars.size(); ++i) {
        defineArrival(rt, table, layout, i);
        if (i > 0) defineLockedForm(rt, table, forms, table.cars[i]);
        defineFreeForm(rt, table, forms, i);
    }
}

// Throws on a bad layout, whereas defineLevel merely omits the fades. A car left at {-1, -1} would
// otherwise be parked at (-32, -32), outside the room.
std::vector<engine::Placement> arrivals(const LevelTable& table) {
    const ParsedLayout layout = parseLayout(table);
    if (!layout.error.empty())
        throw std::invalid_argument("level " + std::to_string(table.level) + ": " + layout.error);
    std::vector<engine::Placement> out;
    for (std::size_t i = 0; i < table.cars.size(); ++i) {
        const Spot s = spotOf(table.cars[i], layout.cells[i]);
        out.push_back({table.cars[i].arrival, s.startX, s.startY});
    }
    return out;
}

}  // namespace puzzle
