// The painters' drawing kit on an SDL renderer: shapes with softened edges,
// gradients, panels and text.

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
// Output pixels each way below which a rectangle is painted as one shape.
constexpr float kLeastInside = 6;

SDL_Color sdlColor(Color c) { return {c.r, c.g, c.b, c.a}; }

std::uint8_t channel(float v) {
    return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L));
}

// Gives 0.8 segments per output pixel of radius, within the limits. Full circles pass four times
// their radius and a rounded corner passes it once, so both are equally fine: radius 10 at scale 2
// gives 64 for a circle and 16 for each corner.
int segmentsFor(float radius, float scale, int least, int most) {
    return std::clamp(static_cast<int>(radius * scale * 0.8f), least, most);
}

}  // namespace

// Up to 1 the factor darkens by multiplying; above 1 it moves each channel towards white, which it
// reaches at 2. A channel of 100 becomes 50 at 0.5 and 178 at 1.5. Alpha is kept.
Color shade(Color c, float f) {
    if (f <= 1) return {channel(c.r * f), channel(c.g * f), channel(c.b * f), c.a};
    const float t = std::min(f - 1, 1.0f);
    return {channel(c.r + (255 - c.r) * t), channel(c.g + (255 - c.g) * t),
            channel(c.b + (255 - c.b) * t), c.a};
}

// A scale that is not positive becomes 1, since later code divides by it.
Pen::Pen(SDL_Renderer* renderer, Fonts& fonts, float scale)
    : renderer_(renderer), fonts_(fonts), scale_(scale > 0 ? scale : 1) {
    // Geometry without a texture uses this blend mode. Without it the transparent outer vertices
    // of soft edges would not fade into the picture.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

Pen::~Pen() {
    for (auto& [key, img] : texts_) SDL_DestroyTexture(img.texture);
}

void Pen::push(float x, float y, int quarters) {
    Placement top = stack_.empty() ? Placement{} : stack_.back();
    // The new origin is placed by the entry still on top, so nested pushes add up.
    const SDL_FPoint origin = place(x, y);
    top.x = origin.x;
    top.y = origin.y;
    // The second remainder keeps negative turns in 0 to 3: a push of -1 on an empty stack gives 3.
    top.quarters = ((top.quarters + quarters) % 4 + 4) % 4;
    stack_.push_back(top);
}

void Pen::pop() {
    if (!stack_.empty()) stack_.pop_back();
}

// With y pointing down, one quarter is a clockwise turn: from origin (10, 20), the point (3, 0)
// lands at (10, 23).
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
    if (r.w <= 0 || r.h <= 0 || c.a == 0) return;
    // Turned by quarter turns a rectangle stays upright: its corners, placed.
    const SDL_FPoint a = place(r.x, r.y), b = place(r.x + r.w, r.y + r.h);
    const float s = scale_;
    fillCovered(std::min(a.x, b.x) * s, std::min(a.y, b.y) * s, std::max(a.x, b.x) * s,
                std::max(a.y, b.y) * s, c);
}

