#include "puzzle/release_targets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <map>

#include "levels/levels.h"
#include "levels/table_terms.h"
#include "puzzle/layout_rules.h"

namespace {

using namespace levels;

// The best figures of a level's cars over every layout with no drive-through,
// on a grid as large as the cars need: (most fair, most readable among
// those, most readable of all).
struct Best {
    int fair = -1;
    int readableAtFair = -1;
    int readable = -1;
    bool operator==(const Best&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Best& b) {
    return out << "fair " << b.fair << ", readable " << b.readableAtFair << " (best readable "
               << b.readable << ")";
}

// Every layout comes down to which cars share a row or a column and their
// order along it: each car's row and column as a rank among the rows and
// columns used. The brute force tries every such pair of rankings, judging
// each with the layout rules themselves.
Best bruteForce(const LevelTable& t, bool showsCrashes = false) {
    const int n = static_cast<int>(t.cars.size());
    std::vector<std::vector<int>> ranks;  // every ranking of n cars, ties allowed
    std::vector<int> r(n, 0);
    for (;;) {
        const int top = *std::max_element(r.begin(), r.end());
        bool onto = true;  // every rank below the top is used
        for (int k = 0; k <= top; ++k) onto = onto && std::count(r.begin(), r.end(), k) > 0;
        if (onto) ranks.push_back(r);
        int i = 0;
        while (i < n && ++r[i] == n) r[i++] = 0;
        if (i == n) break;
    }
    // Which car stands on which one's way depends on their cells alone; what
    // the releases are, on that alone: each is worked out once, by the rules.
    const int side = n * n;
    std::vector<char> on(static_cast<std::size_t>(n * side * n * side));
    for (int i = 0; i < n; ++i)
        for (int a = 0; a < side; ++a)
            for (int j = 0; j < n; ++j)
                for (int b = 0; b < side; ++b)
                    on[((i * side + a) * n + j) * side + b] =
                        puzzle::onWay(t.cars[i], {a % n, a / n}, t.cars[j], {b % n, b / n});
    std::map<std::uint32_t, puzzle::Releases> judged;
    Best best;
    const auto keep = [&best](const puzzle::Releases& rel) {
        if (rel.fairCount > best.fair ||
            (rel.fairCount == best.fair && rel.readableCount > best.readableAtFair)) {
            best.fair = rel.fairCount;
            best.readableAtFair = rel.readableCount;
        }
        best.readable = std::max(best.readable, rel.readableCount);
    };
    puzzle::Layout cells(n);
    std::vector<int> at(n);
    for (const auto& rows : ranks)
        for (const auto& cols : ranks) {
            bool distinct = true;
            for (int i = 0; i < n; ++i) {
                cells[i] = {cols[i], rows[i]};
                at[i] = rows[i] * n + cols[i];
                for (int j = 0; j < i; ++j) distinct = distinct && at[i] != at[j];
            }
            if (!distinct) continue;
            std::uint32_t relation = 0;
            bool through = false;
            for (int i = 0; i < n; ++i)
                for (int j = 0; j < n; ++j)
                    if (i != j && on[((i * side + at[i]) * n + j) * side + at[j]]) {
                        relation |= 1u << (i * n + j);
                        through = through || j > i;
                    }
            if (through) continue;
            // Who stands on whose way no longer tells all: the order along a
            // way decides what a car tapped out of turn meets first.
            if (showsCrashes) {
                if (puzzle::outOfTurnDriveThroughs(t, cells) == 0)
                    keep(puzzle::releases(t, cells));
                continue;
            }
            auto it = judged.find(relation);
            if (it == judged.end()) {
                EXPECT_TRUE(puzzle::drivingThrough(t, cells).empty());
                it = judged.emplace(relation, puzzle::releases(t, cells)).first;
            }
            keep(it->second);
        }
    return best;
}

Best fromTargets(const LevelTable& t, const puzzle::CrashPairs* pairs = nullptr) {
    puzzle::ReleaseTargets targets(t, pairs);
    const std::vector<puzzle::ReleaseTarget> first = targets.next();
    Best b;
    if (first.empty()) return b;
    b.fair = first.front().fairCount;
    b.readableAtFair = first.front().readableCount;
    // The most readable releases of all: readable ones are fair ones too.
    for (int r = static_cast<int>(t.cars.size()); r > 0 && b.readable < 0; --r)
        for (puzzle::ReleaseSet set = 0; set < (1u << (t.cars.size() - 1)); ++set)
            if (std::popcount(set) + 1 == r &&
                puzzle::queuesMeet(t, puzzle::needsFor(t, set, set), pairs))
                b.readable = r;
    return b;
}

LevelTable cars(const std::vector<std::pair<puzzle::Exit, puzzle::Kind>>& rows) {
    LevelTable t;
    for (std::size_t i = 0; i < rows.size(); ++i)
        t.cars.push_back(
            {"c" + std::to_string(i), "", 9, "", i ? rows[i].second : none, "", rows[i].first});
    return t;
}

TEST(ReleaseTargets, QueuesFindWhatEveryLayoutAllowsOnTheSmallLevels) {
    int checked = 0;
    for (const LevelTable* t : levels::all()) {
        if (t->cars.size() > 4) continue;
        EXPECT_EQ(fromTargets(*t), bruteForce(*t)) << "level " << t->level;
        ++checked;
    }
    EXPECT_GE(checked, 10);
}

// Every chain of three cars, and a spread of chains of four and five: every
// exit and both kinds of locked form.
TEST(ReleaseTargets, QueuesFindWhatEveryLayoutAllows) {
    const puzzle::Exit exits[] = {L, R, U, D};
    std::vector<LevelTable> tables;
    for (int code = 0; code < 4 * 4 * 4 * 4; ++code) {
        std::vector<std::pair<puzzle::Exit, puzzle::Kind>> rows;
        for (int i = 0, c = code; i < 3; ++i, c /= 4) rows.push_back({exits[c % 4], active});
        rows[1].second = (code / 64) % 2 ? inert : active;
        rows[2].second = (code / 128) % 2 ? inert : active;
        tables.push_back(cars(rows));
    }
    // A fixed spread of longer chains, by a small congruential walk.
    unsigned seed = 11;
    const auto next = [&seed](unsigned m) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) % m;
    };
    for (int k = 0; k < 24; ++k) {
        std::vector<std::pair<puzzle::Exit, puzzle::Kind>> rows;
        const int n = k < 18 ? 4 : 5;
        for (int i = 0; i < n; ++i) rows.push_back({exits[next(4)], next(3) ? active : inert});
        tables.push_back(cars(rows));
    }
    for (const LevelTable& t : tables) {
        std::string chain;
        for (const CarRow& c : t.cars)
            chain += std::string("LRUD").substr(static_cast<int>(c.exit), 1) +
                     (c.kind == inert ? "i " : " ");
        EXPECT_EQ(fromTargets(t), bruteForce(t)) << chain;
    }
}

