// The runner of the levels' trace tests: makes the lot ready, taps, and checks
// what the case says follows.

#include "support/level_cases.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <stdexcept>

#include "levels/levels.h"
#include "shell/progress.h"
#include "shell/shell.h"

namespace testing_support {

namespace {

// The base class takes the table by reference in Level's initializer list, before any test
// assertion could run there, so an unknown number throws instead of passing on a null.
const puzzle::LevelTable& registered(int n) {
    const puzzle::LevelTable* t = levels::find(n);
    if (!t) throw std::invalid_argument("no level " + std::to_string(n) + " is registered");
    return *t;
}

bool isPuff(const std::string& word) { return word.starts_with("obj_smoke"); }

// Cuts a puff's creation down to its name, so that cases need not state coordinates. "create " is
// 7 characters long, so the search from 7 finds the space after the name: "create obj_smoke1 96
// 160" becomes "create obj_smoke1".
std::vector<std::string> withoutPuffPlaces(std::vector<std::string> events) {
    for (std::string& e : events)
        if (e.starts_with("create obj_smoke")) e = e.substr(0, e.find(' ', 7));
    return events;
}

// Both are whole trace events without the step number and are compared for equality, so the
// position in the fail screen's event is part of what is checked.
const std::string kCrashSound = "sound out_crash";
const std::string kFailScreen = "create obj_restart_L1 416 224";

}  // namespace

Level::Level(int n) : LevelWorld(registered(n)) {}

// The hook runs after the runtime's step and sees the state that step left. Code that calls
// rt.step() directly bypasses it.
void Level::step() {
    rt.step();
    if (afterEachStep) afterEachStep();
}

void Level::settle() {
    while (rt.stepNumber() < arrivalsEnd()) step();
}

// The condition is tested before the first step, so one that already holds costs no step. It is
// called again after the loop, so it must be repeatable without side effects. A timeout is
// recorded as a test failure here, and callers need only stop on false.
bool Level::stepsUntil(const std::function<bool()>& done, int limit) {
    for (int i = 0; i < limit && !done(); ++i) step();
    if (done()) return true;
    ADD_FAILURE() << "still waiting after " << limit << " steps\n" << picture();
    return false;
}

// Goes by name alone and does not ask live(), unlike firstLive. A null result therefore means that
// no instance of that name is left in the list.
engine::Instance* Level::find(const std::string& name) const {
    for (engine::Instance* i : rt.instances())
        if (i->name() == name) return i;
    return nullptr;
}

// The car itself is skipped, since its own box would otherwise match when both have the same name.
engine::Instance* Level::overlapping(const engine::Instance& car, const std::string& name) const {
    for (engine::Instance* i : rt.instances())
        if (i != &car && i->name() == name && i->box().overlaps(car.box())) return i;
    return nullptr;
}

bool Level::anyFrozen() const {
    for (const engine::Instance* i : rt.instances())
        if (i->frozen) return true;
    return false;
}

// Turns a cell of 64 by 64 into its centre: column 2, row 3 becomes x 160, y 224.
engine::Instance* Level::place(const std::string& name, int col, int row) {
    return rt.create(name, col * 64 + 32, row * 64 + 32);
}

std::vector<std::string> Level::heardAt(long step) const { return withoutPuffPlaces(eventsAt(step)); }

std::vector<std::string> Level::heardSince(std::size_t from) const {
    return withoutPuffPlaces(eventsSince(from));
}

int Level::countSince(std::size_t from, const std::string& event) const {
    const std::vector<std::string> e = eventsSince(from);
    return static_cast<int>(std::count(e.begin(), e.end(), event));
}

// A trace line is the step number, a space and the event. stol stops at the space, so "812 destroy
// obj_x" gives 812. The first match from the mark on counts, and -1 says there was none.
long Level::stepOf(const std::string& event, std::size_t from) const {
    for (std::size_t i = from; i < trace.lines.size(); ++i) {
        const std::string& l = trace.lines[i];
        if (l.substr(l.find(' ') + 1) == event) return std::stol(l);
    }
    return -1;
}


// Writes events in the short form that a case's heard text uses. A horn followed by a puff becomes
// "horn obj_smoke1", and no events give an empty string. An event without a short word stays in
// brackets, so an unexpected one shows up in the comparison instead of being dropped.
std::string played(const std::vector<std::string>& events) {
    std::string out;
    for (const std::string& e : events) {
        std::string word = "[" + e + "]";
        if (e == "sound car_horn") word = "horn";
        if (e == "sound car") word = "car";
        if (e.starts_with("create obj_smoke")) word = e.substr(7, e.find(' ', 7) - 7);
        out += (out.empty() ? "" : " ") + word;
    }
    return out;
}

namespace {

// One case played through: the world, the tapped car, and whether it has
// stood over the case's `over` form in any step since its tap. The clear and
// the immediate fail go by what every level of the game does by its number,
// never by the table under test.
class Run {
public:
    // cars_ refers into the table held by w_, so w_ must stay declared before it. The hook
    // captures this, so a Run must stay where it was built. The Case is held by reference and must
    // outlive the run.
    explicit Run(const Case& c)
        : c_(c), w_(c.level), cars_(w_.table.cars), rules_(rulesOfLevel(c.level)) {
        w_.afterEachStep = [this] { noteOver(); };
    }

