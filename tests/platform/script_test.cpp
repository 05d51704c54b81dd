// Reading scripts: every command, malformed lines and their messages, blanks.

#include "platform/headless/script.h"

#include <gtest/gtest.h>

namespace {

using headless::Command;
using headless::parseScript;

TEST(Script, ReadsEveryCommand) {
    const auto s = parseScript(
        "# a comment\n"
        "\n"
        "step 0\n"
        "  step 12   # trailing comment\n"
        "tap 416 -3\n"
        "tap obj_menu\n"
        "key space\n"
        "ad status Ready \n"
        "ad status\n"
        "ad status  two  blanks # kept\n"
        "shot out.png\n"
        "dump\n"
        "quit\r\n");
    ASSERT_TRUE(s.ok()) << s.error;
    ASSERT_EQ(s.commands.size(), 11u);
    EXPECT_EQ(s.commands[0].count, 0);
    EXPECT_EQ(s.commands[1].count, 12);
    EXPECT_EQ(s.commands[1].line, 4);
    EXPECT_EQ(s.commands[2].kind, Command::Kind::TapAt);
    EXPECT_EQ(s.commands[2].y, -3);
    EXPECT_EQ(s.commands[3].kind, Command::Kind::TapObject);
    EXPECT_EQ(s.commands[3].text, "obj_menu");
    EXPECT_EQ(s.commands[4].kind, Command::Kind::Key);
    // The text of an ad status is kept as written: a trailing blank stays, and a # does not start
    // a comment as it does after step.
    EXPECT_EQ(s.commands[5].text, "Ready ");
    EXPECT_EQ(s.commands[6].text, "");
    // Only the one blank after "status" separates; the second belongs to the text.
    EXPECT_EQ(s.commands[7].text, " two  blanks # kept");
    EXPECT_EQ(s.commands[8].text, "out.png");
    EXPECT_EQ(s.commands[9].kind, Command::Kind::Dump);
    EXPECT_EQ(s.commands[10].kind, Command::Kind::Quit);
}

TEST(Script, MalformedLinesAreNamed) {
    const char* bad[] = {"step",       "step -1",     "step 3 4", "step x",    "tap",
                         "tap 1",      "tap 1 2 3",   "tap 1 y",  "key enter", "key",
                         "quit now",   "dump all",    "shot",     "shot a b",  "jump 3",
                         "adstatus x", "ad sta Ready"};
    for (const char* line : bad) {
        const auto s = parseScript(std::string("step 1\n") + line + "\n");
        EXPECT_FALSE(s.ok()) << line;
        // One malformed line discards the whole script, including the "step 1" read before it.
        EXPECT_TRUE(s.commands.empty()) << line;
        EXPECT_NE(s.error.find("script line 2"), std::string::npos) << s.error;
    }
}

// A command as the cases below spell it.
std::string describe(const Command& c) {
    switch (c.kind) {
        case Command::Kind::Step:
            return "step " + std::to_string(c.count);
        case Command::Kind::TapAt:
            return "tap " + std::to_string(c.x) + " " + std::to_string(c.y);
        case Command::Kind::TapObject:
            return "tap " + c.text;
        case Command::Kind::Key:
            return "key space";
        case Command::Kind::AdStatus:
            // The brackets make an empty text and trailing blanks visible: "Ready " becomes "ad
            // status [Ready ]".
            return "ad status [" + c.text + "]";
        case Command::Kind::Quit:
            return "quit";
        case Command::Kind::Shot:
            return "shot " + c.text;
        case Command::Kind::Dump:
            return "dump";
    }
    return "?";
}

// Form feeds, vertical tabs, tabs and carriage returns count as blanks both at the ends of a line
// and between words, but only a newline separates lines.
TEST(Script, WhitespaceIsOneSetForTrimmingAndSplitting) {
    struct Case {
        std::string script;
        std::vector<std::string> commands;  // empty: malformed
        // Zero means the script must parse, which is free for this since lines count from 1. An
        // empty command list alone does not decide it: a script of nothing but whitespace is valid
        // too.
        int badLine = 0;
    };
    const Case cases[] = {
        {"step 1\n\f\nquit\n", {"step 1", "quit"}},
        {"step 1\n\v\nquit\n", {"step 1", "quit"}},
        {"step 1\n\r\nquit\n", {"step 1", "quit"}},
        {"step 1\n\r\r\r\nquit\n", {"step 1", "quit"}},
        {"step 1\r\r\n\r\r\nquit\r\r\n", {"step 1", "quit"}},  // CRLF made twice
        {"\f\v \t\r\n", {}},
        {"\fstep\v2\f\n", {"step 2"}},
        {"tap\t1\f2\n", {"tap 1 2"}},
        {"step\t3\r", {"step 3"}},  // the end of the text ends the last line too
        {"ad status Ready\r\r\n", {"ad status [Ready]"}},
        {"ad status Ready \r\n", {"ad status [Ready ]"}},
        {"ad status\r\n", {"ad status []"}},
        {"\tad status\fa  b\n", {"ad status [a  b]"}},
        {"ad status a\rb\r\n", {"ad status [a\rb]"}},  // a CR inside the line is its own
        {"\f\nstep x\n", {}, 2},
        {"step\f1\v2\n", {}, 1},
    };
    for (const Case& c : cases) {
        const auto s = parseScript(c.script);
        std::vector<std::string> got;
        for (const Command& cmd : s.commands) got.push_back(describe(cmd));
        // PrintToString escapes the control characters, so a failure shows which case it was.
        EXPECT_EQ(got, c.commands) << testing::PrintToString(c.script);
        if (c.badLine) {
            EXPECT_NE(s.error.find("script line " + std::to_string(c.badLine) + ":"),
                      std::string::npos)
                << s.error;
        } else {
            EXPECT_TRUE(s.ok()) << s.error;
        }
    }
}

TEST(Script, AMessageShowsAtMostEightyCharactersOfTheLine) {
    const std::string longWord(1'000'000, 'x');
    for (const std::string& line : {"jump " + longWord, "tap " + longWord, longWord}) {
        // The predicate refuses every object name, so the long tap fails as well.
        const auto s =
            parseScript("step 1\n" + line + "\n", [](const std::string&) { return false; });
        ASSERT_FALSE(s.ok());
        // The bound leaves room for the line number and the reason around the 80 quoted
        // characters. Failure output is cut as well, or it could print a million characters.
        EXPECT_LT(s.error.size(), 300u) << s.error.substr(0, 300);
        EXPECT_TRUE(s.error.ends_with(": " + line.substr(0, 80) + "...")) << s.error.substr(0, 300);
    }
    // Exactly 80 characters is the longest line quoted whole, without the dots.
    const std::string exact(80, 'y');
    EXPECT_TRUE(parseScript(exact).error.ends_with(": " + exact));  // not cut
}

// The optional second argument decides which object names exist; a name it refuses makes the
// script fail while reading, before any command could run.
TEST(Script, AnUnknownObjectNameIsMalformed) {
    auto known = [](const std::string& n) { return n == "obj_menu"; };
    EXPECT_TRUE(parseScript("tap obj_menu\n", known).ok());
    EXPECT_FALSE(parseScript("tap obj_mneu\n", known).ok());
}

}  // namespace
