#pragma once

// The game's 2D runtime: rooms, object types, instances, events, timers,
// motion, overlap, freeze and the room order. It knows no game rule and no
// platform; front ends feed it input and draw what it exposes.
//
// The contract (each line has a test under tests/engine/):
//
// 1. One thread, one step at a time. Within a step, in this order: input (the
//    queued pointer releases in order, then the key releases), step handlers,
//    motion, timers, leaving-the-room checks, overlaps. Drawing is asked for by
//    the front end after the step. Motion comes before timers, so a form that
//    moves 5 px per step and ends its timer after N steps has moved 5N px.
// 2. Visiting. A phase visits the instances that exist when it begins, in
//    creation order. Before each handler it checks again that the instance is
//    live (not frozen, not destroyed) and that the event still applies, and it
//    uses the instance's object as it is at that moment. Instances created
//    during a phase take part from the next phase on. A pointer release goes to
//    every instance whose box contained the point when the release was
//    dispatched and whose object has a pointer handler.
// 3. Creating an instance runs its creation handler at once, inside the
//    creating handler. Destroying marks the instance at once (it takes part in
//    nothing more; destroying it again does nothing). A room change, a restart
//    or the end of the game takes effect when the outermost running handler
//    returns; the rest of that step is dropped (remaining recipients, phases
//    and queued input).
// 4. Entering a room (by name, next, previous or restart) in step S discards
//    the old room's instances, creates the room's placed instances in their
//    listed order (their creation handlers running), then runs the room's
//    entry code. That is the room's step 0; its instances first move in step
//    S + 1. Rooms start afresh on every entry. Sounds are not cut.
// 5. Timers 0 to 3 per instance. Setting one to N in step s makes it end in
//    step s + N: only steps in which the instance is live count, and the step
//    that set it does not count it. Then the handler for that timer of the
//    instance's current object runs once. Due timers run in the creation order
//    of their instances, timers 0 to 3 within one instance.
// 6. Leaving the room. Each instance has an in-room mark, set when it is
//    created with its box sharing a pixel with the room and set again after any
//    motion that brings it in. In the leaving phase an instance whose mark is
//    set and whose box no longer shares a pixel with the room loses the mark
//    and gets the event: once per exit. One created wholly outside gets no
//    event until it has come in and gone out again.
// 7. Overlap. Two boxes overlap when they share a pixel; touching edges do not.
//    The overlap phase visits every live holder of an overlap handler, in
//    creation order, and for each of its listed objects, in list order, every
//    live instance of that object (other than itself) that overlaps it.
// 8. Freeze all but the caller; unfreeze every instance of named objects, or
//    of the room. A frozen instance keeps its state, runs nothing, does not
//    move or count, cannot overlap, ignores the pointer and is not drawn. An
//    instance created after a freeze is live. Acting on every instance of an
//    object (destroy, change, unfreeze, frame) reaches frozen instances too.
// 9. Change in place: the instance becomes another object and keeps creation
//    order, position, motion, frame, in-room mark and timers. No handler runs;
//    from then on the new object's handlers answer every event.
// 10. Drawing: instances draw from the deepest (largest depth) to the
//    shallowest, ties in creation order; each room's background is drawn
//    first by the front end, so a freeze never blanks it.
// 11. Game-wide values (the progress flags, settings) live outside rooms for
//    the whole run. The runtime tells which platform the game runs on.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/box_grid.h"
#include "engine/canvas.h"
#include "engine/geometry.h"
#include "engine/ports.h"

