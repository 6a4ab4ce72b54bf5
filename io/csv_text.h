#pragma once

#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

namespace capillary {

// The most bytes a CSV field of `size` bytes takes with the comma before it: every byte a
// doubled quote, and the two quotes around them.
constexpr std::size_t csvFieldRoom(std::size_t size) { return 2 * size + 3; }

// Writes one CSV field at `at`, which has csvFieldRoom(text.size()) bytes of room, quoted only
// when it must be (a comma, quote or line break inside), with a comma before it unless it is
// the first of the line; returns the end of what was written.
inline char* writeCsvField(char* at, std::string_view text, bool first) {
    if (!first) *at++ = ',';
    bool quoted = false;
    for (const char c : text) quoted = quoted || c == ',' || c == '"' || c == '\r' || c == '\n';
    if (!quoted) {
        if (!text.empty()) std::memcpy(at, text.data(), text.size());
        return at + text.size();
    }
    *at++ = '"';
    for (const char c : text) {
        if (c == '"') *at++ = '"';
        *at++ = c;
    }
    *at++ = '"';
    return at;
}

// Appends one CSV field to `line`, as writeCsvField writes it.
inline void appendCsvField(std::string& line, std::string_view text, bool first) {
    const std::size_t size = line.size();
    line.resize(size + csvFieldRoom(text.size()));
    line.resize(
        static_cast<std::size_t>(writeCsvField(line.data() + size, text, first) - line.data()));
}

}  // namespace capillary
