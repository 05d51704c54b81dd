#pragma once

#include <functional>
#include <string>
#include <vector>

namespace headless {

// One line of a headless script. Scripts are the project's test language:
// see the README for the commands.
struct Command {
    enum class Kind { Step, TapAt, TapObject, Key, AdStatus, Quit, Shot, Dump };
    Kind kind = Kind::Step;
    int line = 0;    // 1-based line in the script
    long count = 0;  // step N
    int x = 0;       // tap X Y
    int y = 0;
    std::string text;  // object name, ad status text, shot file
};

struct ParsedScript {
    std::vector<Command> commands;
    std::string error;  // empty when the whole script is well formed
    bool ok() const { return error.empty(); }
};

// Reads and checks a whole script. knownObject, when given, lets `tap NAME`
// reject names that no object has (a typo is a malformed line).
ParsedScript parseScript(const std::string& text,
                         const std::function<bool(const std::string&)>& knownObject = {});

}  // namespace headless
