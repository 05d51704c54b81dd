// The progress file as the game reads and writes it: the flags, what another
// game wrote meanwhile, and writes that fail or find the folder locked.

#include "shell/progress.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/app.h"
#include "support/game_world.h"

namespace {

using testing_support::GameWorld;
using testing_support::progressFile;

// Finds the level's button by its two-digit name, so level 7 is obj_level_07. A missing button
// fails the test and yields -1, which equals neither frame, so the caller's comparison fails too
// instead of reading through null.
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
    // Line 50 holds "11111", and the 4 KiB read ends just after its first 1.
    const std::string cutAfterALine50One =
        progressFile({{49, std::string(3998, 'x')}, {50, "11111"}});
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
        // Only the first 4 KiB are read: a longer file is its first lines.
        {"fifty lines and then a long padding",
         progressFile({{2, "1"}}) + std::string(1 << 20, '\0'),
         {2},
         progressFile({{2, "1"}})},
        {"a huge file of zeros", std::string(1 << 20, '\0'), {}, std::string(50, '\n')},
        {"a 1 cut out of a longer line 50 is no 1",
         cutAfterALine50One,
         {},
         progressFile({{49, std::string(3998, 'x')}, {50, ""}})},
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
    // No step passes after the level select is reached, so the three writes share step 180: the
    // creation of the file and the two calls above.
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
        // The mark comes after the way there, because reaching the level select has already
        // written the new file once, and that write must not count as the one at game end.
        const std::size_t mark = w.trace.lines.size();
        w.rt.endGameNow();
        const auto events = w.eventsSince(mark);
        EXPECT_EQ(events.front() == "write leveldata.txt", c.writes) << c.where;
        EXPECT_EQ(events.back(), "end");
    }
}

TEST(ProgressFile, AnUnwritableStorageAreaLeavesTheGameGoingOnItsFlags) {
    GameWorld w(false);
    // Writes fail from the start, so even the creation of the missing file fails, and the flags
    // have to start as locked without it.
    w.storage.failWrites = true;
    testing::internal::CaptureStderr();
    w.rt.start();
    w.toLevelSelect();
    EXPECT_EQ(w.count("180 write-failed leveldata.txt"), 1);
    for (int n = 1; n <= 50; ++n) EXPECT_FALSE(shell::isUnlocked(w.rt, n));
    // A clear that cannot be written still counts for this run.
    shell::unlock(w.rt, 2);
    shell::writeProgress(w.rt);
    // Going to the help room and back enters the level select a second time. The flag in memory
    // must survive that, or the clear would be lost as soon as the player looked at another room.
    w.tapAndStep("obj_help");
    w.tapAndStep("obj_jump");
    ASSERT_EQ(w.rt.room().name, "LEVELS_ROOM");
    EXPECT_TRUE(shell::isUnlocked(w.rt, 2));
    EXPECT_EQ(frameOf(w, 2), 0);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;  // said once
    EXPECT_NE(err.find("leveldata.txt"), std::string::npos);
}

// A failed write says what is true: the flags are kept and the next clear
// tries again; only a failure at the end of the game can lose a clear.
TEST(ProgressFile, AFailedWriteSaysWhatIsTrue) {
    struct Write {
        int unlocks;  // the level a clear unlocks; 0: the end of the game
        bool fails;
    };
    struct Case {
        const char* what;
        std::vector<Write> writes;
        std::vector<int> inFile;
        std::vector<const char*> said;
    };
    const char* retry =
        "carpark: could not save progress (leveldata.txt: writes are switched off); the game "
        "tries again at the next clear\n";
    const char* atEnd =
        "carpark: could not save progress at the end of the game (leveldata.txt: writes are "
        "switched off); ";
    const Case cases[] = {
        {"a full disk at the first clear, space freed before the next",
         {{2, true}, {3, false}, {0, false}},
         {2, 3},
         {retry}},
        {"every write fails from the first clear on",
         {{2, true}, {3, true}, {0, true}},
         {},
         {retry, atEnd, "the clears this run could not save are lost\n"}},
        {"only the write at the end fails",
         {{2, false}, {0, true}},
         {2},
         {atEnd, "every clear of this run is saved already\n"}},
        {"fails, goes through, fails again",
         {{2, true}, {3, false}, {4, true}},
         {2, 3},
         {retry, retry}},
    };
    for (const Case& c : cases) {
        GameWorld w;
        w.toLevelSelect();
        testing::internal::CaptureStderr();
        for (const Write& write : c.writes) {
            w.storage.failWrites = write.fails;
            if (write.unlocks == 0) {
                w.rt.endGameNow();
                continue;
            }
            shell::unlock(w.rt, write.unlocks);
            shell::writeProgress(w.rt);
            EXPECT_TRUE(shell::isUnlocked(w.rt, write.unlocks)) << c.what;  // kept in play
        }
        std::string said;
        for (const char* part : c.said) said += part;
        EXPECT_EQ(testing::internal::GetCapturedStderr(), said) << c.what;
        std::vector<std::pair<int, std::string>> lines;
        for (int n : c.inFile) lines.emplace_back(n, "1");
        EXPECT_EQ(w.file(), progressFile(lines)) << c.what;
    }
}

