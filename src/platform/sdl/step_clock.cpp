// The window's step clock: the room's fixed steps per second whatever the frame
// rate, a stall costing a few steps, never a spiral.

#include "platform/sdl/step_clock.h"

#include <algorithm>
#include <cmath>

namespace sdl {

int StepClock::advance(double seconds, int stepsPerSecond) {
    if (stepsPerSecond <= 0) return 0;
    owed_ += std::max(0.0, seconds) * stepsPerSecond;
    const double whole = std::floor(owed_);
    if (whole > maxCatchUp_) {
        owed_ -= whole;  // keep only the fraction: the stalled time is dropped
        return maxCatchUp_;
    }
    owed_ -= whole;
    return static_cast<int>(whole);
}

// With 0.25 of a step owed at 10 steps per second, it gives 0.075 s.
double StepClock::untilNextStep(int stepsPerSecond) const {
    if (stepsPerSecond <= 0) return 0;
    return std::max(0.0, 1.0 - owed_) / stepsPerSecond;
}

}  // namespace sdl
