// The game brought to one still picture of each kind of room, for the frame
// benchmarks and the window figures.

#include "scenes/scenes.h"

#include <stdexcept>

#include "game/game.h"
#include "levels/levels.h"
#include "shell/shell.h"

namespace scenes {

namespace {

constexpr int kBusyLevel = 25;

void steps(engine::Runtime& rt, int n) {
    for (int i = 0; i < n; ++i) rt.step();
}

// Queues a release at the centre of the object's box and runs one step itself, so the steps a
// caller adds come on top: the carpark scene stands four steps after its tap, one here and three
// there.
void tap(engine::Runtime& rt, const std::string& object) {
    const engine::Instance* inst = rt.firstLive(object);
    if (!inst) throw std::runtime_error("no live " + object + " to tap");
    const engine::Rect b = inst->box();
    rt.queuePointerRelease(b.centreX(), b.centreY());
    rt.step();
}

// One live arrival form among the level's cars is enough for true, so parked() steps on until the
// last of them is gone.
bool arriving(const engine::Runtime& rt, const puzzle::LevelTable& t) {
    for (const puzzle::CarRow& car : t.cars)
        if (rt.firstLive(car.arrival)) return true;
    return false;
}

// The busy level's play room once every car has parked.
const puzzle::LevelTable& parked(engine::Runtime& rt) {
    const puzzle::LevelTable* t = levels::find(kBusyLevel);
    if (!t) throw std::runtime_error("the busy level has no cars");
    rt.gotoRoom(shell::playRoomName(kBusyLevel));
    // The guard bounds the wait at 2000 steps.
    for (int guard = 0; guard < 2000 && arriving(rt, *t); ++guard) rt.step();
    return *t;
}

}  // namespace

const std::vector<std::string>& kinds() {
    // Each name here needs a branch in make(): the frame benchmark registers one run per name and
    // uses the scene without a null check.
    static const std::vector<std::string> all = {"title", "levels", "countdown", "carpark",
                                                 "fail",  "pause",  "closing"};
    return all;
}

std::unique_ptr<Scene> make(const std::string& kind) {
    auto s = std::make_unique<Scene>();
    engine::Runtime& rt = s->rt;
    game::build(rt, {});
    rt.start();
    if (kind == "title") {
        steps(rt, 40);  // the picture sliding in under the fading cover
    } else if (kind == "levels") {
        // The game finds its own way from the start to the level select, within 400 steps; no jump
        // is made.
        for (int i = 0; i < 400 && rt.room().name != shell::kLevelsRoom; ++i) rt.step();
        steps(rt, 10);
    } else if (kind == "countdown") {
        rt.gotoRoom(shell::startRoomName(kBusyLevel));
        steps(rt, 200);  // two lamps lit
    } else if (kind == "carpark") {
        const puzzle::LevelTable& t = parked(rt);
        tap(rt, t.cars.front().free);
        steps(rt, 3);
    } else if (kind == "fail") {
        const puzzle::LevelTable& t = parked(rt);
        // One tap on the first active car, in chain order, whose locked form is live. With no such
        // car nothing is tapped, and the check below throws.
        for (const puzzle::CarRow& car : t.cars)
            if (car.kind == puzzle::Kind::Active && rt.firstLive(car.locked)) {
                tap(rt, car.locked);
                break;
            }
        // The restart button marks the fail screen as reached. Throwing without it keeps a
        // benchmark from timing the wrong picture.
        for (int i = 0; i < 600 && !rt.firstLive("obj_restart_L1"); ++i) rt.step();
        if (!rt.firstLive("obj_restart_L1")) throw std::runtime_error("no fail screen");
        steps(rt, 5);
    } else if (kind == "pause") {
        parked(rt);
        tap(rt, "obj_pause");
        steps(rt, 5);
    } else if (kind == "closing") {
        rt.gotoRoom(shell::kCongRoom);
        steps(rt, 30);
    } else {
        // The callers print their usage on null.
        return nullptr;
    }
    return s;
}

}  // namespace scenes
