#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <iostream>
#include <string>
#include <vector>

#include "app/app.h"

// A standard stream that was closed stays unusable, but its number is taken,
// so no file the game opens later becomes its standard output by chance.
static void holdClosedStandardStreams() {
    for (int fd = 0; fd <= 2; ++fd) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
        // Reading a write-only stream or writing a read-only one fails as a closed one does.
        const int held = ::open("/dev/null", fd == 0 ? O_WRONLY : O_RDONLY);
        if (held >= 0 && held != fd) {
            ::dup2(held, fd);
            ::close(held);
        }
    }
}

int main(int argc, char** argv) {
    holdClosedStandardStreams();
    std::vector<std::string> args(argv + 1, argv + argc);
    return app::run(args, std::cin, std::cout, std::cerr);
}