    // Plays the case in a fixed order: arrivals, preparation, tap, outcome, then the case's own
    // extra checks. A fatal assertion inside a helper leaves just that helper, so go carries on
    // with the checks after it.
    void go() {
        w_.settle();
        if (!makeReady()) return;
        if (c_.tapped == kEveryCar) {
            everyCar();
            if (c_.andThen) c_.andThen(w_);
            return;
        }
        ASSERT_EQ(c_.heard.size(), 1u) << "a case of one tap says what that one tap plays";
        // Looked up before the tap and kept as a pointer, because a release changes the car's name
        // while it remains the same instance.
        car_ = w_.rt.firstLive(c_.tapped);
        ASSERT_NE(car_, nullptr) << "no live " << c_.tapped << "\n" << w_.picture();
        const int x = car_->x;
        const int y = car_->y;
        // Taken before any tap of the case proper, so counts from this mark include what the tap
        // itself plays but not what the preparation did.
        mark_ = w_.mark();
        const bool onItsWay = c_.then == Then::ReleasedOnItsWay || c_.then == Then::ReleasedAfterItLeft;
        if (!onItsWay) {
            tap(c_.tapped, c_.heard[0]);
        } else if (!sendOnItsWay()) {
            return;
        }
        switch (c_.then) {
            case Then::Ignores:
                for (int i = 0; i < 200; ++i) w_.step();
                // The mark lies before the tap, so even a horn in the tap's own step would break
                // this. The branch returns at once and does not reach the checks on over and
                // andThen.
                EXPECT_EQ(w_.eventsSince(mark_), std::vector<std::string>{});
                EXPECT_EQ(car_->speed, 0);
                EXPECT_EQ(car_->x, x);
                EXPECT_EQ(car_->y, y);
                EXPECT_FALSE(w_.failed());
                return;
            case Then::Drives: drives(); break;
            case Then::Crash:
            case Then::SilentCrash: crash(); break;
            case Then::Immediate: immediate(); break;
            case Then::Delayed:
            case Then::QuitRoom: delayed(); break;
            case Then::Clears: clears(); break;
            case Then::ReleasedOnItsWay: releasedOnItsWay(); break;
            case Then::ReleasedAfterItLeft: releasedAfterItLeft(); break;
        }
        if (!c_.over.empty()) {
            EXPECT_TRUE(drovenOver_) << "it drives over " << c_.over;
        }
        if (c_.andThen) c_.andThen(w_);
    }

private:
    void noteOver() {
        const auto now = w_.rt.instances();
        // The last step may have destroyed the car, so its address is looked for among the present
        // instances before anything is read through it.
        if (!car_ || std::find(now.begin(), now.end(), car_) == now.end()) return;
        const engine::Instance* other = c_.over.empty() ? nullptr : w_.rt.firstLive(c_.over);
        if (other && car_->box().overlaps(other->box())) drovenOver_ = true;
    }

