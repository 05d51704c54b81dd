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

const std::vector<const puzzle::LevelTable*>& all() {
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
    };
    return tables;
}

const puzzle::LevelTable* find(int n) {
    for (const puzzle::LevelTable* t : all())
        if (t->level == n) return t;
    return nullptr;
}

}  // namespace levels
