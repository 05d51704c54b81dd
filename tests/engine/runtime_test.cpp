// The runtime's contract, a test for each line: the order of a step, handlers,
// timers, leaving, overlap, freeze, change, rooms, the end, drawing and input.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/world.h"

namespace {

using engine::Dir;
using engine::Instance;
using engine::ObjectType;
using engine::Runtime;
using testing_support::World;

// Ten by ten with the origin at the top left: an instance at x = 105 covers 105 to 115. The
// distances in the tests below are worked out from this.
const engine::PictureBox kBox{10, 10, 0, 0};

// A world whose first room is "r" with the given placements, and a log that
// handlers write to.
struct Fixture : World {
    std::vector<std::string> log;
    // The 100 by 100 size is what the leaving tests measure against. Rooms keep the order in which
    // they are added, and start() enters the first, so a test adds its second room after "r".
    void room(std::vector<engine::Placement> placed, std::string name = "r") {
        rt.addRoom(
            {.name = std::move(name), .width = 100, .height = 100, .placed = std::move(placed)});
    }
    engine::Handler note(std::string what) {
        // The handler holds the fixture's address, so the fixture must stay where it is while the
        // world runs. The text is copied and may be a temporary.
        return [this, what](Runtime&, Instance&) { log.push_back(what); };
    }
};

TEST(RuntimeStep, PhasesRunInOrder) {
    Fixture f;
    f.rt.defineObject({.name = "o",
                       .box = kBox,
                       .create =
                           [](Runtime& r, Instance& s) {
                               // One move takes the box from 5..15 to -15..-5, wholly out of the
                               // room, so leaving falls in the same step as the timer of 1.
                               s.setMotion(Dir::Left, 20);
                               r.setTimer(s, 0, 1);
                           },
                       .timer = {f.note("timer")},
                       .step = f.note("step"),
                       .pointer = f.note("pointer"),
                       .key = f.note("key"),
                       .leave = f.note("leave"),
                       .overlaps = {{"other", [&](Runtime&, Instance&, Instance&) {
                                         f.log.push_back("overlap");
                                     }}}});
    // The origin is in the middle, so at 0, 0 this box covers -100 to 100 both ways and still
    // overlaps "o" after its move to x = -15.
    f.rt.defineObject({.name = "other", .box = {200, 200, 100, 100}});
    f.room({{"o", 5, 5}, {"other", 0, 0}});
    f.rt.start();
    // The key is queued before the pointer on purpose: the log must show the order of the phases,
    // not the order of queueing.
    f.rt.queueKeyRelease();
    f.rt.queuePointerRelease(6, 6);
    f.rt.step();
    EXPECT_EQ(f.log,
              (std::vector<std::string>{"pointer", "key", "step", "timer", "leave", "overlap"}));
}

TEST(RuntimeStep, MotionComesBeforeTimersSoArrivalsMoveExactly) {
    for (int n : {1, 7, 40}) {
        Fixture f;
        int endedAt = -1;
        f.rt.defineObject({.name = "arrival",
                           .box = kBox,
                           .create =
                               [n](Runtime& r, Instance& s) {
                                   // With n = 7 the timer's handler must find x = 35. Were timers
                                   // run before motion, it would find 30, one move short.
                                   s.setMotion(Dir::Right, 5);
                                   r.setTimer(s, 0, n);
                               },
                           .timer = {[&](Runtime& r, Instance& s) {
                               endedAt = static_cast<int>(r.stepNumber());
                               // Stopping here must hold: the five steps run after the timer's end
                               // would otherwise carry the instance on by 25 px.
                               s.speed = 0;
                               EXPECT_EQ(s.x, 5 * n);
                           }}});
        f.room({{"arrival", 0, 20}});
        f.rt.start();
        // For n = 40 the arrival ends at x = 200, well outside the room; being outside stops
        // neither motion nor timers.
        f.steps(n + 5);
        EXPECT_EQ(endedAt, n);
        EXPECT_EQ(f.rt.firstLive("arrival")->x, 5 * n);
    }
}

TEST(RuntimeHandlers, CreationRunsAtOnceInsideTheCreator) {
    Fixture f;
    f.rt.defineObject({.name = "child", .create = f.note("child created")});
    f.rt.defineObject({.name = "parent", .create = [&](Runtime& r, Instance&) {
                           f.log.push_back("before");
                           // The child's creation handler has returned by the time create() does,
                           // so a creator can rely on what that handler set up.
                           r.create("child", 1, 2);
                           f.log.push_back("after");
                       }});
    f.room({{"parent", 0, 0}});
    f.rt.start();
    EXPECT_EQ(f.log, (std::vector<std::string>{"before", "child created", "after"}));
    // Trace lines begin with the step number, which is still 0 while start() creates the placed
    // instances.
    EXPECT_TRUE(f.traced("0 create child 1 2"));
}

TEST(RuntimeHandlers, InstancesCreatedDuringAPhaseJoinFromTheNextPhase) {
    Fixture f;
    f.rt.defineObject({.name = "late",
                       .box = kBox,
                       .create = [](Runtime&, Instance& s) { s.setMotion(Dir::Right, 1); },
                       .step = f.note("late step")});
    f.rt.defineObject({.name = "maker", .step = [&](Runtime& r, Instance& s) {
                           if (r.stepNumber() == 1) r.create("late", 10, 10);
                           (void)s;
                       }});
    f.room({{"maker", 0, 0}});
    f.rt.start();
    // The step phase is already under way when "late" is made, so its step handler waits for step
    // 2. Motion is a later phase of the same step and takes it from 10 to 11.
    f.rt.step();
    EXPECT_TRUE(f.log.empty());                // not in the step phase it was made in
    EXPECT_EQ(f.rt.firstLive("late")->x, 11);  // but it moves in the same step
    f.rt.step();
    EXPECT_EQ(f.log, std::vector<std::string>{"late step"});
}

TEST(RuntimeHandlers, DestroyMarksAtOnceAndTakesPartInNothingMore) {
    Fixture f;
    f.rt.defineObject({.name = "victim",
                       .box = kBox,
                       .step = f.note("victim step"),
                       .pointer = f.note("victim tapped")});
    f.rt.defineObject({.name = "killer", .box = kBox, .pointer = [&](Runtime& r, Instance&) {
                           r.destroyAll("victim");
                           r.destroyAll("victim");  // again: nothing more
                           f.log.push_back("killer done");
                       }});
    // The killer is placed first and so gets the tap first. The victim lies under the same point
    // and would be next, and its step handler would follow, if destruction waited for the end of
    // the step.
    f.room({{"killer", 0, 0}, {"victim", 0, 0}});
    f.rt.start();
    f.rt.queuePointerRelease(5, 5);
    f.rt.step();
    EXPECT_EQ(f.log, std::vector<std::string>{"killer done"});
    EXPECT_EQ(f.rt.firstLive("victim"), nullptr);
    // Two calls leave one trace line, since the second finds no live victim to mark.
    EXPECT_EQ(std::count(f.trace.lines.begin(), f.trace.lines.end(), "1 destroy victim"), 1);
}

// Instances made after others are gone (destroyed, or left with their
// room) start afresh, whatever those held; and without a trace the same
// steps run as with one.
TEST(RuntimeHandlers, NewInstancesStartAfreshAfterOthersAreGone) {
    for (const bool traced : {true, false}) {
        Fixture f;
        // The trace is taken away before start(), so not even the entry into the first room is
        // written.
        if (!traced) f.rt.setTrace(nullptr);
        f.rt.defineObject({.name = "o", .box = kBox, .frames = 3});
        f.room({{"o", 1, 1}, {"o", 2, 2}});
        f.rt.addRoom({.name = "s"});
        f.rt.start();
        // Each field compared below is given a value other than its default here, so anything
        // carried over into a new instance would show.
        for (Instance* inst : f.rt.instances()) {
            inst->setMotion(Dir::Right, 3);
            inst->frame = 2;
            inst->frameSpeed = 0.5;
            inst->values["alpha"] = 0.25;
            inst->frozen = true;
            f.rt.setTimer(*inst, 2, 40);
        }
        // The two instances go by different ways, one destroyed and one dropped with its room, and
        // both are frozen at the time.
        f.rt.destroy(*f.rt.instances()[0]);
        f.rt.step();          // the destroyed one goes
        // Called outside a handler, the room change takes effect at once, so the three instances
        // below are made in "s" and are the only ones there.
        f.rt.gotoNextRoom();  // and the other with its room
        for (int i = 0; i < 3; ++i) {
            const Instance* fresh = f.rt.create("o", 7, 8);
            EXPECT_EQ(fresh->x, 7);
            EXPECT_EQ(fresh->y, 8);
            EXPECT_EQ(fresh->speed, 0);
            EXPECT_EQ(fresh->direction, Dir::None);
            EXPECT_EQ(fresh->frame, 0);
            EXPECT_EQ(fresh->frameSpeed, 0);
            EXPECT_TRUE(fresh->values.empty());
            EXPECT_FALSE(fresh->frozen || fresh->destroyed);
            // A timer that is not set holds 0, so timer 2 must not keep the 40 it was given above.
            EXPECT_EQ(fresh->timers, (std::array<int, engine::kTimers>{}));
        }
        const std::vector<Instance*> all = f.rt.instances();
        ASSERT_EQ(all.size(), 3u);
        EXPECT_LT(all[0]->id, all[1]->id);  // creation order still counts on
        EXPECT_EQ(f.trace.lines.empty(), !traced);
    }
}

TEST(RuntimeHandlers, RoomChangeWaitsForTheHandlerAndDropsTheRestOfTheStep) {
    Fixture f;
    // Asking for the room first and then using `self` is allowed: the old room's instances stay
    // valid until the handler has returned.
    f.rt.defineObject({.name = "door", .box = kBox, .pointer = [&](Runtime& r, Instance& self) {
                           r.gotoRoom("other");
                           r.destroy(self);
                           f.log.push_back("door handler ran to its end");
                       }});
    f.rt.defineObject({.name = "second",
                       .box = kBox,
                       .step = f.note("step"),
                       .pointer = f.note("second recipient"),
                       .key = f.note("key")});
    f.rt.defineObject(
        {.name = "resident", .create = f.note("entered other"), .step = f.note("resident step")});
    f.room({{"door", 0, 0}, {"second", 0, 0}});
    f.room({{"resident", 0, 0}}, "other");
    f.rt.start();
    f.rt.queuePointerRelease(5, 5);
    f.rt.queueKeyRelease();
    f.rt.step();
    // "second" lies under the same tap and also has step and key handlers, yet none of them is
    // logged: the change comes between two recipients of one release, and what was left of the
    // step is dropped.
    EXPECT_EQ(f.log, (std::vector<std::string>{"door handler ran to its end", "entered other"}));
    EXPECT_EQ(f.rt.room().name, "other");
    EXPECT_TRUE(f.traced("1 room other"));
    f.rt.step();  // the room's own instances first act in the next step
    EXPECT_EQ(f.log.back(), "resident step");
}

TEST(RuntimeHandlers, NestedRoomChangeWaitsForTheOutermostHandler) {
    Fixture f;
    f.rt.defineObject(
        {.name = "inner", .create = [](Runtime& r, Instance&) { r.gotoRoom("other"); }});
    f.rt.defineObject({.name = "outer", .box = kBox, .pointer = [&](Runtime& r, Instance&) {
                           // The inner creation handler asks for the room and returns while this
                           // one is still running. If the change came then, the log would read
                           // "other" and the outer instance would be gone beneath its own handler.
                           r.create("inner", 0, 0);
                           f.log.push_back(r.room().name);
                       }});
    f.room({{"outer", 0, 0}});
    f.room({}, "other");
    f.rt.start();
    f.rt.queuePointerRelease(1, 1);
    f.rt.step();
    EXPECT_EQ(f.log, std::vector<std::string>{"r"});
    EXPECT_EQ(f.rt.room().name, "other");
}

TEST(RuntimeTimers, EndExactlyNStepsAfterTheyAreSet) {
    // Set by creation in step 0, by a pointer in step 3, and by another
    // timer's handler in step 5 (a timer visited later in that same phase):
    // each ends N steps after the step that set it.
    Fixture f;
    std::vector<std::string>& log = f.log;
    auto at = [&](std::string what) {
        return [&log, what](Runtime& r, Instance&) {
            log.push_back(what + "@" + std::to_string(r.stepNumber()));
        };
    };
    f.rt.defineObject({.name = "t",
                       .box = kBox,
                       .create = [](Runtime& r, Instance& s) { r.setTimer(s, 2, 5); },
                       .timer = {nullptr,
                                 [&](Runtime& r, Instance& s) {
                                     log.push_back("t1@" + std::to_string(r.stepNumber()));
                                     // Timer 3 is visited after timer 1 in the same pass. If that
                                     // pass already counted it down, it would end at step 8
                                     // instead of 9.
                                     r.setTimer(s, 3, 4);
                                 },
                                 at("t2"), at("t3")},
                       .pointer = [](Runtime& r, Instance& s) { r.setTimer(s, 1, 2); }});
    f.room({{"t", 0, 0}});
    f.rt.start();
    // After two steps the queued tap is delivered in step 3, and timer 1, set to 2 there, ends in
    // step 5 together with timer 2, set to 5 at creation.
    f.steps(2);
    f.rt.queuePointerRelease(1, 1);
    // The run goes well past step 9, so a timer that started itself again would add lines to the
    // log.
    f.steps(20);
    EXPECT_EQ(log, (std::vector<std::string>{"t1@5", "t2@5", "t3@9"}));
}

TEST(RuntimeTimers, DueTimersRunInCreationOrderAndTimerOrder) {
    Fixture f;
    auto mk = [&](const std::string& n) {
        f.rt.defineObject({.name = n,
                           .create =
                               [](Runtime& r, Instance& s) {
                                   // Timer 3 is set before timer 1 with the same length, so the
                                   // expected order follows the timers' numbers, not the order of
                                   // setting.
                                   r.setTimer(s, 3, 2);
                                   r.setTimer(s, 1, 2);
                               },
                           .timer = {nullptr, f.note(n + ".1"), nullptr, f.note(n + ".3")}});
    };
    mk("a");
    mk("b");
    // "b" is placed before "a" but defined after it, so placement is seen to decide, not
    // definition or name.
    f.room({{"b", 0, 0}, {"a", 0, 0}});
    f.rt.start();
    f.steps(2);
    EXPECT_EQ(f.log, (std::vector<std::string>{"b.1", "b.3", "a.1", "a.3"}));
}

TEST(RuntimeTimers, PauseWhileFrozenAndGoOnAfter) {
    Fixture f;
    int endedAt = -1;
    f.rt.defineObject(
        {.name = "t",
         .create = [](Runtime& r, Instance& s) { r.setTimer(s, 0, 10); },
         .timer = {[&](Runtime& r, Instance&) { endedAt = static_cast<int>(r.stepNumber()); }}});
    f.rt.defineObject(
        {.name = "panel", .create = [](Runtime& r, Instance& s) { r.freezeAllBut(s); }});
    f.room({{"t", 0, 0}});
    f.rt.start();
    f.steps(4);  // 6 left
    Instance* panel = f.rt.create("panel", 0, 0);
    f.steps(7);  // frozen: nothing counts
    EXPECT_EQ(endedAt, -1);
    f.rt.unfreezeAll();
    f.rt.destroy(*panel);
    // The timer has 4 of its 10 steps behind it, stands still for 7 and needs 6 more, so it ends
    // at step 4 + 7 + 6 = 17.
    f.steps(6);
    EXPECT_EQ(endedAt, 17);
}

TEST(RuntimeLeaving, OncePerExitAndNoneForAnInstanceCreatedOutside) {
    Fixture f;
    int leaves = 0;
    f.rt.defineObject(
        {.name = "shuttle", .box = kBox, .leave = [&](Runtime&, Instance&) { ++leaves; }});
    f.rt.defineObject(
        {.name = "outsider", .box = kBox, .leave = [&](Runtime&, Instance&) { ++leaves; }});
    // At 150 the outsider starts beyond the right edge and has no motion; it was never inside, so
    // there is no exit to report.
    f.room({{"shuttle", 85, 50}, {"outsider", 150, 50}});
    f.rt.start();
    Instance* s = f.rt.firstLive("shuttle");
    s->setMotion(Dir::Right, 10);
    // The exit comes in the second step, at x = 105. The three steps after it, up to x = 135, must
    // not count again.
    f.steps(5);  // 95..: wholly out at x = 105 (box 105..115 > 100)
    EXPECT_EQ(leaves, 1);
    s->setMotion(Dir::Left, 10);  // back in and out again across the left edge
    // From 135 it is back inside at x = 95 after 4 steps and wholly out on the left at x = -15
    // after 15, which makes the second exit.
    f.steps(25);
    EXPECT_EQ(leaves, 2);
    EXPECT_EQ(f.rt.firstLive("outsider")->inRoom, false);
}

TEST(RuntimeLeaving, AnInstanceOnTheEdgeIsStillInside) {
    Fixture f;
    int leaves = 0;
    f.rt.defineObject({.name = "c", .box = kBox, .leave = [&](Runtime&, Instance&) { ++leaves; }});
    f.room({{"c", 89, 0}});
    f.rt.start();
    f.rt.firstLive("c")->setMotion(Dir::Right, 1);
    f.steps(10);  // box 99..109: one pixel inside
    EXPECT_EQ(leaves, 0);
    // At x = 100 the box begins where the room ends and shares no pixel with it, so this one step
    // makes the exit.
    f.steps(1);
    EXPECT_EQ(leaves, 1);
}

// A holder whose every meeting with a target counts a hit.
void defineHolderOfTarget(Fixture& f, int& hits) {
    // `hits` is held by reference and must outlive the steps that are run. Only the holder carries
    // a rule; with one on both sides a pair would count twice.
    f.rt.defineObject(
        {.name = "holder",
         .box = kBox,
         .overlaps = {{"target", [&hits](Runtime&, Instance&, Instance&) { ++hits; }}}});
    f.rt.defineObject({.name = "target", .box = kBox});
}

TEST(RuntimeOverlap, SharingAPixelOverlapsTouchingDoesNot) {
    struct Case {
        int otherX;
        bool overlaps;
    };
    // Against the holder's 50..60, an offset of 9 gives 59..69, which shares one column, and 10
    // gives 60..70, which only touches. The negative offsets test the same border on the left.
    for (const Case c :
         {Case{10, false}, Case{9, true}, Case{-10, false}, Case{-9, true}, Case{0, true}}) {
        Fixture f;
        int hits = 0;
        defineHolderOfTarget(f, hits);
        f.room({{"holder", 50, 50}, {"target", 50 + c.otherX, 50}});
        f.rt.start();
        f.rt.step();
        EXPECT_EQ(hits, c.overlaps ? 1 : 0) << "offset " << c.otherX;
    }
}

TEST(RuntimeOverlap, VisitsHoldersInCreationOrderAndListsInListOrder) {
    Fixture f;
    auto hit = [&](std::string what) {
        return [&f, what](Runtime&, Instance&, Instance&) { f.log.push_back(what); };
    };
    f.rt.defineObject({.name = "p", .box = kBox});
    f.rt.defineObject({.name = "q", .box = kBox});
    f.rt.defineObject(
        {.name = "h1", .box = kBox, .overlaps = {{"q", hit("h1-q")}, {"p", hit("h1-p")}}});
    f.rt.defineObject({.name = "h2", .box = kBox, .overlaps = {{"p", hit("h2-p")}}});
    // "h2" is created before "h1" and meets both "p" first. "h1" then takes its own list in order,
    // "q" before "p", although a "p" was created before the "q".
    f.room({{"p", 0, 0}, {"h2", 0, 0}, {"q", 0, 0}, {"h1", 0, 0}, {"p", 1, 1}});
    f.rt.start();
    f.rt.step();
    EXPECT_EQ(f.log, (std::vector<std::string>{"h2-p", "h2-p", "h1-q", "h1-p", "h1-p"}));
}

// A holder moved onto a frozen instance does not meet it; once the instance
// thaws where it stands, the next step meets it, though neither has moved.
TEST(RuntimeOverlap, AnInstanceThawedUnderAHolderIsMetInTheNextStep) {
    Fixture f;
    int hits = 0;
    defineHolderOfTarget(f, hits);
    f.room({{"holder", 50, 50}, {"target", 200, 50}});
    f.rt.start();
    // This step runs with the boxes 150 px apart, so a hit can only come from what is changed
    // afterwards.
    f.rt.step();
    Instance* holder = f.rt.firstLive("holder");
    Instance* target = f.rt.firstLive("target");
    ASSERT_TRUE(holder && target);
    target->frozen = true;
    holder->x = 200;
    f.rt.step();
    // Nothing changes in this second step. At the thaw both boxes have stood still for a whole
    // step, so a search among moved boxes alone would miss the pair.
    f.rt.step();
    EXPECT_EQ(hits, 0) << "a frozen instance cannot overlap";
    f.rt.unfreeze("target");
    f.rt.step();
    EXPECT_EQ(hits, 1);
}

TEST(RuntimeFreeze, FrozenInstancesKeepStateAndDoNothing) {
    Fixture f;
    f.rt.defineObject({.name = "mover",
                       .box = kBox,
                       .step = f.note("mover step"),
                       .pointer = f.note("mover tapped"),
                       .overlaps = {{"mover", [&](Runtime&, Instance&, Instance&) {
                                         f.log.push_back("overlap");
                                     }}}});
    f.rt.defineObject({.name = "panel",
                       .box = kBox,
                       .create = [](Runtime& r, Instance& s) { r.freezeAllBut(s); },
                       .pointer = f.note("panel tapped")});
    f.rt.defineObject({.name = "button", .box = kBox, .pointer = f.note("button tapped")});
    f.room({{"mover", 0, 0}, {"mover", 5, 5}});
    f.rt.start();
    // The movers are given their motion before the freeze, so that standing still shows the freeze
    // at work and moving on afterwards shows that the motion was kept.
    for (Instance* m : f.rt.instances()) m->setMotion(Dir::Right, 1);
    f.rt.create("panel", 2, 2);
    f.rt.create("button", 2, 2);  // made after the freeze: live
    // The point lies in all four boxes: the movers at 0..10 and 5..15, the panel and the button at
    // 2..12. Only the two live instances may answer.
    f.rt.queuePointerRelease(6, 6);
    f.steps(3);
    EXPECT_EQ(f.log, (std::vector<std::string>{"panel tapped", "button tapped"}));
    EXPECT_EQ(f.rt.instances()[0]->x, 0);
    EXPECT_EQ(f.rt.drawOrder().size(), 2u);  // the frozen movers are not drawn
    f.log.clear();
    f.rt.unfreeze("mover");
    f.rt.step();
    EXPECT_EQ(f.rt.instances()[0]->x, 1);
    // The object lists itself, so both movers are holders and the one overlapping pair is met
    // twice, once from either side.
    EXPECT_EQ(f.log, (std::vector<std::string>{"mover step", "mover step", "overlap", "overlap"}));
}

TEST(RuntimeFreeze, ActingOnEveryInstanceReachesFrozenOnes) {
    Fixture f;
    f.rt.defineObject({.name = "a"});
    f.rt.defineObject({.name = "b"});
    f.rt.defineObject(
        {.name = "panel", .create = [](Runtime& r, Instance& s) { r.freezeAllBut(s); }});
    f.room({{"a", 0, 0}, {"a", 0, 0}});
    f.rt.start();
    f.rt.create("panel", 0, 0);
    // The panel has frozen both instances by now, yet a call by name must still find them, and
    // changing their object must not thaw them.
    f.rt.changeAll("a", "b");
    int bs = 0;
    f.rt.forEach("b", [&](Instance& i) {
        EXPECT_TRUE(i.frozen);
        ++bs;
    });
    EXPECT_EQ(bs, 2);
    f.rt.destroyAll("b");
    // Only the panel is counted straight after the call, before another step has run.
    EXPECT_EQ(f.rt.instances().size(), 1u);
}

TEST(RuntimeChange, KeepsEverythingAndTheNewObjectAnswers) {
    Fixture f;
    f.rt.defineObject({.name = "old",
                       .box = kBox,
                       .frames = 3,
                       .create =
                           [](Runtime& r, Instance& s) {
                               // At 2 px a step y goes from 10 to 14 in the two steps before the
                               // change and on to 20 in the three after it, so the speed is seen
                               // to pass over.
                               s.setMotion(Dir::Down, 2);
                               s.frame = 2;
                               r.setTimer(s, 1, 5);
                           },
                       .timer = {nullptr, f.note("old timer")}});
    f.rt.defineObject({.name = "new",
                       .box = kBox,
                       .create = f.note("new created"),
                       .timer = {nullptr, f.note("new timer")}});
    // This second instance is there so that the last check can tell a kept place in creation order
    // from a move to the end.
    f.rt.defineObject({.name = "pad"});
    f.room({{"old", 10, 10}, {"pad", 0, 0}});
    f.rt.start();
    f.steps(2);
    Instance* inst = f.rt.instances()[0];
    const auto id = inst->id;
    f.rt.change(*inst, "new");
    EXPECT_TRUE(f.traced("2 change old new"));
    EXPECT_EQ(inst->id, id);
    EXPECT_EQ(inst->y, 14);
    EXPECT_EQ(inst->frame, 2);
    EXPECT_TRUE(inst->inRoom);
    f.steps(3);
    EXPECT_EQ(inst->y, 20);
    // Timer 1, set to 5 by the old object, ends on time but calls the new object's handler. "new
    // created" is absent, because a change does not run the creation handler.
    EXPECT_EQ(f.log, std::vector<std::string>{"new timer"});
    EXPECT_EQ(f.rt.instances().front()->name(), "new");  // still first in creation order
}

TEST(RuntimeRooms, EntryAndRestartStartAfresh) {
    Fixture f;
    int entries = 0;
    f.rt.defineObject(
        {.name = "keeper", .create = [](Runtime& r, Instance& s) { r.setTimer(s, 0, 50); }});
    f.rt.addRoom({.name = "r", .placed = {{"keeper", 1, 1}}, .entry = [&](Runtime& r, Instance&) {
                      ++entries;
                      EXPECT_EQ(r.instances().size(),
                                1u);  // entry code runs after the placed instances
                  }});
    f.rt.addRoom({.name = "s"});
    f.rt.start();
    f.steps(5);
    f.rt.create("keeper", 3, 3);
    // Called outside a handler, the restart is done before the call returns, so the checks below
    // need no step in between.
    f.rt.restartRoom();
    EXPECT_EQ(entries, 2);
    ASSERT_EQ(f.rt.instances().size(), 1u);
    // The timer is back at its full 50; a keeper that had lived through the five steps would stand
    // at 45. The keeper added at 3, 3 is gone.
    EXPECT_EQ(f.rt.instances()[0]->timers[0], 50);
    f.rt.gotoNextRoom();
    EXPECT_EQ(f.rt.room().name, "s");
    EXPECT_TRUE(f.rt.instances().empty());
    f.rt.gotoPreviousRoom();
    EXPECT_EQ(entries, 3);
    // A restart is traced like any other entry. Placed instances leave no "create" line, while the
    // one made by a call does. No step runs after the fifth, so the rest all carry a 5.
    EXPECT_EQ(f.trace.lines, (std::vector<std::string>{"0 room r", "5 create keeper 3 3",
                                                       "5 room r", "5 room s", "5 room r"}));
}

TEST(RuntimeRooms, TheRoomsStepCountStartsAgainOnEveryEntry) {
    Fixture f;
    ObjectType leaver{.name = "leaver",
                      .create = [](Runtime& r, Instance& s) { r.setTimer(s, 0, 7); }};
    leaver.timer[0] = [](Runtime& r, Instance&) { r.gotoNextRoom(); };
    f.rt.defineObject(std::move(leaver));
    f.room({{"leaver", 1, 1}});
    f.room({}, "s");
    f.rt.start();
    EXPECT_EQ(f.rt.roomStep(), 0);
    f.steps(4);
    EXPECT_EQ(f.rt.roomStep(), 4);
    // The restart also renews the leaver's timer. The first one had 3 of its 7 steps left and
    // would have changed the room in the middle of the next run.
    f.rt.restartRoom();
    EXPECT_EQ(f.rt.roomStep(), 0);
    f.steps(7);  // the leaver's timer moves the game on in this step
    EXPECT_EQ(f.rt.room().name, "s");
    // The step that changes the room does not count for the new room, although it is step 11 of
    // the game.
    EXPECT_EQ(f.rt.roomStep(), 0);
    f.steps(3);
    EXPECT_EQ(f.rt.roomStep(), 3);
    // The game's own count runs through entries and restarts: 4 + 7 + 3 = 14.
    EXPECT_EQ(f.rt.stepNumber(), 14);
}

TEST(RuntimeRooms, SoundsAreNotCutByARoomChange) {
    Fixture f;
    f.rt.defineObject({.name = "door", .box = kBox, .pointer = [](Runtime& r, Instance&) {
                           // The shell's buttons also play their sound before they act, so a room
                           // change that stopped sounds would cut off their click.
                           r.playSound("button");
                           r.gotoRoom("s");
                       }});
    f.room({{"door", 0, 0}});
    f.room({}, "s");
    f.rt.start();
    f.rt.queuePointerRelease(1, 1);
    f.rt.step();
    EXPECT_EQ(f.audio.played, std::vector<std::string>{"button"});
    EXPECT_TRUE(f.audio.stopped.empty());
}

TEST(RuntimeEnd, GameEndRunsLiveHandlersInCreationOrder) {
    Fixture f;
    f.rt.defineObject({.name = "a", .gameEnd = f.note("a")});
    f.rt.defineObject({.name = "b", .gameEnd = f.note("b")});
    f.rt.defineObject({.name = "quitter", .box = kBox, .pointer = [&](Runtime& r, Instance& s) {
                           // The end waits for this handler to return, so the freeze and the thaw
                           // that follow it still decide which instances are live for gameEnd.
                           r.endGame();
                           r.freezeAllBut(s);
                           r.unfreeze("a");
                           f.log.push_back("quit handler");
                       }});
    f.room({{"b", 0, 0}, {"a", 0, 0}, {"quitter", 0, 0}, {"a", 0, 0}});
    f.rt.start();
    f.rt.queuePointerRelease(1, 1);
    // The game ends in the first of these steps. The other two must add nothing, neither a second
    // "a" nor a trace line after the end.
    f.steps(3);
    // "b" stays frozen and is passed over. The two thawed "a" answer, though they were placed on
    // either side of the quitter, which has no gameEnd handler.
    EXPECT_EQ(f.log, (std::vector<std::string>{"quit handler", "a", "a"}));
    EXPECT_TRUE(f.rt.ended());
    EXPECT_EQ(f.trace.lines.back(), "1 end");
}

TEST(RuntimeDraw, DeepestFirstTiesInCreationOrder) {
    Fixture f;
    f.rt.defineObject({.name = "back", .depth = 10});
    f.rt.defineObject({.name = "front", .depth = -5});
    f.rt.defineObject({.name = "mid"});
    // "front" is placed first but drawn last. The two "mid", whose depth of 0 is the default,
    // share a depth and are told apart by their x.
    f.room({{"front", 0, 0}, {"mid", 0, 0}, {"back", 0, 0}, {"mid", 1, 0}});
    f.rt.start();
    std::vector<std::string> order;
    for (const Instance* i : f.rt.drawOrder()) order.push_back(i->name() + std::to_string(i->x));
    EXPECT_EQ(order, (std::vector<std::string>{"back0", "mid0", "mid1", "front0"}));
}

// However many instances, in whatever mix of depths, the order is the same.
TEST(RuntimeDraw, ManyInstancesOfMixedDepthsDrawDeepestFirstTiesInCreationOrder) {
    for (const int count : {3, 40, 300, 1000}) {
        Fixture f;
        // d * 7 % 5 gives the depths 0, 2, 4, 1, 3, so the five objects have five different depths
        // that do not follow the order of definition.
        for (int d = 0; d < 5; ++d)
            f.rt.defineObject({.name = "d" + std::to_string(d), .depth = d * 7 % 5});
        std::vector<engine::Placement> placed;
        // i * 3 % 5 picks the objects 0, 3, 1, 4, 2, whose depths are 0, 1, 2, 3, 4: within each
        // group of five the instances are created in the reverse of their drawing order.
        for (int i = 0; i < count; ++i) placed.push_back({"d" + std::to_string(i * 3 % 5), i, 0});
        f.room(placed);
        f.rt.start();
        const std::vector<const Instance*> order = f.rt.drawOrder();
        ASSERT_EQ(order.size(), static_cast<std::size_t>(count));
        for (std::size_t i = 1; i < order.size(); ++i) {
            const Instance& a = *order[i - 1];
            const Instance& b = *order[i];
            // Ids rise with creation, so between neighbours either the depth falls or, at equal
            // depth, the id rises. Checking neighbours is enough to prove the whole order.
            EXPECT_TRUE(a.object->depth > b.object->depth ||
                        (a.object->depth == b.object->depth && a.id < b.id))
                << count << " instances, at " << i;
        }
    }
}

TEST(RuntimeInput, PointerGoesToEveryInstanceUnderIt) {
    Fixture f;
    f.rt.defineObject({.name = "tap", .box = kBox, .pointer = [&](Runtime&, Instance& s) {
                           f.log.push_back(std::to_string(s.x));
                       }});
    f.rt.defineObject({.name = "deaf", .box = kBox});
    // Both points lie in the boxes at 0..10 and 5..15 and outside 20..30. "deaf" lies under them
    // as well, but without a handler it neither answers nor stops the tap from going on.
    f.room({{"tap", 0, 0}, {"deaf", 0, 0}, {"tap", 5, 0}, {"tap", 20, 0}});
    f.rt.start();
    f.rt.queuePointerRelease(7, 3);
    f.rt.queuePointerRelease(9, 9);
    f.rt.step();
    // The first release reaches all its recipients before the second one is handed out, which
    // gives "0", "5" twice and not "0", "0", "5", "5".
    EXPECT_EQ(f.log, (std::vector<std::string>{"0", "5", "0", "5"}));
}

TEST(RuntimeInput, InstancesMadeByOneReleaseTakeNoInputUntilTheNextStep) {
    Fixture f;
    f.rt.defineObject({.name = "panel",
                       .box = kBox,
                       .pointer = f.note("panel tapped"),
                       .key = f.note("panel key")});
    f.rt.defineObject({.name = "opener", .box = kBox, .pointer = [&](Runtime& r, Instance&) {
                           f.log.push_back("opened");
                           r.create("panel", 0, 0);
                       }});
    f.room({{"opener", 0, 0}});
    f.rt.start();
    f.rt.queuePointerRelease(5, 5);
    // This second release falls in the same step, when the panel made by the first already lies
    // under it. Without the wait, a quick double tap would open a panel and press it at once.
    f.rt.queuePointerRelease(5, 5);
    f.rt.queueKeyRelease();
    f.rt.step();
    EXPECT_EQ(f.log, (std::vector<std::string>{"opened", "opened"}));
    f.log.clear();
    f.rt.queuePointerRelease(5, 5);
    f.rt.step();
    // Two panels stand from the step before and both answer. The opener makes a third during this
    // release, and that one has to wait again.
    EXPECT_EQ(f.log, (std::vector<std::string>{"opened", "panel tapped", "panel tapped"}));
}

}  // namespace