// An upright rectangle in output pixels, each pixel filled as much as the
// rectangle covers it: the whole ones in one fill, the edges and corners
// it covers in part at the alpha of their share. No shape is quicker.
void Pen::fillCovered(float x0, float y0, float x1, float y1, Color c) {
    struct Band {
        int from, to;
        float share;
    };
    // The first pixel, the whole ones, the last pixel.
    const auto bands = [](float lo, float hi, Band out[3]) {
        const int ilo = static_cast<int>(std::floor(lo)), ihi = static_cast<int>(std::ceil(hi));
        if (ihi - ilo <= 1) {
            out[0] = {ilo, ilo + 1, hi - lo};
            out[1] = out[2] = {0, 0, 0};
            return;
        }
        out[0] = {ilo, ilo + 1, static_cast<float>(ilo + 1) - lo};
        out[1] = {ilo + 1, ihi - 1, 1};
        out[2] = {ihi - 1, ihi, hi - static_cast<float>(ihi - 1)};
    };
    Band bx[3], by[3];
    bands(x0, x1, bx);
    bands(y0, y1, by);
    float sx = 1, sy = 1;
    SDL_RenderGetScale(renderer_, &sx, &sy);
    SDL_RenderSetScale(renderer_, 1, 1);
    for (const Band& v : by)
        for (const Band& u : bx) {
            if (u.to <= u.from || v.to <= v.from) continue;
            const float share = std::clamp(u.share * v.share, 0.0f, 1.0f);
            const auto alpha = static_cast<std::uint8_t>(std::lround(c.a * share));
            if (alpha == 0) continue;
            SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, alpha);
            const SDL_Rect px{u.from, v.from, u.to - u.from, v.to - v.from};
            // Opaque, a fill needs no blending: far quicker on a large one.
            if (alpha == 255) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
            SDL_RenderFillRect(renderer_, &px);
            if (alpha == 255) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        }
    SDL_RenderSetScale(renderer_, sx, sy);
}

// An upright rectangle in placed room pixels, each edge soft or hard (left,
// top, right, bottom). A large one is its inside, whole output pixels
// filled as one rectangle, and round it strips painted as any shape, whose
// soft edges fade out as every shape's do; a small one is one shape.
void Pen::uprightRect(float l, float t, float r, float b, Color c, std::array<char, 4> soft) {
    const float s = scale_;
    // A hard edge takes the pixels whose middles it holds; a soft one keeps
    // two pixels and more for its strip, room for its fade on either side.
    const auto from = [](float v, bool fades) { return fades ? std::ceil(v) + 2 : std::round(v); };
    const auto to = [](float v, bool fades) { return fades ? std::floor(v) - 2 : std::round(v); };
    const float il = from(l * s, soft[0]), ir = to(r * s, soft[2]);
    const float it = from(t * s, soft[1]), ib = to(b * s, soft[3]);
    const float leastW = soft[0] || soft[2] ? kLeastInside : 1;
    const float leastH = soft[1] || soft[3] ? kLeastInside : 1;
    if (ir - il < leastW || ib - it < leastH) {
        const std::vector<SDL_FPoint> whole = {{l, t}, {r, t}, {r, b}, {l, b}};
        const std::vector<char> edges = {soft[1], soft[2], soft[3], soft[0]};
        const bool allSoft = soft[0] && soft[1] && soft[2] && soft[3];
        fillConvex(whole, c, true, allSoft ? nullptr : &edges);
        return;
    }
    float sx = 1, sy = 1;
    SDL_RenderGetScale(renderer_, &sx, &sy);
    SDL_RenderSetScale(renderer_, 1, 1);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    // Opaque, the fill needs no blending: far quicker on a large one.
    if (c.a == 255) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    const SDL_Rect inside{static_cast<int>(il), static_cast<int>(it), static_cast<int>(ir - il),
                          static_cast<int>(ib - it)};
    SDL_RenderFillRect(renderer_, &inside);
    if (c.a == 255) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RenderSetScale(renderer_, sx, sy);
    const float pl = il / s, pr = ir / s, pt = it / s, pb = ib / s;
    // Above and below: the whole width; beside: between them.
    const auto strip = [&](float x0, float y0, float x1, float y1, std::vector<char> edges) {
        if (x1 - x0 <= 1e-4f || y1 - y0 <= 1e-4f) return;
        fillConvex({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}, c, true, &edges);
    };
    strip(l, t, r, pt, {soft[1], soft[2], 0, soft[0]});
    strip(l, pb, r, b, {0, soft[2], soft[3], soft[0]});
    strip(l, pt, pl, pb, {0, 0, 0, soft[0]});
    strip(pr, pt, r, pb, {0, soft[2], 0, 0});
}

