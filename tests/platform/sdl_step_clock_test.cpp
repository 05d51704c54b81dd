// The step clock: the room's rate at any frame rate, stalls, and the wait for
// the next step.

#include <gtest/gtest.h>

#include "platform/sdl/step_clock.h"

namespace {

TEST(SdlStepClock, KeepsTheRoomsRateWhateverTheFrameRate) {
    for (double fps : {30.0, 59.94, 60.0, 75.0, 144.0, 240.0}) {
        sdl::StepClock clock;
        int steps = 0;
        // 59.94 fps gives 599 whole frames, about 599.6 steps, hence the tolerance of 1.
        const int frames = static_cast<int>(fps * 10);
        for (int i = 0; i < frames; ++i) steps += clock.advance(1.0 / fps, 60);
        EXPECT_NEAR(steps, 600, 1) << fps << " frames per second";
    }
}

TEST(SdlStepClock, AStallCostsAFewStepsNotASpiral) {
    sdl::StepClock clock(4);
    EXPECT_EQ(clock.advance(1.0 / 60, 60), 1);
    EXPECT_EQ(clock.advance(5.0, 60), 4);       // five seconds stalled: only the cap
    // Had the other 296 of 300 owed steps been kept, this would return 4.
    EXPECT_EQ(clock.advance(1.0 / 60, 60), 1);  // and the debt is gone
    EXPECT_EQ(clock.advance(-1.0, 60), 0);      // a clock that runs backwards owes nothing
}

TEST(SdlStepClock, TellsHowLongUntilTheNextStep) {
    sdl::StepClock clock;
    EXPECT_NEAR(clock.untilNextStep(60), 1.0 / 60, 1e-9);
    EXPECT_EQ(clock.advance(0.75 / 60, 60), 0);
    EXPECT_NEAR(clock.untilNextStep(60), 0.25 / 60, 1e-9);
    // 0.75 + 0.5 makes 1.25 steps: one is due, 0.25 carries over.
    EXPECT_EQ(clock.advance(0.5 / 60, 60), 1);
    EXPECT_NEAR(clock.untilNextStep(60), 0.75 / 60, 1e-9);
}

}  // namespace
