#pragma once

#include <span>
#include <string>
#include <string_view>

#include "batch_header.h"
#include "engine/core/units.h"
#include "sizing_run.h"

namespace capillary::cli {

// What became of one batch row.
enum class RowOutcome { Sized, NoBore, Rejected };

// One row as read: its fields (those past the header's width are only counted, as such a row
// is refused anyway), and the line it began on.
struct BatchRowView {
    std::span<const std::string_view> fields;
    std::size_t fieldCount = 0;
    long line = 0;
    bool tooLong = false;  // longer than kMaxBatchRowBytes: its fields were not kept
};

// How a row's inputs are taken through the Calculate command: runSizing, but for tests.
using RowSizer = SizingRun (*)(InputTexts texts, UnitSystem unit, InputSource source,
                               bool withBores);

// Sizes one row and appends its output line (the input fields, the five results and the
// error, then a line break) to `out`. The row's units column, when given, overrides
// `defaultUnit`. A row whose sizing fails in any way carries the reason in its error column.
RowOutcome sizeBatchRow(const BatchHeader& header, const BatchRowView& row, UnitSystem defaultUnit,
                        std::string& out, RowSizer sizer = runSizing);

}  // namespace capillary::cli
