// The storage area as a directory: reads of a bounded prefix, and whole-file
// replaces under the lock of the folder actually written.

#include "platform/directory_storage.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <thread>

namespace platform {

namespace {

namespace fs = std::filesystem;
using engine::FileContents;

// A file descriptor, closed when it goes.
class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    bool ok() const { return fd_ >= 0; }
    // Closes it now and tells whether that went well: a write can fail there.
    bool close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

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

// At most the first `most` bytes of the file: a huge one (or a sparse one
// that says it is) costs no more than a small one.
FileContents readPath(const std::string& path, std::size_t most) {
    const FileContents unreadable{FileContents::State::Unreadable, {}};
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        return errno == ENOENT || errno == ENOTDIR ? FileContents{} : unreadable;
    // Opening only a regular file means a fifo in its place never blocks.
    if (!S_ISREG(st.st_mode)) return unreadable;
    Fd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!fd.ok()) return errno == ENOENT ? FileContents{} : unreadable;
    // It may have been swapped for something else since the look: what was opened counts.
    if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) return unreadable;
    FileContents out{FileContents::State::Read, {}};
    char chunk[1 << 16];
    // One byte past `most` tells a file that goes on from one that ends there.
    while (out.text.size() <= most) {
        const std::size_t want = std::min(sizeof chunk, most + 1 - out.text.size());
        const ssize_t n = ::read(fd.get(), chunk, want);
        if (n == 0) return out;
        if (n < 0) {
            if (errno == EINTR) continue;
            return unreadable;
        }
        out.text.append(chunk, static_cast<std::size_t>(n));
    }
    out.text.resize(most);
    out.cut = true;
    return out;
}

// Where a chain of symbolic links ends: the file that a replace writes.
std::string linkTarget(std::string path) {
    for (int hop = 0; hop < 40; ++hop) {
        std::error_code ec;
        if (!fs::is_symlink(fs::symlink_status(path, ec))) return path;
        const fs::path to = fs::read_symlink(path, ec);
        if (ec) return path;
        path = to.is_absolute() ? to.string() : (fs::path(path).parent_path() / to).string();
    }
    return path;  // a loop of links: it cannot be read, so nothing is written
}

// Temporary files of `base` left by writers that died mid-write. Nothing else
// is touched. The folder's own descriptor is listed: it is fresh, and only
// this listing reads from it.
void removeLeftovers(int dirFd, const std::string& base) {
    const std::string prefix = base + ".tmp.";
    alignas(dirent64) char buf[8192];
    for (;;) {
        const ssize_t n = ::getdents64(dirFd, buf, sizeof buf);
        if (n <= 0) return;
        for (ssize_t at = 0; at < n;) {
            const auto* e = reinterpret_cast<const dirent64*>(buf + at);
            if (std::string_view(e->d_name).starts_with(prefix)) ::unlinkat(dirFd, e->d_name, 0);
            at += e->d_reclen;
        }
    }
}

// How long a write waits for another game's write on the same folder: far
// longer than any write takes, and short enough that a game whose folder is
// held by something else goes on at once.
constexpr auto kLockWait = std::chrono::seconds(1);

// Takes the folder's lock, trying again while another holds it, until
// `giveUp`. 0, or why it could not: EWOULDBLOCK when it stayed taken.
int lockFolder(int dirFd, std::chrono::steady_clock::time_point giveUp) {
    for (;;) {
        if (::flock(dirFd, LOCK_EX | LOCK_NB) == 0) return 0;
        if (errno == EINTR) continue;
        if (errno != EWOULDBLOCK) return errno;
        if (std::chrono::steady_clock::now() >= giveUp) return EWOULDBLOCK;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

// The folder, opened to lock it and to write in it; made first if missing.
int openFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0 || errno != ENOENT) return fd;
    std::error_code ec;
    fs::create_directories(folder, ec);
    return ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

}  // namespace

DirectoryStorage::DirectoryStorage(std::string directory) : dir_(std::move(directory)) {
    if (!dir_.empty() && dir_.back() != '/') dir_ += '/';
}

FileContents DirectoryStorage::read(const std::string& name, std::size_t most) {
    return readPath(dir_ + name, most);
}

bool DirectoryStorage::update(const std::string& name, std::size_t most,
                              const engine::FileUpdate& update) {
    problem_.clear();
    const std::string folder = dir_.empty() ? "." : dir_;
    Fd dir(openFolder(folder));
    if (!dir.ok()) return failed(folder);
    const std::string path = dir_ + name;
    const auto giveUp = std::chrono::steady_clock::now() + kLockWait;
    // The lock is on the folder that is written: the one the file's links
    // lead to. Every game whose file leads there takes its turn, whichever
    // folder it started from.
    for (int tries = 0; tries < 3; ++tries) {
        const std::string target = linkTarget(path);
        const fs::path t(target);
        const bool here = target == path;
        const std::string where =
            here ? folder : (t.has_parent_path() ? t.parent_path().string() : ".");
        Fd there(here ? -1 : ::open(where.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (!here && !there.ok()) return failed(where);
        const int fd = here ? dir.get() : there.get();
        // A second game waits here until the first has written; the lock goes
        // with the descriptor.
        if (const int error = lockFolder(fd, giveUp); error != 0) {
            if (error == EWOULDBLOCK) {
                problem_ = where + ": held locked by another program for over a second";
                return false;
            }
            errno = error;
            return failed(where);
        }
        // The link was changed while this game waited: lock where it leads now.
        if (linkTarget(path) != target) {
            ::flock(fd, LOCK_UN);
            continue;
        }
        const FileContents now = readPath(target, most);
        if (now.state == FileContents::State::Unreadable) {
            problem_ = target + ": not a file that can be read";
            return false;
        }
        const std::optional<std::string> next = update(now);
        if (!next) return false;
        return replace(fd, t.filename().string(), target, *next);
    }
    problem_ = path + ": its links keep changing";
    return false;
}

bool DirectoryStorage::failed(const std::string& what) {
    problem_ = what + ": " + std::strerror(errno);
    return false;
}

bool DirectoryStorage::replace(int dir, const std::string& base, const std::string& path,
                               const std::string& contents) {
    static const std::string pid = std::to_string(::getpid());
    removeLeftovers(dir, base);
    const std::string temp = base + ".tmp." + pid;
    Fd out(::openat(dir, temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
    if (!out.ok()) return failed(path);
    std::size_t size = contents.size();
    const bool stopsShort = failAfterBytes && *failAfterBytes < size;
    if (stopsShort) size = *failAfterBytes;
    int error = 0;
    if (!writeAll(out.get(), contents.data(), size))
        error = errno;
    else if (stopsShort)
        error = ENOSPC;  // as a full disk says it
    else if (::fsync(out.get()) != 0)
        error = errno;
    if (!out.close() && error == 0) error = errno;
    if (error == 0 && ::renameat(dir, temp.c_str(), dir, base.c_str()) != 0) error = errno;
    if (error != 0) {
        ::unlinkat(dir, temp.c_str(), 0);
        errno = error;
        return failed(path);
    }
    ::fsync(dir);  // the rename itself, durable
    return true;
}

}  // namespace platform
