#include "engine/box_grid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace {

using engine::BoxGrid;
using engine::Rect;

// Whatever the boxes (few or many, of no size, far apart, huge), every box
// that overlaps another is among its near ones, in increasing order, once,
// and never itself; boxes left out are never near.
TEST(BoxGrid, FindsEveryOverlapOnceInOrder) {
    std::mt19937 random(7);
    for (const int count : {0, 1, 2, 5, 30, 48, 49, 60, 400}) {
        std::uniform_int_distribution<int> at(-300, 1200), size(0, 90), odd(0, 19);
        std::vector<Rect> boxes;
        std::vector<char> take;
        for (int i = 0; i < count; ++i) {
            const int x = at(random), y = at(random);
            Rect r{x, y, x + size(random), y + size(random)};
            if (odd(random) == 0) r = {x, y, x, y};                         // no size
            if (odd(random) == 1) r = {x, y, x + 2000, y + 40};             // very wide
            if (odd(random) == 2) r = {x + 100000, y, x + 100064, y + 32};  // far away
            boxes.push_back(r);
            take.push_back(odd(random) != 3);
        }
        BoxGrid grid;
        // Twice: a second build of the same boxes keeps what the first found.
        for (int round = 0; round < 2; ++round) {
            grid.build(boxes, take);
            std::vector<int> near;
            for (int i = 0; i < count; ++i) {
                if (!take[static_cast<std::size_t>(i)]) continue;
                grid.near(static_cast<std::size_t>(i), near);
                EXPECT_TRUE(std::is_sorted(near.begin(), near.end()));
                EXPECT_EQ(std::adjacent_find(near.begin(), near.end()), near.end());
                EXPECT_EQ(std::count(near.begin(), near.end(), i), 0);
                for (int j = 0; j < count; ++j) {
                    const bool listed = std::count(near.begin(), near.end(), j) != 0;
                    if (!take[static_cast<std::size_t>(j)]) {
                        EXPECT_FALSE(listed) << count << " boxes: " << j << " near " << i;
                    } else if (j != i && boxes[static_cast<std::size_t>(i)].overlaps(
                                             boxes[static_cast<std::size_t>(j)])) {
                        EXPECT_TRUE(listed) << count << " boxes: " << j << " near " << i;
                    }
                }
            }
        }
    }
}

}  // namespace
