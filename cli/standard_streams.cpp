#include "standard_streams.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "exit_codes.h"

namespace capillary::cli {

void occupyClosedStandardStreams() {
    const struct {
        int fd;
        int flags;
    } streams[] = {{STDIN_FILENO, O_RDONLY}, {STDOUT_FILENO, O_RDONLY}, {STDERR_FILENO, O_WRONLY}};
    for (const auto& stream : streams) {
        if (::fcntl(stream.fd, F_GETFD) != -1 || errno != EBADF) continue;
        // The lowest free number is the stream's own, as the ones below it are open.
        const int fd = ::open("/dev/null", stream.flags);
        if (fd >= 0 && fd != stream.fd) ::close(fd);
    }
}

void holdStandardOutput() {
    if (::isatty(STDOUT_FILENO)) return;
    static char held[1 << 20];
    std::setvbuf(stdout, held, _IOFBF, sizeof held);
}

int exitAfterOutput(int code) {
    errno = 0;
    const bool flushed = std::fflush(stdout) == 0;
    const int reason = errno;
    if (flushed && !std::ferror(stdout)) return code;
    // Only output larger than the held buffer can have failed before the flush, its reason lost.
    std::fprintf(stderr, "capillary-size: cannot write the output: %s\n",
                 flushed || reason == 0 ? "a write failed" : std::strerror(reason));
    return kInputRejected;
}

bool isRegularFile(int fd) {
    struct stat status {};
    return ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
}

ByteSource readerOf(int fd) {
    return [fd](char* buffer, std::size_t size) -> std::ptrdiff_t {
        for (;;) {
            const ssize_t n = ::read(fd, buffer, size);
            if (n >= 0 || errno != EINTR) return n;
        }
    };
}

ByteSink writerOf(int fd) {
    return [fd](const char* data, std::size_t size) -> std::ptrdiff_t {
        for (;;) {
            const ssize_t n = ::write(fd, data, size);
            if (n >= 0 || errno != EINTR) return n;
        }
    };
}

bool showsProgress(int outFd, int errFd) {
    if (!::isatty(errFd)) return false;
    struct stat out {
    }, err{};
    if (::fstat(outFd, &out) != 0 || ::fstat(errFd, &err) != 0) return false;
    return !(S_ISCHR(out.st_mode) && out.st_rdev == err.st_rdev);
}

}  // namespace capillary::cli
