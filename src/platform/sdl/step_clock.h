#pragma once

namespace sdl {

// Turns real time into whole steps of the room. After a stall (a dragged
// window, a slow frame) it runs at most `maxCatchUp` steps at once and lets
// the rest of the debt go, so the game slows down instead of spiralling.
class StepClock {
public:
    explicit StepClock(int maxCatchUp = 4) : maxCatchUp_(maxCatchUp) {}

    // Adds `seconds` of real time; returns how many steps are due now.
    int advance(double seconds, int stepsPerSecond);
    // Real time until the next step is due, in seconds.
    double untilNextStep(int stepsPerSecond) const;

private:
    int maxCatchUp_;
    double owed_ = 0;  // in steps
};

}  // namespace sdl
