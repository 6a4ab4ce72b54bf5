#include "batch_row.h"

#include <array>
#include <exception>
#include <optional>

#include <fmt/core.h>

#include "batch.h"
#include "io/csv_text.h"

namespace capillary::cli {
namespace {

// `text` without blanks around it equals `word` (lower case) in some letter case.
bool equalsIgnoringCase(std::string_view text, std::string_view word) {
    if (text.size() != word.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c =
            text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] - 'A' + 'a') : text[i];
        if (c != word[i]) return false;
    }
    return true;
}

std::optional<UnitSystem> unitOf(std::string_view text, UnitSystem defaultUnit) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return defaultUnit;
    text = text.substr(first, text.find_last_not_of(" \t") - first + 1);
    if (equalsIgnoringCase(text, "ip")) return UnitSystem::English;
    if (equalsIgnoringCase(text, "si")) return UnitSystem::Metric;
    return std::nullopt;
}

// The row's `i`th field; a field the row lacks is empty.
std::string_view fieldOf(const BatchRowView& row, std::size_t i) {
    return i < row.fields.size() ? row.fields[i] : std::string_view{};
}

// The row's fields as the inputs of the window; a column left out is an empty field, and a
// missing superheat the hidden field's "0".
InputTexts inputsOf(const BatchHeader& header, const BatchRowView& row) {
    InputTexts texts;
    for (const InputFieldInfo& info : kInputFields) {
        if (const auto& index = header.indexOf[static_cast<std::size_t>(info.field)]) {
            texts.*info.text = fieldOf(row, *index);
        }
    }
    return texts;
}

// Appends `texts` to `out` as CSV fields, making room once for all of them.
template <typename Texts>
void appendCsvFields(std::string& out, const Texts& texts, bool firstOfLine) {
    std::size_t room = 0;
    for (const std::string_view text : texts) room += csvFieldRoom(text.size());
    const std::size_t start = out.size();
    out.resize(start + room);
    char* at = out.data() + start;
    bool first = firstOfLine;
    for (const std::string_view text : texts) {
        at = writeCsvField(at, text, first);
        first = false;
    }
    out.resize(static_cast<std::size_t>(at - out.data()));
}

void appendResults(std::string& out, const SizingRun* run, std::string_view error) {
    std::array<std::string_view, 6> texts{};
    if (run && run->outputs) {
        const OutputTexts& o = *run->outputs;
        texts = {o.lineSize, o.velocity, o.length, o.totalPressureDrop, o.actualPressureDrop, {}};
    }
    texts.back() = error;
    appendCsvFields(out, texts, false);
    out += '\n';
}

// Appends the row's results after its fields, which `out` already ends with.
RowOutcome sizeAfterFields(const BatchHeader& header, const BatchRowView& row,
                           UnitSystem defaultUnit, std::string& out, RowSizer sizer) {
    if (row.tooLong) {
        appendResults(
            out, nullptr,
            fmt::format("line {}: the row is longer than {} bytes", row.line, kMaxBatchRowBytes));
        return RowOutcome::Rejected;
    }
    if (row.fieldCount != header.width()) {
        appendResults(out, nullptr,
                      fmt::format("the row has {} fields; the header has {}", row.fieldCount,
                                  header.width()));
        return RowOutcome::Rejected;
    }
    const auto& unitsIndex = header.indexOf[kUnitsColumn];
    const std::optional<UnitSystem> unit =
        unitsIndex ? unitOf(fieldOf(row, *unitsIndex), defaultUnit) : defaultUnit;
    if (!unit) {
        appendResults(out, nullptr,
                      describeRejection("units", fieldOf(row, *unitsIndex), "not ip or si"));
        return RowOutcome::Rejected;
    }
    const SizingRun run = sizer(inputsOf(header, row), *unit, InputSource::BatchRow, false);
    appendResults(out, &run, run.errorMessage());
    switch (run.exitCode()) {
        case kSized:
            return RowOutcome::Sized;
        case kNoBore:
            return RowOutcome::NoBore;
        default:
            return RowOutcome::Rejected;
    }
}

}  // namespace

RowOutcome sizeBatchRow(const BatchHeader& header, const BatchRowView& row, UnitSystem defaultUnit,
                        std::string& out, RowSizer sizer) {
    // The output keeps the header's shape; the error says why a row did not fit it.
    if (row.fields.size() >= header.width()) {
        appendCsvFields(out, row.fields.first(header.width()), true);
    } else {
        for (std::size_t i = 0; i < header.width(); ++i) {
            appendCsvField(out, fieldOf(row, i), i == 0);
        }
    }
    const std::size_t fieldsEnd = out.size();
    std::string failure;
    try {
        return sizeAfterFields(header, row, defaultUnit, out, sizer);
    } catch (const std::exception& e) {
        failure = e.what();
    } catch (...) {
        failure = "an unknown failure";
    }
    out.resize(fieldsEnd);
    appendResults(out, nullptr, "the row could not be sized: " + failure);
    return RowOutcome::Rejected;
}

}  // namespace capillary::cli
