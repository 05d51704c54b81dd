#pragma once

#include <functional>
#include <iosfwd>
#include <string>

#include "engine/runtime.h"
#include "platform/ad_service.h"
#include "platform/headless/script.h"

namespace headless {

// Exit codes of a headless run.
constexpr int kExitOk = 0;
constexpr int kExitTraceFailed = 1;  // the run went on, but its trace is lost
constexpr int kExitMalformed = 2;
constexpr int kExitImpossible = 3;

// Saves the current frame as a PNG; returns an error text, empty on success.
using ShotFn = std::function<std::string(const engine::Runtime&, const std::string& file)>;

// Writes each trace line to a stream as it happens.
class StreamTrace : public engine::TraceSink {
public:
    explicit StreamTrace(std::ostream& out) : out_(out) {}
    void line(const std::string& text) override;

private:
    std::ostream& out_;
};

// Runs a checked script against a runtime whose rooms are built but not yet
// started: enters the first room in step 0, then carries out each command.
// Messages go to err; the return value is the run's exit code.
int runScript(engine::Runtime& rt, platform::DesktopAdService& ads, const ParsedScript& script,
              const ShotFn& shot, std::ostream& err);

}  // namespace headless
