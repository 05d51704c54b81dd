#pragma once

// The game shell: progress, level select, start rooms, panels, title, hint,
// shortcuts and advertisements. Everything here is an object type of the
// runtime, defined once by defineShellObjects().

#include <string>

#include "engine/runtime.h"

namespace shell {

// Room names the shell owns or enters.
inline const std::string kTitleRoom = "title_room";
inline const std::string kHelpRoom = "Help_room";
inline const std::string kLevelsRoom = "LEVELS_ROOM";
inline const std::string kQuitRoom13 = "quit_room_13";
inline const std::string kCongRoom = "cong_room";

// The frame the closing room gives its restart and menu buttons, so they say
// what they do there: restart plays the celebration again, and the menu leads
// to the level select, where any level can be played again.
constexpr int kClosingButtonFrame = 1;
// The frame the progress loader gives the button of a level still locked.
constexpr int kLockedButtonFrame = 1;

constexpr int kRoomWidth = 832;
constexpr int kRoomHeight = 512;
// The play room's pause button: where it stands and its size.
constexpr int kPauseButtonX = 46;
constexpr int kPauseButtonY = 12;
constexpr int kPauseButtonSize = 40;
constexpr int kLevels = 50;

// "07" for 7: level buttons, start rooms and locked forms use two digits.
std::string twoDigits(int n);
std::string startRoomName(int level);    // level_07_time
std::string playRoomName(int level);     // level_07_play
std::string levelButtonName(int level);  // obj_level_07

void defineShellObjects(engine::Runtime& rt, const std::string& adUnit);

// The one way a car fails a level: the retry button at (416, 224), whose
// creation freezes the room, then at once the live menu button at (416, 288).
void createFailScreen(engine::Runtime& rt);

// The placed instances of each kind of room, in their listed order.
engine::Room titleRoom();
engine::Room helpRoom();
engine::Room levelsRoom();
engine::Room startRoom(int level);
engine::Room playRoom(int level);  // the shell's own objects only: the pause button, level 1's hint
engine::Room quitRoom13();
engine::Room congRoom();

}  // namespace shell
