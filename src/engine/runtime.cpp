// The runtime's step loop and its phases, the room order, and the ports it
// calls; runtime.h holds the contract every line here keeps.

#include "engine/runtime.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace engine {

namespace {

constexpr std::size_t kInsertionSortUpTo = 256;

bool deeperFirst(const Instance* a, const Instance* b) {
    return a->object->depth > b->object->depth;
}

const ObjectType& roomObject() {
    static const ObjectType type{.name = "(room)"};
    return type;
}

}  // namespace

Rect Instance::box() const {
    const PictureBox& b = object->box;
    const int left = x - b.originX;
    const int top = y - b.originY;
    return Rect{left, top, left + b.width, top + b.height};
}

Runtime::Runtime(Audio& audio, Storage& storage, AdService& ads, std::string platform)
    : audio_(audio), storage_(storage), ads_(ads), platform_(std::move(platform)) {
    roomStandIn_.object = &roomObject();
}

Runtime::~Runtime() = default;

void Runtime::defineObject(ObjectType type) {
    const std::string name = type.name;
    if (objects_.count(name)) throw std::invalid_argument("object defined twice: " + name);
    objects_[name] = std::make_unique<ObjectType>(std::move(type));
}

void Runtime::addRoom(Room room) {
    for (const Room& r : rooms_)
        if (r.name == room.name) throw std::invalid_argument("room added twice: " + room.name);
    rooms_.push_back(std::move(room));
}

bool Runtime::hasObject(const std::string& name) const { return objects_.count(name) != 0; }

const ObjectType* Runtime::findObject(const std::string& name) const {
    auto it = objects_.find(name);
    return it == objects_.end() ? nullptr : it->second.get();
}

const ObjectType& Runtime::object(const std::string& name) const {
    auto it = objects_.find(name);
    if (it == objects_.end()) throw std::out_of_range("no object named " + name);
    return *it->second;
}

std::vector<const ObjectType*> Runtime::objectTypes() const {
    std::vector<const ObjectType*> out;
    out.reserve(objects_.size());
    for (const auto& [name, type] : objects_) out.push_back(type.get());
    std::sort(out.begin(), out.end(),
              [](const ObjectType* a, const ObjectType* b) { return a->name < b->name; });
    return out;
}

std::size_t Runtime::roomIndex(const std::string& name) const {
    for (std::size_t i = 0; i < rooms_.size(); ++i)
        if (rooms_[i].name == name) return i;
    throw std::out_of_range("no room named " + name);
}

Rect Runtime::roomRect() const { return Rect{0, 0, room().width, room().height}; }

// Callers build a line only when there is a trace to take it: without one a
// step makes no strings.
void Runtime::traceLine(const std::string& text) {
    if (trace_) trace_->line(std::to_string(step_) + " " + text);
}

// ---- running ---------------------------------------------------------------

void Runtime::start() {
    if (rooms_.empty()) throw std::logic_error("the game has no rooms");
    started_ = true;
    step_ = 0;
    enterRoom(0);
}

void Runtime::step() {
    if (!started_ || ended_) return;
    ++step_;
    retire(graveyard_);
    aborted_ = false;
    phaseInput();
    if (!aborted_) phaseStep();
    if (!aborted_) phaseMotion();
    if (!aborted_) phaseTimers();
    if (!aborted_) phaseLeave();
    if (!aborted_) phaseOverlap();
    compact();
}

void Runtime::queuePointerRelease(int x, int y) { pointerQueue_.push_back({x, y}); }

void Runtime::queueKeyRelease() { ++keyQueue_; }

void Runtime::endGameNow() {
    if (!started_ || ended_) return;
    finishGame();
}

void Runtime::run(const Handler& h, Instance& inst) {
    if (!h) return;
    ++depth_;
    h(*this, inst);
    --depth_;
    if (depth_ == 0) afterHandler();
}

void Runtime::runOverlap(const OverlapHandler& h, Instance& self, Instance& other) {
    if (!h) return;
    ++depth_;
    h(*this, self, other);
    --depth_;
    if (depth_ == 0) afterHandler();
}

void Runtime::afterHandler() {
    if (pending_ == Pending::None) return;
    aborted_ = true;
    if (pending_ == Pending::End) {
        pending_ = Pending::None;
        finishGame();
        return;
    }
    pending_ = Pending::None;
    enterRoom(pendingRoom_);
}

