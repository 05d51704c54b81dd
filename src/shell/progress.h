#pragma once

// The progress flags and the progress file. The flags are fifty game-wide
// texts, level1unlocked to level50unlocked; only exactly "1" unlocks. The file
// leveldata.txt holds one flag a line, in order, each line ended by '\n'.

#include <string>

#include "engine/runtime.h"

namespace shell {

inline const std::string kProgressFile = "leveldata.txt";

const std::string& flagName(int level);  // level7unlocked, for levels 1 to 50
bool isUnlocked(const engine::Runtime& rt, int level);
void unlock(engine::Runtime& rt, int level);  // stores "1"

// Creates the file with fifty "0" lines when it is missing, sets every flag
// from it and gives each level button its still frame. Only the file's first
// 4 KiB are read: a longer file counts as its first lines. A file that stands
// there but cannot be read is said once and left alone for the whole run:
// the flags are those of a new file, and every write fails.
void loadProgress(engine::Runtime& rt);

// Rewrites the whole file from the fifty flags, replacing it atomically; a
// line that reads exactly "1" in the file as it is then (another game on the
// same folder may have cleared a level) stays "1". The flags are not changed.
// A write that fails is said on stderr with its reason; the flags stay, and
// the next write tries again (`gameEnds`: there is none, and it says so).
void writeProgress(engine::Runtime& rt, bool gameEnds = false);

// The text a file of these flags holds, and the flags a file's text gives.
std::string progressText(const engine::Runtime& rt);

}  // namespace shell
