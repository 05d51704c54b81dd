// The trace file: written through a buffer of its own, so that a trace that
// cannot be written is reported, never lost without a word.

#include "platform/headless/trace_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace headless {

TraceFile::Buffer::Buffer(int& fd) : fd_(fd) { setp(data_, data_ + sizeof data_); }

// Writes out what is buffered: 0, or -1 when the file takes no more.
int TraceFile::Buffer::flushOut() {
    const char* at = pbase();
    while (at < pptr()) {
        const ssize_t n = fd_ < 0 ? -1 : ::write(fd_, at, static_cast<std::size_t>(pptr() - at));
        if (n < 0) {
            if (errno == EINTR) continue;
            setp(data_, data_ + sizeof data_);
            return -1;
        }
        at += n;
    }
    setp(data_, data_ + sizeof data_);
    return 0;
}

TraceFile::Buffer::int_type TraceFile::Buffer::overflow(int_type c) {
    if (flushOut() != 0) return traits_type::eof();
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(c);
        pbump(1);
    }
    return traits_type::not_eof(c);
}

int TraceFile::Buffer::sync() { return flushOut(); }

TraceFile::~TraceFile() {
    if (fd_ >= 0) ::close(fd_);
}

bool TraceFile::open(const std::string& path, std::string& why) {
    // Without a reader a fifo refuses a non-blocking open (ENXIO) instead of
    // waiting for one.
    fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_NOCTTY | O_CLOEXEC,
                 0644);
    if (fd_ < 0) {
        why = errno == ENXIO ? "a fifo that nobody reads" : std::strerror(errno);
        return false;
    }
    // From here on it is written as any file is: a slow reader is waited for.
    ::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) & ~O_NONBLOCK);
    return true;
}

bool TraceFile::close() {
    stream_.flush();
    bool ok = static_cast<bool>(stream_);
    if (fd_ >= 0) {
        ok = ::close(fd_) == 0 && ok;
        fd_ = -1;
    }
    return ok;
}

}  // namespace headless
