#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "engine/ports.h"

namespace platform {

// The storage area as a directory on disk.
//
// Only regular files are read (a fifo or a device standing in a file's place
// is unreadable, and opening it never blocks). A file that is a symbolic
// link is replaced where the link points, and the link stays. An update
// holds an flock on the folder that is written (where the links lead), so two
// games writing one file, from one folder or from two, write one after the
// other, each from what the other left; it waits about a second at most for
// the lock, and fails when it stays taken. Under it, the file is replaced by
// writing a temporary file beside it, flushing it to disk and renaming it
// over the old one, so a crash or power loss mid-write leaves either file
// whole. A temporary file exists only while its writer holds the lock: any
// found under the lock was left by a writer that died, and goes.
class DirectoryStorage : public engine::Storage {
public:
    explicit DirectoryStorage(std::string directory);

    engine::FileContents read(const std::string& name, std::size_t most) override;
    bool update(const std::string& name, std::size_t most,
                const engine::FileUpdate& update) override;
    std::string writeProblem() const override { return problem_; }

    const std::string& directory() const { return dir_; }

    // Test hook: the next writes stop after this many bytes, as a full disk
    // or a pulled plug would, and report failure.
    std::optional<std::size_t> failAfterBytes;

private:
    // Replaces the file `base` of the folder open as `dir`; `path` names it
    // in the problem.
    bool replace(int dir, const std::string& base, const std::string& path,
                 const std::string& contents);
    // Keeps `what` and errno's text as the problem; false.
    bool failed(const std::string& what);

    std::string dir_;
    std::string problem_;
};

}  // namespace platform
