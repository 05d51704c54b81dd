#pragma once

#include "engine/runtime.h"

namespace testing_support {

// A small room to exercise the runtime and the driver before any game
// exists: two boxes that drive into each other, one that drives out of the
// room, a ticking timer, and a button whose tap freezes everything else.
void buildTestRoom(engine::Runtime& rt);

}  // namespace testing_support
