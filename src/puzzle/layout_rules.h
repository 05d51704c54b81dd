#pragma once

// The rules a layout keeps, each written once: the layout checker proves
// them on the level tables, and the layout search keeps them on every layout
// it tries. A layout is the grid cell each car of the chain parks in.
//
// On the grid, a horizontal car driving off touches only cars parked in its
// own row, a vertical one only cars in its own column: the car's way is the
// strip from its parked place to the edge on its exit side.

#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/geometry.h"
#include "puzzle/cars.h"
#include "puzzle/grid.h"
#include "puzzle/level_table.h"

namespace puzzle {

// The puff goes this many steps after the drive off, by the car's own timer;
// a car that has left before then takes its puff with it early.
constexpr int kPuffLeaveSteps = kPuffSteps + 1;

// Wholly inside the room, where a tap reaches it.
bool parksInside(const CarRow& car, Cell cell);
engine::Rect parkedBox(const CarRow& car, Cell cell);
// Where the arrival form stands when it is created: 5 pixels per arrival step
// behind the parked place.
engine::Rect arrivalBox(const CarRow& car, Cell cell);
// The strip the car's box sweeps when it drives off, from its parked place
// to well beyond the room's edge on its exit side.
engine::Rect wayOf(const CarRow& car, Cell cell);
// Whether the other car, parked in its cell, stands on the car's way.
bool onWay(const CarRow& car, Cell cell, const CarRow& other, Cell otherCell);

// The steps from the tap to the step in which the car has wholly left the
// room, at 7 pixels per step: its distance to the edge plus its own length.
int stepsToLeave(const CarRow& car, Cell cell);
// An arrival form whose box shares a pixel with the room when it is created
// appears from nowhere inside the lot.
bool popsIn(const CarRow& car, Cell cell);
bool crossesPauseButton(const CarRow& car, Cell cell);
// How many columns from the left edge a car leaving up may not park in: its
// way would cross the pause button.
int columnsUnderThePauseButton();
// Where the arrival form stands once the room has run `step` steps (0: when
// it is created), while it still arrives: every arrival starts in the room's
// first step and rolls 5 pixels a step until its timer parks it.
engine::Rect arrivalBoxAt(const CarRow& car, Cell cell, int step);
// The strip the arrival form rolls over from that step until it parks.
engine::Rect arrivalStretch(const CarRow& car, Cell cell, int fromStep);
// An arrival sweep: car a's arrival form, at some step, covers a pixel of
// car b's parked form, b having parked by then. Harmless in play (no list
// names an arrival form), but it looks like one car driving through another.
bool sweepsOver(const CarRow& a, Cell aCell, const CarRow& b, Cell bCell);
// The arrival form passes under the pause button at some step.
bool arrivesUnderPauseButton(const CarRow& car, Cell cell);
// A car that leaves a smoke puff must still be in the room when its puff
// timer ends, or its puff does not stay its steps.
bool leavesItsPuff(const CarRow& car, Cell cell);

// What keeps a car out of a cell: it would park outside the room, its way
// would cross the pause button, or it would leave before its puff has gone.
// A car parked outside the room is judged on that alone.
enum class CellFault { Outside, OverThePauseButton, GoneBeforeItsPuff };
std::vector<CellFault> cellFaults(const CarRow& car, Cell cell);
// Whether the car may park in the cell, as far as the cell alone tells.
bool cellAllowed(const CarRow& car, Cell cell);
// The cells of a car's way leaving by `exit` from `cell`, nearest first: the
// cells of its lane on its exit side, in which any parked car stands on its
// way (`onWay`).
std::vector<Cell> wayCells(Exit exit, Cell cell);
Exit opposite(Exit e);
// Whether a car that has wholly left the room in step `leftIn` (counted from
// the play room's start) finds the next car of the chain parked: the release
// reaches only a locked form that exists by then. Otherwise a fast player
// loses the release and the level can never be finished.
bool keepsTiming(const CarRow& next, int leftIn);

// The forms a form lists, by the level's crash lists.
std::vector<std::string> listedBy(const LevelTable& t, const std::string& form);
// The form a car stands in once it has parked: the first car's free form,
// every other car's locked form.
const std::string& parkedForm(const LevelTable& t, std::size_t car);

// Chain-order play as fast as a player can: each car tapped in the first step
// after it is free. Steps count from the play room's start.
struct FastPlay {
    std::vector<int> leftIn;  // the step each car has wholly left the room
    int lostRelease = -1;     // the first car whose release came before it had parked; -1: none
};
FastPlay fastPlay(const LevelTable& t, const Layout& cells);

// The releases, judged on the parked places: at release k (0-based) cars k to
// the last are parked. Fair: the free car's way holds none of the later cars,
// and each later car whose locked form is active has one of the parked cars
// on its way; readable: each later car has.
struct Releases {
    std::vector<bool> fair;
    std::vector<bool> readable;
    int fairCount = 0;
    int readableCount = 0;
};
Releases releases(const LevelTable& t, const Layout& cells);

// Cars whose way, in their turn, holds a later car: they drive through it.
std::vector<std::size_t> drivingThrough(const LevelTable& t, const Layout& cells);

// A car tapped out of turn at a release: an active locked car, later in the
// chain than the free car, driving off while every other car of the release
// stands parked (the free car in its free form, the later cars in their
// locked forms). It crashes with the first parked car it meets that its form
// lists or that lists it, and drives over every other car it meets before
// that; with none to crash with, it leaves the room and fails as its row
// says. A car that crashes with the first car it meets, or meets none,
// shows its crash; one that drives over a car first looks broken.
struct OutOfTurnTap {
    std::size_t release = 0;
    std::size_t car = 0;
    int crashesInto = -1;                 // the car it crashes with; -1: it leaves the room
    std::vector<std::size_t> passesOver;  // the cars it drives over first, nearest first
};
OutOfTurnTap outOfTurn(const LevelTable& t, const Layout& cells, std::size_t release,
                       std::size_t car);
// Every out-of-turn tap of the level, release by release, car by car.
std::vector<OutOfTurnTap> outOfTurnTaps(const LevelTable& t, const Layout& cells);
// The out-of-turn taps whose car drives over a parked car first.
int outOfTurnDriveThroughs(const LevelTable& t, const Layout& cells);
// Whether two forms crash when they meet: either lists the other.
bool crashes(const LevelTable& t, const std::string& a, const std::string& b);
// The form car `car` stands in at release `release` while it is parked.
const std::string& formAt(const LevelTable& t, std::size_t release, std::size_t car);
// A contact: a car crashing into another, as their crash lists allow, by
// chain position (the car tapped, the car it crashes into).
using Contact = std::pair<std::size_t, std::size_t>;
// The contacts some out-of-turn tap makes happen, each once, in order.
std::vector<Contact> reachableContacts(const LevelTable& t, const Layout& cells);

// Who crashes with whom, by chain position, worked out once from the crash
// lists: car j's locked form with car d's locked form, and with d's free form.
struct CrashPairs {
    std::vector<std::vector<bool>> locked;  // [j][d]
    std::vector<std::vector<bool>> free;    // [j][d]
};
CrashPairs crashPairs(const LevelTable& t);
// Every out-of-turn tap of one car at once, for a layout with no drive-through
// in turn, where only earlier cars stand on a car's way: `onItsWay` holds
// them, nearest first. At a release the car meets the nearest still parked,
// so only a car later in the chain than every car nearer is ever met first:
// in its locked form at the releases before its own, in its free form at its
// own. The car shows its crash at every release when it crashes with each of
// those in each of those forms; each is then a contact.
struct CarOutOfTurn {
    bool showsItsCrashes = true;
    int contacts = 0;            // the cars it crashes into, when it shows its crashes
    std::uint32_t metFirst = 0;  // bit d: car d is met first at some release
};
CarOutOfTurn outOfTurnOfCar(const LevelTable& t, const CrashPairs& pairs, std::size_t car,
                            std::span<const int> onItsWay);

int popIns(const LevelTable& t, const Layout& cells);
// The arrival sweeps of a layout, as pairs (the arriving car, the parked car).
std::vector<std::pair<std::size_t, std::size_t>> arrivalSweeps(const LevelTable& t,
                                                               const Layout& cells);
int arrivalsUnderPauseButton(const LevelTable& t, const Layout& cells);
// Two arrival forms covering a pixel of each other at some step while both
// still arrive: one car rolling through another as they come in.
bool arrivalsMeet(const CarRow& a, Cell aCell, const CarRow& b, Cell bCell);
// The pairs of cars (the earlier first) whose arrivals meet.
std::vector<std::pair<std::size_t, std::size_t>> arrivalOverlaps(const LevelTable& t,
                                                                 const Layout& cells);

// Every rule a layout must keep, as texts naming the rule and the car; empty
// when the layout keeps them all. Drive-throughs, in turn and out of turn,
// are among them unless `allowDriveThrough`.
std::vector<std::string> brokenRules(const LevelTable& t, const Layout& cells,
                                     bool allowDriveThrough = false);

}  // namespace puzzle
