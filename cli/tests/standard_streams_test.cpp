#include "standard_streams.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <string>

namespace capillary::cli {
namespace {

// A terminal of its own: the controlling side, and a descriptor on the terminal itself.
struct Terminal {
    int controller = -1;
    int terminal = -1;

    Terminal() {
        controller = posix_openpt(O_RDWR | O_NOCTTY);
        if (controller < 0 || grantpt(controller) != 0 || unlockpt(controller) != 0) return;
        terminal = ::open(ptsname(controller), O_RDWR | O_NOCTTY);
    }
    ~Terminal() {
        for (int fd : {terminal, controller}) {
            if (fd >= 0) ::close(fd);
        }
    }
    // Another descriptor on the same terminal, as a shell hands out 1 and 2.
    int again() const { return ::dup(terminal); }
};

struct Pipe {
    int fds[2] = {-1, -1};
    Pipe() { EXPECT_EQ(::pipe(fds), 0); }
    ~Pipe() {
        ::close(fds[0]);
        ::close(fds[1]);
    }
};

// The progress line is redrawn on standard error; rows written to the same terminal would run
// into it.
TEST(StandardStreams, ProgressOnlyOnATerminalTheRowsDoNotGoTo) {
    Terminal terminal, other;
    if (terminal.terminal < 0 || other.terminal < 0) GTEST_SKIP() << "no terminals to be had";
    Pipe pipe;
    const int sameTerminal = terminal.again();
    const struct {
        const char* what;
        int out, err;
        bool shows;
    } cases[] = {
        {"rows to a pipe, errors to a terminal", pipe.fds[1], terminal.terminal, true},
        {"rows to one terminal, errors to another", other.terminal, terminal.terminal, true},
        {"rows and errors to the same terminal", sameTerminal, terminal.terminal, false},
        {"errors to a pipe", terminal.terminal, pipe.fds[1], false},
    };
    for (const auto& c : cases) EXPECT_EQ(showsProgress(c.out, c.err), c.shows) << c.what;
    ::close(sameTerminal);
}

}  // namespace
}  // namespace capillary::cli