    // Brings the level to the state the case starts from, and returns false when that can't be
    // reached. Cars are sent in chain order, each once it stands free, since a car's release
    // depends on the one before it leaving.
    bool makeReady() {
        const Before& b = c_.before;
        for (int i = 0; i < b.sent; ++i) {
            const std::string& free = cars_.at(i).free;
            if (!w_.stepsUntil([&] { return w_.standsFree(free); })) return false;
            w_.tapAndStep(free);
        }
        // A negative lead waits until the last sent car has gone. With sent 2 and lead 15, play
        // goes on 15 steps after the second tap, while with lead -1 it goes on once the second car
        // is out of the list.
        if (b.sent > 0 && b.lead < 0) {
            const std::string& last = cars_.at(b.sent - 1).free;
            if (!w_.stepsUntil([&] { return w_.find(last) == nullptr; })) return false;
        }
        for (int i = 0; i < b.lead; ++i) w_.step();
        for (const std::string& name : b.cleared) {
            engine::Instance* gone = w_.rt.firstLive(name);
            EXPECT_NE(gone, nullptr) << "no parked " << name << " to take away";
            if (!gone) return false;
            w_.rt.destroy(*gone);
        }
        // Placing comes after clearing, so a new instance can take the cell of one just removed.
        if (!b.placed.name.empty()) w_.place(b.placed.name, b.placed.col, b.placed.row);
        return true;
    }

    // Taps `form` and checks what the tap's step plays and leaves behind, up
    // to a fail in that same step: what follows the tap is the case's `then`.
    void tap(const std::string& form, const std::string& heard) {
        w_.tap(form);
        w_.step();
        tapStep_ = w_.now();
        std::vector<std::string> events = w_.heardAt(tapStep_);
        // When the tap's own step already fails, everything from the first crash sound or fail
        // screen on belongs to the outcome and is cut off. "sound car" followed by the crash sound
        // is then compared as "car". Without a fail nothing is cut, and a stray crash sound breaks
        // the comparison.
        const auto fail = std::find_if(events.begin(), events.end(),
                                       [](const std::string& e) { return e == kCrashSound || e == kFailScreen; });
        if (w_.failed()) events.erase(fail, events.end());
        EXPECT_EQ(played(events), heard) << "tapping " << form;
        // The expected words name the puff whose removal is checked later. It is reset for each
        // tap, so a car without a puff does not inherit the last one's.
        puff_.clear();
        std::istringstream words(heard);
        for (std::string word; words >> word;)
            if (isPuff(word)) puff_ = word;
    }

    const std::string& nextFree(const std::string& free) const {
        // Stops one short of the end, so the last car has no successor and ends in the failure
        // below. The result is a reference, which is why the empty string is static.
        for (std::size_t i = 0; i + 1 < cars_.size(); ++i)
            if (cars_[i].free == free) return cars_[i + 1].free;
        static const std::string none;
        ADD_FAILURE() << free << " is no free form with a car after it";
        return none;
    }

    // Says whether the car has gone, so that play can go on.
    bool drives() {
        // A copy, because the name is still needed after the car has been destroyed.
        const std::string tapped = car_->name();
        const std::string& next = nextFree(tapped);
        if (!w_.stepsUntil([&] { return w_.find(tapped) == nullptr || w_.failed(); })) return false;
        car_ = nullptr;  // gone with its release
        EXPECT_FALSE(w_.failed()) << w_.picture();
        EXPECT_EQ(w_.countSince(mark_, kCrashSound), 0);
        EXPECT_NE(w_.rt.firstLive(next), nullptr) << "the next car, " << next << ", is released";
        return !w_.failed();
    }

    void crash() {
        ASSERT_TRUE(w_.stepsUntil([&] { return w_.failed(); }));
        // The step number is put in front of the event to pin it to one step. One crash sound
        // since the mark and one in this step together mean that it fell in the step of the fail
        // and nowhere else.
        const std::string s = std::to_string(w_.now());
        EXPECT_TRUE(car_->inRoom) << w_.picture();
        EXPECT_EQ(w_.count(s + " " + kFailScreen), 1);
        if (c_.then == Then::Crash) {
            EXPECT_EQ(w_.countSince(mark_, kCrashSound), 1);
            EXPECT_EQ(w_.count(s + " " + kCrashSound), 1);
        } else {
            EXPECT_EQ(w_.countSince(mark_, kCrashSound), 0);
        }
        const engine::Instance* other = w_.overlapping(*car_, c_.meets);
        ASSERT_NE(other, nullptr) << "not caught on " << c_.meets << "\n" << w_.picture();
        EXPECT_TRUE(car_->frozen && other->frozen) << "both stay where they met";
    }

