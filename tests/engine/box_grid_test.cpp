#include "engine/box_grid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace {

using engine::BoxGrid;
using engine::Rect;

// For every box taken: the boxes near it come in increasing order, once, and
// never itself; every taken box that overlaps it is among them, and no box
// left out is.
void expectNearAsTheBoxesStand(BoxGrid& grid, const std::vector<Rect>& boxes,
                               const std::vector<char>& take, const std::string& what) {
    std::vector<int> near;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        if (!take[i]) continue;
        grid.near(i, near);
        EXPECT_TRUE(std::is_sorted(near.begin(), near.end())) << what;
        EXPECT_EQ(std::adjacent_find(near.begin(), near.end()), near.end()) << what;
        EXPECT_EQ(std::count(near.begin(), near.end(), static_cast<int>(i)), 0) << what;
        for (std::size_t j = 0; j < boxes.size(); ++j) {
            const bool listed = std::count(near.begin(), near.end(), static_cast<int>(j)) != 0;
            if (!take[j]) {
                EXPECT_FALSE(listed) << what << ": " << j << " near " << i;
            } else if (j != i && boxes[i].overlaps(boxes[j])) {
                EXPECT_TRUE(listed) << what << ": " << j << " near " << i;
            }
        }
    }
}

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
            expectNearAsTheBoxesStand(grid, boxes, take, std::to_string(count) + " boxes");
        }
    }
}

// Boxes that move, come or go after the grid was built, one by one or more
// than it keeps apart, are found where they are now and no longer where
// they were; those that stay put are found as before.
TEST(BoxGrid, FollowsTheBoxesItIsToldHaveChanged) {
    std::mt19937 random(11);
    for (const int count : {30, 60, 400}) {
        for (const int changes : {1, 5, 47, 48, 49, 200}) {
            std::uniform_int_distribution<int> at(0, 900), size(10, 80), pick(0, count - 1);
            std::vector<Rect> boxes;
            std::vector<char> take;
            for (int i = 0; i < count; ++i) {
                const int x = at(random), y = at(random);
                boxes.push_back({x, y, x + size(random), y + size(random)});
                take.push_back(i % 7 != 3);
            }
            BoxGrid grid;
            grid.build(boxes, take);
            for (int c = 0; c < changes; ++c) {
                const std::size_t i = static_cast<std::size_t>(pick(random));
                if (c % 3 == 2) {
                    take[i] = !take[i];  // frozen or thawed
                } else {
                    const int x = c % 3 == 0 ? at(random) : at(random) + 5000;  // or far out
                    boxes[i] = {x, at(random), x + size(random), at(random) + 900};
                }
                grid.moved(i);
            }
            expectNearAsTheBoxesStand(grid, boxes, take,
                                      std::to_string(count) + "/" + std::to_string(changes));
        }
    }
}

}  // namespace
