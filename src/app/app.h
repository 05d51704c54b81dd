#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace app {

// The whole program: parses the command line and runs the game in a window
// or headless. Returns the process exit code.
int run(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
        std::ostream& err);

}  // namespace app
