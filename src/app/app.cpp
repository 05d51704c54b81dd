#include "app/app.h"

#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>

#include "app/options.h"
#include "engine/fakes.h"
#include "game/game.h"
#include "platform/directory_storage.h"
#include "platform/headless/driver.h"
#include "platform/sdl/sdl_app.h"

namespace app {

namespace {

std::string readAll(std::istream& in) {
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

int runHeadless(const Options& o, engine::Runtime& rt, engine::FakeAdService& ads,
                const sdl::WindowOptions& window, std::istream& in, std::ostream& out,
                std::ostream& err) {
    std::string text;
    if (o.script == "-") {
        text = readAll(in);
    } else {
        std::ifstream f(o.script, std::ios::binary);
        if (!f) {
            err << "carpark: cannot read script " << o.script << '\n';
            return headless::kExitMalformed;
        }
        text = readAll(f);
    }
    const headless::ParsedScript script =
        headless::parseScript(text, [&](const std::string& n) { return rt.hasObject(n); });

    std::ofstream traceFile;
    std::ostringstream discard;
    std::ostream* traceOut = &discard;
    if (o.trace == "-") {
        traceOut = &out;
    } else if (!o.trace.empty()) {
        traceFile.open(o.trace, std::ios::binary | std::ios::trunc);
        if (!traceFile) {
            err << "carpark: cannot write trace " << o.trace << '\n';
            return headless::kExitMalformed;
        }
        traceOut = &traceFile;
    }
    headless::StreamTrace trace(*traceOut);
    if (o.trace.empty())
        rt.setTrace(nullptr);
    else
        rt.setTrace(&trace);
    const int code = headless::runScript(
        rt, ads, script,
        [&](const engine::Runtime& r, const std::string& file) {
            return sdl::saveShot(r, file, window);
        },
        err);
    traceOut->flush();
    rt.setTrace(nullptr);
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

    std::string dataDir = o.dataDir.empty() ? sdl::preferencePath() : o.dataDir;
    if (dataDir.empty()) dataDir = ".";
    platform::DirectoryStorage storage(dataDir);
    game::Settings settings;
    if (o.adUnit) settings.adUnit = *o.adUnit;
    sdl::WindowOptions window{.fontPath = o.font};

    if (o.headless) {
        engine::NullAudio silence;
        engine::FakeAdService ads;
        engine::Runtime rt(silence, storage, ads, sdl::platformName());
        game::build(rt, settings);
        return runHeadless(o, rt, ads, window, in, out, err);
    }
    // The sounds come first, so the very first step of the game is heard.
    const std::unique_ptr<engine::Audio> sound = sdl::openAudio(err);
    engine::NoAdService ads;
    engine::Runtime rt(*sound, storage, ads, sdl::platformName());
    game::build(rt, settings);
    rt.start();
    return sdl::runWindow(rt, window);
}

}  // namespace app
