#include "shell/progress.h"

#include <gtest/gtest.h>

#include "support/game_world.h"

namespace {

using testing_support::GameWorld;
using testing_support::progressFile;

int frameOf(const GameWorld& w, int level) {
    const std::string name =
        "obj_level_" + std::string(level < 10 ? "0" : "") + std::to_string(level);
    const engine::Instance* b = w.rt.firstLive(name);
    EXPECT_NE(b, nullptr) << name;
    return b ? b->frame : -1;
}

struct FileCase {
    const char* what;
    std::optional<std::string> before;  // nullopt: no file
    std::vector<int> unlocked;          // levels whose flag reads exactly "1"
    std::string afterWrite;             // the file after the next write
};

TEST(ProgressFile, IsReadAndWrittenBackAsTheFlagsHoldIt) {
    const std::string bad = std::string("\xff\x00\xfe", 3);
    const FileCase cases[] = {
        {"no file", std::nullopt, {}, progressFile()},
        {"line 2 unlocked", progressFile({{2, "1"}}), {2}, progressFile({{2, "1"}})},
        {"a blank after the 1 is locked", progressFile({{5, "1 "}}), {}, progressFile({{5, "1 "}})},
        {"a leading zero is locked", progressFile({{3, "01"}}), {}, progressFile({{3, "01"}})},
        {"line 50 without line 49", progressFile({{50, "1"}}), {50}, progressFile({{50, "1"}})},
        {"sixty lines read as fifty",
         progressFile({{2, "1"}, {55, "1"}}, 60),
         {2},
         progressFile({{2, "1"}})},
        {"a short file", std::string("0\n1\n1"), {2, 3}, "0\n1\n1\n" + std::string(47, '\n')},
        {"an empty file", std::string(), {}, std::string(50, '\n')},
        {"bytes that are not text", progressFile({{4, bad}}), {}, progressFile({{4, bad}})},
        {"a CRLF line is not exactly 1",
         std::string("0\r\n1\r\n"),
         {},
         "0\r\n1\r\n" + std::string(48, '\n')},
    };
    for (const FileCase& c : cases) {
        GameWorld w(false);
        if (c.before) w.storage.files["leveldata.txt"] = *c.before;
        w.rt.start();
        w.toLevelSelect();
        for (int n = 1; n <= 50; ++n) {
            const bool open =
                std::find(c.unlocked.begin(), c.unlocked.end(), n) != c.unlocked.end();
            EXPECT_EQ(shell::isUnlocked(w.rt, n), open) << c.what << ", level " << n;
            EXPECT_EQ(frameOf(w, n), open ? 0 : 1) << c.what << ", level " << n;
        }
        EXPECT_EQ(w.rt.firstLive("obj_level_01")->frameSpeed, 0);
        const bool created = !c.before;
        EXPECT_EQ(w.count("180 write leveldata.txt"), created ? 1 : 0) << c.what;
        w.rt.endGameNow();  // obj_control writes the file once more
        EXPECT_EQ(w.file(), c.afterWrite) << c.what;
    }
}

TEST(ProgressFile, ALevelClearWritesTheNextFlagAndNothingElse) {
    GameWorld w;
    w.toLevelSelect();
    shell::unlock(w.rt, 2);
    shell::writeProgress(w.rt);
    EXPECT_EQ(w.file(), progressFile({{2, "1"}}));
    shell::unlock(w.rt, 2);  // already unlocked: an equal file
    shell::writeProgress(w.rt);
    EXPECT_EQ(w.file(), progressFile({{2, "1"}}));
    EXPECT_EQ(w.count("180 write leveldata.txt"), 3);
}

TEST(ProgressFile, GameEndWritesOnlyWhereALiveLoaderStands) {
    struct Case {
        const char* where;
        std::function<void(GameWorld&)> go;
        bool writes;
    };
    const Case cases[] = {
        {"level select", [](GameWorld& w) { w.toLevelSelect(); }, true},
        {"title room", [](GameWorld& w) { w.rt.step(); }, false},
        {"start room",
         [](GameWorld& w) {
             w.toLevelSelect();
             w.tapAndStep("obj_level_01");
         },
         false},
    };
    for (const Case& c : cases) {
        GameWorld w;
        c.go(w);
        const std::size_t mark = w.trace.lines.size();
        w.rt.endGameNow();
        const auto events = w.eventsSince(mark);
        EXPECT_EQ(events.front() == "write leveldata.txt", c.writes) << c.where;
        EXPECT_EQ(events.back(), "end");
    }
}

TEST(ProgressFile, AnUnwritableStorageAreaLeavesTheGameGoingOnItsFlags) {
    GameWorld w(false);
    w.storage.failWrites = true;
    testing::internal::CaptureStderr();
    w.rt.start();
    w.toLevelSelect();
    EXPECT_EQ(w.count("180 write-failed leveldata.txt"), 1);
    for (int n = 1; n <= 50; ++n) EXPECT_FALSE(shell::isUnlocked(w.rt, n));
    // A clear that cannot be written still counts for this run.
    shell::unlock(w.rt, 2);
    shell::writeProgress(w.rt);
    w.tapAndStep("obj_help");
    w.tapAndStep("obj_jump");
    ASSERT_EQ(w.rt.room().name, "LEVELS_ROOM");
    EXPECT_TRUE(shell::isUnlocked(w.rt, 2));
    EXPECT_EQ(frameOf(w, 2), 0);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;  // said once
    EXPECT_NE(err.find("leveldata.txt"), std::string::npos);
}

}  // namespace