TEST(ProgressFile, AFileThatCannotBeReadIsLeftAsItIsAllRun) {
    GameWorld w(false);
    w.storage.unreadable.insert("leveldata.txt");
    testing::internal::CaptureStderr();
    w.rt.start();
    w.toLevelSelect();
    EXPECT_EQ(w.eventsAt(180), (std::vector<std::string>{"room LEVELS_ROOM"}));  // nothing made
    for (int n = 1; n <= 50; ++n) EXPECT_FALSE(shell::isUnlocked(w.rt, n)) << n;
    EXPECT_EQ(frameOf(w, 2), 1);
    // Readable again, it still stays as it is: a clear counts for this run only.
    w.storage.unreadable.clear();
    // The new file unlocks level 7, which this run must not pick up, while level 2 is cleared in
    // memory. The two differ on purpose, so a second read or a write would show at once.
    w.storage.files["leveldata.txt"] = progressFile({{7, "1"}});
    shell::unlock(w.rt, 2);
    shell::writeProgress(w.rt);
    w.tapAndStep("obj_help");
    w.tapAndStep("obj_jump");
    ASSERT_EQ(w.rt.room().name, "LEVELS_ROOM");
    EXPECT_EQ(frameOf(w, 2), 0);
    EXPECT_FALSE(shell::isUnlocked(w.rt, 7));
    w.rt.endGameNow();
    EXPECT_EQ(w.count("180 write-failed leveldata.txt"), 1);  // the clear
    // The last two trace lines are those of the game end: a refused write, then the end itself.
    EXPECT_EQ(w.eventsSince(w.trace.lines.size() - 2),
              (std::vector<std::string>{"write-failed leveldata.txt", "end"}));
    EXPECT_EQ(w.file(), progressFile({{7, "1"}}));
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "carpark: cannot read leveldata.txt; progress of this run will not be kept\n");
}

// A directory or a fifo where the file belongs, in a real data folder: the
// game plays as on a new file, says so once, and leaves it standing.
TEST(ProgressFile, ADirectoryOrAFifoInItsPlaceIsLeftStanding) {
    namespace fs = std::filesystem;
    // The fifo is a case of its own because opening one for reading normally waits until somebody
    // writes to it; a loader that did so would hang this test rather than fail it.
    for (const bool fifo : {false, true}) {
        std::string dir = (fs::temp_directory_path() / "carpark-progress-XXXXXX").string();
        // mkdtemp replaces the six X characters in place, so from here on dir holds the real
        // folder name.
        ASSERT_NE(mkdtemp(dir.data()), nullptr);
        const fs::path file = fs::path(dir) / "leveldata.txt";
        if (fifo)
            ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0);
        else
            fs::create_directory(file);
        const fs::path script = fs::path(dir) / "play.script";
        // 180 steps lead to the level select; the tap on the locked level 2 is taken in step 181,
        // and the dump then lists the instances as they stand after it.
        std::ofstream(script) << "step 180\ntap obj_level_02\nstep 1\ndump\nquit\n";
        std::istringstream in;
        std::ostringstream out, err;
        testing::internal::CaptureStderr();
        const int code =
            app::run({"--headless", "--script", script.string(), "--trace", "-", "--data-dir", dir},
                     in, out, err);
        const std::string said = testing::internal::GetCapturedStderr();
        const char* what = fifo ? "fifo" : "directory";
        EXPECT_EQ(code, 0) << what << err.str();
        EXPECT_EQ(said,
                  "carpark: cannot read leveldata.txt; progress of this run will not be kept\n")
            << what;
        const std::string trace = out.str();
        // The space before "write" and the one after it keep this from matching the write-failed
        // lines, which are expected further down.
        EXPECT_EQ(trace.find(" write leveldata.txt"), std::string::npos) << what << trace;
        // Level 2's button shows its locked frame, and the tap on it entered nothing.
        const std::size_t button = trace.find("181 inst obj_level_02 ");
        ASSERT_NE(button, std::string::npos) << what << trace;
        std::istringstream fields(trace.substr(button, trace.find('\n', button) - button));
        std::string step, inst, name;
        int x = 0, y = 0, frame = -1;
        // If the line has fewer fields than expected, the extraction fails and frame cannot come
        // out as 1, so the check below fails.
        fields >> step >> inst >> name >> x >> y >> frame;
        EXPECT_EQ(frame, 1) << what;
        EXPECT_EQ(trace.find("181 room"), std::string::npos) << what;
        EXPECT_NE(trace.find("181 write-failed leveldata.txt\n181 end\n"), std::string::npos)
            << what << trace;
        // symlink_status looks at the entry itself without following a link. A write that swapped
        // in an ordinary file would change the type seen here.
        EXPECT_EQ(fs::symlink_status(file).type(),
                  fifo ? fs::file_type::fifo : fs::file_type::directory);
        fs::remove_all(dir);
    }
}

