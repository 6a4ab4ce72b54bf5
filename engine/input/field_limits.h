#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/units.h"
#include "engine/input/input_fields.h"

namespace capillary {

// A field's range in one unit system and the words that go with it.
struct FieldRange {
    double lowest = 0.0;
    double highest = 0.0;
    std::string_view unit;     // as the reasons say it: "tons", "F", "K"
    std::string_view tipUnit;  // as the window's tooltip says it: "Ton", "F", "C"
    // The Calculate command's message for a value below `lowest`; empty when it checks none.
    std::string_view belowLowestMessage = {};
};

// What limits a field's value and how the program speaks of them: the tooltips, the checks
// while typing, the Calculate command's range messages and the reasons of the command line
// all read this one table.
struct FieldLimits {
    InputField field;
    std::string_view highestWord;  // "largest" or "highest"
    FieldRange english;
    FieldRange metric;
    // Typing empties a text below the lowest too, not only one above the highest.
    bool typingChecksLowest = false;

    const FieldRange& in(UnitSystem unit) const {
        return unit == UnitSystem::Metric ? metric : english;
    }
};

// The fields with limits. The capacity and the subcooling show a lowest value in their
// tooltips that no check enforces (a capacity must only be above zero); the superheat, which
// influences no result, has a tooltip and no checks.
const std::array<FieldLimits, 5>& fieldLimitsTable();

// The row of `field`, or none for the fields without limits.
const FieldLimits* fieldLimits(InputField field);

// "Valid Range Is 80 to 150 F", or with the reasons' unit word when `tipUnit` is false.
std::string validRangeText(const FieldRange& range, bool tipUnit = true);

// "above 10 tons, the largest capacity" or "below -40 F, the lowest evaporating temperature"
// when `value` lies outside `range`; none inside it. `noun` names the value.
std::optional<std::string> outOfRangeReason(std::string_view noun, std::string_view highestWord,
                                            const FieldRange& range, double value);

// A rating takes the window's temperature ranges but more subcooling than the window sizes for:
// a tube in service may run so. 0 to 40 F, or 0 to 22 K.
const FieldRange& ratingSubcoolingRange(UnitSystem unit);

// A capillary is a narrow tube, many times longer than its bore; the models of a rating hold
// for nothing else (a wide or stubby tube is an orifice or a pipe).
inline constexpr double kWidestCapillaryBoreIn = 0.25;
inline constexpr double kShortestCapillaryInBores = 100.0;
// The most circuits a rating takes: a distributor feeds tens of capillaries, never thousands, and
// a count beyond only multiplies one tube's capacity into figures no system has.
inline constexpr double kMostRatedCircuits = 1000.0;

// "above 0.25 in, the widest capillary bore" for a bore (in inches) wider than a capillary;
// none for one that is not.
std::optional<std::string> capillaryBoreReason(double boreIn, UnitSystem unit);
// "below 0.53 ft, 100 times the bore, the shortest capillary of this bore" for a length (in
// feet) shorter than a capillary of the bore, "above 1000 ft, the longest capillary" for one
// longer than the sizing's longest tube (kSizedTubeLimits); none for one that is neither.
std::optional<std::string> capillaryLengthReason(double boreIn, double lengthFt, UnitSystem unit);

// The lengths an engineer usually cuts a capillary to: 1 ft to 20 ft, or 0.3 m to 6 m, in feet.
struct UsualLengths {
    double shortestFt;
    double longestFt;
};
UsualLengths usualLengths(UnitSystem unit);

// The sizing's own bounds on a tube (the shortest and longest tube, the fastest mean velocity)
// sit in the room below, beside the march that applies them: engine/sizing/MdlLiquid.h,
// kSizedTubeLimits.

}  // namespace capillary
