#include "platform/headless/script.h"

#include <charconv>
#include <sstream>

namespace headless {

namespace {

std::string trim(const std::string& s) {
    const auto b = s.find_first_not_of(" \t");
    if (b == std::string::npos) return {};
    const auto e = s.find_last_not_of(" \t");
    return s.substr(b, e - b + 1);
}

std::vector<std::string> words(const std::string& s) {
    std::istringstream in(s);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

template <typename T>
bool number(const std::string& s, T& out) {
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, out);
    return ec == std::errc() && p == end;
}

}  // namespace

ParsedScript parseScript(const std::string& text,
                         const std::function<bool(const std::string&)>& knownObject) {
    ParsedScript out;
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    while (std::getline(in, raw)) {
        ++lineNo;
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        auto fail = [&](const std::string& why) {
            out.error = "script line " + std::to_string(lineNo) + ": " + why + ": " + raw;
            out.commands.clear();
        };
        Command cmd;
        cmd.line = lineNo;

        // The advertising status is the rest of the line after one blank, unchanged.
        const std::string lead = raw.substr(0, raw.find_first_not_of(" \t") == std::string::npos
                                                   ? raw.size()
                                                   : raw.find_first_not_of(" \t"));
        const std::string body = raw.substr(lead.size());
        if (body.rfind("ad status", 0) == 0 && (body.size() == 9 || body[9] == ' ')) {
            cmd.kind = Command::Kind::AdStatus;
            cmd.text = body.size() > 10 ? body.substr(10) : std::string();
            out.commands.push_back(cmd);
            continue;
        }

        std::string line = raw;
        if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        line = trim(line);
        if (line.empty()) continue;
        const std::vector<std::string> w = words(line);
        const std::string& verb = w[0];

        if (verb == "step") {
            if (w.size() != 2 || !number(w[1], cmd.count) || cmd.count < 0) {
                fail("expected `step N` with N a whole number of steps");
                return out;
            }
            cmd.kind = Command::Kind::Step;
        } else if (verb == "tap") {
            if (w.size() == 3) {
                if (!number(w[1], cmd.x) || !number(w[2], cmd.y)) {
                    fail("expected `tap X Y` with whole-number room coordinates");
                    return out;
                }
                cmd.kind = Command::Kind::TapAt;
            } else if (w.size() == 2) {
                int ignored = 0;
                if (number(w[1], ignored)) {
                    fail("expected `tap X Y` or `tap NAME`");
                    return out;
                }
                if (knownObject && !knownObject(w[1])) {
                    fail("no object is named " + w[1]);
                    return out;
                }
                cmd.kind = Command::Kind::TapObject;
                cmd.text = w[1];
            } else {
                fail("expected `tap X Y` or `tap NAME`");
                return out;
            }
        } else if (verb == "key") {
            if (w.size() != 2 || w[1] != "space") {
                fail("expected `key space`");
                return out;
            }
            cmd.kind = Command::Kind::Key;
        } else if (verb == "quit" || verb == "dump") {
            if (w.size() != 1) {
                fail("`" + verb + "` takes nothing after it");
                return out;
            }
            cmd.kind = verb == "quit" ? Command::Kind::Quit : Command::Kind::Dump;
        } else if (verb == "shot") {
            if (w.size() != 2) {
                fail("expected `shot FILE`");
                return out;
            }
            cmd.kind = Command::Kind::Shot;
            cmd.text = w[1];
        } else {
            fail("unknown command `" + verb + "`");
            return out;
        }
        out.commands.push_back(cmd);
    }
    return out;
}

}  // namespace headless