    // Steps until the car has wholly left the room, which it must do before any fail.
    bool leaves() {
        // Stays -1 unless the car gets out of the room, and callers use that to tell whether the
        // later checks on times make sense.
        left_ = -1;
        if (!w_.stepsUntil([&] { return !car_->inRoom || w_.failed(); }, 1000)) return false;
        EXPECT_FALSE(car_->inRoom) << "crashed on the way\n" << w_.picture();
        if (car_->inRoom) return false;
        left_ = w_.now();
        EXPECT_EQ(w_.count(std::to_string(left_) + " " + kCrashSound), 1);
        return true;
    }

    void immediate() {
        // This mark lies after the tap's step, so the list compared below holds just the outcome.
        // Any further event on the way out would break the exact match.
        const std::size_t afterTap = w_.mark();
        if (!leaves()) return;
        EXPECT_TRUE(w_.failed());
        // Early levels sound the crash first; late levels bring up the fail screen first.
        const std::vector<std::string> screen{kFailScreen, "stop car", "create obj_menu 416 288"};
        std::vector<std::string> expected = screen;
        if (rules_.failScreenBeforeCrashSound)
            expected.push_back(kCrashSound);
        else
            expected.insert(expected.begin(), kCrashSound);
        EXPECT_EQ(w_.eventsSince(afterTap), expected);
        EXPECT_EQ(w_.countSince(0, kCrashSound), 1) << "the one crash sound since the room began";
    }

    // A car that left in step 500 must leave steps 501 to 519 without a fail, and step 520 must
    // bring it. Nineteen steps are therefore taken in the loop and the twentieth on its own.
    void delayed() {
        if (!leaves()) return;
        EXPECT_FALSE(w_.failed());
        for (int i = 0; i < 19 && !w_.failed(); ++i) {
            const std::size_t m = w_.mark();
            // The second tap is taken in the fifth step after the car left, well inside the wait,
            // to show that other cars still answer while the fail is pending.
            const bool during = i == 4 && !c_.during.form.empty();
            if (during) w_.tap(c_.during.form);
            w_.step();
            EXPECT_FALSE(w_.anyFrozen()) << "nothing is frozen while the fail is pending";
            if (during) {
                EXPECT_EQ(played(w_.heardSince(m)), c_.during.heard);
                const engine::Instance* other = w_.rt.firstLive(c_.during.form);
                ASSERT_NE(other, nullptr) << c_.during.form;
                EXPECT_EQ(other->speed, 7) << c_.during.form << " answers the tap";
            }
        }
        EXPECT_FALSE(w_.failed());
        EXPECT_EQ(w_.rt.room().name, shell::playRoomName(c_.level));
        const bool quits = c_.then == Then::QuitRoom;
        if (quits) car_ = nullptr;  // the room goes with it
        w_.step();
        EXPECT_EQ(w_.now(), left_ + 20);
        EXPECT_EQ(w_.countSince(mark_, kCrashSound), 1);  // then comes nothing to hear
        if (quits) {
            EXPECT_EQ(w_.rt.room().name, shell::kQuitRoom13);
            EXPECT_EQ(w_.countSince(mark_, kFailScreen), 0);
            // The tap on the menu leads back to the level select, and the file must not have been
            // written on this way round either.
            w_.tapAndStep("obj_menu");  // its way back
            EXPECT_EQ(w_.rt.room().name, shell::kLevelsRoom);
            EXPECT_EQ(w_.countSince(mark_, "write leveldata.txt"), 0);
        } else {
            EXPECT_TRUE(w_.failed());
            EXPECT_EQ(w_.count(std::to_string(left_ + 20) + " " + kFailScreen), 1);
        }
    }

