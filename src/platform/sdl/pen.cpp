#include "platform/sdl/pen.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/sdl/fonts.h"

namespace sdl {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr std::size_t kMaxTextImages = 600;

SDL_Color sdlColor(Color c) { return {c.r, c.g, c.b, c.a}; }

std::uint8_t channel(float v) {
    return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L));
}

int segmentsFor(float radius, float scale, int least, int most) {
    return std::clamp(static_cast<int>(radius * scale * 0.8f), least, most);
}

}  // namespace

Color shade(Color c, float f) {
    if (f <= 1) return {channel(c.r * f), channel(c.g * f), channel(c.b * f), c.a};
    const float t = std::min(f - 1, 1.0f);
    return {channel(c.r + (255 - c.r) * t), channel(c.g + (255 - c.g) * t),
            channel(c.b + (255 - c.b) * t), c.a};
}

Pen::Pen(SDL_Renderer* renderer, Fonts& fonts, float scale)
    : renderer_(renderer), fonts_(fonts), scale_(scale > 0 ? scale : 1) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

Pen::~Pen() {
    for (auto& [key, img] : texts_) SDL_DestroyTexture(img.texture);
}

void Pen::push(float x, float y, int quarters) {
    Placement top = stack_.empty() ? Placement{} : stack_.back();
    const SDL_FPoint origin = place(x, y);
    top.x = origin.x;
    top.y = origin.y;
    top.quarters = ((top.quarters + quarters) % 4 + 4) % 4;
    stack_.push_back(top);
}

void Pen::pop() {
    if (!stack_.empty()) stack_.pop_back();
}

SDL_FPoint Pen::place(float x, float y) const {
    if (stack_.empty()) return {x, y};
    const Placement& p = stack_.back();
    switch (p.quarters) {
        case 1:
            return {p.x - y, p.y + x};
        case 2:
            return {p.x - x, p.y - y};
        case 3:
            return {p.x + y, p.y - x};
        default:
            return {p.x + x, p.y + y};
    }
}

void Pen::fillRect(float x, float y, float w, float h, Color c) { rect({x, y, w, h}, c); }

void Pen::rect(RectF r, Color c) {
    polygon({{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}}, c);
}

void Pen::gradient(RectF r, Color top, Color bottom) {
    shadeFan({{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}},
             {top, top, bottom, bottom});
}

void Pen::roundRect(RectF r, float radius, Color c) {
    radius = std::clamp(radius, 0.0f, std::min(r.w, r.h) / 2);
    if (radius <= 0) return rect(r, c);
    const int n = segmentsFor(radius, scale_, 3, 16);
    std::vector<SDL_FPoint> pts;
    pts.reserve(static_cast<std::size_t>(4 * (n + 1)));
    const SDL_FPoint centres[4] = {{r.x + r.w - radius, r.y + radius},
                                   {r.x + r.w - radius, r.y + r.h - radius},
                                   {r.x + radius, r.y + r.h - radius},
                                   {r.x + radius, r.y + radius}};
    for (int corner = 0; corner < 4; ++corner) {
        const float start = -kPi / 2 + static_cast<float>(corner) * kPi / 2;
        for (int i = 0; i <= n; ++i) {
            const float a = start + (kPi / 2) * static_cast<float>(i) / static_cast<float>(n);
            pts.push_back({centres[corner].x + radius * std::cos(a),
                           centres[corner].y + radius * std::sin(a)});
        }
    }
    polygon(pts, c);
}

void Pen::panel(RectF r, float radius, Color fill, float rim, bool shine) {
    roundRect(r, radius, shade(fill, 0.55f));
    const RectF inner{r.x + rim, r.y + rim, r.w - 2 * rim, r.h - 2 * rim};
    roundRect(inner, std::max(0.0f, radius - rim), fill);
    if (!shine) return;
    // A lighter top half gives the panel a little relief.
    const RectF gloss{inner.x + 2, inner.y + 2, inner.w - 4, inner.h * 0.45f};
    roundRect(gloss, std::max(0.0f, radius - rim - 2),
              withAlpha(Color{255, 255, 255, 255}, kShine));
}

void Pen::circle(float cx, float cy, float radius, Color c) { ellipse(cx, cy, radius, radius, c); }

void Pen::ellipse(float cx, float cy, float rx, float ry, Color c) {
    const int n = segmentsFor(std::max(rx, ry) * 4, scale_, 12, 96);
    std::vector<SDL_FPoint> pts(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        const float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(n);
        pts[static_cast<std::size_t>(i)] = {cx + rx * std::cos(a), cy + ry * std::sin(a)};
    }
    polygon(pts, c);
}