void Pen::gradient(RectF r, Color top, Color bottom) {
    if (r.w <= 0 || r.h <= 0) return;
    if (!stack_.empty() && stack_.back().quarters != 0) {
        shadeFan({{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}},
                 {top, top, bottom, bottom});
        return;
    }
    // Row by row, each whole output row in the colour at its middle.
    const SDL_FPoint a = place(r.x, r.y);
    const float y0 = a.y * scale_, y1 = (a.y + r.h) * scale_;
    const auto mix = [](std::uint8_t p, std::uint8_t q, float t) {
        return static_cast<std::uint8_t>(std::lround(p + (q - p) * t));
    };
    const int first = static_cast<int>(std::floor(y0)), last = static_cast<int>(std::ceil(y1));
    for (int y = first; y < last; ++y) {
        const float mid = std::clamp((static_cast<float>(y) + 0.5f - y0) / (y1 - y0), 0.0f, 1.0f);
        const Color c{mix(top.r, bottom.r, mid), mix(top.g, bottom.g, mid),
                      mix(top.b, bottom.b, mid), mix(top.a, bottom.a, mid)};
        fillCovered(a.x * scale_, std::max(y0, static_cast<float>(y)), (a.x + r.w) * scale_,
                    std::min(y1, static_cast<float>(y + 1)), c);
    }
}

// The corner arcs of a rounded rectangle, clockwise from the top right.
std::vector<SDL_FPoint> Pen::roundOutline(RectF r, float radius) const {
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
    return pts;
}

void Pen::roundRect(RectF r, float radius, Color c) {
    radius = std::clamp(radius, 0.0f, std::min(r.w, r.h) / 2);
    if (radius <= 0) return rect(r, c);
    if (c.a == 0) return;
    // Where it is turned, or too small for bands to pay, the whole outline.
    const bool upright = stack_.empty() || stack_.back().quarters == 0;
    const float top = r.y * scale_, bottom = (r.y + r.h) * scale_, rad = radius * scale_;
    const float bandEnd = std::ceil(top + rad), bandStart = std::floor(bottom - rad);
    if (!upright || bandStart - bandEnd < 2) return polygon(roundOutline(r, radius), c);
    // A wide middle of whole rows, filled as a rectangle; above and below
    // it a band holding the corners, whose cut edge stays hard so the three
    // meet without a seam.
    const SDL_FPoint at = place(r.x, r.y);
    const float dy = at.y - r.y;
    uprightRect(at.x, bandEnd / scale_ + dy, at.x + r.w, bandStart / scale_ + dy, c, {1, 0, 1, 0});
    const std::vector<SDL_FPoint> outline = roundOutline(r, radius);
    const std::size_t arc = outline.size() / 4;  // points per corner, clockwise from top right
    const auto corner = [&](std::size_t k) {
        return std::vector<SDL_FPoint>(outline.begin() + static_cast<long>(k * arc),
                                       outline.begin() + static_cast<long>((k + 1) * arc));
    };
    for (const bool upper : {true, false}) {
        // Clockwise from the cut, which is the first edge and hard: above,
        // from its right end to its left, then the top left and top right
        // corners; below, from its left end to its right, then the bottom
        // right and bottom left corners.
        const float cut = (upper ? bandEnd : bandStart) / scale_;
        std::vector<SDL_FPoint> band;
        if (upper)
            band = {{r.x + r.w, cut}, {r.x, cut}};
        else
            band = {{r.x, cut}, {r.x + r.w, cut}};
        const std::size_t corners[2] = {upper ? 3u : 1u, upper ? 0u : 2u};
        for (const std::size_t k : corners) {
            const std::vector<SDL_FPoint> pts = corner(k);
            band.insert(band.end(), pts.begin(), pts.end());
        }
        // Where the cut meets a corner's end, one point.
        const std::vector<SDL_FPoint> placed = placedOnce(band);
        std::vector<char> soft(placed.size(), 1);
        soft[0] = 0;
        fillConvex(placed, c, true, &soft);
    }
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

// Only the centre is placed, because a quarter turn leaves a circle unchanged.
void Pen::ring(float cx, float cy, float radius, float width, Color c) {
    const int n = segmentsFor(radius * 4, scale_, 16, 96);
    const SDL_FPoint centre = place(cx, cy);
    const float h = 0.5f / scale_;
    // The four radii bound a fade in, the solid band and a fade out, each fade one output pixel
    // wide. Radius 10 and width 4 at scale 1 give 7.5, 8.5, 11.5 and 12.5. Negative radii are held
    // at 0 below, so a very wide ring closes at its centre.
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
            // Each step around the ring owns four vertices, so i * 4 + k is radius k at step i.
            // Two triangles join each pair of neighbouring radii, and the remainder in j closes
            // the circle.
            const int a = i * 4 + k, b = i * 4 + k + 1, c2 = j * 4 + k + 1, d = j * 4 + k;
            indices_.insert(indices_.end(), {a, b, c2, a, c2, d});
        }
    }
    SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()),
                       indices_.data(), static_cast<int>(indices_.size()));
}

