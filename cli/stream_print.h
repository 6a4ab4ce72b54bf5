#pragma once

#include <cstdio>
#include <string>
#include <utility>

#include <fmt/core.h>

namespace capillary::cli {

// Formats and writes to a standard stream without throwing, as fmt::print does on a failed
// write: a closed or full standard error must not end the run with an abort. What standard
// output failed to take is found when it is flushed at the end (exitAfterOutput); a failure of
// standard error has nowhere to be reported, so the run keeps its exit code.
template <typename... Args>
void printTo(std::FILE* stream, fmt::format_string<Args...> format, Args&&... args) {
    const std::string text = fmt::format(format, std::forward<Args>(args)...);
    std::fwrite(text.data(), 1, text.size(), stream);
}

}  // namespace capillary::cli
