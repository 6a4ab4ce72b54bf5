#include "engine/input/field_limits.h"

#include "engine/core/fixed_point.h"
#include "engine/core/units.h"
#include "engine/input/messages.h"
#include "engine/sizing/MdlLiquid.h"

namespace capillary {

const std::array<FieldLimits, 5>& fieldLimitsTable() {
    static const std::array<FieldLimits, 5> table{{
        {.field = InputField::Txtcapacity,
         .highestWord = "largest",
         .english = {1, 10, "tons", "Ton"},
         .metric = {1, 35, "kW", "KW"}},
        {.field = InputField::Txtet,
         .highestWord = "highest",
         .english = {-40, 55, "F", "F", Mdlerror::kEvapRangeF},
         .metric = {-40, 12, "C", "C", Mdlerror::kEvapRangeC},
         .typingChecksLowest = true},
        {.field = InputField::Txtct,
         .highestWord = "highest",
         .english = {80, 150, "F", "F", Mdlerror::kCondRangeF},
         .metric = {25, 65, "C", "C", Mdlerror::kCondRangeC}},
        {.field = InputField::Txtsh,
         .highestWord = "largest",
         .english = {0, 50, "F", "F"},
         .metric = {0, 25, "K", "C"}},
        {.field = InputField::Txtsc,
         .highestWord = "largest",
         .english = {0, 20, "F", "F"},
         .metric = {0, 10, "K", "C"}},
    }};
    return table;
}

const FieldLimits* fieldLimits(InputField field) {
    for (const FieldLimits& limits : fieldLimitsTable()) {
        if (limits.field == field) return &limits;
    }
    return nullptr;
}

std::string validRangeText(const FieldRange& range, bool tipUnit) {
    return "Valid Range Is " + formatPlainDecimal(range.lowest) + " to " +
           formatPlainDecimal(range.highest) + " " +
           std::string(tipUnit ? range.tipUnit : range.unit);
}

std::optional<std::string> outOfRangeReason(std::string_view noun, std::string_view highestWord,
                                            const FieldRange& range, double value) {
    if (value > range.highest) {
        return "above " + formatPlainDecimal(range.highest) + " " + std::string(range.unit) +
               ", the " + std::string(highestWord) + " " + std::string(noun);
    }
    if (value < range.lowest) {
        return "below " + formatPlainDecimal(range.lowest) + " " + std::string(range.unit) +
               ", the lowest " + std::string(noun);
    }
    return std::nullopt;
}

const FieldRange& ratingSubcoolingRange(UnitSystem unit) {
    static constexpr FieldRange kEnglish{0, 40, "F", "F"};
    static constexpr FieldRange kMetric{0, 22, "K", "K"};
    return unit == UnitSystem::Metric ? kMetric : kEnglish;
}

std::optional<std::string> capillaryBoreReason(double boreIn, UnitSystem unit) {
    if (!(boreIn > kWidestCapillaryBoreIn)) return std::nullopt;
    return "above " +
           (unit == UnitSystem::Metric
                ? formatPlainDecimal(kWidestCapillaryBoreIn * kMillimetresPerInch) + " mm"
                : formatPlainDecimal(kWidestCapillaryBoreIn) + " in") +
           ", the widest capillary bore";
}

std::optional<std::string> capillaryLengthReason(double boreIn, double lengthFt, UnitSystem unit) {
    const double shortestFt = kShortestCapillaryInBores * boreIn / kInchesPerFoot;
    const double longestFt = kSizedTubeLimits.longestFt;
    if (lengthFt > longestFt) {
        return "above " +
               (unit == UnitSystem::Metric ? formatHighestEnd(longestFt * kMetrePerFoot, 1) + " m"
                                           : formatPlainDecimal(longestFt) + " ft") +
               ", the longest capillary";
    }
    if (!(lengthFt < shortestFt)) return std::nullopt;
    return "below " +
           (unit == UnitSystem::Metric ? formatLowestEnd(shortestFt * kMetrePerFoot, 2) + " m"
                                       : formatLowestEnd(shortestFt, 2) + " ft") +
           ", " + formatPlainDecimal(kShortestCapillaryInBores) +
           " times the bore, the shortest capillary of this bore";
}

UsualLengths usualLengths(UnitSystem unit) {
    if (unit == UnitSystem::Metric) return {0.3 / kMetrePerFoot, 6.0 / kMetrePerFoot};
    return {1.0, 20.0};
}

}  // namespace capillary