// The full colour sits at the centre vertex and the rim has alpha 0, so the renderer's blending
// between vertices makes the falloff.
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

// The points placed on the output, a point repeated where it follows itself
// (the last and the first too) taken once: a repeated point would leave an
// edge without a direction.
std::vector<SDL_FPoint> Pen::placedOnce(const std::vector<SDL_FPoint>& points) const {
    const auto same = [](SDL_FPoint a, SDL_FPoint b) {
        return std::fabs(a.x - b.x) < 1e-4f && std::fabs(a.y - b.y) < 1e-4f;
    };
    std::vector<SDL_FPoint> placed;
    placed.reserve(points.size());
    for (const SDL_FPoint& p : points) {
        const SDL_FPoint q = place(p.x, p.y);
        if (placed.empty() || !same(placed.back(), q)) placed.push_back(q);
    }
    while (placed.size() > 1 && same(placed.front(), placed.back())) placed.pop_back();
    return placed;
}

void Pen::polygon(const std::vector<SDL_FPoint>& convex, Color c) {
    fillConvex(placedOnce(convex), c);
}

void Pen::line(float x0, float y0, float x1, float y1, float width, Color c) {
    const float dx = x1 - x0, dy = y1 - y0;
    const float len = std::hypot(dx, dy);
    if (len <= 0) return;
    // This is the line's perpendicular, half the width long. From (0, 0) to (10, 0) with width 2
    // it is (0, 1), giving corners at y 1 and -1; the ends are cut flat at the end points.
    const float nx = -dy / len * width / 2, ny = dx / len * width / 2;
    polygon({{x0 + nx, y0 + ny}, {x1 + nx, y1 + ny}, {x1 - nx, y1 - ny}, {x0 - nx, y0 - ny}}, c);
}

