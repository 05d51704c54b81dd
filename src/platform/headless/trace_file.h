#pragma once

// The file a headless run writes its trace to.

#include <ostream>
#include <streambuf>
#include <string>

namespace headless {

// A trace file, opened so that it never waits: a fifo that nobody reads is
// an error at once, while a pipe or fifo with a reader (`--trace -` into
// grep, say) is written as usual.
class TraceFile {
public:
    TraceFile() = default;
    ~TraceFile();
    TraceFile(const TraceFile&) = delete;
    TraceFile& operator=(const TraceFile&) = delete;

    // Makes or empties the file and opens it; false with the reason in `why`.
    bool open(const std::string& path, std::string& why);
    std::ostream& stream() { return stream_; }
    // Writes what is buffered and closes the file; false when a write failed.
    bool close();

private:
    class Buffer : public std::streambuf {
    public:
        explicit Buffer(int& fd);
        int flushOut();

    protected:
        int_type overflow(int_type c) override;
        int sync() override;

    private:
        int& fd_;
        char data_[1 << 14];
    };

    int fd_ = -1;
    Buffer buffer_{fd_};
    std::ostream stream_{&buffer_};
};

}  // namespace headless
