/*
 * Runs arbitrary input through the script parser and the progress loader and writer, and returns
 * the first broken rule as a sentence, or an empty string. A script that parses is then run in the
 * test room on a fresh runtime. Progress input goes through two rounds, each with its own runtime
 * and storage, and is compared with results that fiftyLines and joined work out here without the
 * shell's code.
 */
#include "support/fuzz_checks.h"

#include <algorithm>
#include <sstream>
#include <vector>

#include "engine/fakes.h"
#include "engine/runtime.h"
#include "platform/headless/driver.h"
#include "platform/headless/script.h"
#include "shell/progress.h"
#include "support/test_room.h"

namespace testing_support {

namespace {

// The first fifty lines of a text, as the progress file's rules read them.
std::vector<std::string> fiftyLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t pos = 0;
    while (lines.size() < 50) {
        if (pos >= text.size()) {
            lines.emplace_back();
            continue;
        }
        // find gives npos for a last line without a newline, and min turns that into the end of
        // the text. The text "1\n0" yields "1", "0" and then 48 empty lines.
        const std::size_t end = std::min(text.find('\n', pos), text.size());
        lines.emplace_back(text.substr(pos, end - pos));
        pos = end + 1;
    }
    return lines;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& l : lines) text += l + '\n';
    return text;
}

}  // namespace

std::string checkScript(std::string_view input) {
    const std::string text(input);
    const headless::ParsedScript s =
        headless::parseScript(text, [](const std::string& n) { return n.size() % 2 == 0; });
    if (!s.ok()) {
        if (!s.commands.empty()) return "a malformed script kept commands";
        if (s.error.rfind("script line ", 0) != 0) return "the message names no line: " + s.error;
        if (s.error.size() > 300) return "the message is " + std::to_string(s.error.size()) + " long";
        return {};
    }
    long steps = 0;
    int last = 0;
    for (const headless::Command& c : s.commands) {
        // last starts at 0, so line numbers must begin at 1 or above and strictly rise.
        if (c.line <= last) return "commands out of line order";
        last = c.line;
        // Subtracting before comparing keeps a huge count from overflowing the sum. After 1500
        // steps a count of 600 exceeds the 500 left, so the script is not run.
        if (c.count > 2000 - steps) return {};  // long enough: running it would only take time
        steps += c.count;
    }
    engine::NullAudio audio;
    engine::MemoryStorage storage;
    platform::DesktopAdService ads;
    engine::Runtime rt(audio, storage, ads);
    buildTestRoom(rt);
    std::ostringstream trace, err;
    headless::StreamTrace sink(trace);
    rt.setTrace(&sink);
    const int code = headless::runScript(rt, ads, s, {}, err);
    if (code != headless::kExitOk && code != headless::kExitImpossible)
        return "a well-formed script ended with exit code " + std::to_string(code);
    return {};
}

std::string checkProgress(std::string_view bytes) {
    struct Round {
        std::string_view loaded;
        std::string_view atWrite;
    };
    const std::size_t half = bytes.size() / 2;
    for (const Round r : {Round{bytes, bytes}, Round{bytes.substr(0, half), bytes.substr(half)}}) {
        engine::NullAudio audio;
        engine::MemoryStorage storage;
        platform::DesktopAdService ads;
        engine::Runtime rt(audio, storage, ads);
        storage.files[shell::kProgressFile] = std::string(r.loaded);
        shell::loadProgress(rt);
        const std::vector<std::string> flags = fiftyLines(r.loaded);
        for (int n = 1; n <= 50; ++n) {
            if (rt.globals()[shell::flagName(n)] != flags[n - 1])
                return "flag " + std::to_string(n) + " is not line " + std::to_string(n);
            // A "1" followed by a space or a carriage return is kept as the flag's text but must
            // not unlock the level.
            if (shell::isUnlocked(rt, n) != (flags[n - 1] == "1"))
                return "level " + std::to_string(n) + " unlocked by a line that is not exactly 1";
        }
        if (storage.files[shell::kProgressFile] != r.loaded) return "the loader changed the file";
        storage.files[shell::kProgressFile] = std::string(r.atWrite);
        shell::writeProgress(rt);
        // A "1" at either time wins, otherwise the loaded line stands: loaded "abc" gives "abc"
        // over a "0" at write time and "1" over a "1".
        std::vector<std::string> expected = flags;
        const std::vector<std::string> there = fiftyLines(r.atWrite);
        for (int n = 0; n < 50; ++n)
            if (there[n] == "1") expected[n] = "1";
        if (storage.files[shell::kProgressFile] != joined(expected))
            return "the written file is not the merged fifty lines";
        for (int n = 1; n <= 50; ++n)
            if (rt.globals()[shell::flagName(n)] != flags[n - 1])
                return "the writer changed flag " + std::to_string(n);
    }
    return {};
}

}  // namespace testing_support