void Runtime::enterRoom(std::size_t index) {
    // Entry code may itself ask for another room; follow the chain, within reason.
    for (int hops = 0; hops < 64; ++hops) {
        for (auto& inst : instances_) graveyard_.push_back(std::move(inst));
        instances_.clear();
        pointerQueue_.clear();
        keyQueue_ = 0;
        current_ = index;
        roomEnteredIn_ = step_;
        const Room& r = rooms_[current_];
        if (trace_) traceLine("room " + r.name);
        ++depth_;
        for (const Placement& p : r.placed) {
            if (pending_ != Pending::None) break;
            Instance* inst = makeInstance(object(p.object), p.x, p.y);
            run(inst->object->create, *inst);
        }
        if (pending_ == Pending::None) run(r.entry, roomStandIn_);
        --depth_;
        if (pending_ != Pending::Room) break;
        pending_ = Pending::None;
        index = pendingRoom_;
    }
    if (pending_ == Pending::End) {
        pending_ = Pending::None;
        finishGame();
    }
}

void Runtime::finishGame() {
    ++depth_;
    for (Instance* inst : instances()) {
        if (inst->live()) run(inst->object->gameEnd, *inst);
    }
    --depth_;
    pending_ = Pending::None;
    traceLine("end");
    ended_ = true;
}

void Runtime::compact() {
    std::size_t kept = 0;
    for (auto& inst : instances_) {
        if (inst->destroyed)
            retire(std::move(inst));
        else
            instances_[kept++] = std::move(inst);
    }
    instances_.resize(kept);
}

// Instances that are gone are kept for the next ones to be made, so a game
// in its stride makes and frees no memory for them.
void Runtime::retire(std::unique_ptr<Instance> inst) {
    if (spare_.size() < kSpareInstances) spare_.push_back(std::move(inst));
}

void Runtime::retire(std::vector<std::unique_ptr<Instance>>& gone) {
    for (auto& inst : gone) retire(std::move(inst));
    gone.clear();
}

// ---- the room order ----------------------------------------------------------

void Runtime::requestRoom(std::size_t index) {
    if (pending_ == Pending::End) return;
    pending_ = Pending::Room;
    pendingRoom_ = index;
    if (depth_ == 0) afterHandler();
}

void Runtime::gotoRoom(const std::string& name) { requestRoom(roomIndex(name)); }

void Runtime::gotoNextRoom() {
    if (current_ + 1 >= rooms_.size()) throw std::out_of_range("no room after " + room().name);
    requestRoom(current_ + 1);
}

void Runtime::gotoPreviousRoom() {
    if (current_ == 0) throw std::out_of_range("no room before " + room().name);
    requestRoom(current_ - 1);
}

void Runtime::restartRoom() { requestRoom(current_); }

void Runtime::endGame() {
    pending_ = Pending::End;
    if (depth_ == 0) afterHandler();
}

// ---- instances -------------------------------------------------------------

Instance* Runtime::makeInstance(const ObjectType& type, int x, int y) {
    std::unique_ptr<Instance> inst;
    if (spare_.empty()) {
        inst = std::make_unique<Instance>();
    } else {
        inst = std::move(spare_.back());
        spare_.pop_back();
        // Afresh, but for the memory its values had.
        auto values = std::move(inst->values);
        values.clear();
        *inst = Instance{};
        inst->values = std::move(values);
    }
    inst->id = nextId_++;
    inst->object = &type;
    inst->x = x;
    inst->y = y;
    inst->inRoom = inst->box().overlaps(roomRect());
    instances_.push_back(std::move(inst));
    return instances_.back().get();
}

Instance* Runtime::create(const std::string& name, int x, int y) {
    const ObjectType& type = object(name);
    if (trace_) traceLine("create " + name + " " + std::to_string(x) + " " + std::to_string(y));
    Instance* inst = makeInstance(type, x, y);
    run(type.create, *inst);
    return inst;
}

void Runtime::destroy(Instance& inst) {
    if (inst.destroyed || &inst == &roomStandIn_) return;
    inst.destroyed = true;
    if (trace_) traceLine("destroy " + inst.name());
}

void Runtime::destroyAll(const std::string& name) {
    forEach(name, [this](Instance& i) { destroy(i); });
}

