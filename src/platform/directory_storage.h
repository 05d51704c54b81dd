#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "engine/ports.h"

namespace platform {

// The storage area as a directory on disk. Replacing a file writes a
// temporary file beside it, flushes it to disk and renames it over the old
// one, so a crash or power loss mid-write leaves either file whole.
class DirectoryStorage : public engine::Storage {
public:
    explicit DirectoryStorage(std::string directory);

    bool exists(const std::string& name) override;
    std::optional<std::string> read(const std::string& name) override;
    bool replace(const std::string& name, const std::string& contents) override;

    const std::string& directory() const { return dir_; }

    // Test hook: the next writes stop after this many bytes, as a full disk
    // or a pulled plug would, and report failure.
    std::optional<std::size_t> failAfterBytes;

private:
    std::string path(const std::string& name) const;
    std::string dir_;
};

}  // namespace platform
