// The command line: reading and checking the options, and the usage text.

#include "app/options.h"

namespace app {

// This text and parseOptions share nothing, so an option added to one must be added to the other
// by hand.
std::string usage() {
    return "usage: carpark [options]\n"
           "       carpark --headless --script FILE [--trace FILE] [options]\n"
           "\n"
           "options:\n"
           "  --data-dir DIR   keep the progress file in DIR (default: the per-user data folder)\n"
           "  --ad-unit ID     the advertising unit identifier handed to the ad service\n"
           "  --font FILE      the TrueType font to draw text with (default: DejaVu Sans)\n"
           "  --headless       run without a window or sound, driven by a script\n"
           "  --script FILE    the script to run headless ('-' reads standard input)\n"
           "  --trace FILE     write the trace of the run to FILE ('-' is standard output)\n"
           "  --help           print this help\n"
           "  --version        print the version\n";
}

// Walks the arguments once and returns at the first one it cannot take, with the options filled in
// so far, so callers must look at error first. A repeated option keeps its last value.
ParsedOptions parseOptions(const std::vector<std::string>& args) {
    ParsedOptions out;
    Options& o = out.options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the argument after the option and moves i onto it, so the loop does not read it as
        // an option itself. The reference a still names the option in the error text.
        auto value = [&](std::string& into, bool mayBeEmpty = false) {
            if (i + 1 >= args.size()) {
                out.error = a + " needs a value";
                return false;
            }
            into = args[++i];
            // An empty file or folder name would quietly mean the default, or nothing.
            if (into.empty() && !mayBeEmpty) {
                out.error = a + " needs a value, not an empty one";
                return false;
            }
            return true;
        };
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--version") {
            o.version = true;
        } else if (a == "--script") {
            if (!value(o.script)) return out;
        } else if (a == "--trace") {
            if (!value(o.trace)) return out;
        } else if (a == "--data-dir") {
            if (!value(o.dataDir)) return out;
        } else if (a == "--font") {
            if (!value(o.font)) return out;
        } else if (a == "--ad-unit") {
            // An empty identifier is accepted: adUnit then holds an empty string, which run passes
            // on, while leaving the option out keeps adUnit unset.
            std::string id;
            if (!value(id, true)) return out;
            o.adUnit = id;
        } else {
            out.error = "unknown option " + a;
            return out;
        }
    }
    // Help and version skip the checks on combinations, so --help --script x is good, but an
    // unknown option beside them has already failed.
    if (o.help || o.version) return out;
    if (o.headless && o.script.empty()) out.error = "--headless needs --script FILE";
    if (!o.headless && (!o.script.empty() || !o.trace.empty()))
        out.error = "--script and --trace need --headless";
    return out;
}

}  // namespace app
