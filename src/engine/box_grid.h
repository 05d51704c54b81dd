#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/geometry.h"

namespace engine {

// A uniform grid over a set of boxes, for finding the few that may overlap
// a given box without testing every one. Its cells grow with the area the
// boxes cover, so their number stays near the number of boxes. A few boxes
// are simply all tested. Rebuilding it reuses its memory: no allocation
// once it has seen its largest set.
class BoxGrid {
public:
    // Indexes boxes[i] for every i with take[i] set. Both must stay as they
    // are while the grid is asked.
    void build(const std::vector<Rect>& boxes, const std::vector<char>& take);
    // The indices of the other indexed boxes that may share a pixel with
    // boxes[index] (every one that does, and a few that do not), in
    // increasing order. boxes[index] must be indexed itself.
    void near(std::size_t index, std::vector<int>& out);

private:
    struct Span {
        int x0, y0, x1, y1;  // cells, inclusive
    };
    Span cellsOf(const Rect& box) const;

    const std::vector<Rect>* boxes_ = nullptr;
    const std::vector<char>* take_ = nullptr;
    bool few_ = false;  // then each box asked about is tested against every other
    int cell_ = 64;
    int left_ = 0;
    int top_ = 0;
    int cols_ = 0;
    int rows_ = 0;
    std::vector<int> start_;  // per cell, into items_; one more at the end
    std::vector<int> items_;
    std::vector<int> fill_;
    std::vector<std::uint32_t> seen_;
    std::uint32_t stamp_ = 0;
};

}  // namespace engine
