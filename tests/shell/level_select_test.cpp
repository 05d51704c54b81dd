// The level select: its buttons enter the levels that are open, level 1 always,
// and show a level opened since the last visit.

#include <gtest/gtest.h>

#include "shell/progress.h"
#include "shell/shell.h"
#include "support/game_world.h"

namespace {

using testing_support::GameWorld;
using testing_support::progressFile;

// A level opens only when its flag is exactly "1": "1 " with a trailing blank stays locked. Level
// 1 opens whatever its flag holds, even "x", and level 50 opens without the levels before it.
TEST(LevelSelect, ButtonsEnterOnlyUnlockedLevelsAndLevelOneAlways) {
    struct Case {
        const char* what;
        std::string file;
        const char* button;
        const char* room;  // where the release leads
    };
    const Case cases[] = {
        {"locked level", progressFile(), "obj_level_02", "LEVELS_ROOM"},
        {"level 1 on a new file", progressFile(), "obj_level_01", "level_01_time"},
        {"level 1 whose flag is not 1", progressFile({{1, "x"}}), "obj_level_01", "level_01_time"},
        {"unlocked level 2", progressFile({{2, "1"}}), "obj_level_02", "level_02_time"},
        {"level 50 alone", progressFile({{50, "1"}}), "obj_level_50", "level_50_time"},
        {"a trailing blank", progressFile({{7, "1 "}}), "obj_level_07", "LEVELS_ROOM"},
    };
    for (const Case& c : cases) {
        // With false the world is not started yet, so the progress file can be put in place before
        // the start.
        GameWorld w(false);
        w.storage.files["leveldata.txt"] = c.file;
        w.rt.start();
        w.toLevelSelect();
        const std::size_t mark = w.trace.lines.size();
        w.tapAndStep(c.button);
        EXPECT_EQ(w.rt.room().name, c.room) << c.what;
        EXPECT_EQ(w.eventsSince(mark).front(), "sound button") << c.what;
        // A locked button still clicks, but nothing else may follow the sound.
        if (std::string(c.room) == "LEVELS_ROOM") {
            EXPECT_EQ(w.eventsSince(mark).size(), 1u) << c.what;
        }
    }
}

// Frame 1 is the locked look and frame 0 the unlocked one. Unlocking leaves the button already on
// screen as it was; going to the help and back enters the room again, which brings the new frame.
TEST(LevelSelect, ANewlyUnlockedLevelShowsOnTheNextEntry) {
    GameWorld w;
    w.toLevelSelect();
    shell::unlock(w.rt, 3);  // as a level clear does: the flag, then the file
    shell::writeProgress(w.rt);
    EXPECT_EQ(w.rt.firstLive("obj_level_03")->frame, 1);  // frames come only from the loader
    w.tapAndStep("obj_help");
    w.tapAndStep("obj_jump");
    EXPECT_EQ(w.rt.firstLive("obj_level_03")->frame, 0);
    w.tapAndStep("obj_level_03");
    EXPECT_EQ(w.rt.room().name, "level_03_time");
}

}  // namespace
