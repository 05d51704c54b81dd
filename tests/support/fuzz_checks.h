#pragma once

// What must hold for any input at all, checked by the fuzz targets (which
// stop at the first problem) and by the regression test, which feeds every
// input kept under tests/fuzz/ through the same checks.

#include <string>
#include <string_view>

namespace testing_support {

// The script parser on any text: a well-formed script or one short message
// naming a line; a well-formed one also runs on the test room.
// Returns the problem, empty when there is none.
std::string checkScript(std::string_view text);

// The progress loader and writer on any file: the flags are the file's first
// fifty lines unchanged, and the next write is a whole file of fifty lines
// that keeps every "1" of the file as it is at write time. The first half of
// the input is the file the loader reads, the second the file at write time;
// the whole input is read and written back on its own too.
std::string checkProgress(std::string_view bytes);

}  // namespace testing_support