void Runtime::change(Instance& inst, const std::string& name) {
    const ObjectType& type = object(name);
    if (trace_) traceLine("change " + inst.name() + " " + name);
    inst.object = &type;
}

void Runtime::changeAll(const std::string& from, const std::string& to) {
    forEach(from, [&](Instance& i) { change(i, to); });
}

// An instance is of the object named so exactly when it points at that
// object's type: every type has its own name.
void Runtime::forEach(const std::string& name, const std::function<void(Instance&)>& fn) {
    const ObjectType* type = findObject(name);
    if (!type) return;
    // The instances that stand now; any `fn` creates come after them.
    for (std::size_t i = 0, n = instances_.size(); i < n; ++i) {
        Instance& inst = *instances_[i];
        if (!inst.destroyed && inst.object == type) fn(inst);
    }
}

void Runtime::freezeAllBut(const Instance& caller) {
    for (auto& inst : instances_)
        if (inst.get() != &caller) inst->frozen = true;
}

void Runtime::unfreeze(const std::string& name) {
    forEach(name, [](Instance& i) { i.frozen = false; });
}

void Runtime::unfreezeAll() {
    for (auto& inst : instances_) inst->frozen = false;
}

void Runtime::setTimer(Instance& inst, int timer, int steps) {
    inst.timers.at(timer) = std::max(steps, 0);
    inst.timerSetIn.at(timer) = step_;
}

std::vector<Instance*> Runtime::instances() const {
    std::vector<Instance*> out;
    out.reserve(instances_.size());
    for (const auto& inst : instances_)
        if (!inst->destroyed) out.push_back(inst.get());
    return out;
}

Instance* Runtime::firstLive(const std::string& name) const {
    const ObjectType* type = findObject(name);
    return type ? firstLive(*type) : nullptr;
}

Instance* Runtime::firstLive(const ObjectType& type) const {
    for (const auto& inst : instances_)
        if (inst->live() && inst->object == &type) return inst.get();
    return nullptr;
}

std::vector<const Instance*> Runtime::drawOrder() const {
    std::vector<const Instance*> out;
    drawOrder(out);
    return out;
}

void Runtime::drawOrder(std::vector<const Instance*>& out) const {
    out.clear();
    for (const auto& inst : instances_)
        if (inst->live()) out.push_back(inst.get());
    // Ties keep creation order. Most rooms hold few depths, nearly in order:
    // an insertion sort puts them right with no memory of its own.
    if (std::is_sorted(out.begin(), out.end(), deeperFirst)) return;
    if (out.size() > kInsertionSortUpTo) {
        std::stable_sort(out.begin(), out.end(), deeperFirst);
        return;
    }
    for (std::size_t i = 1; i < out.size(); ++i) {
        const Instance* inst = out[i];
        std::size_t j = i;
        for (; j > 0 && deeperFirst(inst, out[j - 1]); --j) out[j] = out[j - 1];
        out[j] = inst;
    }
}

// ---- the phases of a step ------------------------------------------------------

// Each phase visits the instances that exist when it begins: those below
// the count it takes at its start. Instances made meanwhile are appended
// after them, destroyed ones stay in place until the step ends, and a room
// change, which replaces them all, drops the rest of the step.

void Runtime::phaseInput() {
    if (pointerQueue_.empty() && keyQueue_ == 0) return;
    std::swap(pointers_, pointerQueue_);
    pointerQueue_.clear();
    const int keys = keyQueue_;
    keyQueue_ = 0;
    // Instances made by one release's handler take no input until the next step.
    const std::size_t present = instances_.size();
    for (const PointerRelease& p : pointers_) {
        hit_.clear();
        for (std::size_t i = 0; i < present; ++i) {
            Instance* inst = instances_[i].get();
            if (inst->live() && inst->object->pointer && inst->box().contains(p.x, p.y))
                hit_.push_back(inst);
        }
        for (Instance* inst : hit_) {
            if (aborted_) return;
            if (inst->live() && inst->object->pointer) run(inst->object->pointer, *inst);
        }
        if (aborted_) return;
    }
    for (int k = 0; k < keys; ++k) {
        for (std::size_t i = 0; i < present; ++i) {
            if (aborted_) return;
            Instance* inst = instances_[i].get();
            if (inst->live() && inst->object->key) run(inst->object->key, *inst);
        }
        if (aborted_) return;
    }
}

