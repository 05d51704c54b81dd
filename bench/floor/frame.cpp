// The floor of one software frame of 832 by 512: a backdrop, 40 blended
// rectangles of a car's size and 4 lines of text rendered once. Prints the
// time of a frame in milliseconds.
#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>

// Times drawing by a software renderer into a surface in memory, with no window. The backdrop and
// text textures are made once up front, so the frame lambda only copies and fills. After a warm-up
// it runs in five timed batches, and the middle of the five averages is printed.
int main(int, char**) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) return 1;
    SDL_Surface* screen = SDL_CreateRGBSurfaceWithFormat(0, 832, 512, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(screen);
    SDL_Surface* ground = SDL_CreateRGBSurfaceWithFormat(0, 832, 512, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < 512; ++y) {
        const SDL_Rect row{0, y, 832, 1};
        // Blue climbs by one every 8 rows, from 70 at the top to 133 at y = 511.
        SDL_FillRect(ground, &row, SDL_MapRGB(ground->format, 60, 64, 70 + y / 8));
    }
    SDL_Texture* backdrop = SDL_CreateTextureFromSurface(r, ground);
    SDL_SetTextureBlendMode(backdrop, SDL_BLENDMODE_NONE);
    TTF_Font* font = TTF_OpenFont("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 20);
    if (!font) return 1;
    SDL_Texture* lines[4];
    for (SDL_Texture*& line : lines)
        line = SDL_CreateTextureFromSurface(
            r, TTF_RenderUTF8_Blended(font, "Wait for the green light", {255, 255, 255, 255}));
    // Without this the fills would ignore their alpha of 160 and overwrite the backdrop.
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    const auto frame = [&] {
        SDL_RenderCopy(r, backdrop, nullptr, nullptr);
        SDL_SetRenderDrawColor(r, 200, 40, 40, 160);
        for (int i = 0; i < 40; ++i) {
            // Ten to a row in four rows: i = 39 lands at x = 740, y = 370, still wholly inside the
            // surface.
            const SDL_Rect car{20 + (i % 10) * 80, 40 + (i / 10) * 110, 64, 32};
            SDL_RenderFillRect(r, &car);
        }
        for (int i = 0; i < 4; ++i) {
            SDL_Rect at{300, 60 + 30 * i, 0, 0};
            SDL_QueryTexture(lines[i], nullptr, nullptr, &at.w, &at.h);
            SDL_RenderCopy(r, lines[i], nullptr, &at);
        }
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
        // The clock is read again because the last frame runs past the fifth of a second; that
        // overrun then counts in the time as its frame does in the count.
        ms = 1000.0 * static_cast<double>(SDL_GetPerformanceCounter() - start) /
             static_cast<double>(second) / static_cast<double>(frames);
    }
    std::sort(batches, batches + 5);
    std::printf("%.4f\n", batches[2]);
    return 0;
}
