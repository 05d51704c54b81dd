/*
 * Sorts the taken boxes into square cells, kept as one flat list of box indices with a start
 * offset per cell, and answers a query from the cells the asked box covers. With at most kFewBoxes
 * taken there are no cells, and a query tests every taken box. The grid keeps pointers to the
 * caller's arrays, so a box must be changed there first and reported afterwards. Reported boxes
 * wait in a side list that queries test directly, until it is full and the cells are built again.
 */
#include "engine/box_grid.h"

#include <algorithm>
#include <climits>

namespace engine {

namespace {

// A box of no size still "shares a pixel" with a box round its corner (see
// Rect::overlaps), so every box counts as covering its first pixel at least.
Rect covered(const Rect& b) {
    return {b.left, b.top, std::max(b.left + 1, b.right), std::max(b.top + 1, b.bottom)};
}

// Rounds down where plain division rounds toward zero: floorDiv(-1, 64) is -((1 + 63) / 64) = -1,
// not 0.
int floorDiv(long long a, int b) { return static_cast<int>(a >= 0 ? a / b : -((-a + b - 1) / b)); }

}  // namespace

void BoxGrid::build(const std::vector<Rect>& boxes, const std::vector<char>& take) {
    boxes_ = &boxes;
    take_ = &take;
    const std::size_t n = boxes.size();
    const std::size_t count = static_cast<std::size_t>(std::count(take.begin(), take.end(), 1));
    few_ = count <= kFewBoxes;
    moved_.clear();
    if (few_) return;
    isMoved_.assign(n, 0);
    long long left = LLONG_MAX, top = LLONG_MAX, right = LLONG_MIN, bottom = LLONG_MIN;
    for (std::size_t i = 0; i < n; ++i) {
        if (!take[i]) continue;
        const Rect c = covered(boxes[i]);
        left = std::min<long long>(left, c.left);
        top = std::min<long long>(top, c.top);
        right = std::max<long long>(right, c.right);
        bottom = std::max<long long>(bottom, c.bottom);
    }
    seen_.assign(n, 0);
    stamp_ = 0;
    if (count == 0) {
        cols_ = rows_ = 0;
        start_.assign(1, 0);
        items_.clear();
        return;
    }
    // Cells of a car's size, larger while there would be far more cells than boxes.
    const long long most = 4 * static_cast<long long>(count) + 16;
    // With 49 boxes over 6400 by 6400 pixels, most is 212: sides of 64, 128 and 256 give 10201,
    // 2601 and 676 cells, and 512 gives 13 * 13 = 169, which fits.
    cell_ = 64;
    while (((right - left) / cell_ + 1) * ((bottom - top) / cell_ + 1) > most) cell_ *= 2;
    left_ = static_cast<int>(left);
    top_ = static_cast<int>(top);
    cols_ = static_cast<int>((right - left - 1) / cell_ + 1);
    rows_ = static_cast<int>((bottom - top - 1) / cell_ + 1);
    const std::size_t cells = static_cast<std::size_t>(cols_) * static_cast<std::size_t>(rows_);
    start_.assign(cells + 1, 0);
    for (std::size_t i = 0; i < n; ++i) {
        if (!take[i]) continue;
        const Span s = cellsOf(boxes[i]);
        for (int y = s.y0; y <= s.y1; ++y)
            for (int x = s.x0; x <= s.x1; ++x)
                ++start_[static_cast<std::size_t>(y * cols_ + x) + 1];
    }
    // Each count was stored one place up, so the running sum turns counts into start offsets:
    // cells with 2, 0 and 1 entries give 0, 2, 2, 3.
    for (std::size_t c = 0; c < cells; ++c) start_[c + 1] += start_[c];
    items_.resize(static_cast<std::size_t>(start_[cells]));
    fill_.assign(start_.begin(), start_.end() - 1);
    for (std::size_t i = 0; i < n; ++i) {
        if (!take[i]) continue;
        const Span s = cellsOf(boxes[i]);
        for (int y = s.y0; y <= s.y1; ++y)
            for (int x = s.x0; x <= s.x1; ++x)
                items_[static_cast<std::size_t>(fill_[static_cast<std::size_t>(y * cols_ + x)]++)] =
                    static_cast<int>(i);
    }
}

// A moved box may stand outside the area measured by build; clamping sends it to the edge cells,
// so the indices stay valid. The last pixel is right - 1: with left_ 0 and cells of 64, a box from
// 0 to 64 stays in column 0.
BoxGrid::Span BoxGrid::cellsOf(const Rect& box) const {
    const Rect c = covered(box);
    const auto col = [this](long long x) {
        return std::clamp(floorDiv(x - left_, cell_), 0, cols_ - 1);
    };
    const auto row = [this](long long y) {
        return std::clamp(floorDiv(y - top_, cell_), 0, rows_ - 1);
    };
    return {col(c.left), row(c.top), col(static_cast<long long>(c.right) - 1),
            row(static_cast<long long>(c.bottom) - 1)};
}

void BoxGrid::moved(std::size_t index) {
    // Few boxes are all tested as they stand; so is the changed one among many.
    if (few_ || isMoved_[index]) return;
    // The 49th distinct change rebuilds instead: build reads the arrays as they are now, so this
    // change is included and needs no entry.
    if (moved_.size() >= kFewBoxes) {
        build(*boxes_, *take_);
        return;
    }
    isMoved_[index] = 1;
    moved_.push_back(static_cast<int>(index));
}

void BoxGrid::near(std::size_t index, std::vector<int>& out) {
    out.clear();
    if (few_) {
        // Few boxes: each is tested, in order, and only those that overlap are named.
        const std::vector<Rect>& boxes = *boxes_;
        const Rect& box = boxes[index];
        for (std::size_t i = 0; i < boxes.size(); ++i)
            if (i != index && (*take_)[i] && box.overlaps(boxes[i]))
                out.push_back(static_cast<int>(i));
        return;
    }
    if (++stamp_ == 0) {  // wrapped: no old stamp may match
        std::fill(seen_.begin(), seen_.end(), 0);
        stamp_ = 1;
    }
    seen_[index] = stamp_;  // not itself
    const Rect& box = (*boxes_)[index];
    // Moved boxes go first and are stamped even when they do not overlap, so the old cells that
    // still list them cannot name them below.
    for (const int i : moved_) {
        const std::size_t k = static_cast<std::size_t>(i);
        if (seen_[k] == stamp_) continue;
        seen_[k] = stamp_;
        if ((*take_)[k] && box.overlaps((*boxes_)[k])) out.push_back(i);
    }
    if (cols_ > 0) {  // else nothing was indexed: only the moved ones count
        const Span s = cellsOf(box);
        for (int y = s.y0; y <= s.y1; ++y)
            for (int x = s.x0; x <= s.x1; ++x) {
                const std::size_t cell = static_cast<std::size_t>(y * cols_ + x);
                for (int k = start_[cell]; k < start_[cell + 1]; ++k) {
                    const int i = items_[static_cast<std::size_t>(k)];
                    if (seen_[static_cast<std::size_t>(i)] == stamp_) continue;
                    seen_[static_cast<std::size_t>(i)] = stamp_;
                    out.push_back(i);
                }
            }
    }
    // Runtime::phaseOverlap skips indices up to the last one it visited, so it relies on this
    // order.
    std::sort(out.begin(), out.end());
}

}  // namespace engine