// Another program holding the data folder's lock all along: level 1's clear
// fails to write after a second's wait and says why, the game goes on with
// level 2 open, and the end of the game tries again.
TEST(ProgressFile, ALockHeldElsewhereFailsTheWriteAndPlayGoesOn) {
    namespace fs = std::filesystem;
    std::string dir = (fs::temp_directory_path() / "carpark-progress-XXXXXX").string();
    ASSERT_NE(mkdtemp(dir.data()), nullptr);
    std::ofstream(fs::path(dir) / "leveldata.txt") << progressFile();
    const fs::path script = fs::path(dir) / "play.script";
    std::ofstream(script) << "step 180\ntap obj_level_01\nstep 400\ntap obj_car_red\nstep 200\n"
                             "tap obj_car_yellow\nstep 200\ndump\nquit\n";
    const int holder = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_EQ(::flock(holder, LOCK_EX), 0);
    std::istringstream in;
    std::ostringstream out, err;
    testing::internal::CaptureStderr();
    const int code =
        app::run({"--headless", "--script", script.string(), "--trace", "-", "--data-dir", dir}, in,
                 out, err);
    const std::string said = testing::internal::GetCapturedStderr();
    ::close(holder);
    EXPECT_EQ(code, 0) << err.str();
    const std::string& trace = out.str();
    EXPECT_NE(trace.find("910 write-failed leveldata.txt\n"), std::string::npos) << trace;
    EXPECT_NE(trace.find("910 room LEVELS_ROOM\n"), std::string::npos) << trace;
    EXPECT_NE(trace.find("980 inst obj_level_02 150 118 0 live"), std::string::npos) << trace;
    EXPECT_NE(trace.find("980 write-failed leveldata.txt\n980 end\n"), std::string::npos) << trace;
    const std::string locked = dir + "/: held locked by another program for over a second";
    EXPECT_EQ(said, "carpark: could not save progress (" + locked +
                        "); the game tries again at the next clear\n"
                        "carpark: could not save progress at the end of the game (" +
                        locked + "); the clears this run could not save are lost\n");
    EXPECT_EQ(testing_support::progressFile(), [&] {
        std::ifstream f(fs::path(dir) / "leveldata.txt");
        return std::string(std::istreambuf_iterator<char>(f), {});
    }());
    fs::remove_all(dir);
}

TEST(ProgressFile, TheWriterKeepsEveryClearAnotherGameWroteMeanwhile) {
    // Line by line: the flag this game holds, what the file holds when it
    // writes (another game's clears), and what it writes.
    struct Line {
        int n;
        const char* flag;
        const char* file;
        const char* written;
    };
    const Line lines[] = {
        {2, "0", "1", "1"},    // the other game cleared level 1
        {3, "1", "0", "1"},    // this game's own clear
        {4, "1 ", "0", "1 "},  // neither exactly "1": the flag's text, unchanged
        {5, "0", "1 ", "0"},   // the file's odd text is not the flag's
        {6, "01", "1", "1"},   //
        {50, "x", "1", "1"},   // the last line too
        {49, "1", "1", "1"},   //
    };
    GameWorld w;
    w.toLevelSelect();
    std::vector<std::pair<int, std::string>> atWrite;
    for (const Line& l : lines) {
        // Flags and file are set after the level select has loaded its own, so they disagree just
        // as they would when a second game has written in between.
        w.rt.globals()[shell::flagName(l.n)] = l.flag;
        atWrite.emplace_back(l.n, l.file);
    }
    w.storage.files["leveldata.txt"] = progressFile(atWrite);
    w.rt.endGameNow();
    std::vector<std::pair<int, std::string>> expected;
    for (const Line& l : lines) expected.emplace_back(l.n, l.written);
    // Lines not in the table are "0" on both sides, so this also shows that the merge leaves them
    // alone.
    EXPECT_EQ(w.file(), progressFile(expected));
    for (const Line& l : lines)  // the flags in memory are the loader's alone
        EXPECT_EQ(w.rt.globals()[shell::flagName(l.n)], l.flag) << l.n;
    // A file cut short by another writer gives no "1" of its own.
    GameWorld v;
    v.toLevelSelect();
    shell::unlock(v.rt, 3);
    v.storage.files["leveldata.txt"] = "0\n1";
    shell::writeProgress(v.rt);
    EXPECT_EQ(v.file(), progressFile({{2, "1"}, {3, "1"}}));
}

}  // namespace