void Pen::ring(float cx, float cy, float radius, float width, Color c) {
    const int n = segmentsFor(radius * 4, scale_, 16, 96);
    const SDL_FPoint centre = place(cx, cy);
    const float h = 0.5f / scale_;
    const float radii[4] = {radius - width / 2 - h, radius - width / 2 + h, radius + width / 2 - h,
                            radius + width / 2 + h};
    const SDL_Color solid = sdlColor(c);
    const SDL_Color clear = sdlColor(withAlpha(c, 0));
    vertices_.clear();
    indices_.clear();
    for (int i = 0; i < n; ++i) {
        const float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(n);
        for (int k = 0; k < 4; ++k)
            vertices_.push_back({{centre.x + std::max(0.0f, radii[k]) * std::cos(a),
                                  centre.y + std::max(0.0f, radii[k]) * std::sin(a)},
                                 k == 0 || k == 3 ? clear : solid,
                                 {0, 0}});
    }
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        for (int k = 0; k < 3; ++k) {
            const int a = i * 4 + k, b = i * 4 + k + 1, c2 = j * 4 + k + 1, d = j * 4 + k;
            indices_.insert(indices_.end(), {a, b, c2, a, c2, d});
        }
    }
    SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()),
                       indices_.data(), static_cast<int>(indices_.size()));
}

void Pen::glow(float cx, float cy, float radius, Color c) {
    const int n = segmentsFor(radius * 4, scale_, 16, 64);
    const SDL_FPoint centre = place(cx, cy);
    vertices_.clear();
    indices_.clear();
    vertices_.push_back({centre, sdlColor(c), {0, 0}});
    for (int i = 0; i < n; ++i) {
        const float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(n);
        vertices_.push_back({{centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)},
                             sdlColor(withAlpha(c, 0)),
                             {0, 0}});
        indices_.insert(indices_.end(), {0, 1 + i, 1 + (i + 1) % n});
    }
    SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()),
                       indices_.data(), static_cast<int>(indices_.size()));
}

void Pen::polygon(const std::vector<SDL_FPoint>& convex, Color c) {
    std::vector<SDL_FPoint> placed;
    placed.reserve(convex.size());
    for (const SDL_FPoint& p : convex) {
        const SDL_FPoint q = place(p.x, p.y);
        // Repeated points would leave an edge without a direction.
        if (!placed.empty() && std::fabs(placed.back().x - q.x) < 1e-4f &&
            std::fabs(placed.back().y - q.y) < 1e-4f)
            continue;
        placed.push_back(q);
    }
    while (placed.size() > 1 && std::fabs(placed.front().x - placed.back().x) < 1e-4f &&
           std::fabs(placed.front().y - placed.back().y) < 1e-4f)
        placed.pop_back();
    fillConvex(placed, c);
}

void Pen::line(float x0, float y0, float x1, float y1, float width, Color c) {
    const float dx = x1 - x0, dy = y1 - y0;
    const float len = std::hypot(dx, dy);
    if (len <= 0) return;
    const float nx = -dy / len * width / 2, ny = dx / len * width / 2;
    polygon({{x0 + nx, y0 + ny}, {x1 + nx, y1 + ny}, {x1 - nx, y1 - ny}, {x0 - nx, y0 - ny}}, c);
}

// A fan from the centre, ringed by a band half an output pixel wide each
// side of the edge that fades out: edges look smooth at any scale.
void Pen::fillConvex(const std::vector<SDL_FPoint>& pts, Color c, bool soften) {
    const std::size_t n = pts.size();
    if (n < 3 || c.a == 0) return;
    SDL_FPoint centre{0, 0};
    float minX = pts[0].x, maxX = pts[0].x, minY = pts[0].y, maxY = pts[0].y;
    for (const SDL_FPoint& p : pts) {
        centre.x += p.x;
        centre.y += p.y;
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    centre.x /= static_cast<float>(n);
    centre.y /= static_cast<float>(n);
    const float h = 0.5f / scale_;
    if (std::min(maxX - minX, maxY - minY) < 4 * h) soften = false;

    const SDL_Color solid = sdlColor(c);
    vertices_.clear();
    indices_.clear();
    vertices_.push_back({centre, solid, {0, 0}});
    const int count = static_cast<int>(n);
    if (!soften) {
        for (const SDL_FPoint& p : pts) vertices_.push_back({p, solid, {0, 0}});
        for (int i = 0; i < count; ++i)
            indices_.insert(indices_.end(), {0, 1 + i, 1 + (i + 1) % count});
    } else {
        std::vector<SDL_FPoint> normals(n);
        for (std::size_t i = 0; i < n; ++i) {
            const SDL_FPoint a = pts[i], b = pts[(i + 1) % n];
            float nx = b.y - a.y, ny = a.x - b.x;
            const float len = std::hypot(nx, ny);
            nx /= len;
            ny /= len;
            const float midX = (a.x + b.x) / 2 - centre.x, midY = (a.y + b.y) / 2 - centre.y;
            if (nx * midX + ny * midY < 0) {
                nx = -nx;
                ny = -ny;
            }
            normals[i] = {nx, ny};
        }
        const SDL_Color clear = sdlColor(withAlpha(c, 0));
        std::vector<SDL_FPoint> offsets(n);
        for (std::size_t i = 0; i < n; ++i) {
            const SDL_FPoint a = normals[(i + n - 1) % n], b = normals[i];
            float vx = a.x + b.x, vy = a.y + b.y;
            const float len = std::hypot(vx, vy);
            if (len < 1e-4f) {
                vx = b.x;
                vy = b.y;
            } else {
                vx /= len;
                vy /= len;
            }
            const float miter = h / std::max(0.5f, vx * b.x + vy * b.y);
            offsets[i] = {vx * miter, vy * miter};
        }
        for (std::size_t i = 0; i < n; ++i)
            vertices_.push_back(
                {{pts[i].x - offsets[i].x, pts[i].y - offsets[i].y}, solid, {0, 0}});
        for (std::size_t i = 0; i < n; ++i)
            vertices_.push_back(
                {{pts[i].x + offsets[i].x, pts[i].y + offsets[i].y}, clear, {0, 0}});
        for (int i = 0; i < count; ++i) {
            const int j = (i + 1) % count;
            indices_.insert(indices_.end(), {0, 1 + i, 1 + j});
            indices_.insert(indices_.end(),
                            {1 + i, 1 + count + i, 1 + count + j, 1 + i, 1 + count + j, 1 + j});
        }
    }
    SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()),
                       indices_.data(), static_cast<int>(indices_.size()));
}

