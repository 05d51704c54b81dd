#pragma once

// A level is data: one row per car in release-chain order, the crash lists,
// the notes the rows cannot carry, and the layout. The car forms are built
// from it by defineLevel(); nothing in a table is code.

#include <string>
#include <vector>

namespace puzzle {

enum class Exit { Left, Right, Up, Down };
enum class Kind { None, Active, Inert };  // of the locked form; None for the first car
enum class Leaving { None, Immediate, Delayed, QuitRoom13 };  // an active locked form's outcome

struct CarRow {
    std::string colour;   // colour code: red, y, pink, W, OB, OR, B, G, Gry, DP
    std::string arrival;  // the arrival form's object name
    int steps = 0;        // arrival steps at 5 px per step
    std::string locked;   // the locked form's name; empty for the first car
    Kind kind = Kind::None;
    std::string free;  // the free form's name
    Exit exit = Exit::Right;
    bool hornFree = false;
    bool hornLocked = false;
    std::string smoke;  // obj_smoke, obj_smoke02, or empty for none
    Leaving leaving = Leaving::None;
};

// One distinct crash list: every holder crashes on overlapping any member.
struct CrashList {
    std::vector<std::string> members;
    std::vector<std::string> holders;
};

struct LevelTable {
    int level = 0;
    std::vector<CarRow> cars;  // chain order: the first car parks free, the last is the final car
    std::vector<CrashList> crashLists;
    std::vector<std::string> hintRemoval;  // free forms that also remove the settled level-1 hint
    std::vector<std::string> silent;       // holders whose crashes play no sound
    // An immediate fail plays the crash first (early levels) or brings up the
    // fail screen first (late levels).
    bool failScreenBeforeCrashSound = false;
    int clearDelay = 20;  // steps after the final car has left; 0: at once
    // The layout: eight rows of thirteen 64-pixel cells. A digit (1-9, then
    // 0 for the tenth car) marks where that car of the chain parks; '.' is
    // an empty cell.
    std::vector<std::string> layout;
};

}  // namespace puzzle
