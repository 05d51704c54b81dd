// Choosing the renderer: software rasterisers told from graphics cards, and the
// environment's say.

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/sdl/renderer_choice.h"

namespace {

TEST(SdlRendererChoice, TellsSoftwareRasterisersFromGraphicsCards) {
    // A rasteriser's name may sit inside another's, as in the zink row, and letter case varies.
    // The AMD row holds "LLVM" yet is a graphics card, so that word alone must not decide. An
    // empty name counts as not software.
    const struct {
        const char* renderer;
        bool software;
    } cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Software Rasterizer", true},
        {"swrast", true},
        {"zink (llvmpipe (LLVM 15.0.6, 256 bits))", true},
        {"Google SwiftShader", true},
        {"Microsoft Basic Render Driver", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)", false},
        {"NVIDIA GeForce RTX 3060/PCIe/SSE2", false},
        {"Apple M1", false},
        {"virgl (Intel(R) UHD Graphics)", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sdl::isSoftwareRasteriser(c.renderer), c.software) << c.renderer;
}

// An unset variable, an empty one and an unknown word all fall back to Auto, and capitals make no
// difference to "software".
TEST(SdlRendererChoice, TheEnvironmentMayAskForEither) {
    EXPECT_EQ(sdl::rendererWish(nullptr), sdl::RendererWish::Auto);
    EXPECT_EQ(sdl::rendererWish(""), sdl::RendererWish::Auto);
    EXPECT_EQ(sdl::rendererWish("software"), sdl::RendererWish::Software);
    EXPECT_EQ(sdl::rendererWish("Software"), sdl::RendererWish::Software);
    EXPECT_EQ(sdl::rendererWish("accelerated"), sdl::RendererWish::Accelerated);
    EXPECT_EQ(sdl::rendererWish("gpu please"), sdl::RendererWish::Auto);
}

// On SDL's dummy video driver every wish still gives the window a renderer.
TEST(SdlRendererChoice, EveryWishOpensARenderer) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    for (const auto wish :
         {sdl::RendererWish::Auto, sdl::RendererWish::Software, sdl::RendererWish::Accelerated}) {
        SDL_Window* window = SDL_CreateWindow("t", 0, 0, 64, 32, 0);
        ASSERT_NE(window, nullptr) << SDL_GetError();
        // Declared afresh for each wish, so a name left from the previous pass cannot satisfy the
        // check that openRenderer filled it in.
        std::string chosen;
        SDL_Renderer* r = sdl::openRenderer(window, wish, chosen);
        ASSERT_NE(r, nullptr) << SDL_GetError();
        EXPECT_FALSE(chosen.empty());
        SDL_RendererInfo info;
        ASSERT_EQ(SDL_GetRendererInfo(r, &info), 0);
        // Only the software wish is held to the kind of renderer it gets. Auto and Accelerated
        // need only yield a working one, since a machine may have no accelerated driver to offer.
        if (wish == sdl::RendererWish::Software) {
            EXPECT_NE(info.flags & SDL_RENDERER_SOFTWARE, 0u) << chosen;
        }
        // The renderer goes before its window, because it draws into it.
        SDL_DestroyRenderer(r);
        SDL_DestroyWindow(window);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
