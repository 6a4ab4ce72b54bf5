#include "sizing_run.h"

#include "engine/core/numeric_text.h"
#include "engine/input/messages.h"

namespace capillary::cli {
namespace {

// A saved design is held to the fields' rules too: the window could never have had its value
// typed, so the design is not one the window sizes. Its value is named by the batch column's
// word, the line of the file following in the field line.
std::optional<TypingRejection> rejectionOf(const InputTexts& texts, UnitSystem unit,
                                           InputSource source) {
    std::optional<TypingRejection> rejection = firstTypingRejection(texts, unit);
    if (rejection) {
        const InputFieldInfo& info = inputFieldInfo(rejection->field);
        const std::string_view name = source == InputSource::Options ? info.option : info.column;
        rejection->reason = describeRejection(name, texts.*info.text, rejection->reason);
    }
    return rejection;
}

// A value the Calculate command refuses as "Data is not complete. " although one was given.
std::optional<std::string_view> notAboveZero(InputField field) {
    switch (field) {
        case InputField::Txtcapacity:
            return "the capacity must be above 0";
        case InputField::Txtcircuit:
            return "the number of circuits must be above 0";
        default:
            return std::nullopt;
    }
}

std::string checkMessageOf(const CalculationRequest& request, InputSource source) {
    const InputFailure& failure = *request.failure;
    const InputFieldInfo& info = inputFieldInfo(failure.field);
    const std::string& text = request.texts.*info.text;
    switch (source) {
        case InputSource::Options:
            if (const auto rule = notAboveZero(failure.field); rule && isNumericText(text)) {
                return describeRejection(info.option, text, *rule);
            }
            break;
        case InputSource::BatchRow:
            return describeRejection(info.column, text, failure.message);
        case InputSource::ProjectFile:
            break;
    }
    return std::string(failure.message);
}

}  // namespace

SizingRun runSizing(InputTexts texts, UnitSystem unit, InputSource source, bool withBores) {
    SizingRun run;
    run.unit = unit;
    run.source = source;
    run.rejection = rejectionOf(texts, unit, source);
    if (run.rejection) return run;
    run.request = checkCalculationRequest(std::move(texts), unit);
    if (!run.request.ok()) {
        run.checkMessage = checkMessageOf(run.request, source);
        return run;
    }
    SizedDesign sized = sizeDesign(run.request, unit);
    run.sizing = std::move(sized.sizing);
    run.outputs = std::move(sized.outputs);
    if (withBores) run.bores = boreSurvey(sized.calculated);
    return run;
}

ExitCode SizingRun::exitCode() const {
    if (!designChecked()) return kInputRejected;
    return sizing ? kSized : kNoBore;
}

std::string_view SizingRun::errorMessage() const {
    if (rejection) return rejection->reason;
    if (request.failure) return checkMessage;
    return sizing ? std::string_view{} : Mdlerror::kNoPipeSize;
}

std::optional<InputField> SizingRun::errorField() const {
    if (rejection) return rejection->field;
    if (request.failure) return request.failure->field;
    return std::nullopt;
}

}  // namespace capillary::cli