void Pen::shadeFan(const std::vector<SDL_FPoint>& outline, const std::vector<Color>& colours) {
    vertices_.clear();
    indices_.clear();
    for (std::size_t i = 0; i < outline.size(); ++i)
        vertices_.push_back({place(outline[i].x, outline[i].y), sdlColor(colours[i]), {0, 0}});
    for (int i = 1; i + 1 < static_cast<int>(outline.size()); ++i)
        indices_.insert(indices_.end(), {0, i, i + 1});
    SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()),
                       indices_.data(), static_cast<int>(indices_.size()));
}

bool Pen::hasText() const { return fonts_.available(); }

const Pen::TextImage* Pen::textImage(std::string_view s, int pixels, bool bold, Color) {
    std::string key = std::to_string(pixels) + (bold ? "b:" : "r:");
    key += s;
    auto it = texts_.find(key);
    if (it != texts_.end()) return &it->second;
    TTF_Font* font = fonts_.get(pixels, bold);
    if (!font) return nullptr;
    if (texts_.size() >= kMaxTextImages) {
        for (auto& [k, img] : texts_) SDL_DestroyTexture(img.texture);
        texts_.clear();
    }
    // Rendered white once; each use tints it.
    const std::string text(s);
    SDL_Surface* surface =
        TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!surface) return nullptr;
    TextImage img{SDL_CreateTextureFromSurface(renderer_, surface), surface->w, surface->h};
    SDL_FreeSurface(surface);
    if (!img.texture) return nullptr;
    SDL_SetTextureBlendMode(img.texture, SDL_BLENDMODE_BLEND);
    return &texts_.emplace(std::move(key), img).first->second;
}

float Pen::textWidth(std::string_view s, float size, bool bold) {
    if (s.empty()) return 0;
    const int pixels = std::max(1, static_cast<int>(std::lround(size * scale_)));
    TTF_Font* font = fonts_.get(pixels, bold);
    if (!font) return 0;
    int w = 0, h = 0;
    TTF_SizeUTF8(font, std::string(s).c_str(), &w, &h);
    return static_cast<float>(w) / scale_;
}

float Pen::fitText(std::string_view s, float width, float size, bool bold) {
    const float w = textWidth(s, size, bold);
    if (w <= width || w <= 0) return size;
    return std::max(4.0f, size * width / w * 0.98f);
}

float Pen::text(std::string_view s, float x, float y, float size, Color c, Align a, bool bold) {
    if (s.empty() || c.a == 0) return 0;
    const int pixels = std::max(1, static_cast<int>(std::lround(size * scale_)));
    const TextImage* img = textImage(s, pixels, bold, c);
    if (!img) return 0;
    const float w = static_cast<float>(img->w) / scale_;
    const float h = static_cast<float>(img->h) / scale_;
    const SDL_FPoint at = place(x, y);
    float left = at.x - w / 2;
    if (a == Align::Left) left = at.x;
    if (a == Align::Right) left = at.x - w;
    // The line box holds the descent too: the middle of the capitals sits a
    // little above its centre.
    const SDL_FRect dst{left, at.y - h * 0.52f, w, h};
    SDL_SetTextureColorMod(img->texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(img->texture, c.a);
    SDL_RenderCopyF(renderer_, img->texture, nullptr, &dst);
    return w;
}

}  // namespace sdl
