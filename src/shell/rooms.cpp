// The rooms the shell owns and what stands in each when it is entered.

#include "shell/objects.h"
#include "shell/shell.h"

namespace shell {

namespace {

engine::Room room(std::string name, std::string background, std::vector<engine::Placement> placed) {
    return {.name = std::move(name),
            .width = kRoomWidth,
            .height = kRoomHeight,
            .stepsPerSecond = 60,
            .placed = std::move(placed),
            .background = std::move(background)};
}

}  // namespace

engine::Room titleRoom() {
    // The sliding picture travels 220 px in its 55 steps and settles centred.
    return room(
        kTitleRoom, "title",
        {{"obj_title", 0, 0}, {"obj_ads", 0, 0}, {"obj_parking", 196, 230}, {"obj_fade", 0, 0}});
}

engine::Room helpRoom() {
    return room(kHelpRoom, "help", {{"obj_jump", 416, 462}, {"next_level_", 0, 0}});
}

engine::Room levelsRoom() {
    std::vector<engine::Placement> placed;
    // Ten buttons a row, five rows, under the heading the backdrop paints.
    for (int n = 1; n <= kLevels; ++n) {
        const int col = (n - 1) % 10;
        const int row = (n - 1) / 10;
        placed.push_back({levelButtonName(n), 74 + col * 76, 118 + row * 72});
    }
    // The loader comes after the buttons, so it finds them to give them their frames.
    placed.push_back({"obj_control", 0, 0});
    placed.push_back({"obj_help", 416, 474});
    engine::Room r = room(kLevelsRoom, "levels", std::move(placed));
    r.entry = levelSelectEntry;
    return r;
}

engine::Room startRoom(int level) {
    // The lamps come 32 px below the signal, centred on the room.
    return room(startRoomName(level), "start", {{"obj_signal_01", 538, 224}});
}

engine::Room playRoom(int level) {
    std::vector<engine::Placement> placed{{"obj_pause", kPauseButtonX, kPauseButtonY}};
    // Level 1's hint slides down 280 px and settles under the top edge.
    if (level == 1) placed.push_back({"obj_sendcars", 416, -200});
    return room(playRoomName(level), "carpark", std::move(placed));
}

engine::Room quitRoom13() { return room(kQuitRoom13, "quit13", {{"obj_menu", 416, 400}}); }

engine::Room congRoom() {
    // The play-again panel holds every way out: the menu button stands in it,
    // above the restart and quit buttons the panel creates, all three centred
    // on x = 416, 70 pixels apart. It is listed after the panel, so it is
    // created after the panel's freeze and stays live.
    engine::Room r = room(kCongRoom, "cong", {{"obj_playagain", 166, 256}, {"obj_menu", 416, 286}});
    r.entry = [](engine::Runtime& rt, engine::Instance&) {
        for (const char* name : {"obj_restart", "obj_menu"})
            rt.forEach(name, [](engine::Instance& b) { b.frame = kClosingButtonFrame; });
    };
    return r;
}

}  // namespace shell
