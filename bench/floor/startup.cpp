// The floor of start-up: the SDL libraries the game links, loaded, and
// SDL_Init, and nothing else.
#include <SDL.h>
#include <SDL_ttf.h>
#include <zlib.h>

int main(int, char**) {
    if (SDL_Init(0) != 0) return 1;
    // Asked once each, so the linker keeps every library the game loads.
    const bool linked = TTF_Linked_Version() && zlibVersion();
    SDL_Quit();
    return linked ? 0 : 1;
}
