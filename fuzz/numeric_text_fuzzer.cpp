// libFuzzer target for the numeric-text rule. Set against an independent reading of the same
// rule (a regular expression for the grammar, strtod for the value): a text the rule accepts
// follows the grammar and reads as strtod reads it, finite; a text that follows the grammar
// and whose value is a normal double (or zero) is accepted. Every accepted value is shown by
// formatFixed within half a unit of its last decimal, and never as a negative zero.
#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <regex>
#include <string>

#include "engine/core/fixed_point.h"
#include "engine/core/numeric_text.h"

namespace {

void require(bool condition, const char* what, const std::string& text) {
    if (!condition) {
        std::fprintf(stderr, "numeric text fuzzer: %s: \"%s\"\n", what, text.c_str());
        std::abort();
    }
}

const std::regex& grammar() {
    static const std::regex rule("[ \t]*[+-]?([0-9]+[.]?[0-9]*|[.][0-9]+)([eE][+-]?[0-9]+)?[ \t]*",
                                 std::regex::ECMAScript | std::regex::optimize);
    return rule;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::optional<double> value = capillary::parseNumericText(text);
    require(value.has_value() == capillary::isNumericText(text), "isNumericText disagrees", text);

    const bool followsGrammar =
        text.find('\0') == std::string::npos && std::regex_match(text, grammar());
    errno = 0;
    const double read = followsGrammar ? std::strtod(text.c_str(), nullptr) : 0.0;
    const bool readWhole =
        errno == 0 && std::isfinite(read) && (read == 0.0 || std::fabs(read) >= DBL_MIN);
    if (!value) {
        require(!(followsGrammar && readWhole), "a number in the grammar is refused", text);
        return 0;
    }
    require(followsGrammar, "a text outside the grammar is accepted", text);
    require(std::isfinite(*value), "an accepted value is not finite", text);
    require(*value == read, "the value is not the one strtod reads", text);

    if (std::fabs(*value) >= 1e12) return 0;  // beyond every field's range and two decimals
    for (int decimals = 0; decimals <= 4; ++decimals) {
        const std::string shown = capillary::formatFixed(*value, decimals);
        const double back = std::strtod(shown.c_str(), nullptr);
        const double halfUnit = 0.5 * std::pow(10.0, -decimals);
        require(std::fabs(back - *value) <= halfUnit * (1 + 1e-9) + 1e-9 * std::fabs(*value),
                "formatFixed strays more than half a unit", text);
        require(!(shown.front() == '-' && back == 0.0), "a negative zero is shown", text);
        require(capillary::roundHalfAway(*value, decimals) == back,
                "roundHalfAway is not the value shown", text);
    }
    return 0;
}
