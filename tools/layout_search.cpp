// Prints, for each level asked for (every level when none is), the best
// layout the layout search finds, as the picture that goes into the level's
// file, with its figures and those of the layout the level has now.
//
//   layout_search [LEVEL...]

#include "puzzle/layout_search.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "levels/levels.h"
#include "puzzle/layout_rules.h"

namespace {

std::string said(const puzzle::LayoutScore& s) {
    return "out-of-turn drive-throughs " + std::to_string(s.outOfTurnDriveThroughs) + ", fair " +
           std::to_string(s.fair) + ", readable " + std::to_string(s.readable) +
           ", reachable contacts " + std::to_string(s.contacts) + ", pop-ins " +
           std::to_string(s.popIns) + ", arrival sweeps " + std::to_string(s.sweeps) +
           ", arrivals meeting " + std::to_string(s.overlaps) + ", under the pause button " +
           std::to_string(s.underPause) + ", grouping " + std::to_string(s.grouping);
}

// Returns whether the level has a layout that keeps every rule.
bool report(const puzzle::LevelTable& t) {
    const puzzle::SearchResult best = puzzle::searchLayout(t);
    const puzzle::Layout now = puzzle::parseLayout(t).cells;
    std::printf("level %d: %zu cars\n", t.level, t.cars.size());
    std::printf("  now:  %s, cars driving through in turn %zu\n",
                said(puzzle::scoreOf(t, now)).c_str(), puzzle::drivingThrough(t, now).size());
    if (!best.found) {
        std::printf("  best: no layout keeps every rule\n\n");
        return false;
    }
    std::printf("  best: %s%s\n", said(best.score).c_str(),
                best.exact ? "" : " (the best found within the search's budget)");
    const std::vector<std::string> broken = puzzle::brokenRules(t, best.cells);
    for (const std::string& rule : broken) std::printf("  BROKEN: %s\n", rule.c_str());
    std::printf("    .layout =\n        {\n");
    for (const std::string& row : puzzle::picture(best.cells))
        std::printf("            \"%s\",\n", row.c_str());
    std::printf("        },\n\n");
    return broken.empty();
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<const puzzle::LevelTable*> asked;
    for (int i = 1; i < argc; ++i) {
        char* end = nullptr;
        const long n = std::strtol(argv[i], &end, 10);
        // Text left after the number rejects the argument: "12x" stops at the x, while "12" goes
        // on to the lookup.
        const puzzle::LevelTable* t = *end ? nullptr : levels::find(static_cast<int>(n));
        // All arguments are resolved before any search starts, so one bad level ends the run with
        // 2 and no report.
        if (!t) {
            std::fprintf(stderr, "layout_search: no level %s\nusage: layout_search [LEVEL...]\n",
                         argv[i]);
            return 2;
        }
        asked.push_back(t);
    }
    if (asked.empty()) asked = levels::all();
    bool allKept = true;
    // report stands on the left of && so that it still runs after an earlier level has failed.
    for (const puzzle::LevelTable* t : asked) allKept = report(*t) && allKept;
    return allKept ? 0 : 1;
}
