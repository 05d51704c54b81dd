/*
 * Checks the screens that stop or follow play: the fail screen, the pause panel, the closing
 * room's panel and the menu button of quit_room_13. The tests tap buttons, advance the runtime
 * step by step, then compare live instances, room names, frames and trace events. Play-room tests
 * start from PlayWorld, which stands in level 2 and can add a probe whose position and timer show
 * whether time passes. The closing-room tests jump straight in with gotoRoom. Where a mark is
 * taken, it must come just before the action, so that eventsSince lists only what followed.
 */
#include <gtest/gtest.h>

#include "shell/shell.h"
#include "support/game_world.h"

namespace {

using engine::Instance;
using engine::Runtime;
using testing_support::GameWorld;

// A play room with something running in it: a probe that counts its own
// steps, drives right and holds a pending timer, as a car would.
struct PlayWorld : GameWorld {
    // Step at which the probe's timer fired, or -1 while it has not, so a test can assert that
    // nothing fired and can also loop until it does.
    int probeTimerAt = -1;
    PlayWorld() : GameWorld(false) {
        // The flag must be stored before the level select loads the progress: on a new file level
        // 2 is locked and its button enters nothing.
        storage.files["leveldata.txt"] = testing_support::progressFile({{2, "1"}});
        rt.start();
        toLevelSelect();
        enterLevel(2);
    }
    Instance* probe() {
        // The definition is made once per runtime, while each call adds another instance. The
        // timer handler captures this world and writes its single probeTimerAt, so two probes
        // would overwrite each other's result.
        if (!rt.hasObject("probe"))
            rt.defineObject(
                {.name = "probe", .box = {64, 32, 32, 16}, .timer = {[this](Runtime& r, Instance&) {
                                                               probeTimerAt =
                                                                   static_cast<int>(r.stepNumber());
                                                           }}});
        Instance* p = rt.create("probe", 300, 300);
        // Moves 7 to the right per step, so a probe made at x 300 stands at 307 after one step.
        p->setMotion(engine::Dir::Right, 7);
        rt.setTimer(*p, 0, 20);
        return p;
    }
    // Lists names in the order of rt.instances(). Frozen instances are left out, so comparing the
    // whole list shows both what still runs and that nothing else does.
    std::vector<std::string> live() const {
        std::vector<std::string> out;
        for (const Instance* i : rt.instances())
            if (i->live()) out.push_back(i->name());
        return out;
    }
};

TEST(FailScreen, FreezesTheRoomAndLeavesRetryAndMenuLive) {
    PlayWorld w;
    Instance* p = w.probe();
    w.rt.step();
    const std::size_t mark = w.trace.lines.size();
    shell::createFailScreen(w.rt);
    EXPECT_EQ(w.eventsSince(mark),
              (std::vector<std::string>{"create obj_restart_L1 416 224", "stop car",
                                        "create obj_menu 416 288"}));
    EXPECT_EQ(w.live(), (std::vector<std::string>{"obj_restart_L1", "obj_menu"}));
    w.rt.step();
    // 307 is the one step taken before the fail screen; had the probe kept moving, the step after
    // it would give 314.
    EXPECT_EQ(p->x, 307);              // frozen where it stood
    w.rt.queuePointerRelease(66, 32);  // the frozen pause button: no panel can open
    w.rt.step();
    EXPECT_EQ(w.liveCount("forpause"), 0);
    w.tapAndStep("obj_menu");
    EXPECT_EQ(w.rt.room().name, "LEVELS_ROOM");
}

// The probe must lose no time and gain none. If it is made at step m, it counts steps m+1 to m+5,
// the pause tap lands on m+6, 30 held steps follow, and resume lands on m+37. The 15 remaining
// counts begin with the resume step itself, so the timer fires at m+37+14 = m+51 instead of m+20.
TEST(PausePanel, HoldsEveryStateAndResumeGoesOn) {
    PlayWorld w;
    Instance* p = w.probe();  // its timer ends 20 steps after this step if left alone
    const auto made = w.rt.stepNumber();
    for (int i = 0; i < 5; ++i) w.rt.step();
    w.tapAndStep("obj_pause");
    EXPECT_EQ(w.live(),
              (std::vector<std::string>{"forpause", "obj_resume", "obj_restart", "obj_menu"}));
    const int x = p->x;
    for (int i = 0; i < 30; ++i) w.rt.step();
    EXPECT_EQ(p->x, x);
    EXPECT_EQ(w.probeTimerAt, -1);
    w.tapAndStep("obj_resume");  // step r counts again
    const auto resumed = w.rt.stepNumber();
    // One move of 7, not 31 of them: the resume step already moves the probe, and the held steps
    // are not made up.
    EXPECT_EQ(p->x, x + 7);
    EXPECT_EQ(w.liveCount("forpause") + w.liveCount("obj_menu") + w.liveCount("obj_resume"), 0);
    EXPECT_EQ(w.liveCount("obj_pause"), 1);
    while (w.probeTimerAt < 0) w.rt.step();
    // 5 steps counted before the pause (in steps made+1 .. made+5), the rest after.
    EXPECT_EQ(w.probeTimerAt, resumed + (20 - 5) - 1);
    // Pins the length of the pause: the pause tap at made+6, then 30 held steps and the resume
    // tap, 31 steps later.
    EXPECT_EQ(made + 6, resumed - 31);
}

TEST(PausePanel, ResumeDestroysEveryButtonAndPanelOfTheRoom) {
    PlayWorld w;
    w.rt.create("obj_restart", 100, 400);  // one the panel did not make
    w.rt.create("obj_menu", 700, 400);
    w.tapAndStep("obj_pause");
    w.tapAndStep("obj_resume");
    // Resume clears by object name, not by which instances the panel created, so the extra restart
    // and menu buttons go too.
    for (const char* gone : {"obj_restart", "obj_resume", "obj_menu", "forpause"}) {
        EXPECT_EQ(w.liveCount(gone), 0) << gone;
    }
    EXPECT_EQ(w.liveCount("obj_pause"), 1);
}

TEST(PausePanel, RestartStartsTheLevelAgainWithoutTheCountdown) {
    PlayWorld w;
    w.probe();
    w.tapAndStep("obj_pause");
    // Taken with the panel already open, so the list starts at the restart tap. It shows
    // level_02_play entered directly, with no level_02_time before it.
    const std::size_t mark = w.trace.lines.size();
    w.tapAndStep("obj_restart");
    // The cars drive in again at once.
    EXPECT_EQ(w.eventsSince(mark),
              (std::vector<std::string>{"sound button", "room level_02_play", "sound start"}));
    // The probe is missing from the list because the room is built afresh; only its own instances
    // come back.
    EXPECT_EQ(w.live(),
              (std::vector<std::string>{"obj_pause", "L2_car_red_moved", "L2_C_pink_moved"}));
}

TEST(PausePanel, MenuEntersTheLevelSelect) {
    PlayWorld w;
    w.tapAndStep("obj_pause");
    w.tapAndStep("obj_menu");
    EXPECT_EQ(w.rt.room().name, "LEVELS_ROOM");
}

TEST(PlayAgainPanel, QuitEndsTenStepsAfterTheLastRelease) {
    GameWorld w;
    w.rt.gotoRoom("cong_room");
    EXPECT_EQ(w.liveCount("obj_menu"), 1);  // placed after the panel: live
    EXPECT_EQ(w.liveCount("obj_quit"), 1);
    EXPECT_EQ(w.liveCount("obj_restart"), 1);
    w.tapAndStep("obj_quit");
    const auto first = w.rt.stepNumber();
    for (int i = 0; i < 4; ++i) w.rt.step();
    w.tapAndStep("obj_quit");
    const auto second = w.rt.stepNumber();
    // The second release falls inside the first one's ten steps. Ending at second + 10, which is
    // first + 15, shows that each release starts the wait again.
    EXPECT_EQ(second, first + 5);
    while (!w.rt.ended()) w.rt.step();
    EXPECT_EQ(w.rt.stepNumber(), second + 10);
    EXPECT_EQ(w.count(std::to_string(first) + " sound button") +
                  w.count(std::to_string(second) + " sound button"),
              2);
    EXPECT_EQ(w.trace.lines.back(), std::to_string(second + 10) + " end");
}

// Every way out of the closing room stands in its panel, the menu first, and
// its restart and menu buttons wear the closing room's look, a restart too;
// the same buttons on the pause panel keep the look of every panel.
TEST(PlayAgainPanel, HoldsEveryWayOutInTheClosingRoomsLook) {
    GameWorld w;
    w.rt.gotoRoom("cong_room");
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit ? "after a restart" : "on entry");
        if (visit) w.tapAndStep("obj_restart");
        ASSERT_EQ(w.rt.room().name, "cong_room");
        const Instance* panel = w.rt.firstLive("obj_playagain");
        ASSERT_NE(panel, nullptr);
        const engine::Rect card = panel->box();
        // Carries the bottom edge of the button before. Each button must start strictly below it,
        // which fixes the order menu, restart, quit and rules out overlap.
        int above = card.top;
        for (const char* name : {"obj_menu", "obj_restart", "obj_quit"}) {
            // Looked up anew on each visit, since the restart replaces the room's instances.
            const Instance* b = w.rt.firstLive(name);
            ASSERT_NE(b, nullptr) << name;
            const engine::Rect r = b->box();
            EXPECT_TRUE(r.left > card.left && r.right < card.right && r.top > above &&
                        r.bottom < card.bottom)
                << name;
            above = r.bottom;
        }
        EXPECT_EQ(w.rt.firstLive("obj_restart")->frame, shell::kClosingButtonFrame);
        EXPECT_EQ(w.rt.firstLive("obj_menu")->frame, shell::kClosingButtonFrame);
        EXPECT_EQ(w.rt.firstLive("obj_quit")->frame, 0);
    }

    PlayWorld play;
    play.tapAndStep("obj_pause");
    EXPECT_EQ(play.rt.firstLive("obj_restart")->frame, 0);
    EXPECT_EQ(play.rt.firstLive("obj_menu")->frame, 0);
}

TEST(PlayAgainPanel, RestartReplaysTheRoomAndMenuLeavesIt) {
    GameWorld w;
    w.rt.gotoRoom("cong_room");
    w.tapAndStep("obj_restart");
    EXPECT_EQ(w.rt.room().name, "cong_room");
    EXPECT_EQ(w.liveCount("obj_playagain"), 1);
    w.tapAndStep("obj_menu");
    EXPECT_EQ(w.rt.room().name, "LEVELS_ROOM");
}

TEST(QuitRoom13, HasAWayBack) {
    GameWorld w;
    w.rt.gotoRoom("quit_room_13");
    w.tapAndStep("obj_menu");
    EXPECT_EQ(w.rt.room().name, "LEVELS_ROOM");
}

}  // namespace
