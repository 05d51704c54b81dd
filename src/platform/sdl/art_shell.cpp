#include "platform/sdl/art.h"

namespace sdl {
void addShellArt(Art&) {}
}  // namespace sdl
