#pragma once

// The command line's options, read and checked before anything runs.

#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
    bool headless = false;
    bool help = false;
    bool version = false;
    std::string script;   // headless: the script file, "-" for standard input
    std::string trace;    // headless: the trace file, "-" for standard output
    std::string dataDir;  // the storage directory; empty: the per-user default
    std::optional<std::string> adUnit;
    std::string font;  // DejaVu Sans elsewhere than its Debian path
};

struct ParsedOptions {
    Options options;
    std::string error;  // empty when the command line is good
};

ParsedOptions parseOptions(const std::vector<std::string>& args);

std::string usage();

}  // namespace app
