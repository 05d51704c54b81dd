#pragma once

// The whole game on in-memory ports, with helpers to drive it as a player.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/game.h"
#include "support/world.h"

namespace testing_support {

struct GameWorld : World {
    explicit GameWorld(bool startNow = true) {
        game::build(rt, game::Settings{.adUnit = "test-unit"});
        if (startNow) rt.start();
    }
    // A tap at the centre of the earliest live instance, taken in the next step.
    void tap(const std::string& name) {
        const engine::Instance* inst = rt.firstLive(name);
        ASSERT_NE(inst, nullptr) << "no live " << name << " at step " << rt.stepNumber();
        const engine::Rect b = inst->box();
        rt.queuePointerRelease(b.centreX(), b.centreY());
    }
    void tapAndStep(const std::string& name) {
        tap(name);
        rt.step();
    }
    // Steps until the room is `name`, at most `limit` steps; false if it never came.
    bool stepUntilRoom(const std::string& name, int limit = 2000) {
        for (int i = 0; i < limit && rt.room().name != name; ++i) rt.step();
        return rt.room().name == name;
    }
    void toLevelSelect() { ASSERT_TRUE(stepUntilRoom("LEVELS_ROOM")); }
    // From the level select into a level's play room, through its countdown.
    void enterLevel(int n) {
        tapAndStep("obj_level_" + std::string(n < 10 ? "0" : "") + std::to_string(n));
        ASSERT_TRUE(stepUntilRoom(
            "level_" + std::string(n < 10 ? "0" : "") + std::to_string(n) + "_play", 400));
    }
    int count(const std::string& line) const {
        return static_cast<int>(std::count(trace.lines.begin(), trace.lines.end(), line));
    }
    // Trace lines from index `from` on, without their step numbers.
    std::vector<std::string> eventsSince(std::size_t from) const {
        std::vector<std::string> out;
        for (std::size_t i = from; i < trace.lines.size(); ++i)
            out.push_back(trace.lines[i].substr(trace.lines[i].find(' ') + 1));
        return out;
    }
    // The trace lines of one step, without their step number.
    std::vector<std::string> eventsAt(long step) const {
        std::vector<std::string> out;
        const std::string prefix = std::to_string(step) + " ";
        for (const std::string& l : trace.lines)
            if (l.starts_with(prefix)) out.push_back(l.substr(prefix.size()));
        return out;
    }
    int liveCount(const std::string& name) const {
        int n = 0;
        for (const engine::Instance* i : rt.instances()) n += i->name() == name && i->live();
        return n;
    }
    std::string file() const {
        auto it = storage.files.find("leveldata.txt");
        return it == storage.files.end() ? std::string("(none)") : it->second;
    }
};

// Fifty progress lines with the given lines set, the rest "0".
inline std::string progressFile(std::vector<std::pair<int, std::string>> set = {}, int lines = 50) {
    std::vector<std::string> v(lines, "0");
    for (auto& [n, text] : set) v.at(n - 1) = text;
    std::string out;
    for (auto& l : v) out += l + "\n";
    return out;
}

}  // namespace testing_support
