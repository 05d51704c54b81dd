// Opening only regular files: a fifo or a device standing in a file's place is
// refused, never waited on.

#include "platform/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform {

namespace {

const char* const kNotRegular = "not a regular file";

// Opens with O_NONBLOCK, so that a fifo put in the file's place between the
// look and the open still cannot make the open wait; then insists on a
// regular file and gives it back as a stream that blocks as files do.
std::FILE* openRegular(const std::string& path, int flags, const char* mode, std::string& why) {
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
        why = kNotRegular;
        return nullptr;
    }
    const int fd = ::open(path.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
    if (fd < 0) {
        why = errno == ENXIO ? kNotRegular : std::strerror(errno);
        return nullptr;
    }
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        why = kNotRegular;
        ::close(fd);
        return nullptr;
    }
    // Emptied only now that it is known to be a file of its own.
    if ((flags & O_WRONLY) && ::ftruncate(fd, 0) != 0) {
        why = std::strerror(errno);
        ::close(fd);
        return nullptr;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    std::FILE* f = ::fdopen(fd, mode);
    if (!f) {
        why = std::strerror(errno);
        ::close(fd);
    }
    return f;
}

}  // namespace

std::FILE* openRegularForReading(const std::string& path, std::string& why) {
    return openRegular(path, O_RDONLY, "rb", why);
}

std::FILE* openRegularForWriting(const std::string& path, std::string& why) {
    return openRegular(path, O_WRONLY | O_CREAT, "wb", why);
}

}  // namespace platform
