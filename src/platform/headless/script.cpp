// Reading a script: one command a line, checked whole before anything runs.

#include "platform/headless/script.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string_view>

namespace headless {

namespace {

// Whitespace, the same for trimming and for splitting a line into words.
constexpr std::string_view kBlanks = " \t\r\n\v\f";

bool isBlank(char c) { return kBlanks.find(c) != std::string_view::npos; }

std::string trim(const std::string& s) {
    const auto b = s.find_first_not_of(kBlanks);
    if (b == std::string::npos) return {};
    const auto e = s.find_last_not_of(kBlanks);
    return s.substr(b, e - b + 1);
}

// A run of blanks counts as one separator, so no word is ever empty, and a text of only blanks
// gives no words.
std::vector<std::string> words(const std::string& s) {
    std::vector<std::string> out;
    std::size_t pos = s.find_first_not_of(kBlanks);
    while (pos != std::string::npos) {
        const std::size_t end = s.find_first_of(kBlanks, pos);
        out.push_back(s.substr(pos, end == std::string::npos ? std::string::npos : end - pos));
        pos = end == std::string::npos ? end : s.find_first_not_of(kBlanks, end);
    }
    return out;
}

// Succeeds only when the whole word is a number that fits T. from_chars skips no leading blanks
// and takes no plus sign, and it stops at the first character it cannot use, so `12x` fails the
// test against end. A minus sign is accepted for signed types; callers that need a range must test
// it.
template <typename T>
bool number(const std::string& s, T& out) {
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, out);
    return ec == std::errc() && p == end;
}

// A line or word of the script as a message shows it: a long one is cut short.
std::string echo(const std::string& s) {
    constexpr std::size_t kLongest = 80;
    return s.size() <= kLongest ? s : s.substr(0, kLongest) + "...";
}

// What one line of a script holds: a command, nothing (a blank line or a
// comment), or why it is malformed.
struct LineRead {
    std::optional<Command> command;
    std::string why;
};

LineRead malformed(std::string why) { return {std::nullopt, std::move(why)}; }

LineRead readTap(const std::vector<std::string>& w, Command cmd,
                 const std::function<bool(const std::string&)>& knownObject) {
    if (w.size() == 3) {
        if (!number(w[1], cmd.x) || !number(w[2], cmd.y))
            return malformed("expected `tap X Y` with whole-number room coordinates");
        cmd.kind = Command::Kind::TapAt;
        return {cmd, ""};
    }
    int ignored = 0;
    if (w.size() != 2 || number(w[1], ignored))
        return malformed("expected `tap X Y` or `tap NAME`");
    if (knownObject && !knownObject(w[1])) return malformed("no object is named " + echo(w[1]));
    cmd.kind = Command::Kind::TapObject;
    cmd.text = w[1];
    return {cmd, ""};
}

// One line, its line end taken off.
LineRead readLine(const std::string& raw, int lineNo,
                  const std::function<bool(const std::string&)>& knownObject) {
    Command cmd;
    cmd.line = lineNo;
    // The advertising status is the rest of the line after one blank, unchanged.
    const std::size_t lead = std::min(raw.find_first_not_of(kBlanks), raw.size());
    const std::string body = raw.substr(lead);
    if (body.rfind("ad status", 0) == 0 && (body.size() == 9 || isBlank(body[9]))) {
        cmd.kind = Command::Kind::AdStatus;
        cmd.text = body.size() > 10 ? body.substr(10) : std::string();
        return {cmd, ""};
    }
    std::string line = raw;
    if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    line = trim(line);
    if (line.empty()) return {};
    const std::vector<std::string> w = words(line);
    const std::string& verb = w[0];
    if (verb == "step") {
        if (w.size() != 2 || !number(w[1], cmd.count) || cmd.count < 0)
            return malformed("expected `step N` with N a whole number of steps");
        cmd.kind = Command::Kind::Step;
    } else if (verb == "tap") {
        return readTap(w, cmd, knownObject);
    } else if (verb == "key") {
        if (w.size() != 2 || w[1] != "space") return malformed("expected `key space`");
        cmd.kind = Command::Kind::Key;
    } else if (verb == "quit" || verb == "dump") {
        if (w.size() != 1) return malformed("`" + verb + "` takes nothing after it");
        cmd.kind = verb == "quit" ? Command::Kind::Quit : Command::Kind::Dump;
    } else if (verb == "shot") {
        if (w.size() != 2) return malformed("expected `shot FILE`");
        cmd.kind = Command::Kind::Shot;
        cmd.text = w[1];
    } else {
        return malformed("unknown command `" + echo(verb) + "`");
    }
    return {cmd, ""};
}

}  // namespace

ParsedScript parseScript(const std::string& text,
                         const std::function<bool(const std::string&)>& knownObject) {
    ParsedScript out;
    int lineNo = 0;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t lf = text.find('\n', start);
        std::string raw = text.substr(start, (lf == std::string::npos ? text.size() : lf) - start);
        start = lf == std::string::npos ? text.size() : lf + 1;
        ++lineNo;
        // Carriage returns before the line feed belong to the line end.
        while (!raw.empty() && raw.back() == '\r') raw.pop_back();
        const LineRead read = readLine(raw, lineNo, knownObject);
        if (!read.why.empty()) {
            out.error =
                "script line " + std::to_string(lineNo) + ": " + read.why + ": " + echo(raw);
            out.commands.clear();
            return out;
        }
        if (read.command) out.commands.push_back(*read.command);
    }
    return out;
}

}  // namespace headless
