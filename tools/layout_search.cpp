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

struct Figures {
    int fair = 0;
    int readable = 0;
    int popIns = 0;
    int driveThroughs = 0;
    int sweeps = 0;
    int underPause = 0;
};

// Measures any layout of the level, so the present one can be set beside the search's score. The
// values fill Figures by position and must follow its field order; the casts are needed because
// braces reject narrowing from a size.
Figures figuresOf(const puzzle::LevelTable& t, const puzzle::Layout& cells) {
    const puzzle::Releases r = puzzle::releases(t, cells);
    return {r.fairCount,
            r.readableCount,
            puzzle::popIns(t, cells),
            static_cast<int>(puzzle::drivingThrough(t, cells).size()),
            static_cast<int>(puzzle::arrivalSweeps(t, cells).size()),
            puzzle::arrivalsUnderPauseButton(t, cells)};
}

// Returns whether the level has a layout that keeps every rule.
bool report(const puzzle::LevelTable& t) {
    const puzzle::SearchResult best = puzzle::searchLayout(t);
    const Figures now = figuresOf(t, puzzle::parseLayout(t).cells);
    std::printf("level %d: %zu cars\n", t.level, t.cars.size());
    std::printf(
        "  now:  fair %d, readable %d, pop-ins %d, arrival sweeps %d, under the pause button %d, "
        "cars driving through %d\n",
        now.fair, now.readable, now.popIns, now.sweeps, now.underPause, now.driveThroughs);
    // Leaves before best.cells is read, and counts as a failure in the exit code.
    if (!best.found) {
        std::printf("  best: no layout keeps every rule\n\n");
        return false;
    }
    std::printf(
        "  best: fair %d, readable %d, pop-ins %d, arrival sweeps %d, under the pause button %d, "
        "grouping %d\n",
        best.score.fair, best.score.readable, best.score.popIns, best.score.sweeps,
        best.score.underPause, best.score.grouping);
    // The rules are checked again on the search's own result, so a layout can be found and printed
    // and still make this return false.
    const std::vector<std::string> broken = puzzle::brokenRules(t, best.cells);
    for (const std::string& rule : broken) std::printf("  BROKEN: %s\n", rule.c_str());
    // Printed as a C++ initializer, one quoted string per row, ready to paste.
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