// With every car tapped out of turn showing its crash, the queues, each
// active car queuing only behind a car it crashes with, find what every
// layout allows on the small levels; on chains of four cars whose crash lists
// are drawn at random, no layout does better than they say (a car met first
// in its locked form as well as its free one can ask more of a layout than
// the queues know, so there they may promise more).
TEST(ReleaseTargets, QueuesFindWhatEveryLayoutShowingItsCrashesAllows) {
    std::vector<LevelTable> tables;
    for (const LevelTable* t : levels::all())
        if (t->cars.size() <= 4) tables.push_back(*t);
    const std::size_t levelsChecked = tables.size();
    unsigned seed = 5;
    const auto next = [&seed](unsigned m) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) % m;
    };
    const puzzle::Exit exits[] = {L, R, U, D};
    for (int k = 0; k < 16; ++k) {
        std::vector<std::pair<puzzle::Exit, puzzle::Kind>> rows;
        for (int i = 0; i < 4; ++i) rows.push_back({exits[next(4)], next(4) ? active : inert});
        LevelTable t = cars(rows);
        for (std::size_t i = 0; i < t.cars.size(); ++i) {
            t.cars[i].free = "free" + std::to_string(i);
            t.cars[i].locked = i ? "locked" + std::to_string(i) : "";
        }
        for (std::size_t i = 1; i < t.cars.size(); ++i) {
            puzzle::CrashList list{{}, {t.cars[i].locked}};
            for (std::size_t d = 0; d < t.cars.size(); ++d)
                if (d != i && next(2))
                    list.members.push_back(next(2) ? t.cars[d].free : puzzle::parkedForm(t, d));
            if (!list.members.empty()) t.crashLists.push_back(list);
        }
        tables.push_back(t);
    }
    int equal = 0;
    for (std::size_t i = 0; i < tables.size(); ++i) {
        const LevelTable& t = tables[i];
        const puzzle::CrashPairs pairs = puzzle::crashPairs(t);
        const Best queues = fromTargets(t, &pairs), layouts = bruteForce(t, true);
        if (i < levelsChecked) {
            EXPECT_EQ(queues, layouts) << "level " << t.level;
            continue;
        }
        EXPECT_GE(std::make_pair(queues.fair, queues.readableAtFair),
                  std::make_pair(layouts.fair, layouts.readableAtFair))
            << "chain " << i;
        EXPECT_GE(queues.readable, layouts.readable) << "chain " << i;
        equal += queues == layouts;
    }
    EXPECT_GE(levelsChecked, 10u);
    EXPECT_GE(equal, 12) << "the queues tell most chains exactly";
}

TEST(ReleaseTargets, EachCarNeedsACarOnItsWayFromTheLatestJudgedRelease) {
    // y and pink active, W inert.
    const LevelTable t = cars({{R, none}, {U, active}, {L, inert}, {R, active}});
    struct Case {
        puzzle::ReleaseSet fair, readable;
        std::vector<int> needs;
    };
    const Case cases[] = {
        {0b000, 0b000, {-1, -1, -1, -1}}, {0b001, 0b000, {-1, 0, -1, 0}},
        {0b011, 0b000, {-1, 0, -1, 1}},   {0b111, 0b001, {-1, 0, 0, 2}},
        {0b111, 0b111, {-1, 0, 1, 2}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(puzzle::needsFor(t, c.fair, c.readable), c.needs) << c.fair << " " << c.readable;
}

TEST(ReleaseTargets, GroupsComeBestFirst) {
    const LevelTable& t = *levels::find(30);
    puzzle::ReleaseTargets targets(t);
    int lastFair = 100, lastReadable = 100, groups = 0;
    for (auto group = targets.next(); !group.empty(); group = targets.next(), ++groups) {
        for (const puzzle::ReleaseTarget& target : group) {
            EXPECT_EQ(target.fairCount, group.front().fairCount);
            EXPECT_EQ(target.readableCount, group.front().readableCount);
            EXPECT_EQ(target.readable & ~target.fair, 0u) << "readable releases are fair ones";
            EXPECT_TRUE(puzzle::queuesMeet(t, target.needs));
        }
        const int fair = group.front().fairCount, readable = group.front().readableCount;
        EXPECT_TRUE(fair < lastFair || (fair == lastFair && readable < lastReadable));
        lastFair = fair;
        lastReadable = readable;
    }
    EXPECT_GT(groups, 10);
    EXPECT_EQ(lastFair, 1);  // the last release is always fair
}

}  // namespace
