// The headless driver: carries a checked script out step by step against the
// runtime and writes the trace of what happens.

#include "platform/headless/driver.h"

#include <ostream>

namespace headless {

void StreamTrace::line(const std::string& text) { out_ << text << '\n'; }

namespace {

std::string dumpLine(const engine::Runtime& rt, const engine::Instance& inst) {
    const engine::Rect b = inst.box();
    return std::to_string(rt.stepNumber()) + " inst " + inst.name() + " " + std::to_string(inst.x) +
           " " + std::to_string(inst.y) + " " + std::to_string(inst.frame) + " " +
           (inst.frozen ? "frozen" : "live") + " " + std::to_string(b.left) + " " +
           std::to_string(b.top) + " " + std::to_string(b.right) + " " + std::to_string(b.bottom);
}

}  // namespace

int runScript(engine::Runtime& rt, platform::DesktopAdService& ads, const ParsedScript& script,
              const ShotFn& shot, std::ostream& err) {
    // Checked before start(), so a malformed script leaves the runtime untouched and not even step
    // 0 runs.
    if (!script.ok()) {
        err << script.error << '\n';
        return kExitMalformed;
    }
    rt.start();
    for (const Command& cmd : script.commands) {
        // Made anew for each command, so that the message carries that command's line; the caller
        // returns its result, which ends the run.
        auto impossible = [&](const std::string& why) {
            err << "script line " << cmd.line << ": " << why << '\n';
            return kExitImpossible;
        };
        // Tested before a command, not after: a game that ends during the last command still gives
        // kExitOk, while any command after the end, even a dump, fails the run.
        if (rt.ended()) return impossible("the game has already ended");
        switch (cmd.kind) {
            case Command::Kind::Step:
                // The end of the game cuts the count short without an error: if `step 100` ends it
                // in the 40th step, the other 60 are dropped.
                for (long i = 0; i < cmd.count && !rt.ended(); ++i) rt.step();
                break;
            case Command::Kind::TapAt:
                // This only queues the release; the driver advances the game only in Step
                // commands.
                rt.queuePointerRelease(cmd.x, cmd.y);
                break;
            case Command::Kind::TapObject: {
                const engine::Instance* inst = rt.firstLive(cmd.text);
                if (!inst) return impossible("no live instance of " + cmd.text + " to tap");
                // The tap goes out as a point, the centre of the box as it is now, and not as a
                // reference to the instance. It does not follow the object if that moves later.
                const engine::Rect b = inst->box();
                rt.queuePointerRelease(b.centreX(), b.centreY());
                break;
            }
            case Command::Kind::Key:
                rt.queueKeyRelease();
                break;
            case Command::Kind::AdStatus:
                ads.reportStatus(cmd.text);
                break;
            case Command::Kind::Quit:
                // A line after it finds the game ended, as after the game's own quit.
                rt.endGameNow();
                break;
            case Command::Kind::Shot: {
                // A run without a shot function notes this and goes on, and its exit code is
                // unaffected; a shot that was tried and failed ends the run with kExitImpossible.
                if (!shot) {
                    err << "script line " << cmd.line << ": shot: not available\n";
                    break;
                }
                const std::string problem = shot(rt, cmd.text);
                if (!problem.empty()) return impossible("shot " + cmd.text + ": " + problem);
                break;
            }
            // One line for each instance, in the order the runtime lists them; with no trace sink
            // set, the command does nothing.
            case Command::Kind::Dump:
                for (const engine::Instance* inst : rt.instances()) {
                    // The dump is part of the trace: it goes wherever the trace goes.
                    if (auto* sink = rt.traceSink()) sink->line(dumpLine(rt, *inst));
                }
                break;
        }
    }
    return kExitOk;
}

}  // namespace headless
