#include "platform/headless/driver.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "app/app.h"
#include "support/test_room.h"
#include "support/world.h"

namespace {

std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

struct ScriptRun {
    int code = -1;
    std::string trace;
    std::string err;
};

// Runs a script against the test room, in process.
ScriptRun runOnTestRoom(const std::string& script) {
    engine::NullAudio audio;
    engine::MemoryStorage storage;
    engine::FakeAdService ads;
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
          Case{"step 1\nquit\nstep 1\n", ""},  // quit stops the run: later lines never run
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
    EXPECT_NE(r.trace.find("1 inst box_a 100 200 0 frozen 84 184 116 216\n"), std::string::npos)
        << r.trace;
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
        EXPECT_NE(out.str().find(c.outHas), std::string::npos) << out.str();
        EXPECT_NE(err.str().find(c.errHas), std::string::npos) << err.str();
        if (c.code == 2) {
            EXPECT_NE(err.str().find("usage:"), std::string::npos);
        }
    }
}

}  // namespace
