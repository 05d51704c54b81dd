// Plays a level the way the layout checker needs: in chain order, fast or slow,
// or with one car sent off out of turn.

#include "support/level_play.h"

#include <algorithm>
#include <sstream>

#include "levels/levels.h"
#include "puzzle/cars.h"
#include "shell/progress.h"
#include "shell/shell.h"

namespace testing_support {

// Plays a level's table in a simulated game and reports whether it behaves. The constructor
// prepares the progress file, picks the play room and enters it by way of the level select; the
// two play functions then build a fresh world per call, tap cars, step the runtime and read the
// outcome from the current room, the fail screen and the trace. A failed check returns at once
// with the world's picture as it stands then. The world keeps only a reference to the table, so
// the table must outlive it.
LevelWorld::LevelWorld(const puzzle::LevelTable& t) : GameWorld(false), table(t) {
    std::string all;
    for (int n = 1; n <= 50; ++n) all += (n == 1 ? "0\n" : "1\n");
    storage.files["leveldata.txt"] = all;
    std::string room = shell::playRoomName(t.level);
    // Compares addresses, not level numbers: a test's altered copy of a registered level also gets
    // its own room instead of playing the registered one.
    if (levels::find(t.level) != &t) {
        // A table of a test's own: give it a play room of its own.
        puzzle::defineLevel(rt, t);
        room = "fixture_play";
        rt.addRoom({.name = room, .placed = puzzle::arrivals(t), .background = "carpark"});
    }
    rt.start();
    rt.gotoRoom(shell::kLevelsRoom);
    rt.gotoRoom(room);
    roomStart = rt.stepNumber();
}

std::int64_t LevelWorld::arrivalsEnd() const {
    int most = 0;
    // The cars arrive side by side in time, so the longest arrival decides: steps of 30, 45 and 20
    // give roomStart + 45. A table without cars gives roomStart itself.
    for (const auto& car : table.cars) most = std::max(most, car.steps);
    return roomStart + most;
}

bool LevelWorld::standsFree(const std::string& name) const {
    const engine::Instance* car = rt.firstLive(name);
    // A car still driving in has a speed and does not count, nor does a name with no live
    // instance.
    return car && car->speed == 0;
}

std::string LevelWorld::picture() const {
    std::ostringstream out;
    out << "layout of level " << table.level << ":\n";
    for (const std::string& row : table.layout) out << "    " << row << "\n";
    out << "at step " << rt.stepNumber() << " (room entered in step " << roomStart << "):\n";
    for (const engine::Instance* i : rt.instances()) {
        const engine::Rect b = i->box();
        out << "    " << i->name() << " at (" << i->x << ", " << i->y << ") box " << b.left << " "
            << b.top << " " << b.right << " " << b.bottom << (i->frozen ? " frozen" : "") << "\n";
    }
    return out.str();
}

namespace {

std::string carName(const puzzle::LevelTable& t, std::size_t i) {
    return "car " + std::to_string(i + 1) + " (" + t.cars[i].colour + ")";
}

Outcome problem(const LevelWorld& w, const std::string& what) {
    return {false, "level " + std::to_string(w.table.level) + ": " + what + "\n" + w.picture()};
}

}  // namespace

Outcome playInOrder(const puzzle::LevelTable& t, bool fast) {
    LevelWorld w(t);
    const std::size_t cars = t.cars.size();
    std::size_t next = 0;
    // Start of the wait for the next car, set anew at each tap so that the limit below applies per
    // car and not to the whole play.
    std::int64_t waitingSince = w.rt.stepNumber();
    const std::string mode = fast ? "fast" : "slow";
    // Slow play lets every arrival end before the first tap. Fast play skips this and taps a car
    // once it stands free, even while later ones are still arriving.
    if (!fast)
        while (w.rt.stepNumber() < w.arrivalsEnd()) w.rt.step();
    const std::string room = w.rt.room().name;
    const std::string target = t.level < 50 ? shell::kLevelsRoom : shell::kCongRoom;
    // Bounds a level that never ends. When the guard runs out the room is still the play room, so
    // the target check after the loop reports it.
    for (int guard = 0; guard < 5000; ++guard) {
        if (w.rt.room().name != room) break;
        if (w.failed())
            return problem(w, mode + " play in chain order failed at step " +
                                  std::to_string(w.rt.stepNumber()) + " after " +
                                  (next ? carName(t, next - 1) : std::string("no car")) +
                                  " was sent off");
        if (next < cars) {
            // At most one car is tapped per pass, and a step follows each tap. After the last tap
            // the loop only steps until the room changes.
            if (w.standsFree(t.cars[next].free)) {
                w.tap(t.cars[next].free);
                ++next;
                // With a last tap at step 120, the next car is reported at step 521 if it still
                // does not stand free.
                waitingSince = w.rt.stepNumber();
            } else if (w.rt.stepNumber() - waitingSince > 400) {
                return problem(w, mode + ": " + carName(t, next) +
                                      " was never released (did its arrival end after the car "
                                      "before it had left?)");
            }
        }
        w.rt.step();
    }
    if (w.rt.room().name != target)
        return problem(w, mode + " play ended in room " + w.rt.room().name + ", not " + target);
    if (next != cars) return problem(w, mode + ": the level cleared before every car was sent off");
    if (t.level < 50) {
        if (!shell::isUnlocked(w.rt, t.level + 1))
            return problem(w,
                           mode + ": clearing did not unlock level " + std::to_string(t.level + 1));
        // The loop stops right after the step that changed the room, so the current step number is
        // that of the clear: the file must be written in that very step, exactly once.
        if (w.count(std::to_string(w.rt.stepNumber()) + " write leveldata.txt") != 1)
            return problem(w, mode + ": clearing did not write the progress file");
    }
    return {true, ""};
}

// Here `car` is a zero-based index that must lie within the table's cars; carName() adds one for
// the message.
Outcome outOfTurnFails(const puzzle::LevelTable& t, std::size_t car) {
    LevelWorld w(t);
    while (w.rt.stepNumber() < w.arrivalsEnd()) w.rt.step();
    const std::string locked = t.cars[car].locked;
    if (!w.rt.firstLive(locked))
        return problem(w, carName(t, car) + ": no parked " + locked + " to tap");
    w.tap(locked);
    const std::string room = w.rt.room().name;
    // Stops at whichever comes first: the fail screen, a change of room or 600 steps.
    for (int i = 0; i < 600 && w.rt.room().name == room && !w.failed(); ++i) w.rt.step();
    // Ending in the quit room passes only for a car whose table entry leaves that way. Any other
    // car needs the fail screen, so a level that cleared instead is reported as a problem.
    const bool toQuitRoom = t.cars[car].leaving == puzzle::Leaving::QuitRoom13;
    if (toQuitRoom && w.rt.room().name == shell::kQuitRoom13) return {true, ""};
    if (w.failed()) return {true, ""};  // a crash, or its leave-room outcome
    return problem(w, carName(t, car) + " sent off out of turn did not fail the level (room " +
                          w.rt.room().name + ")");
}

}  // namespace testing_support
