#include "shell/progress.h"

#include <iostream>

#include "shell/shell.h"

namespace shell {

namespace {

const std::string kFailedKey = "(progress write failed)";

// The flags a file's text gives: line N without its line break. Lines past
// the fiftieth are never read; lines missing at the end read as empty, which
// is locked.
void setFlagsFrom(engine::Runtime& rt, const std::string& text) {
    std::size_t pos = 0;
    for (int n = 1; n <= kLevels; ++n) {
        std::string value;
        if (pos < text.size()) {
            const std::size_t end = text.find('\n', pos);
            value = text.substr(pos, end == std::string::npos ? std::string::npos : end - pos);
            pos = end == std::string::npos ? text.size() : end + 1;
        }
        rt.globals()[flagName(n)] = value;
    }
}

void reportFailure(engine::Runtime& rt) {
    auto& g = rt.globals();
    if (g.count(kFailedKey)) return;
    g[kFailedKey] = "1";
    std::cerr << "carpark: cannot write " << kProgressFile
              << "; progress of this run will not be kept\n";
}

bool replaceFile(engine::Runtime& rt, const std::string& text) {
    const bool ok = rt.writeFile(kProgressFile, text);
    if (!ok) reportFailure(rt);
    return ok;
}

}  // namespace

std::string flagName(int level) { return "level" + std::to_string(level) + "unlocked"; }

bool isUnlocked(const engine::Runtime& rt, int level) {
    auto it = rt.globals().find(flagName(level));
    return it != rt.globals().end() && it->second == "1";
}

void unlock(engine::Runtime& rt, int level) { rt.globals()[flagName(level)] = "1"; }

std::string progressText(const engine::Runtime& rt) {
    std::string text;
    for (int n = 1; n <= kLevels; ++n) {
        auto it = rt.globals().find(flagName(n));
        if (it != rt.globals().end()) text += it->second;
        text += '\n';
    }
    return text;
}

void loadProgress(engine::Runtime& rt) {
    std::string fresh;
    for (int n = 1; n <= kLevels; ++n) fresh += "0\n";
    if (!rt.fileExists(kProgressFile)) replaceFile(rt, fresh);
    const bool haveFlags = rt.globals().count(flagName(1)) != 0;
    // Once a write has failed the file is older than the flags: go on with them.
    const bool fileIsStale = rt.globals().count(kFailedKey) != 0;
    if (!(fileIsStale && haveFlags)) {
        if (auto text = rt.readFile(kProgressFile)) {
            setFlagsFrom(rt, *text);
        } else if (!haveFlags) {
            setFlagsFrom(rt, fresh);
        }
    }
    for (int n = 1; n <= kLevels; ++n) {
        const int frame = isUnlocked(rt, n) ? 0 : 1;
        rt.forEach(levelButtonName(n), [frame](engine::Instance& b) {
            b.frame = frame;
            b.frameSpeed = 0;
        });
    }
}

void writeProgress(engine::Runtime& rt) { replaceFile(rt, progressText(rt)); }

}  // namespace shell