void Runtime::phaseStep() {
    const std::size_t present = instances_.size();
    for (std::size_t i = 0; i < present && !aborted_; ++i) {
        Instance* inst = instances_[i].get();
        if (inst->live() && inst->object->step) run(inst->object->step, *inst);
    }
}

void Runtime::phaseMotion() {
    const Rect roomBox = roomRect();
    for (const auto& owned : instances_) {
        Instance* inst = owned.get();
        if (!inst->live()) continue;
        if (inst->speed != 0 && inst->direction != Dir::None) {
            inst->x += dirDx(inst->direction) * inst->speed;
            inst->y += dirDy(inst->direction) * inst->speed;
            if (inst->box().overlaps(roomBox)) inst->inRoom = true;
        }
        if (inst->frameSpeed != 0 && inst->object->frames > 1) {
            inst->frameClock += inst->frameSpeed;
            while (inst->frameClock >= 1) {
                inst->frame = (inst->frame + 1) % inst->object->frames;
                inst->frameClock -= 1;
            }
        }
    }
}

void Runtime::phaseTimers() {
    const std::size_t present = instances_.size();
    for (std::size_t i = 0; i < present && !aborted_; ++i) {
        Instance* inst = instances_[i].get();
        static_assert(kTimers == 4);
        const auto& left = inst->timers;
        if ((left[0] | left[1] | left[2] | left[3]) == 0) continue;  // none counting
        for (int t = 0; t < kTimers; ++t) {
            if (aborted_) return;
            if (!inst->live()) break;
            if (inst->timers[t] == 0 || inst->timerSetIn[t] == step_) continue;
            if (--inst->timers[t] == 0) run(inst->object->timer[t], *inst);
        }
    }
}

void Runtime::phaseLeave() {
    const Rect roomBox = roomRect();
    const std::size_t present = instances_.size();
    for (std::size_t i = 0; i < present && !aborted_; ++i) {
        Instance* inst = instances_[i].get();
        if (!inst->live() || !inst->inRoom || inst->box().overlaps(roomBox)) continue;
        inst->inRoom = false;
        run(inst->object->leave, *inst);
    }
}

// The boxes of the instances the overlap phase visits, as they stand now,
// and what each box was worked out from.
void Runtime::indexBoxes(std::size_t present) {
    boxes_.resize(present);
    take_.resize(present);
    seen_.resize(present);
    for (std::size_t i = 0; i < present; ++i) {
        const Instance& inst = *instances_[i];
        take_[i] = inst.live() ? 1 : 0;
        boxes_[i] = inst.box();
        seen_[i] = {inst.object, inst.x, inst.y};
    }
    grid_.build(boxes_, take_);
}

// After a handler of the phase: the instances it moved, changed, froze,
// thawed or destroyed (by the runtime or by hand) are found by what their
// boxes were worked out from, and the grid is told of those alone.
void Runtime::reindexChanged(std::size_t present) {
    for (std::size_t i = 0; i < present; ++i) {
        const Instance& inst = *instances_[i];
        const char live = inst.live() ? 1 : 0;
        Seen& was = seen_[i];
        if (live == take_[i] && inst.x == was.x && inst.y == was.y && inst.object == was.object)
            continue;
        take_[i] = live;
        boxes_[i] = inst.box();
        was = {inst.object, inst.x, inst.y};
        grid_.moved(i);
    }
}

// Whether no two live boxes overlap, so that the phase has nothing to visit.
// In a room of few instances most steps move one car or none: with the boxes
// of the last time nothing overlapped at hand, only the boxes that have
// changed since then (moved, come, frozen or unfrozen) can meet another.
bool Runtime::noBoxesOverlap(std::size_t present, std::size_t holders) {
    if (present > kFewBoxes) return false;  // beyond it the grid answers quicker
    boxes_.resize(present);
    changed_.clear();
    for (std::size_t i = 0; i < present; ++i) {
        Instance& inst = *instances_[i];
        const bool live = inst.live();
        if (live) boxes_[i] = inst.box();
        if (!quietKnown_ || !inst.quietSeen || inst.quietLive != live ||
            (live && !(inst.quietBox == boxes_[i])))
            changed_.push_back(i);
    }
    // Worth it while there are not many more changed boxes than holders to test.
    if (changed_.size() > 2 * holders + 4) return false;
    for (const std::size_t c : changed_) {
        if (!instances_[c]->live()) continue;
        // Unchanged instances did not overlap each other; the changed ones meet all.
        for (std::size_t o = 0; o < present; ++o)
            if (o != c && instances_[o]->live() && boxes_[c].overlaps(boxes_[o])) return false;
    }
    // The unchanged ones hold what they hold already.
    for (const std::size_t c : changed_) {
        Instance& inst = *instances_[c];
        inst.quietSeen = true;
        inst.quietLive = inst.live();
        if (inst.quietLive) inst.quietBox = boxes_[c];
    }
    quietKnown_ = true;
    return true;
}

