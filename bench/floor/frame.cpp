// The floor of one frame of 832 by 512 in a window: a backdrop copied and
// presented, and nothing else, on the renderer the game's window would
// choose on this machine (CARPARK_RENDERER as for the game). Prints the
// time of a frame in milliseconds.
#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/sdl/renderer_choice.h"

int main(int, char**) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* w =
        SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 832, 512, 0);
    std::string chosen;
    SDL_Renderer* r =
        w ? sdl::openRenderer(w, sdl::rendererWish(std::getenv("CARPARK_RENDERER")), chosen)
          : nullptr;
    if (!r) return 1;
    SDL_Surface* ground = SDL_CreateRGBSurfaceWithFormat(0, 832, 512, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < 512; ++y) {
        const SDL_Rect row{0, y, 832, 1};
        SDL_FillRect(ground, &row, SDL_MapRGB(ground->format, 60, 64, 70 + y / 8));
    }
    SDL_Texture* backdrop = SDL_CreateTextureFromSurface(r, ground);
    SDL_SetTextureBlendMode(backdrop, SDL_BLENDMODE_NONE);
    const auto frame = [&] {
        SDL_RenderCopy(r, backdrop, nullptr, nullptr);
        SDL_RenderPresent(r);
    };
    for (int i = 0; i < 100; ++i) frame();
    // The median of five batches of a fifth of a second each.
    double batches[5];
    const Uint64 second = SDL_GetPerformanceFrequency();
    for (double& ms : batches) {
        const Uint64 start = SDL_GetPerformanceCounter();
        long frames = 0;
        while (SDL_GetPerformanceCounter() - start < second / 5) frame(), ++frames;
        ms = 1000.0 * static_cast<double>(SDL_GetPerformanceCounter() - start) /
             static_cast<double>(second) / static_cast<double>(frames);
    }
    std::sort(batches, batches + 5);
    std::printf("%.4f\n", batches[2]);
    return 0;
}
