#include "engine/input/rating_request.h"

#include <cmath>

#include "engine/core/fixed_point.h"
#include "engine/core/numeric_text.h"
#include "engine/core/units.h"
#include "engine/input/field_limits.h"
#include "engine/input/input_fields.h"
#include "engine/input/typing_rejection.h"
#include "engine/properties/refrigerant.h"

namespace capillary {
namespace {

// What a numeric value must be to stand.
enum class Rule { WithinRange, AboveZero, WholeFromOne };

// How a numeric rating value is spoken of and bounded in one unit system.
struct Wording {
    Rule rule;
    std::string_view noun;
    std::string_view highestWord = {};
    FieldRange range = {};
};

// The temperatures' ranges, words and nouns are the window's fields'.
Wording fieldWording(InputField field, UnitSystem unit) {
    const FieldLimits& limits = *fieldLimits(field);
    return {Rule::WithinRange, inputFieldInfo(field).noun, limits.highestWord, limits.in(unit)};
}

Wording wordingOf(RatingOption option, UnitSystem unit) {
    switch (option) {
        case RatingOption::Bore:
            return {Rule::AboveZero, "bore"};
        case RatingOption::TubeLength:
            return {Rule::AboveZero, "tube length"};
        case RatingOption::Evaporating:
            return fieldWording(InputField::Txtet, unit);
        case RatingOption::Condensing:
            return fieldWording(InputField::Txtct, unit);
        case RatingOption::Subcooling: {
            Wording w = fieldWording(InputField::Txtsc, unit);
            w.range = ratingSubcoolingRange(unit);
            return w;
        }
        case RatingOption::Refrigerant:
        case RatingOption::Circuits:
            break;
    }
    return {Rule::WholeFromOne, inputFieldInfo(InputField::Txtcircuit).noun};
}

// " (Valid Range Is 80 to 150 F)", in the reasons' unit words; empty for the unbounded.
std::string rangeTip(const Wording& w) {
    if (w.rule != Rule::WithinRange) return {};
    return " (" + validRangeText(w.range, false) + ")";
}

std::optional<std::string> valueReason(const Wording& w, double value) {
    switch (w.rule) {
        case Rule::WithinRange:
            if (auto reason = outOfRangeReason(w.noun, w.highestWord, w.range, value)) {
                return *reason + rangeTip(w);
            }
            return std::nullopt;
        case Rule::AboveZero:
            if (value > 0) return std::nullopt;
            return "the " + std::string(w.noun) + " must be above zero";
        case Rule::WholeFromOne:
            if (std::floor(value) != value) return std::string("not a whole number of circuits");
            if (value < 1) return std::string("below 1, the fewest circuits");
            if (value > kMostRatedCircuits) {
                return "above " + formatPlainDecimal(kMostRatedCircuits) +
                       ", the most circuits a rating takes";
            }
            return std::nullopt;
    }
    return std::nullopt;
}

std::string missingReason(std::string_view noun) {
    return "missing; a rating needs the " + std::string(noun);
}

// The option's value in the unit it was typed in, or why its text cannot stand.
struct Checked {
    double value = 0.0;
    std::optional<std::string> reason;
};

Checked checkNumber(RatingOption option, std::string_view text, UnitSystem unit) {
    const Wording w = wordingOf(option, unit);
    if (text.empty()) return {0.0, missingReason(w.noun)};
    const std::optional<double> value = parseNumericText(text);
    if (!value) return {0.0, "not a number" + rangeTip(w)};
    return {*value, valueReason(w, *value)};
}

// Metric to English, with the bore in inches as it is typed in the English system.
double toEnglishValue(RatingOption option, double value) {
    switch (option) {
        case RatingOption::Bore:
            return value / kMillimetresPerInch;
        case RatingOption::TubeLength:
            return value / kMetrePerFoot;
        case RatingOption::Evaporating:
        case RatingOption::Condensing:
            return toEnglish(Quantity::Temperature, value);
        case RatingOption::Subcooling:
            return toEnglish(Quantity::TemperatureDifference, value);
        case RatingOption::Refrigerant:
        case RatingOption::Circuits:
            break;
    }
    return value;
}

// Why a bore (in inches) and a length (in feet) are no capillary; none when they are.
std::optional<std::string> capillaryReason(RatingOption option, double boreIn, double lengthFt,
                                           UnitSystem unit) {
    if (option == RatingOption::Bore) return capillaryBoreReason(boreIn, unit);
    if (option == RatingOption::TubeLength) return capillaryLengthReason(boreIn, lengthFt, unit);
    return std::nullopt;
}

}  // namespace

RatingRequest checkRatingRequest(const RatingTexts& texts, UnitSystem unit) {
    RatingRequest request;
    const auto reject = [&](const RatingOptionInfo& info, std::string_view reason) {
        request.rejection =
            RatingRejection{info.option, describeRejection(info.name, texts.*info.text, reason)};
        return request;
    };
    const RatingOptionInfo& refrigerant = ratingOptionInfo(RatingOption::Refrigerant);
    if (texts.refrigerant.empty()) return reject(refrigerant, missingReason("refrigerant"));
    if (auto reason = typingRejectionReason(InputField::Cmbrt, texts.refrigerant, unit)) {
        return reject(refrigerant, *reason);
    }
    std::array<double, kRatingOptions.size()> values{};
    for (const RatingOptionInfo& info : kRatingOptions) {
        if (info.option == RatingOption::Refrigerant) continue;
        Checked checked = checkNumber(info.option, texts.*info.text, unit);
        if (checked.reason) return reject(info, *checked.reason);
        const bool metric = unit == UnitSystem::Metric;
        values[static_cast<std::size_t>(info.option)] =
            metric ? toEnglishValue(info.option, checked.value) : checked.value;
        const auto english = [&](RatingOption option) {
            return values[static_cast<std::size_t>(option)];
        };
        if (auto reason = capillaryReason(info.option, english(RatingOption::Bore),
                                          english(RatingOption::TubeLength), unit)) {
            return reject(info, *reason);
        }
    }
    const auto value = [&](RatingOption option) {
        return values[static_cast<std::size_t>(option)];
    };
    request.conditions =
        TubeConditions{findRefrigerant(texts.refrigerant), value(RatingOption::Condensing),
                       value(RatingOption::Subcooling), value(RatingOption::Evaporating)};
    request.diameterFt = value(RatingOption::Bore) / kInchesPerFoot;
    request.lengthFt = value(RatingOption::TubeLength);
    request.circuits = value(RatingOption::Circuits);
    return request;
}

}  // namespace capillary