    // So that the clear has the next level to unlock.
    void lockNextLevel() {
        // Without this the flag might be "1" beforehand, and a check that the clear set it, or
        // that a fail did not, would prove nothing. After the last level there is no next flag.
        if (c_.level < shell::kLevels) w_.rt.globals()[shell::flagName(c_.level + 1)] = "0";
    }

    // The final car tapped: its puff goes 10 steps after the tap while it
    // drives on, then it leaves and the level is cleared.
    void clears() {
        lockNextLevel();
        if (!puff_.empty()) {
            ASSERT_TRUE(w_.stepsUntil([&] { return w_.liveCount(puff_) == 0; }));
            EXPECT_EQ(w_.now(), tapStep_ + 10);
            EXPECT_EQ(w_.count(std::to_string(tapStep_ + 10) + " destroy " + puff_), 1);
            EXPECT_TRUE(car_->inRoom);
        }
        leavesAndClears();
        // If the car never left, left_ is still -1 and the failure is already recorded, so the
        // comparison is skipped.
        if (left_ >= 0) {
            EXPECT_GT(left_, tapStep_ + 10);
        }
    }

    // Steps until the final car has left (the step into left_) and the clear
    // has come, as the rules have it: 20 steps after it left, or at that
    // moment; after the last level, the closing room.
    void leavesAndClears() {
        left_ = -1;
        const bool last = c_.level >= shell::kLevels;
        const std::string fileBefore = w_.file();
        const std::string flagsBefore = shell::progressText(w_.rt);
        const std::string playRoom = w_.rt.room().name;
        const std::string finalCar = car_->name();
        // The room is compared first: once it has changed, the short circuit keeps car_ from being
        // read, as the car may be gone with its room.
        ASSERT_TRUE(w_.stepsUntil([&] { return w_.rt.room().name != playRoom || !car_->inRoom; }));
        const long left = w_.now();
        left_ = left;
        car_ = nullptr;  // the room goes with it
        // With a clearDelay of 0 the room has changed in the very step the car left, so this takes
        // no step and now() equals left. With 20, a car that left in step 500 must bring the
        // change in step 520.
        ASSERT_TRUE(w_.stepsUntil([&] { return w_.rt.room().name != playRoom; }));
        EXPECT_EQ(w_.now(), left + rules_.clearDelay);
        EXPECT_EQ(w_.countSince(0, kCrashSound), 0) << "nothing crashed on the way to the clear";
        const long cleared = w_.now();
        std::vector<std::string> events = w_.eventsAt(cleared);
        if (last) {
            // The smaller of the two sizes is used because resize would pad a shorter list with
            // empty strings.
            events.resize(std::min<std::size_t>(events.size(), 2));  // then the closing room's own
            EXPECT_EQ(events, (std::vector<std::string>{"destroy " + finalCar, "room cong_room"}));
            EXPECT_EQ(w_.rt.room().name, shell::kCongRoom);
            EXPECT_EQ(w_.countSince(mark_, "write leveldata.txt"), 0);
            EXPECT_EQ(w_.file(), fileBefore);
            EXPECT_EQ(shell::progressText(w_.rt), flagsBefore);  // no flag set
        } else {
            // The clear after a delay keeps the progress, then goes; the clear at
            // once goes first. Either way the room changes when the handler ends.
            const std::vector<std::string> expected =
                rules_.clearDelay > 0
                    ? std::vector<std::string>{"write leveldata.txt", "destroy " + finalCar, "room LEVELS_ROOM"}
                    : std::vector<std::string>{"destroy " + finalCar, "write leveldata.txt", "room LEVELS_ROOM"};
            EXPECT_EQ(events, expected);
            EXPECT_EQ(w_.rt.room().name, shell::kLevelsRoom);
            EXPECT_TRUE(shell::isUnlocked(w_.rt, c_.level + 1));
            EXPECT_EQ(w_.count(std::to_string(cleared) + " write leveldata.txt"), 1);
            EXPECT_EQ(w_.file(), shell::progressText(w_.rt)) << "the file keeps the flags as they now stand";
            EXPECT_EQ(w_.rt.firstLive(shell::levelButtonName(c_.level + 1))->frame, 0);
        }
    }