// A fan from the centre, ringed by a band half an output pixel wide each
// side of the edge that fades out: edges look smooth at any scale. Edges
// `soft` marks 0 (edge i runs from point i to the next) are left hard,
// where the shape meets another that goes on from it.
void Pen::fillConvex(const std::vector<SDL_FPoint>& pts, Color c, bool soften,
                     const std::vector<char>* soft) {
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
    // Too small to fade round all of it; a strip with hard edges beside its
    // soft one needs only the room for its fade.
    if (std::min(maxX - minX, maxY - minY) < (soft ? 2 : 4) * h) soften = false;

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
        const auto isSoft = [&](std::size_t edge) { return !soft || (*soft)[edge % n] != 0; };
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
        // Each point moved out (or in) by `h` from each of its soft edges
        // and kept on its hard ones: where the two moved edges cross.
        const auto moved = [&](std::size_t i, float sign) {
            const std::size_t before = (i + n - 1) % n;
            const SDL_FPoint a = normals[before], b = normals[i];
            const float da = isSoft(before) ? sign * h : 0, db = isSoft(i) ? sign * h : 0;
            const float det = a.x * b.y - a.y * b.x;
            SDL_FPoint d{0, 0};
            if (std::fabs(det) < 1e-3f) {  // the two edges run on in one line
                const float k = (da + db) / 2;
                d = {b.x * k, b.y * k};
            } else {
                d = {(da * b.y - db * a.y) / det, (a.x * db - b.x * da) / det};
                // A very sharp corner would send its point far out: no further than a miter of 2.
                const float len = std::hypot(d.x, d.y), most = 2 * h;
                if (len > most) d = {d.x * most / len, d.y * most / len};
            }
            return SDL_FPoint{pts[i].x + d.x, pts[i].y + d.y};
        };
        const SDL_Color clear = sdlColor(withAlpha(c, 0));
        for (std::size_t i = 0; i < n; ++i) vertices_.push_back({moved(i, -1), solid, {0, 0}});
        for (std::size_t i = 0; i < n; ++i) vertices_.push_back({moved(i, 1), clear, {0, 0}});
        for (int i = 0; i < count; ++i) {
            const int j = (i + 1) % count;
            indices_.insert(indices_.end(), {0, 1 + i, 1 + j});
            if (isSoft(static_cast<std::size_t>(i)))
                indices_.insert(indices_.end(),
                                {1 + i, 1 + count + i, 1 + count + j, 1 + i, 1 + count + j, 1 + j});
        }
    }
    SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()),
                       indices_.data(), static_cast<int>(indices_.size()));
}

// Needs one colour for each point, in the same order. The fan starts at the first point, so four
// corners give triangles 0 1 2 and 0 2 3; edges are not softened.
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

// The key joins pixel size, weight and text, as in "24b:Go". Colour is left out because one white
// image serves every tint. The pointer leads into the cache, which a later call may empty, so use
// it before asking for another. Failures are not kept and are tried again next time.
const Pen::TextImage* Pen::textImage(std::string_view s, int pixels, bool bold, Color) {
    std::string key = std::to_string(pixels) + (bold ? "b:" : "r:");
    key += s;
    auto it = texts_.find(key);
    if (it != texts_.end()) return &it->second;
    TTF_Font* font = fonts_.get(pixels, bold);
    if (!font) return nullptr;
    // A full cache is emptied whole, before the new image goes in, so that the new one survives.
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
    // Text is measured at the pixel size it is drawn at, then brought back to units: size 12 at
    // scale 1.5 is measured at 18 pixels, and a result of 90 pixels returns 60.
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
    // Width grows roughly in step with size, and the 2 percent off allows for rounding to whole
    // pixels. Text 200 wide at size 20 gets 9.8 for a width of 100. At the floor of 4 it may still
    // be too wide.
    return std::max(4.0f, size * width / w * 0.98f);
}

float Pen::text(std::string_view s, float x, float y, float size, Color c, Align a, bool bold) {
    if (s.empty() || c.a == 0) return 0;
    const int pixels = std::max(1, static_cast<int>(std::lround(size * scale_)));
    const TextImage* img = textImage(s, pixels, bold, c);
    if (!img) return 0;
    const float w = static_cast<float>(img->w) / scale_;
    const float h = static_cast<float>(img->h) / scale_;
    // Only the anchor follows the current placement. The text itself stays upright, and alignment
    // runs along the unturned x axis.
    const SDL_FPoint at = place(x, y);
    float left = at.x - w / 2;
    if (a == Align::Left) left = at.x;
    if (a == Align::Right) left = at.x - w;
    // The line box holds the descent too: the middle of the capitals sits a
    // little above its centre.
    const SDL_FRect dst{left, at.y - h * 0.52f, w, h};
    // The texture is shared by all uses of this text and keeps its last tint, so colour and alpha
    // are both set before each copy.
    SDL_SetTextureColorMod(img->texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(img->texture, c.a);
    SDL_RenderCopyF(renderer_, img->texture, nullptr, &dst);
    return w;
}

}  // namespace sdl
