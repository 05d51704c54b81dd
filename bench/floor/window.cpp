// The floor of an idle window: a bare window of the room's size that clears
// and presents 60 frames a second until it is closed (or sent SIGTERM).
#include <SDL.h>

int main(int, char**) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* w = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 832,
                                     512, SDL_WINDOW_RESIZABLE);
    SDL_Renderer* r =
        SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!w || !r) return 1;
    const double tick = static_cast<double>(SDL_GetPerformanceFrequency()) / 60;
    const Uint64 start = SDL_GetPerformanceCounter();
    for (long frame = 1;; ++frame) {
        SDL_Event e;
        while (SDL_PollEvent(&e))
            if (e.type == SDL_QUIT) return 0;
        SDL_SetRenderDrawColor(r, 40, 44, 52, 255);
        SDL_RenderClear(r);
        SDL_RenderPresent(r);
        const double due = static_cast<double>(start) + static_cast<double>(frame) * tick;
        const double now = static_cast<double>(SDL_GetPerformanceCounter());
        if (due > now) SDL_Delay(static_cast<Uint32>((due - now) / tick * 1000 / 60));
    }
}
