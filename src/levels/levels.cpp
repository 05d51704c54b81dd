#include "levels/levels.h"

namespace levels {

extern const puzzle::LevelTable kLevel01, kLevel02, kLevel03, kLevel04, kLevel05, kLevel06;

const std::vector<const puzzle::LevelTable*>& all() {
    static const std::vector<const puzzle::LevelTable*> tables{
        &kLevel01, &kLevel02, &kLevel03, &kLevel04, &kLevel05, &kLevel06,
    };
    return tables;
}

const puzzle::LevelTable* find(int n) {
    for (const puzzle::LevelTable* t : all())
        if (t->level == n) return t;
    return nullptr;
}

}  // namespace levels
