#pragma once

#include "batch.h"

namespace capillary::cli {

// Whether `fd` is a regular file (not a pipe, a terminal or a device).
bool isRegularFile(int fd);

// Reads from `fd`, retrying a read an interrupting signal cut short.
ByteSource readerOf(int fd);

}  // namespace capillary::cli
