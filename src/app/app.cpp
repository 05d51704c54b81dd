// The program: reads the command line and finds the data folder, then runs the
// game headless from a script, or in its window.

#include "app/app.h"

#include <sys/stat.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>

#include "app/options.h"
#include "game/game.h"
#include "platform/data_folder.h"
#include "platform/directory_storage.h"
#include "platform/headless/driver.h"
#include "platform/headless/trace_file.h"
#include "platform/sdl/sdl_app.h"
#include "shell/progress.h"

namespace app {

namespace {

namespace fs = std::filesystem;

// Nothing longer is a script: a device that never ends is refused, not read without bound.
constexpr std::size_t kLongestScript = 16 << 20;

// The whole script, or an error text when it cannot be read or is too long.
struct ScriptText {
    std::string text;
    std::string error;
};

ScriptText readScript(std::istream& in, const std::string& what) {
    ScriptText out;
    char chunk[1 << 16];
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
        out.text.append(chunk, static_cast<std::size_t>(in.gcount()));
        if (out.text.size() > kLongestScript) {
            out.error = "script " + what + " is longer than 16 MiB";
            return out;
        }
    }
    // A directory opens as a file but fails on the first read.
    if (in.bad()) out.error = "cannot read script " + what;
    return out;
}

// Whether two paths name one file: the same file (through links, or a hard
// link), or the same place where a file is still to be made.
bool sameFile(const std::string& a, const std::string& b) {
    struct stat sa {
    }, sb{};
    if (::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0)
        return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
    std::error_code ea, eb;
    const fs::path ca = fs::weakly_canonical(fs::absolute(a, ea), ea);
    const fs::path cb = fs::weakly_canonical(fs::absolute(b, eb), eb);
    return !ea && !eb && ca == cb;
}

int runHeadless(const Options& o, const std::string& progressPath, engine::Runtime& rt,
                platform::DesktopAdService& ads, const sdl::WindowOptions& window, std::istream& in,
                std::ostream& out, std::ostream& err) {
    // Emptying the trace file must never empty the script or the progress
    // file: such a trace is refused before anything is read or written.
    if (!o.trace.empty() && o.trace != "-") {
        const char* is = o.script != "-" && sameFile(o.trace, o.script) ? "the script"
                         : sameFile(o.trace, progressPath)              ? "the progress file"
                                                                        : nullptr;
        if (is) {
            err << "carpark: the trace " << o.trace << " is " << is << "; nothing was run\n";
            return headless::kExitMalformed;
        }
    }
    // A trace piped into a reader that has gone is a trace that cannot be
    // written: reported below, not a silent death.
    std::signal(SIGPIPE, SIG_IGN);
    ScriptText scriptText;
    if (o.script == "-") {
        scriptText = readScript(in, "from standard input");
    } else {
        std::ifstream f(o.script, std::ios::binary);
        scriptText = f ? readScript(f, o.script) : ScriptText{"", "cannot read script " + o.script};
    }
    if (!scriptText.error.empty()) {
        err << "carpark: " << scriptText.error << '\n';
        return headless::kExitMalformed;
    }
    const std::string& text = scriptText.text;
    const headless::ParsedScript script =
        headless::parseScript(text, [&](const std::string& n) { return rt.hasObject(n); });

    // The trace goes to standard output, to a file, or nowhere; a trace that
    // cannot be opened is said at once, and the run goes on without it.
    headless::TraceFile traceFile;
    std::ostream* traceOut = nullptr;
    bool traceLost = false;
    if (o.trace == "-") {
        traceOut = &out;
    } else if (!o.trace.empty()) {
        std::string why;
        if (traceFile.open(o.trace, why)) {
            traceOut = &traceFile.stream();
        } else {
            err << "carpark: cannot write trace " << o.trace << ": " << why << '\n';
            traceLost = true;
        }
    }
    std::optional<headless::StreamTrace> trace;
    if (traceOut) trace.emplace(*traceOut);
    rt.setTrace(trace ? &*trace : nullptr);
    int code = headless::runScript(
        rt, ads, script,
        [&](const engine::Runtime& r, const std::string& file) {
            return sdl::saveShot(r, file, window);
        },
        err);
    rt.setTrace(nullptr);
    if (traceOut) {
        traceOut->flush();
        const bool closed = traceFile.close();
        if (!*traceOut || !closed) {
            err << "carpark: cannot write trace "
                << (o.trace == "-" ? "to standard output" : o.trace) << '\n';
            traceLost = true;
        }
    }
    if (traceLost && code == headless::kExitOk) code = headless::kExitTraceFailed;
    return code;
}

}  // namespace

int run(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
        std::ostream& err) {
    const ParsedOptions parsed = parseOptions(args);
    if (!parsed.error.empty()) {
        err << "carpark: " << parsed.error << "\n\n" << usage();
        return 2;
    }
    const Options& o = parsed.options;
    if (o.help) {
        out << usage();
        return 0;
    }
    if (o.version) {
        out << "carpark " << CARPARK_VERSION << '\n';
        return 0;
    }

    std::string dataDir = o.dataDir;
    if (dataDir.empty()) {
        const platform::DataFolder folder = platform::defaultDataFolder();
        err << folder.notice;  // before anything is read or written there
        dataDir = folder.path;
    }
    platform::DirectoryStorage storage(dataDir);
    game::Settings settings;
    if (o.adUnit) settings.adUnit = *o.adUnit;
    sdl::WindowOptions window{.fontPath = o.font};

    if (o.headless) {
        engine::NullAudio silence;
        platform::DesktopAdService ads;
        engine::Runtime rt(silence, storage, ads, sdl::platformName());
        game::build(rt, settings);
        return runHeadless(o, storage.directory() + shell::kProgressFile, rt, ads, window, in, out,
                           err);
    }
    // The sounds come first, so the very first step of the game is heard.
    const std::unique_ptr<engine::Audio> sound = sdl::openAudio(err);
    platform::DesktopAdService ads;
    engine::Runtime rt(*sound, storage, ads, sdl::platformName());
    game::build(rt, settings);
    rt.start();
    return sdl::runWindow(rt, window);
}

}  // namespace app