// Every holder is tested only against the instances near it in a grid of
// the boxes. A handler may move, change, freeze or free anything: after
// each one the grid follows the instances whose boxes changed; the
// visiting order is the same as testing every pair.
void Runtime::phaseOverlap() {
    const std::size_t present = instances_.size();
    std::size_t holders = 0;
    for (std::size_t i = 0; i < present; ++i)
        holders += instances_[i]->live() && !instances_[i]->object->overlaps.empty();
    if (holders == 0 || noBoxesOverlap(present, holders)) return;
    // An instance is visited as an instance of the object it had when the phase began.
    startObject_.resize(present);
    for (std::size_t i = 0; i < present; ++i)
        startObject_[i] = instances_[i]->destroyed ? nullptr : instances_[i]->object;
    indexBoxes(present);
    bool moved = false;  // a handler has run since the grid was built
    for (std::size_t h = 0; h < present; ++h) {
        if (aborted_) return;
        Instance* holder = instances_[h].get();
        if (!holder->live()) continue;
        const ObjectType* type = holder->object;
        if (type->overlaps.empty()) continue;
        if (moved) {
            reindexChanged(present);
            moved = false;
        }
        grid_.near(h, near_);
        bool found = true;            // `near_` holds the instances near this holder
        if (near_.empty()) continue;  // no rule of it can meet anything
        for (std::size_t r = 0; r < type->overlaps.size(); ++r) {
            const OverlapRule& rule = type->overlaps[r];
            if (!rule.target) {
                const auto it = objects_.find(rule.object);
                if (it == objects_.end()) continue;
                rule.target = it->second.get();
            }
            const ObjectType* listed = rule.target;
            int last = -1;  // the last instance this rule has visited
            for (bool again = true; again;) {
                again = false;
                if (moved) {
                    reindexChanged(present);
                    moved = false;
                    found = false;
                }
                if (!found) {
                    grid_.near(h, near_);
                    found = true;
                }
                for (const int o : near_) {
                    if (o <= last) continue;
                    if (aborted_) return;
                    if (!holder->live() || holder->object != type) break;
                    last = o;
                    Instance* other = instances_[static_cast<std::size_t>(o)].get();
                    if (other == holder || !other->live() || other->object != listed ||
                        startObject_[static_cast<std::size_t>(o)] != listed)
                        continue;
                    if (!holder->box().overlaps(other->box())) continue;
                    runOverlap(rule.handler, *holder, *other);
                    moved = true;
                    again = true;  // the rest of this rule, from the grid as things stand now
                    break;
                }
                if (aborted_) return;
            }
            if (!holder->live() || holder->object != type) break;
        }
    }
}

// ---- sounds, files, advertisements ------------------------------------------

void Runtime::playSound(const std::string& name) {
    if (trace_) traceLine("sound " + name);
    audio_.play(name);
}

void Runtime::stopSound(const std::string& name) {
    if (trace_) traceLine("stop " + name);
    audio_.stop(name);
}

FileContents Runtime::readFile(const std::string& name, std::size_t most) {
    return storage_.read(name, most);
}

bool Runtime::updateFile(const std::string& name, std::size_t most, const FileUpdate& update) {
    const bool ok = storage_.update(name, most, update);
    if (trace_) traceLine((ok ? "write " : "write-failed ") + name);
    return ok;
}

void Runtime::adInitialise(const std::string& adUnit) {
    if (trace_) traceLine("ad init " + adUnit);
    ads_.initialise(adUnit);
}

void Runtime::adRequest() {
    traceLine("ad request");
    ads_.request();
}

std::string Runtime::adStatus() { return ads_.status(); }

void Runtime::adShow() {
    traceLine("ad show");
    ads_.show();
}

}  // namespace engine
