#include "platform/sdl/art.h"

namespace sdl {
void addCarArt(Art&) {}
}  // namespace sdl
