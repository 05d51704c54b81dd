#pragma once

// The trace tests of the levels share one world and one runner: a case says
// how the lot is made ready, which form is then tapped, what each tap plays
// and leaves behind, and what follows.

#include <functional>
#include <string>
#include <vector>

#include "support/level_play.h"

namespace testing_support {

// A registered level's play room, with what its trace tests ask of it.
struct Level : LevelWorld {
    explicit Level(int n);

    // Runs after each step that step() takes, for a test to watch the play.
    std::function<void()> afterEachStep;
    void step();
    void settle();  // steps until every arrival has ended
    // Steps until `done`, at most `limit` steps. Records a failure with the
    // picture if it never came, and says whether it came.
    bool stepsUntil(const std::function<bool()>& done, int limit = 600);
    std::size_t mark() const { return trace.lines.size(); }
    long now() const { return static_cast<long>(rt.stepNumber()); }

    // The earliest instance of that name, frozen ones too: after a fail
    // everything stands frozen.
    engine::Instance* find(const std::string& name) const;
    // An instance of that name, other than `car`, frozen or not, whose box
    // overlaps `car`'s.
    engine::Instance* overlapping(const engine::Instance& car, const std::string& name) const;
    bool anyFrozen() const;
    // A standing form set down on the centre of a cell of the lot.
    engine::Instance* place(const std::string& name, int col, int row);

    // Trace lines as events, without their step numbers: those of one step,
    // and the same or those since a mark with every puff's place stripped
    // ("create obj_smoke02").
    std::vector<std::string> heardAt(long step) const;
    std::vector<std::string> heardSince(std::size_t from) const;
    int countSince(std::size_t from, const std::string& event) const;
    // The step of the first trace line from index `from` on that reads
    // `event`; -1 if there is none.
    long stepOf(const std::string& event, std::size_t from = 0) const;
};

// What events play and leave behind, in short: "horn car obj_smoke02" for a
// horn, a drive-off sound and a puff, with or without its place. Any other
// event stands in brackets, whole.
std::string played(const std::vector<std::string>& events);

// What follows the case's tap.
enum class Then {
    Ignores,      // an inert form: no event, no motion, no fail
    Drives,       // a free form drives out, crashing with nothing, and releases the next car
    Crash,        // out_crash and the fail screen in the step it first overlaps `meets`; both stay frozen
    SilentCrash,  // the same, without a sound
    Immediate,    // out_crash and the fail screen in the step it has wholly left the room
    Delayed,      // out_crash on leaving, the fail screen 20 silent steps later, nothing frozen meanwhile
    QuitRoom,     // as Delayed, with quit_room_13 in place of the fail screen
    Clears,       // the final car: its puff goes 10 steps after the tap, the clear as its table has it
                  // (20 steps after it left, or at once; the closing room after the last level)
    // A locked form tapped out of turn while the car before it in the chain
    // still drives (or stands: see OnItsWay), so that that car's leaving
    // releases it on its way, in the step that car has gone:
    ReleasedOnItsWay,     // changed while still in the room, it leaves as its free form does:
                          // releasing the next car, or, the final car, with the clear
    ReleasedAfterItLeft,  // changed only once it has left: no second leaving, and its pending
                          // fail still comes, 20 silent steps after it left
};

// A form set down standing in a cell (column, row), to stand in a car's way.
struct Placed {
    std::string name = "";
    int col = 0;
    int row = 0;
};

// How the lot is made ready, once every arrival has ended.
struct Before {
    int sent = 0;   // the first cars of the chain sent off in turn, each as soon as it stands free
    int lead = -1;  // then steps to wait after the last of those taps; -1: until that car has gone
    std::vector<std::string> cleared = {};  // parked forms then taken off the lot
    Placed placed = {};                     // and a form then set down in the way
};

// A free form tapped 5 steps into a pending fail: it plays `heard` and drives off.
struct During {
    std::string form = "";
    std::string heard = "";
};

// When the out-of-turn car of Then::ReleasedOnItsWay or ReleasedAfterItLeft
// is tapped, and how long each of the two needs to leave, where the case
// checks that (0: not checked). The car before it is the first car not sent
// off in turn before.
struct OnItsWay {
    int after = 0;        // steps from the tap on the car before it to its own; < 0: it is tapped first
    int beforeNeeds = 0;  // the steps from its tap to the step the car before it has gone
    int needs = 0;        // the steps from its own tap to the step it has left
};

// The tapped form of a case that plays the whole chain: every car in chain
// order, each tapped as soon as it stands free and checked as its own tap
// would be, each but the final one with Then::Drives, the final one with the
// case's `then`, Then::Clears.
inline const std::string kEveryCar = "";

// A row of a table of cases: {what, level, before, tapped, heard, then,
// meets, over, during}, the last three where they apply; andThen and
// onItsWay by name.
struct Case {
    std::string what;
    int level = 0;
    Before before = {};
    std::string tapped;                   // the form tapped, or kEveryCar
    std::vector<std::string> heard = {};  // what each tap plays and leaves behind, as played() writes it
    Then then = Then::Ignores;
    std::string meets = "";  // the form it crashes with
    std::string over = "";   // a form it drives over on its way, unharmed
    During during = {};
    std::function<void(Level&)> andThen = {};  // a further check on the world the case has left
    OnItsWay onItsWay = {};                     // for Then::ReleasedOnItsWay and ReleasedAfterItLeft
};

// Plays the cases, checking each level against the rules of its number (rulesOfLevel).
void play(const Case& c);
void play(const std::vector<Case>& cases);

// What a level does where its table has a say, as a test expects it.
struct Rules {
    bool failScreenBeforeCrashSound = false;  // an immediate fail: the fail screen, then the crash sound
    int clearDelay = 20;                      // steps from the final car's leaving to the clear; 0: at once
};
// What every level of the game does, by its number: up to 25 the crash sounds
// before the fail screen; from 26 the fail screen comes first; up to 28 the
// clear waits 20 steps, from 29 it comes at once. play(cases) checks each
// level against these, never against the table under test.
Rules rulesOfLevel(int level);

}  // namespace testing_support
