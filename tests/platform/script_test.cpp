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
    EXPECT_EQ(s.commands[5].text, "Ready ");
    EXPECT_EQ(s.commands[6].text, "");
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
        EXPECT_TRUE(s.commands.empty()) << line;
        EXPECT_NE(s.error.find("script line 2"), std::string::npos) << s.error;
    }
}

TEST(Script, AnUnknownObjectNameIsMalformed) {
    auto known = [](const std::string& n) { return n == "obj_menu"; };
    EXPECT_TRUE(parseScript("tap obj_menu\n", known).ok());
    EXPECT_FALSE(parseScript("tap obj_mneu\n", known).ok());
}

}  // namespace
