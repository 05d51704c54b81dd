/*
 * Gives a test one object that owns the runtime and its fakes, so stepping and checking the trace
 * need no other setup.
 */
#pragma once

// A runtime with in-memory ports and a trace kept as lines.

#include <string>
#include <vector>

#include "engine/fakes.h"
#include "engine/runtime.h"

namespace testing_support {

class LinesTrace : public engine::TraceSink {
public:
    void line(const std::string& text) override { lines.push_back(text); }
    std::vector<std::string> lines;
};

struct World {
    engine::MemoryStorage storage;
    engine::RecordingAudio audio;
    engine::FakeAdService ads;
    LinesTrace trace;
    // Declared after the ports and the trace, so it is built after them and destroyed before them.
    engine::Runtime rt{audio, storage, ads, "Linux"};

    World() { rt.setTrace(&trace); }
    void steps(int n) {
        for (int i = 0; i < n; ++i) rt.step();
    }
    // Matches a whole line exactly, anywhere since the start.
    bool traced(const std::string& line) const {
        for (const auto& l : trace.lines)
            if (l == line) return true;
        return false;
    }
};

}  // namespace testing_support
