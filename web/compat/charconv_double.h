#pragma once

// The floating-point std::to_chars and std::from_chars for the web build. The C++ library of
// Debian's emscripten (3.1.6) declares them but has no definition of its own; the engine needs
// only doubles, so these give exactly their meaning over the C library's correctly rounded
// printf and strtod. The web build includes this header first in every file; the desktop build
// never sees it.

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>

namespace std {

inline to_chars_result to_chars(char* first, char* last, double value, chars_format format,
                                int precision) {
    char buffer[400];
    const char* conversion = format == chars_format::fixed        ? "%.*f"
                             : format == chars_format::scientific ? "%.*e"
                                                                  : "%.*g";
    const int n = snprintf(buffer, sizeof buffer, conversion, precision, value);
    if (n < 0 || n > last - first) return {last, errc::value_too_large};
    memcpy(first, buffer, static_cast<size_t>(n));
    return {first + n, errc{}};
}

// The shortest text that reads back as the same double, in the format asked for.
inline to_chars_result to_chars(char* first, char* last, double value, chars_format format) {
    char buffer[400];
    int n = 0;
    for (int precision = format == chars_format::general ? 1 : 0; precision <= 340; ++precision) {
        const char* conversion = format == chars_format::fixed        ? "%.*f"
                                 : format == chars_format::scientific ? "%.*e"
                                                                      : "%.*g";
        n = snprintf(buffer, sizeof buffer, conversion, precision, value);
        if (n < 0) return {last, errc::value_too_large};
        if (!(value == value) || strtod(buffer, nullptr) == value) break;
    }
    if (n > last - first) return {last, errc::value_too_large};
    memcpy(first, buffer, static_cast<size_t>(n));
    return {first + n, errc{}};
}

inline to_chars_result to_chars(char* first, char* last, double value) {
    return to_chars(first, last, value, chars_format::general);
}

// Reads [-]digits[.digits][(e|E)[sign]digits], or inf / infinity / nan, and nothing more:
// no blanks, no plus sign, no hexadecimal form, as std::from_chars does.
inline from_chars_result from_chars(const char* first, const char* last, double& value,
                                    chars_format = chars_format::general) {
    const char* p = first;
    if (p != last && *p == '-') ++p;
    auto digit = [&](const char* q) { return q != last && *q >= '0' && *q <= '9'; };
    const char* numberStart = p;
    int digits = 0;
    while (digit(p)) ++p, ++digits;
    if (p != last && *p == '.') {
        ++p;
        while (digit(p)) ++p, ++digits;
    }
    if (digits == 0) {
        // inf, infinity and nan, in any letter case
        for (const char* word : {"infinity", "inf", "nan"}) {
            const size_t length = strlen(word);
            if (static_cast<size_t>(last - numberStart) >= length &&
                strncasecmp(numberStart, word, length) == 0) {
                value = strtod(std::string(first, numberStart + length).c_str(), nullptr);
                return {numberStart + length, errc{}};
            }
        }
        return {first, errc::invalid_argument};
    }
    if (p != last && (*p == 'e' || *p == 'E')) {
        const char* q = p + 1;
        if (q != last && (*q == '+' || *q == '-')) ++q;
        if (digit(q)) {
            while (digit(q)) ++q;
            p = q;
        }
    }
    const std::string text(first, p);
    errno = 0;
    const double parsed = strtod(text.c_str(), nullptr);
    if (errno == ERANGE) return {p, errc::result_out_of_range};
    value = parsed;
    return {p, errc{}};
}

}  // namespace std