namespace engine {

class Runtime;
struct Instance;
struct ObjectType;

using Handler = std::function<void(Runtime&, Instance&)>;
using OverlapHandler = std::function<void(Runtime&, Instance& self, Instance& other)>;
using DrawHandler = std::function<void(const Runtime&, const Instance&, Canvas&)>;

constexpr int kTimers = 4;

struct OverlapRule {
    std::string object;
    OverlapHandler handler;
    // The listed object's type, looked up by the runtime on first use.
    mutable const ObjectType* target = nullptr;
};

// An object type: a name, a picture box, a depth and a table of handlers.
// An empty handler means the object has none for that event.
struct ObjectType {
    std::string name;
    PictureBox box;
    int depth = 0;
    int frames = 1;
    Handler create;
    std::array<Handler, kTimers> timer;
    Handler step;
    Handler pointer;
    Handler key;
    Handler leave;
    Handler gameEnd;
    std::vector<OverlapRule> overlaps;
    DrawHandler draw;
    // What the object's picture shows, for the front end's painters (for a
    // car: its colour code, which way it faces, which form it is). No rule
    // reads it.
    std::map<std::string, std::string> look;
};

struct Instance {
    std::uint64_t id = 0;  // creation order
    const ObjectType* object = nullptr;
    int x = 0;
    int y = 0;
    Dir direction = Dir::None;
    int speed = 0;
    int frame = 0;
    double frameSpeed = 0;
    double frameClock = 0;
    std::array<int, kTimers> timers{};               // steps left; 0 = not counting
    std::array<std::int64_t, kTimers> timerSetIn{};  // step in which it was set
    bool frozen = false;
    bool destroyed = false;
    bool inRoom = false;
    std::unordered_map<std::string, double> values;  // an object's own values
    // The runtime's own: the box and liveness the overlap phase last saw
    // with no two live boxes overlapping.
    Rect quietBox{};
    bool quietLive = false;
    bool quietSeen = false;

    const std::string& name() const { return object->name; }
    bool live() const { return !frozen && !destroyed; }
    Rect box() const;
    void setMotion(Dir d, int pixelsPerStep) {
        direction = d;
        speed = pixelsPerStep;
    }
};

struct Placement {
    std::string object;
    int x = 0;
    int y = 0;
};

struct Room {
    std::string name;
    int width = 832;
    int height = 512;
    int stepsPerSecond = 60;
    std::vector<Placement> placed;
    Handler entry;           // runs with no instance: the Instance& is a stand-in
    std::string background;  // a key the front end paints first
};

// Where the runtime reports what an observer may see (the headless trace).
class TraceSink {
public:
    virtual ~TraceSink() = default;
    virtual void line(const std::string& text) = 0;
};

class Runtime {
public:
    Runtime(Audio& audio, Storage& storage, AdService& ads, std::string platform = "Linux");
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // Set-up.
    void defineObject(ObjectType type);
    void addRoom(Room room);
    bool hasObject(const std::string& name) const;
    const ObjectType& object(const std::string& name) const;
    // Every object type defined, by name: what a front end may have to show.
    std::vector<const ObjectType*> objectTypes() const;
    const std::vector<Room>& rooms() const { return rooms_; }
    void setTrace(TraceSink* sink) { trace_ = sink; }
    TraceSink* traceSink() const { return trace_; }

    // Running.
    void start();  // enters the first room in step 0
    void step();   // runs the next step
    void queuePointerRelease(int x, int y);
    void queueKeyRelease();
    void endGameNow();  // between steps: closing the window, a script's quit
    bool ended() const { return ended_; }
    std::int64_t stepNumber() const { return step_; }
    // Steps run in the current room: 0 in the step it was entered (restarts
    // included), counting every step after it, frozen or not.
    std::int64_t roomStep() const { return step_ - roomEnteredIn_; }

    // The room order.
    const Room& room() const { return rooms_.at(current_); }
    void gotoRoom(const std::string& name);
    void gotoNextRoom();
    void gotoPreviousRoom();
    void restartRoom();
    void endGame();

    // Instances.
    Instance* create(const std::string& object, int x, int y);
    void destroy(Instance& inst);
    void destroyAll(const std::string& object);
    void change(Instance& inst, const std::string& object);
    void changeAll(const std::string& from, const std::string& to);
    void forEach(const std::string& object, const std::function<void(Instance&)>& fn);
    void freezeAllBut(const Instance& caller);
    void unfreeze(const std::string& object);
    void unfreezeAll();
    void setTimer(Instance& inst, int timer, int steps);
    std::vector<Instance*> instances() const;  // not destroyed, creation order
    Instance* firstLive(const std::string& object) const;
    Instance* firstLive(const ObjectType& type) const;
    std::vector<const Instance*> drawOrder() const;           // live, deepest first
    void drawOrder(std::vector<const Instance*>& out) const;  // the same, into `out`

