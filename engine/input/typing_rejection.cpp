#include "engine/input/typing_rejection.h"

#include <cmath>

#include "engine/core/fixed_point.h"
#include "engine/core/numeric_text.h"
#include "engine/input/field_entry_checks.h"
#include "engine/input/field_limits.h"
#include "engine/input/unit_labels.h"
#include "engine/properties/refrigerant.h"

namespace capillary {
namespace {

bool beginsWithMinus(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    return first != std::string_view::npos && text[first] == '-';
}

std::optional<std::string> refrigerantReason(std::string_view text) {
    if (text.empty()) return std::nullopt;  // "Data is not complete. " says it
    if (findRefrigerant(text).known()) return std::nullopt;
    return "not a known refrigerant; choose " + refrigerantChoices();
}

std::optional<std::string> checkedFieldReason(InputField field, std::string_view text,
                                              UnitSystem unit) {
    const std::string_view noun = inputFieldInfo(field).noun;
    const std::optional<double> value = parseNumericText(text);
    if (!value) {
        // What typing lets stand unchanged (empty, "-", ".") is for the Calculate command.
        if (checkAfterKeyRelease(field, text, unit).text == text) return std::nullopt;
        return std::string("not a number");
    }
    if (beginsWithMinus(text) && !takesMinusSign(field)) {
        return "the " + std::string(noun) + " field takes no minus sign";
    }
    if (const auto typing = typingLimits(field, unit)) {
        const FieldLimits& limits = *fieldLimits(field);
        FieldRange typed = limits.in(unit);
        typed.lowest = typing->lowest;  // the lowest that typing checks, if any
        if (auto reason = outOfRangeReason(noun, limits.highestWord, typed, *value)) return reason;
    }
    // The window cuts a count to its whole part while typing; a script means what it wrote.
    if (field == InputField::Txtcircuit && std::floor(*value) != *value) {
        return std::string("not a whole number of circuits");
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> typingRejectionReason(InputField field, std::string_view text,
                                                 UnitSystem unit) {
    if (field == InputField::Cmbrt) return refrigerantReason(text);
    if (field == InputField::Txtsh) {
        // The hidden field has no checks of its own, but a text that is not a number would
        // silently become "0".
        if (text.empty() || isNumericText(text)) return std::nullopt;
        return std::string("not a number");
    }
    std::optional<std::string> reason = checkedFieldReason(field, text, unit);
    const std::string_view UnitLabels::*tip = inputFieldInfo(field).tooltip;
    if (reason && tip) *reason += " (" + std::string(unitLabels(unit).*tip) + ")";
    return reason;
}

std::optional<TypingRejection> firstTypingRejection(const InputTexts& texts, UnitSystem unit) {
    for (const InputFieldInfo& info : kInputFields) {
        if (auto reason = typingRejectionReason(info.field, texts.*info.text, unit)) {
            return TypingRejection{info.field, std::move(*reason)};
        }
    }
    return std::nullopt;
}

std::string describeRejection(std::string_view name, std::string_view text,
                              std::string_view reason) {
    const bool blankEnds = !text.empty() && (text.front() == ' ' || text.front() == '\t' ||
                                             text.back() == ' ' || text.back() == '\t');
    std::string shown =
        blankEnds || text.empty() ? "\"" + std::string(text) + "\"" : std::string(text);
    return std::string(name) + " " + shown + ": " + std::string(reason);
}

}  // namespace capillary
