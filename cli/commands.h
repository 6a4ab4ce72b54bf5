#pragma once

#include "command_line_options.h"

namespace capillary::cli {

// What each kind of run does once its options have passed the option rules; each returns the
// exit code and leaves its output in standard output's buffer.

int printValidation();
int rateTube(const Options& options);
int sizeOne(const Options& options);
int sizeProjectFile(const Options& options);
int sizeBatch(const Options& options);

}  // namespace capillary::cli
