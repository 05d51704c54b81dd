#include "platform/sdl/art.h"

namespace sdl {
void addRoomArt(Art&) {}
}  // namespace sdl
