/*
 * Gathers the level tables, each defined in a file of its own, into one list and looks a level up
 * in it by number. The declarations let this file take the tables' addresses, all() keeps those in
 * a single vector, and find() scans it. No table is copied or owned here: they have static
 * storage, so the pointers handed out stay good while the program runs. A new level needs both a
 * declaration and an entry in all(); with the declaration alone it builds, but find() does not see
 * it.
 */
#include "levels/levels.h"

namespace levels {

// One line a level: its table, defined in its own file.
extern const puzzle::LevelTable kLevel01;
extern const puzzle::LevelTable kLevel02;
extern const puzzle::LevelTable kLevel03;
extern const puzzle::LevelTable kLevel04;
extern const puzzle::LevelTable kLevel05;
extern const puzzle::LevelTable kLevel06;
extern const puzzle::LevelTable kLevel07;
extern const puzzle::LevelTable kLevel08;
extern const puzzle::LevelTable kLevel09;
extern const puzzle::LevelTable kLevel10;
extern const puzzle::LevelTable kLevel11;
extern const puzzle::LevelTable kLevel12;
extern const puzzle::LevelTable kLevel13;
extern const puzzle::LevelTable kLevel14;
extern const puzzle::LevelTable kLevel15;
extern const puzzle::LevelTable kLevel16;
extern const puzzle::LevelTable kLevel17;
extern const puzzle::LevelTable kLevel18;
extern const puzzle::LevelTable kLevel19;
extern const puzzle::LevelTable kLevel20;
extern const puzzle::LevelTable kLevel21;
extern const puzzle::LevelTable kLevel22;
extern const puzzle::LevelTable kLevel23;
extern const puzzle::LevelTable kLevel24;
extern const puzzle::LevelTable kLevel25;
extern const puzzle::LevelTable kLevel26;
extern const puzzle::LevelTable kLevel27;
extern const puzzle::LevelTable kLevel28;
extern const puzzle::LevelTable kLevel29;
extern const puzzle::LevelTable kLevel30;
extern const puzzle::LevelTable kLevel31;
extern const puzzle::LevelTable kLevel32;
extern const puzzle::LevelTable kLevel33;
extern const puzzle::LevelTable kLevel34;
extern const puzzle::LevelTable kLevel35;
extern const puzzle::LevelTable kLevel36;
extern const puzzle::LevelTable kLevel37;
extern const puzzle::LevelTable kLevel38;
extern const puzzle::LevelTable kLevel39;
extern const puzzle::LevelTable kLevel40;
extern const puzzle::LevelTable kLevel41;
extern const puzzle::LevelTable kLevel42;
extern const puzzle::LevelTable kLevel43;
extern const puzzle::LevelTable kLevel44;
extern const puzzle::LevelTable kLevel45;
extern const puzzle::LevelTable kLevel46;
extern const puzzle::LevelTable kLevel47;
extern const puzzle::LevelTable kLevel48;
extern const puzzle::LevelTable kLevel49;
extern const puzzle::LevelTable kLevel50;

const std::vector<const puzzle::LevelTable*>& all() {
    // Built on the first call and shared by later ones. Only addresses are stored, so no table has
    // to be constructed by then.
    static const std::vector<const puzzle::LevelTable*> tables{
        &kLevel01,
        &kLevel02,
        &kLevel03,
        &kLevel04,
        &kLevel05,
        &kLevel06,
        &kLevel07,
        &kLevel08,
        &kLevel09,
        &kLevel10,
        &kLevel11,
        &kLevel12,
        &kLevel13,
        &kLevel14,
        &kLevel15,
        &kLevel16,
        &kLevel17,
        &kLevel18,
        &kLevel19,
        &kLevel20,
        &kLevel21,
        &kLevel22,
        &kLevel23,
        &kLevel24,
        &kLevel25,
        &kLevel26,
        &kLevel27,
        &kLevel28,
        &kLevel29,
        &kLevel30,
        &kLevel31,
        &kLevel32,
        &kLevel33,
        &kLevel34,
        &kLevel35,
        &kLevel36,
        &kLevel37,
        &kLevel38,
        &kLevel39,
        &kLevel40,
        &kLevel41,
        &kLevel42,
        &kLevel43,
        &kLevel44,
        &kLevel45,
        &kLevel46,
        &kLevel47,
        &kLevel48,
        &kLevel49,
        &kLevel50,
    };
    return tables;
}

// Goes by the number a table carries, not by its place in the list: kLevel41 answers to 41 because
// its level field says so. Gaps in the numbering do no harm, and if two tables carried one number
// the earlier entry would win.
const puzzle::LevelTable* find(int n) {
    for (const puzzle::LevelTable* t : all())
        if (t->level == n) return t;
    // No table carries n, so callers must check before using the result.
    return nullptr;
}

}  // namespace levels
