#include "standard_streams.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace capillary::cli {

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

}  // namespace capillary::cli
