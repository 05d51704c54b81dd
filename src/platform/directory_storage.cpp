#include "platform/directory_storage.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace platform {

namespace {

bool writeAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

DirectoryStorage::DirectoryStorage(std::string directory) : dir_(std::move(directory)) {
    if (!dir_.empty() && dir_.back() != '/') dir_ += '/';
}

std::string DirectoryStorage::path(const std::string& name) const { return dir_ + name; }

bool DirectoryStorage::exists(const std::string& name) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path(name), ec);
}

std::optional<std::string> DirectoryStorage::read(const std::string& name) {
    std::ifstream in(path(name), std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

bool DirectoryStorage::replace(const std::string& name, const std::string& contents) {
    std::error_code ec;
    std::filesystem::create_directories(dir_, ec);
    const std::string target = path(name);
    const std::string temp = target + ".tmp." + std::to_string(::getpid());
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    std::size_t size = contents.size();
    bool ok = true;
    if (failAfterBytes && *failAfterBytes < size) {
        size = *failAfterBytes;
        ok = false;
    }
    ok = writeAll(fd, contents.data(), size) && ok;
    ok = ok && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    if (ok) ok = ::rename(temp.c_str(), target.c_str()) == 0;
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    // Make the rename itself durable.
    const int dfd = ::open(dir_.empty() ? "." : dir_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

}  // namespace platform
