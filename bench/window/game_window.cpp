// The game's own window as a player starts it, watched as bench/window/watch.h
// tells, for scripts/bench.sh:
//
//   carpark_window [--first-frame | --play LEVEL] [--settle S] [--seconds S] [GAME OPTIONS]
//
//   --first-frame  print when the first frame was presented, and quit there
//   --play LEVEL   a fast player: on the level select it taps LEVEL's button
//                  (the level must be open), in the play room it sends each
//                  car off the step after it is free, and after the level
//                  clear it taps the button again; the measured stretch
//                  starts with the first car it sends off
//   (neither)      the window left alone: the measured stretch starts SETTLE
//                  seconds (3) after the first frame
//
// The measured stretch lasts SECONDS (10); then the game ends as closing
// the window ends it, and the figures are printed on standard output.
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "app/app.h"
#include "levels/levels.h"
#include "platform/sdl/sdl_app.h"
#include "shell/shell.h"
#include "watch.h"

namespace {

// The fast player of --play.
struct Player {
    int level = 0;
    const engine::Room* room = nullptr;  // the room it last acted in
    std::size_t next = 0;                // the next car of the chain to send off
    bool tapped = false;                 // the level's button, in this visit of the level select

    // Taps for the step about to run; true when it sent a car off.
    bool act(engine::Runtime& rt) {
        if (&rt.room() != room) {
            room = &rt.room();
            next = 0;
            tapped = false;
        }
        if (rt.room().name == shell::kLevelsRoom && !tapped) {
            if (const engine::Instance* b = rt.firstLive(shell::levelButtonName(level))) {
                tap(rt, *b);
                tapped = true;
            }
            return false;
        }
        const puzzle::LevelTable* t = levels::find(level);
        if (rt.room().name != shell::playRoomName(level) || !t || next >= t->cars.size())
            return false;
        const engine::Instance* car = rt.firstLive(t->cars[next].free);
        if (!car || car->speed != 0) return false;
        tap(rt, *car);
        ++next;
        return true;
    }
    static void tap(engine::Runtime& rt, const engine::Instance& inst) {
        const engine::Rect b = inst.box();
        rt.queuePointerRelease(b.centreX(), b.centreY());
    }
};

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> game;
    bool firstFrame = false;
    double settle = 3, seconds = 10;
    Player player;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool more = i + 1 < argc;
        if (a == "--first-frame") {
            firstFrame = true;
        } else if (a == "--play" && more) {
            player.level = std::stoi(argv[++i]);
        } else if (a == "--settle" && more) {
            settle = std::stod(argv[++i]);
        } else if (a == "--seconds" && more) {
            seconds = std::stod(argv[++i]);
        } else {
            game.push_back(a);
        }
    }
    watch::Frames frames(1.0 / 60);
    double firstPresent = 0, firstPresentAt = 0;
    const engine::Room* shown = nullptr;
    std::string renderer;
    sdl::watchWindows({
        .opened = [&](const std::string& r) { renderer = r; },
        .beforeStep =
            [&](engine::Runtime& rt) {
                if (player.level > 0 && player.act(rt) && !frames.measuring())
                    frames.startMeasuring();
                if (player.level == 0 && !frames.measuring() && firstPresentAt > 0 &&
                    watch::now() - firstPresentAt >= settle)
                    frames.startMeasuring();
                if (frames.measuring() && frames.measuredFor() >= seconds) rt.endGameNow();
                frames.stepStarted();
            },
        .presented =
            [&](engine::Runtime& rt) {
                if (firstPresent == 0) {
                    firstPresent = watch::epochNow();
                    firstPresentAt = watch::now();
                }
                frames.presented(shown != &rt.room() ? rt.room().name : std::string());
                shown = &rt.room();
                if (firstFrame) rt.endGameNow();
            },
        .woke = [&] { frames.woke(); },
    });
    const int code = app::run(game, std::cin, std::cout, std::cerr);
    std::printf("renderer=%s\n", renderer.c_str());
    frames.report(stdout, firstPresent);
    return code;
}
