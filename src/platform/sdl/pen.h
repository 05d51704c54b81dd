#pragma once

// The painters' drawing kit, on an SDL renderer.

#include <SDL.h>

#include <array>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/canvas.h"
#include "engine/geometry.h"

namespace sdl {

class Fonts;

using engine::Color;

struct RectF {
    float x = 0;
    float y = 0;
    float w = 0;
    float h = 0;
};

inline RectF toRectF(const engine::Rect& r) {
    return {static_cast<float>(r.left), static_cast<float>(r.top),
            static_cast<float>(r.right - r.left), static_cast<float>(r.bottom - r.top)};
}

inline Color withAlpha(Color c, std::uint8_t a) { return {c.r, c.g, c.b, a}; }
// Towards black (f < 1) or towards white (f > 1).
Color shade(Color c, float f);
// The opacity of the white shine over a panel's upper half.
inline constexpr std::uint8_t kShine = 40;

enum class Align { Left, Centre, Right };

// The painters' drawing kit on an SDL renderer: filled shapes with softened
// edges through SDL_RenderGeometry, and text through SDL_ttf. Coordinates
// are room pixels, passed through the current placement (a shift and a turn
// by quarter turns), so a car can be drawn once, facing right, and turned.
class Pen : public engine::Canvas {
public:
    // `scale`: output pixels per room pixel, for sharp text and edges a pixel wide.
    Pen(SDL_Renderer* renderer, Fonts& fonts, float scale);
    ~Pen() override;
    Pen(const Pen&) = delete;
    Pen& operator=(const Pen&) = delete;

    void fillRect(float x, float y, float w, float h, Color c) override;

    void rect(RectF r, Color c);
    void gradient(RectF r, Color top, Color bottom);
    void roundRect(RectF r, float radius, Color c);
    // A rounded panel: a darker rim, a fill and, if `shine`, a lighter top half.
    void panel(RectF r, float radius, Color fill, float rim = 2, bool shine = true);
    void circle(float cx, float cy, float radius, Color c);
    void ellipse(float cx, float cy, float rx, float ry, Color c);
    void ring(float cx, float cy, float radius, float width, Color c);
    // A soft glow: `c` at the centre fading to nothing at `radius`.
    void glow(float cx, float cy, float radius, Color c);
    void polygon(const std::vector<SDL_FPoint>& convex, Color c);
    void line(float x0, float y0, float x1, float y1, float width, Color c);

    // Text centred on `y`, aligned on `x`; `size` is its height in room pixels.
    // Returns its width in room pixels (0 without a font).
    float text(std::string_view s, float x, float y, float size, Color c, Align a = Align::Centre,
               bool bold = false);
    float textWidth(std::string_view s, float size, bool bold = false);
    // The largest size up to `size` at which `s` fits in `width`.
    float fitText(std::string_view s, float width, float size, bool bold = false);
    bool hasText() const;

    // Placement: later shapes are shifted to (x, y) and turned by `quarters`
    // quarter turns clockwise. Each push is undone by one pop.
    void push(float x, float y, int quarters = 0);
    void pop();

    float scale() const { return scale_; }
    void setScale(float scale) { scale_ = scale > 0 ? scale : 1; }
    SDL_Renderer* renderer() const { return renderer_; }

private:
    struct Placement {
        float x = 0, y = 0;
        int quarters = 0;
    };
    struct TextImage {
        SDL_Texture* texture = nullptr;
        int w = 0;
        int h = 0;
    };

    SDL_FPoint place(float x, float y) const;
    std::vector<SDL_FPoint> placedOnce(const std::vector<SDL_FPoint>& points) const;
    void fillCovered(float x0, float y0, float x1, float y1, Color c);
    void uprightRect(float l, float t, float r, float b, Color c, std::array<char, 4> soft);
    void fillConvex(const std::vector<SDL_FPoint>& outline, Color c, bool soften = true,
                    const std::vector<char>* soft = nullptr);
    std::vector<SDL_FPoint> roundOutline(RectF r, float radius) const;
    void shadeFan(const std::vector<SDL_FPoint>& outline, const std::vector<Color>& colours);
    const TextImage* textImage(std::string_view s, int pixels, bool bold, Color c);

    SDL_Renderer* renderer_;
    Fonts& fonts_;
    float scale_;
    std::vector<Placement> stack_;
    std::unordered_map<std::string, TextImage> texts_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace sdl