    // Taps the free car before the case's out-of-turn car and then that car,
    // or the other way round, as the case's OnItsWay has it.
    bool sendOnItsWay() {
        const auto row = std::find_if(cars_.begin(), cars_.end(),
                                      [&](const puzzle::CarRow& r) { return r.locked == c_.tapped; });
        EXPECT_TRUE(row != cars_.end() && row != cars_.begin()) << c_.tapped << " is no locked form of the chain";
        if (row == cars_.end() || row == cars_.begin()) return false;
        late_ = &*row;
        previous_ = &*(row - 1);
        // For a tapped car in row 3, the car before it is row 2 and rows 0 and 1 must have been
        // sent, so before is 2.
        const int before = static_cast<int>(row - cars_.begin()) - 1;
        EXPECT_EQ(c_.before.sent, before) << "every car before the car before it has gone";
        const int after = c_.onItsWay.after;
        EXPECT_NE(after, 0) << "the two taps come in steps of their own";
        if (c_.before.sent != before || after == 0) return false;
        if (!w_.stepsUntil([&] { return w_.standsFree(previous_->free); })) return false;
        lockNextLevel();
        const auto tapPrevious = [&] {
            const engine::Instance* car = w_.rt.firstLive(previous_->free);
            w_.tap(previous_->free);
            w_.step();
            previousTapped_ = w_.now();
            EXPECT_EQ(car->speed, 7) << previous_->free << " drives off";
        };
        if (after > 0) tapPrevious();
        // The tap takes a step itself, so one step fewer is waited. With after at 5 and the first
        // tap in step 100, steps 101 to 104 pass and the second tap falls in 105.
        for (int i = 1; i < std::abs(after); ++i) w_.step();
        tap(c_.tapped, c_.heard[0]);
        lateTapped_ = tapStep_;
        // A negative value swaps the order: with -3 the out-of-turn car is tapped in step 100, two
        // steps pass, and the car before it is tapped in 103.
        if (after < 0) {
            for (int i = 1; i < -after; ++i) w_.step();
            tapPrevious();
        }
        return true;
    }

    // The step in which the release reached the out-of-turn car: the step in
    // which the car before it has gone, `beforeNeeds` steps from its tap.
    long released() const {
        const long changed = w_.stepOf("change " + late_->locked + " " + late_->free, mark_);
        EXPECT_GE(changed, 0) << "the release reaches it on its way";
        EXPECT_EQ(w_.stepOf("destroy " + previous_->free, mark_), changed) << "released as " << previous_->free
                                                                            << " goes";
        if (c_.onItsWay.beforeNeeds > 0) {
            // The step of the tap counts as the first one needed: tapped in step 100 and needing
            // 40 steps, the car goes in step 139. A value of 0 leaves the time unchecked.
            EXPECT_EQ(changed, previousTapped_ + c_.onItsWay.beforeNeeds - 1)
                << previous_->free << " needs " << c_.onItsWay.beforeNeeds << " steps to leave";
        }
        return changed;
    }

    void checkNeeds(long left) const {
        if (c_.onItsWay.needs > 0) {
            EXPECT_EQ(left, lateTapped_ + c_.onItsWay.needs - 1)
                << c_.tapped << " needs " << c_.onItsWay.needs << " steps to leave";
        }
    }

    const puzzle::CarRow* nextCar() const {
        // late_ points at an element of cars_ itself, not at a copy, so both the comparison with
        // back() and the step to the next row hold.
        return late_ == &cars_.back() ? nullptr : late_ + 1;
    }

    void releasedOnItsWay() {
        ASSERT_TRUE(w_.stepsUntil([&] { return car_->name() == late_->free || !car_->inRoom || w_.failed(); }));
        EXPECT_TRUE(car_->inRoom && !w_.failed()) << "changed while still in the room\n" << w_.picture();
        if (!car_->inRoom || w_.failed()) return;
        released();
        if (const puzzle::CarRow* next = nextCar()) {
            // By now the car bears its free name, which drives needs to find the next car in the
            // chain.
            if (!drives()) return;
            const long gone = w_.stepOf("destroy " + late_->free, mark_);
            EXPECT_EQ(w_.stepOf("change " + next->locked + " " + next->free, mark_), gone)
                << "its leaving releases " << next->free;
            checkNeeds(gone);
        } else {
            leavesAndClears();
            if (left_ >= 0) checkNeeds(left_);
        }
    }