    // Sounds, files and the advertising service, traced on the way through.
    void playSound(const std::string& name);
    void stopSound(const std::string& name);
    FileContents readFile(const std::string& name, std::size_t most);
    bool updateFile(const std::string& name, std::size_t most, const FileUpdate& update);
    std::string writeProblem() const { return storage_.writeProblem(); }  // of the last update
    void adInitialise(const std::string& adUnit);
    void adRequest();
    std::string adStatus();
    void adShow();

    // Game-wide values and the platform's name.
    std::unordered_map<std::string, std::string>& globals() { return globals_; }
    const std::unordered_map<std::string, std::string>& globals() const { return globals_; }
    const std::string& platform() const { return platform_; }

private:
    enum class Pending { None, Room, End };
    struct PointerRelease {
        int x;
        int y;
    };

    void traceLine(const std::string& text);
    void run(const Handler& h, Instance& inst);
    void runOverlap(const OverlapHandler& h, Instance& self, Instance& other);
    void enterBegin();
    void afterHandler();
    void enterRoom(std::size_t index);
    void finishGame();
    void compact();
    void retire(std::unique_ptr<Instance> inst);
    void retire(std::vector<std::unique_ptr<Instance>>& gone);
    std::size_t roomIndex(const std::string& name) const;
    Rect roomRect() const;
    void requestRoom(std::size_t index);
    Instance* makeInstance(const ObjectType& type, int x, int y);
    const ObjectType* findObject(const std::string& name) const;  // null: none

    void phaseInput();
    void phaseStep();
    void phaseMotion();
    void phaseTimers();
    void phaseLeave();
    void phaseOverlap();
    bool noBoxesOverlap(std::size_t present, std::size_t holders);
    void indexBoxes(std::size_t present);
    void reindexChanged(std::size_t present);

    Audio& audio_;
    Storage& storage_;
    AdService& ads_;
    std::string platform_;
    TraceSink* trace_ = nullptr;

    std::unordered_map<std::string, std::unique_ptr<ObjectType>> objects_;
    std::vector<Room> rooms_;
    std::size_t current_ = 0;
    std::vector<std::unique_ptr<Instance>> instances_;
    // Instances of a room that was left mid-step stay here until the step ends,
    // so a phase that is still unwinding never touches freed memory.
    std::vector<std::unique_ptr<Instance>> graveyard_;
    static constexpr std::size_t kSpareInstances = 256;
    std::vector<std::unique_ptr<Instance>> spare_;  // gone, to be made anew
    std::uint64_t nextId_ = 1;
    std::int64_t step_ = 0;
    std::int64_t roomEnteredIn_ = 0;
    int depth_ = 0;
    Pending pending_ = Pending::None;
    std::size_t pendingRoom_ = 0;
    bool aborted_ = false;  // the rest of this step is dropped
    bool ended_ = false;
    bool started_ = false;
    std::vector<PointerRelease> pointerQueue_;
    // Kept from step to step, so a step in the steady state allocates nothing.
    std::vector<PointerRelease> pointers_;
    std::vector<Instance*> hit_;
    std::vector<const ObjectType*> startObject_;
    std::vector<Rect> boxes_;
    std::vector<char> take_;
    // What each of boxes_ was worked out from, to tell which a handler changed.
    struct Seen {
        const ObjectType* object;
        int x;
        int y;
    };
    std::vector<Seen> seen_;
    std::vector<int> near_;
    std::vector<std::size_t> changed_;
    bool quietKnown_ = false;  // some past overlap phase saw no two live boxes overlap
    BoxGrid grid_;
    int keyQueue_ = 0;
    std::unordered_map<std::string, std::string> globals_;
    Instance roomStandIn_;
};

}  // namespace engine
