#include "shell/progress.h"

#include <iostream>
#include <optional>
#include <string_view>
#include <vector>

#include "shell/shell.h"

namespace shell {

namespace {

using engine::FileContents;

// As much of the file as is ever read: far more than fifty flags take, with
// any line ends. A longer file is read as its first lines, and the next
// write leaves fifty.
constexpr std::size_t kLongestFile = 4096;

// The last write failed, and the player has been told: until a write goes
// through, the file is older than the flags.
const std::string kFailedKey = "(progress write failed)";
// The file stands there but could not be read: it is left as it is all run.
const std::string kUnreadableKey = "(progress file unreadable)";

std::string freshText() {
    std::string text;
    for (int n = 1; n <= kLevels; ++n) text += "0\n";
    return text;
}

// Lines 1 to 50 of a file, each without its line break. Lines past the
// fiftieth are never read; lines missing at the end read as empty, which is
// locked. Of a file that was cut, the last line read is not whole: it is
// missing too, so a "1" cut out of a longer text never unlocks.
std::vector<std::string> progressLines(const FileContents& file) {
    std::string_view text = file.text;
    if (file.cut) text = text.substr(0, text.rfind('\n') + 1);  // npos + 1: nothing
    std::vector<std::string> lines(kLevels);
    std::size_t pos = 0;
    for (std::string& value : lines) {
        if (pos >= text.size()) break;
        const std::size_t end = text.find('\n', pos);
        value =
            text.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos);
        pos = end == std::string_view::npos ? text.size() : end + 1;
    }
    return lines;
}

std::string joinedLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + '\n';
    return text;
}

void setFlagsFrom(engine::Runtime& rt, const FileContents& file) {
    const std::vector<std::string> lines = progressLines(file);
    for (int n = 1; n <= kLevels; ++n) rt.globals()[flagName(n)] = lines[n - 1];
}

std::string flagText(const engine::Runtime& rt, int level) {
    auto it = rt.globals().find(flagName(level));
    return it == rt.globals().end() ? std::string() : it->second;
}

// Says what a failed write means, once for a row of them: the flags are
// kept, and every later write tries again. At the end of the game there is
// no later write, so it says what is lost with it.
void sayWriteFailed(engine::Runtime& rt, bool gameEnds) {
    auto& g = rt.globals();
    const bool failedBefore = g.count(kFailedKey) != 0;
    g[kFailedKey] = "1";
    if (failedBefore && !gameEnds) return;
    const std::string why = rt.writeProblem();
    std::cerr << "carpark: could not save progress" << (gameEnds ? " at the end of the game" : "")
              << (why.empty() ? "" : " (" + why + ")") << "; "
              << (!gameEnds      ? "the game tries again at the next clear"
                  : failedBefore ? "the clears this run could not save are lost"
                                 : "every clear of this run is saved already")
              << '\n';
}

// The writer's text: "1" on each line where the file or the flag holds
// exactly "1", elsewhere the flag unchanged. Another game on the same folder
// may have written a clear since this one read the file: it is kept.
std::string mergedText(const engine::Runtime& rt, const FileContents& now) {
    if (now.state != FileContents::State::Read) return progressText(rt);
    const std::vector<std::string> lines = progressLines(now);
    std::string text;
    for (int n = 1; n <= kLevels; ++n)
        text += (lines[n - 1] == "1" ? lines[n - 1] : flagText(rt, n)) + '\n';
    return text;
}

}  // namespace

const std::string& flagName(int level) {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out(kLevels + 1);
        for (int n = 1; n <= kLevels; ++n) out[n] = "level" + std::to_string(n) + "unlocked";
        return out;
    }();
    return names.at(static_cast<std::size_t>(level));
}

bool isUnlocked(const engine::Runtime& rt, int level) {
    auto it = rt.globals().find(flagName(level));
    return it != rt.globals().end() && it->second == "1";
}

void unlock(engine::Runtime& rt, int level) { rt.globals()[flagName(level)] = "1"; }

std::string progressText(const engine::Runtime& rt) {
    std::string text;
    for (int n = 1; n <= kLevels; ++n) text += flagText(rt, n) + '\n';
    return text;
}

void loadProgress(engine::Runtime& rt) {
    auto& g = rt.globals();
    const bool haveFlags = g.count(flagName(1)) != 0;
    if (!g.count(kUnreadableKey)) {
        FileContents file = rt.readFile(kProgressFile, kLongestFile);
        if (file.state == FileContents::State::Missing) {
            // Should another game have made it meanwhile, it stays as that game made it.
            const bool made =
                rt.updateFile(kProgressFile, kLongestFile, [](const FileContents& now) {
                    if (now.state != FileContents::State::Read) return freshText();
                    return now.cut ? joinedLines(progressLines(now)) : now.text;
                });
            if (!made) sayWriteFailed(rt, false);
            file = rt.readFile(kProgressFile, kLongestFile);
        }
        if (file.state == FileContents::State::Unreadable) {
            g[kUnreadableKey] = "1";
            std::cerr << "carpark: cannot read " << kProgressFile
                      << "; progress of this run will not be kept\n";
        }
        // Once a write has failed the file is older than the flags: go on with them.
        const bool fileIsStale = g.count(kFailedKey) != 0;
        if (file.state == FileContents::State::Read && !(fileIsStale && haveFlags))
            setFlagsFrom(rt, file);
    }
    if (!g.count(flagName(1)))  // as a new file gives
        setFlagsFrom(rt, FileContents{FileContents::State::Read, freshText()});
    for (int n = 1; n <= kLevels; ++n) {
        const int frame = isUnlocked(rt, n) ? 0 : kLockedButtonFrame;
        rt.forEach(levelButtonName(n), [frame](engine::Instance& b) {
            b.frame = frame;
            b.frameSpeed = 0;
        });
    }
}

void writeProgress(engine::Runtime& rt, bool gameEnds) {
    const bool keptOff = rt.globals().count(kUnreadableKey) != 0;
    const bool ok =
        rt.updateFile(kProgressFile, kLongestFile,
                      [&rt, keptOff](const FileContents& now) -> std::optional<std::string> {
                          if (keptOff)
                              return std::nullopt;  // a file that could not be read stays as it is
                          return mergedText(rt, now);
                      });
    if (ok)
        rt.globals().erase(kFailedKey);
    else if (!keptOff)  // that was said when it could not be read
        sayWriteFailed(rt, gameEnds);
}

}  // namespace shell
