#pragma once

// Opening files that must be regular files: a fifo or a device named where
// a font or a picture belongs is refused at once, never waited on.

#include <cstdio>
#include <string>

namespace platform {

// A regular file opened for reading, or null with the reason in `why`.
std::FILE* openRegularForReading(const std::string& path, std::string& why);

// A regular file, made or emptied, opened for writing; or null with the
// reason in `why`. Whatever else stands there is left as it is.
std::FILE* openRegularForWriting(const std::string& path, std::string& why);

}  // namespace platform
