// The headless driver and the command line as a user meets them: scripts,
// traces, the files they touch, and the exit codes.

#include "platform/headless/driver.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "app/app.h"
#include "support/test_room.h"
#include "support/world.h"

namespace {

// A file that cannot be opened reads as empty, so a lost golden trace shows as a mismatch.
std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// code starts at -1 so that a result never filled in cannot pass for exit code 0.
struct ScriptRun {
    int code = -1;
    std::string trace;
    std::string err;
};

// Runs a script against the test room, in process.
ScriptRun runOnTestRoom(const std::string& script) {
    engine::NullAudio audio;
    engine::MemoryStorage storage;
    platform::DesktopAdService ads;
    engine::Runtime rt(audio, storage, ads);
    testing_support::buildTestRoom(rt);
    std::ostringstream trace, err;
    headless::StreamTrace sink(trace);
    rt.setTrace(&sink);
    ScriptRun r;
    r.code = headless::runScript(
        rt, ads,
        headless::parseScript(script, [&](const std::string& n) { return rt.hasObject(n); }), {},
        err);
    r.trace = trace.str();
    r.err = err.str();
    return r;
}

TEST(HeadlessDriver, TracesTheTestRoom) {
    const std::string dir = std::string(CARPARK_TEST_DIR) + "/scripts/";
    const ScriptRun r = runOnTestRoom(slurp(dir + "test_room.script"));
    EXPECT_EQ(r.code, headless::kExitOk) << r.err;
    // With this variable set, the golden file is rewritten from this very run and the comparison
    // below then passes by itself. Set it only for an intended change, and read the difference in
    // the trace file afterwards.
    if (std::getenv("CARPARK_UPDATE_GOLDEN"))
        std::ofstream(dir + "test_room.trace", std::ios::binary) << r.trace;
    EXPECT_EQ(r.trace, slurp(dir + "test_room.trace"));
}

TEST(HeadlessDriver, MalformedScriptsRunNothing) {
    const ScriptRun r = runOnTestRoom("step 5\ntap nothing_here\nstep 5\n");
    EXPECT_EQ(r.code, headless::kExitMalformed);
    EXPECT_EQ(r.trace, "");  // not even the first room
    EXPECT_NE(r.err.find("script line 2"), std::string::npos);
}

TEST(HeadlessDriver, ImpossibleLinesStopThere) {
    struct Case {
        const char* script;
        const char* line;
    };
    for (const Case c :
         {Case{"step 3\ntap freezer\nstep 3\n", "script line 2"},
          // After a quit the game has ended, as after the game's own quit.
          Case{"step 1\nquit\nstep 1\n", "script line 3: the game has already ended"},
          Case{"quit\n\n# done\nquit\n", "script line 4: the game has already ended"},
          Case{"step 1\nquit\n# done\n\n", ""},
          Case{"step 2\ndump\ntap box_a\ntap box_b\nstep 1\n", ""}}) {
        const ScriptRun r = runOnTestRoom(c.script);
        if (*c.line) {
            EXPECT_EQ(r.code, headless::kExitImpossible) << c.script;
            EXPECT_NE(r.err.find(c.line), std::string::npos) << r.err;
            EXPECT_EQ(r.trace.find("4 "), std::string::npos)
                << "nothing after the impossible line ran";
        } else {
            EXPECT_EQ(r.code, headless::kExitOk) << c.script << r.err;
        }
    }
}

TEST(HeadlessDriver, TapsTheCentreOfTheEarliestLiveInstance) {
    const ScriptRun r = runOnTestRoom("tap button\nstep 1\ndump\n");
    // The button at (416, 440), box 96 by 40 with its origin at (48, 20): its
    // centre is (416, 440), so the freezer comes at (416, 380) and freezes the
    // boxes before they move.
    EXPECT_NE(r.trace.find("1 create freezer 416 380\n"), std::string::npos) << r.trace;
    // The last four numbers are the box's edges, 16 to each side of (100, 200): 84 to 116 across
    // and 184 to 216 down. A box that had moved before freezing would show other values.
    EXPECT_NE(r.trace.find("1 inst box_a 100 200 0 frozen 84 184 116 216\n"), std::string::npos)
        << r.trace;
}

// The game run from its command line, in process, on a script file of its own.
struct AppRun {
    int code = -1;
    std::string out;
    std::string err;
};

// The arguments are the options alone, without a program name in front. Standard input comes from
// a string, and both outputs are caught in strings.
AppRun runApp(std::vector<std::string> args, const std::string& stdinText = "") {
    std::istringstream in(stdinText);
    std::ostringstream out, err;
    AppRun r;
    r.code = app::run(args, in, out, err);
    r.out = out.str();
    r.err = err.str();
    return r;
}

TEST(HeadlessFiles, ScriptsThatCannotBeReadOrAreTooLongRunNothing) {
    // One byte over the limit: 16 MiB is 16,777,216 bytes and this holds 16,777,217 line ends.
    // Dropping one with substr(1) gives the longest script that is still accepted.
    const std::string big(16 * 1024 * 1024 + 1, '\n');
    struct Case {
        std::vector<std::string> args;
        std::string stdinText;
        const char* errHas;
    };
    // "/" is a directory, so it exists but has no text to read. /dev/zero never ends, so the
    // reader must stop at the limit and cannot wait for the end of the file.
    const Case cases[] = {
        {{"--script", "/"}, "", "cannot read script /"},
        {{"--script", "/no/such/script"}, "", "cannot read script /no/such/script"},
        {{"--script", "/dev/zero"}, "", "script /dev/zero is longer than 16 MiB"},
        {{"--script", "-"}, big, "script from standard input is longer than 16 MiB"},
        {{"--script", "-"}, big.substr(1), ""},  // exactly 16 MiB of blank lines is a script
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = {"--headless", "--trace", "-"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const AppRun r = runApp(args, c.stdinText);
        EXPECT_EQ(r.code, *c.errHas ? 2 : 0) << c.args[1] << r.err;
        // An empty errHas is found at position 0, so for the accepted script this check holds
        // whatever err contains.
        EXPECT_NE(r.err.find(c.errHas), std::string::npos) << r.err;
        // The trace goes to standard output, and even a script of blank lines traces the first
        // room. Output is therefore empty exactly when the script was refused.
        EXPECT_EQ(r.out.empty(), *c.errHas != 0) << c.args[1];  // not even the first room
    }
}

// Where the game's standard output goes in runBinary.
enum class Stdout { DevNull, Closed, BrokenPipe };

// Runs the game's binary with SIGPIPE as a shell leaves it; returns its wait
// status, its standard error in `err`. With `env`, that is its whole
// environment; with `cwd`, it starts there.
int runBinary(const std::vector<std::string>& args, Stdout out, std::string& err,
              const std::vector<std::string>* env = nullptr, const std::string& cwd = "") {
    // A file of its own: tests run side by side, in this worktree and others.
    std::string errFile = ::testing::TempDir() + "carpark-binary-XXXXXX.err";
    const int errFd = ::mkstemps(errFile.data(), 4);
    if (errFd < 0) return -1;
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) return -1;
    ::close(pipeFds[0]);  // the reader is gone before the first line is written
    const pid_t pid = ::fork();
    if (pid == 0) {
        std::signal(SIGPIPE, SIG_DFL);
        ::dup2(errFd, 2);
        if (out == Stdout::Closed) {
            ::close(1);
        } else if (out == Stdout::BrokenPipe) {
            ::dup2(pipeFds[1], 1);
        } else {
            ::dup2(::open("/dev/null", O_WRONLY), 1);
        }
        std::vector<char*> argv{const_cast<char*>(CARPARK_BINARY)};
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        if (!cwd.empty() && ::chdir(cwd.c_str()) != 0) ::_exit(126);
        ::alarm(60);  // a run that waits for ever fails the test instead of hanging it
        if (env) {
            std::vector<char*> envp;
            for (const std::string& e : *env) envp.push_back(const_cast<char*>(e.c_str()));
            envp.push_back(nullptr);
            ::execve(CARPARK_BINARY, argv.data(), envp.data());
        }
        ::execv(CARPARK_BINARY, argv.data());
        ::_exit(127);
    }
    ::close(pipeFds[1]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    ::close(errFd);
    err = slurp(errFile);
    ::unlink(errFile.c_str());
    return status;
}

TEST(HeadlessFiles, ATraceThatCannotBeWrittenIsAFailure) {
    const std::string script = ::testing::TempDir() + "carpark-trace-test.script";
    std::ofstream(script) << "step 2\nquit\n";
    std::ofstream(script + ".bad") << "step 2\njump\n";
    std::ofstream(script + ".shot") << "step 2\nshot /dev/full\n";
    struct Case {
        std::string script;
        std::string trace;
        Stdout out;
        int code;
        const char* errHas;
    };
    const Case cases[] = {
        {script, "/dev/full", Stdout::DevNull, 1, "cannot write trace /dev/full"},
        // A trace that cannot even be opened: said at once, and the run goes on.
        {script, "/nonexistent/dir/t", Stdout::DevNull, 1,
         "cannot write trace /nonexistent/dir/t: No such file or directory"},
        {script + ".bad", "/nonexistent/dir/t", Stdout::DevNull, 2, "script line 2"},
        {script + ".shot", "/nonexistent/dir/t", Stdout::DevNull, 3, "shot /dev/full"},
        {script, "-", Stdout::Closed, 1, "cannot write trace to standard output"},
        {script, "-", Stdout::BrokenPipe, 1, "cannot write trace to standard output"},
        {script + ".bad", "/dev/full", Stdout::DevNull, 2, "script line 2"},
        {script + ".shot", "/dev/full", Stdout::DevNull, 3, "shot /dev/full"},
        {script, "-", Stdout::DevNull, 0, ""},
    };
    for (const Case& c : cases) {
        std::string err;
        const int status = runBinary({"--headless", "--script", c.script, "--trace", c.trace,
                                      "--data-dir", ::testing::TempDir()},
                                     c.out, err);
        const std::string what = c.script + " --trace " + c.trace;
        ASSERT_TRUE(WIFEXITED(status)) << what;  // no death by a signal
        EXPECT_EQ(WEXITSTATUS(status), c.code) << what << ": " << err;
        EXPECT_NE(err.find(c.errHas), std::string::npos) << what << ": " << err;
    }
}

// A folder of the test's own, gone when it goes.
struct Scratch {
    std::string path;
    Scratch() {
        path = ::testing::TempDir() + "carpark-driver-XXXXXX";
        if (!::mkdtemp(path.data())) path.clear();
        path += '/';
    }
    ~Scratch() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

// A fifo named as the trace, a shot or the font is refused at once, never
// waited on; a fifo that is read takes the trace as a file would.
TEST(HeadlessFiles, AFifoIsRefusedNotWaitedOn) {
    Scratch dir;
    const std::string fifo = dir.path + "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    std::ofstream(dir.path + "run.script") << "step 2\nquit\n";
    std::ofstream(dir.path + "shot-fifo.script") << "step 2\nshot " << fifo << "\n";
    // The level select, whose words ask for the font.
    std::ofstream(dir.path + "shot.script") << "step 200\nshot " << dir.path << "out.png\nquit\n";
    struct Case {
        const char* what;
        std::vector<std::string> args;
        bool reader;  // something reads the fifo all along
        int code;
        std::string errHas;
    };
    const Case cases[] = {
        {"a trace nobody reads",
         {"--script", dir.path + "run.script", "--trace", fifo},
         false,
         1,
         "cannot write trace " + fifo + ": a fifo that nobody reads"},
        {"a trace that is read",
         {"--script", dir.path + "run.script", "--trace", fifo},
         true,
         0,
         ""},
        {"a shot",
         {"--script", dir.path + "shot-fifo.script"},
         false,
         3,
         "shot " + fifo + ": not a regular file"},
        {"a shot with a reader",
         {"--script", dir.path + "shot-fifo.script"},
         true,
         3,
         "shot " + fifo + ": not a regular file"},
        {"the font",
         {"--script", dir.path + "shot.script", "--font", fifo},
         false,
         0,
         "cannot open the font " + fifo + " (not a regular file)"},
    };
    for (const Case& c : cases) {
        const int reader = c.reader ? ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK) : -1;
        std::vector<std::string> args = {"--headless", "--data-dir", dir.path};
        args.insert(args.end(), c.args.begin(), c.args.end());
        std::string err;
        const int status = runBinary(args, Stdout::DevNull, err);
        std::string read;
        char buf[4096];
        for (ssize_t n; reader >= 0 && (n = ::read(reader, buf, sizeof buf)) > 0;)
            read.append(buf, n);
        if (reader >= 0) ::close(reader);
        ASSERT_TRUE(WIFEXITED(status)) << c.what;  // no death by a signal, nor by the alarm
        EXPECT_EQ(WEXITSTATUS(status), c.code) << c.what << ": " << err;
        EXPECT_NE(err.find(c.errHas), std::string::npos) << c.what << ": " << err;
        if (c.reader && c.args.size() > 2 && c.args[2] == "--trace") {
            EXPECT_NE(read.find("0 room title_room\n"), std::string::npos) << c.what << read;
        }
    }
    EXPECT_TRUE(std::filesystem::is_regular_file(dir.path + "out.png"));  // drawn without the font
    EXPECT_EQ(std::filesystem::status(fifo).type(), std::filesystem::file_type::fifo);
}

// A trace that is the script or the progress file, however it is spelt or
// linked, is refused before anything is read or written.
TEST(HeadlessFiles, ATraceOntoTheScriptOrTheProgressFileIsRefused) {
    namespace fs = std::filesystem;
    struct Case {
        const char* what;
        std::string trace;  // under the test's folder
        std::function<void(const std::string& dir)> make;
        const char* is;  // what the message says it is; empty: no refusal
    };
    const auto none = [](const std::string&) {};
    const Case cases[] = {
        {"the script", "play.script", none, "the script"},
        {"a link to the script", "link",
         [](const std::string& d) { fs::create_symlink(d + "play.script", d + "link"); },
         "the script"},
        {"the progress file", "data/leveldata.txt", none, "the progress file"},
        {"the progress file, spelt another way", "data/./../data/leveldata.txt", none,
         "the progress file"},
        {"a hard link to the progress file", "hard",
         [](const std::string& d) { fs::create_hard_link(d + "data/leveldata.txt", d + "hard"); },
         "the progress file"},
        {"where the progress file's link leads", "real.txt",
         [](const std::string& d) {
             fs::rename(d + "data/leveldata.txt", d + "real.txt");
             fs::create_symlink("../real.txt", d + "data/leveldata.txt");
         },
         "the progress file"},
        {"the progress file, not made yet", "data/leveldata.txt",
         [](const std::string& d) { fs::remove(d + "data/leveldata.txt"); }, "the progress file"},
        {"another file", "data/trace.txt", none, ""},
    };
    std::string cleared = "0\n";  // twenty levels cleared
    for (int n = 2; n <= 50; ++n) cleared += n <= 21 ? "1\n" : "0\n";
    for (const Case& c : cases) {
        Scratch dir;
        fs::create_directory(dir.path + "data");
        std::ofstream(dir.path + "play.script") << "step 180\nquit\n";
        std::ofstream(dir.path + "data/leveldata.txt") << cleared;
        c.make(dir.path);
        const bool hadProgress = fs::exists(dir.path + "data/leveldata.txt");
        const AppRun r = runApp({"--headless", "--script", dir.path + "play.script", "--trace",
                                 dir.path + c.trace, "--data-dir", dir.path + "data"});
        EXPECT_EQ(slurp(dir.path + "play.script"), "step 180\nquit\n") << c.what;
        if (!*c.is) {
            EXPECT_EQ(r.code, 0) << c.what << ": " << r.err;
            EXPECT_NE(slurp(dir.path + c.trace).find("180 end\n"), std::string::npos) << c.what;
            continue;
        }
        EXPECT_EQ(r.code, 2) << c.what;
        EXPECT_EQ(r.err, "carpark: the trace " + dir.path + c.trace + " is " + c.is +
                             "; nothing was run\n")
            << c.what;
        // Nothing written: the progress file as it was, or still not made.
        EXPECT_EQ(fs::exists(dir.path + "data/leveldata.txt"), hadProgress) << c.what;
        if (hadProgress) {
            EXPECT_EQ(slurp(dir.path + "data/leveldata.txt"), cleared) << c.what;
        }
    }
}

// Without --data-dir the progress file goes to the per-user data folder, an
// empty or relative XDG_DATA_HOME counting as unset, and never to the
// folder the game was started in.
TEST(CommandLine, WithoutADataDirProgressGoesToTheUsersDataFolder) {
    namespace fs = std::filesystem;
    std::string top = (fs::temp_directory_path() / "carpark-home-XXXXXX").string();
    ASSERT_NE(::mkdtemp(top.data()), nullptr);
    const std::string script = top + "/end.script";
    std::ofstream(script) << "step 180\nquit\n";
    std::string fresh;
    for (int n = 1; n <= 50; ++n) fresh += "0\n";
    struct Case {
        std::vector<std::string> env;
        std::string file;  // where leveldata.txt is made, under top
    };
    const Case cases[] = {
        {{"HOME=" + top + "/home"}, "/home/.local/share/carpark/leveldata.txt"},
        {{"HOME=" + top + "/home", "XDG_DATA_HOME="}, "/home/.local/share/carpark/leveldata.txt"},
        {{"HOME=" + top + "/home", "XDG_DATA_HOME=data"},
         "/home/.local/share/carpark/leveldata.txt"},
        {{"HOME=" + top + "/home", "XDG_DATA_HOME=" + top + "/xdg"}, "/xdg/carpark/leveldata.txt"},
    };
    for (const Case& c : cases) {
        for (const char* sub : {"/home", "/xdg", "/cwd"}) {
            fs::remove_all(top + sub);
            fs::create_directory(top + sub);
        }
        std::vector<std::string> env = c.env;
        env.push_back("SDL_VIDEODRIVER=dummy");
        env.push_back("SDL_AUDIODRIVER=dummy");
        std::string err;
        const int status =
            runBinary({"--headless", "--script", script}, Stdout::DevNull, err, &env, top + "/cwd");
        const std::string what = c.env.back();
        ASSERT_TRUE(WIFEXITED(status)) << what;
        EXPECT_EQ(WEXITSTATUS(status), 0) << what << ": " << err;
        EXPECT_EQ(err, "") << what;
        EXPECT_EQ(slurp(top + c.file), fresh) << what;
        EXPECT_TRUE(fs::is_empty(top + "/cwd")) << what;
    }
    fs::remove_all(top);
}

TEST(CommandLine, UsageHelpAndVersion) {
    struct Case {
        std::vector<std::string> args;
        int code;
        const char* outHas;
        const char* errHas;
    };
    const Case cases[] = {
        {{"--help"}, 0, "usage: carpark", ""},
        {{"--version"}, 0, "carpark 1.", ""},
        {{"--frobnicate"}, 2, "", "unknown option --frobnicate"},
        {{"--headless"}, 2, "", "--headless needs --script"},
        {{"--data-dir"}, 2, "", "--data-dir needs a value"},
        {{"--data-dir", ""}, 2, "", "--data-dir needs a value, not an empty one"},
        {{"--headless", "--script", ""}, 2, "", "--script needs a value, not an empty one"},
        {{"--trace", "-"}, 2, "", "need --headless"},
    };
    for (const Case& c : cases) {
        std::istringstream in;
        std::ostringstream out, err;
        EXPECT_EQ(app::run(c.args, in, out, err), c.code) << c.args[0];
        // As with errHas, an empty outHas matches any output, so a row checks only the stream it
        // names.
        EXPECT_NE(out.str().find(c.outHas), std::string::npos) << out.str();
        EXPECT_NE(err.str().find(c.errHas), std::string::npos) << err.str();
        // After a wrong command line the usage text belongs on the error stream; for --help it is
        // expected on standard output.
        if (c.code == 2) {
            EXPECT_NE(err.str().find("usage:"), std::string::npos);
        }
    }
}

}  // namespace