    void releasedAfterItLeft() {
        // The whole wait and the fail are played first, and the release is then looked up in the
        // trace. A release that comes after the car has left must not call off the fail.
        delayed();
        if (left_ < 0) return;
        const long changed = released();
        EXPECT_GT(changed, left_) << "it had left before its release";
        EXPECT_LT(changed, left_ + 20) << "released while its fail was pending";
        checkNeeds(left_);
        EXPECT_EQ(w_.rt.room().name, shell::playRoomName(c_.level));
        EXPECT_EQ(w_.countSince(mark_, "write leveldata.txt"), 0);
        if (c_.level < shell::kLevels) {
            // sendOnItsWay locked this level beforehand, so a false here shows that the late
            // release did not count as a clear.
            EXPECT_FALSE(shell::isUnlocked(w_.rt, c_.level + 1));
        }
        if (const puzzle::CarRow* next = nextCar()) {
            EXPECT_EQ(w_.find(next->free), nullptr) << "it releases no one";
        }
    }

    void everyCar() {
        ASSERT_EQ(c_.before.sent, 0) << "a play of the whole chain sends every car itself";
        ASSERT_EQ(c_.heard.size(), cars_.size()) << "a play of the whole chain says what every tap plays";
        EXPECT_EQ(w_.count(std::to_string(w_.roomStart) + " sound start"), 1);
        for (std::size_t i = 0; i < cars_.size(); ++i) {
            const std::string& free = cars_[i].free;
            SCOPED_TRACE(free);
            ASSERT_TRUE(w_.stepsUntil([&] { return w_.standsFree(free); }));
            car_ = w_.rt.firstLive(free);
            // Renewed for each car, so the count of crash sounds in drives covers one car's trip
            // at a time.
            mark_ = w_.mark();
            tap(free, c_.heard[i]);
            EXPECT_EQ(car_->speed, 7) << "drives off";
            if (i + 1 < cars_.size()) {
                if (!drives()) return;
                if (!puff_.empty()) {  // its puff went 10 steps after the tap
                    EXPECT_EQ(w_.count(std::to_string(tapStep_ + 10) + " destroy " + puff_), 1);
                }
            } else if (c_.then == Then::Clears) {
                clears();
            } else {
                ADD_FAILURE() << "a play of the whole chain ends in the clear";
            }
        }
    }

    const Case& c_;
    Level w_;
    const std::vector<puzzle::CarRow>& cars_;
    const Rules rules_;
    // Owned by the runtime, not by the run. It is set to null when the car has gone or its room is
    // about to go.
    engine::Instance* car_ = nullptr;
    bool drovenOver_ = false;
    std::size_t mark_ = 0;
    long tapStep_ = 0;
    long left_ = -1;  // the step the tapped car has left the room
    // Empty when the last tap was to make no puff, and the checks on its removal are then skipped.
    std::string puff_;
    // The chain rows of the out-of-turn car of a case on its way and of the
    // car before it, and the steps of their taps.
    const puzzle::CarRow* late_ = nullptr;
    const puzzle::CarRow* previous_ = nullptr;
    long lateTapped_ = 0;
    long previousTapped_ = 0;
};

}  // namespace

void play(const Case& c) {
    SCOPED_TRACE("level " + std::to_string(c.level) + ": " + c.what +
                 (c.tapped == kEveryCar ? std::string() : " (tapping " + c.tapped + ")"));
    // A Run builds its own Level, so nothing carries over from one case to the next.
    Run(c).go();
}

void play(const std::vector<Case>& cases) {
    for (const Case& c : cases) play(c);
}

// The two rules change at different levels, which gives three groups. Levels up to 25 sound the
// crash first and clear after 20 steps, levels 26 to 28 show the fail screen first but still clear
// after 20, and from 29 on the screen comes first and the clear at once.
Rules rulesOfLevel(int level) {
    if (level >= 29) return Rules{.failScreenBeforeCrashSound = true, .clearDelay = 0};
    return Rules{.failScreenBeforeCrashSound = level >= 26, .clearDelay = 20};
}

}  // namespace testing_support
