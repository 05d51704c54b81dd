#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/geometry.h"

namespace engine {

// Up to this many boxes, testing each against every other is quicker than
// any index: the grid below and the runtime's overlap phase both go by it.
inline constexpr std::size_t kFewBoxes = 48;

// A uniform grid over a set of boxes, for finding the few that may overlap
// a given box without testing every one. Its cells grow with the area the
// boxes cover, so their number stays near the number of boxes. A few boxes
// are simply all tested. Rebuilding it reuses its memory: no allocation
// once it has seen its largest set.
class BoxGrid {
public:
    // Indexes boxes[i] for every i with take[i] set. Both must stay as they
    // are while the grid is asked, but for the changes `moved` is told of.
    void build(const std::vector<Rect>& boxes, const std::vector<char>& take);
    // boxes[index] or take[index] has changed since the grid was built: the
    // grid finds it where it is now. A few such changes cost a little more
    // on each question; after many the grid builds itself anew.
    void moved(std::size_t index);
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
    // Boxes that have changed since the build: tested directly, wherever
    // they stand now (where they stood, their cells may still name them).
    std::vector<int> moved_;
    std::vector<char> isMoved_;
    std::vector<std::uint32_t> seen_;
    std::uint32_t stamp_ = 0;
};

}  // namespace engine
