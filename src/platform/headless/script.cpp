/*
 * Turns the text of a headless script into a list of commands, checking it on the way. parseScript
 * takes the text line by line: a line adds one command, adds nothing when it is blank or only a
 * comment, or sets an error that ends the parse. So a result holds either an error and no
 * commands, or the commands in script order, each with its line number.
 */
#include "platform/headless/script.h"

#include <algorithm>
#include <charconv>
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

}  // namespace

ParsedScript parseScript(const std::string& text,
                         const std::function<bool(const std::string&)>& knownObject) {
    ParsedScript out;
    int lineNo = 0;
    // A line feed at the very end of the text starts no further line, since start then equals the
    // text's size.
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t lf = text.find('\n', start);
        const std::size_t next = lf == std::string::npos ? text.size() : lf + 1;
        std::string raw = text.substr(start, (lf == std::string::npos ? text.size() : lf) - start);
        start = next;
        ++lineNo;
        // Carriage returns before the line feed belong to the line end.
        while (!raw.empty() && raw.back() == '\r') raw.pop_back();
        // Only records the error, so each caller must return right after it. Clearing the commands
        // drops what the lines before the bad one had added.
        auto fail = [&](const std::string& why) {
            out.error = "script line " + std::to_string(lineNo) + ": " + why + ": " + echo(raw);
            out.commands.clear();
        };
        Command cmd;
        cmd.line = lineNo;

        // The advertising status is the rest of the line after one blank, unchanged.
        const std::size_t lead = std::min(raw.find_first_not_of(kBlanks), raw.size());
        // For a blank line, min turns npos into raw.size(), so substr gives an empty body instead
        // of throwing.
        const std::string body = raw.substr(lead);
        // Tested before `#` is cut off, so a status may contain one. `ad status` is 9 characters
        // long: a blank at index 9 keeps `ad statusx` out, and the text starts at index 10, so a
        // second blank belongs to it.
        if (body.rfind("ad status", 0) == 0 && (body.size() == 9 || isBlank(body[9]))) {
            cmd.kind = Command::Kind::AdStatus;
            cmd.text = body.size() > 10 ? body.substr(10) : std::string();
            out.commands.push_back(cmd);
            continue;
        }

        std::string line = raw;
        // A `#` ends the line even inside a word: `shot a#b` names the file `a`.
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
                // A lone number is taken for a coordinate without its partner, not for an object's
                // name.
                if (number(w[1], ignored)) {
                    fail("expected `tap X Y` or `tap NAME`");
                    return out;
                }
                if (knownObject && !knownObject(w[1])) {
                    fail("no object is named " + echo(w[1]));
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
            fail("unknown command `" + echo(verb) + "`");
            return out;
        }
        out.commands.push_back(cmd);
    }
    return out;
}

}  // namespace headless
