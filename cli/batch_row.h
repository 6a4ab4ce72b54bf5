#pragma once

#include <string>
#include <vector>

#include "batch_header.h"
#include "engine/core/units.h"

namespace capillary::cli {

// What became of one batch row.
enum class RowOutcome { Sized, NoBore, Rejected };

// One row as read: its fields (beyond one past the header's width they are only counted, as
// such a row is refused anyway), and the line it began on.
struct BatchRowInput {
    std::vector<std::string> fields;
    std::size_t fieldCount = 0;
    long line = 0;
    bool tooLong = false;  // longer than kMaxBatchRowBytes: its fields were not kept
};

// Sizes one row and appends its output line (the input fields, the five results and the
// error, then a line break) to `out`. The row's units column, when given, overrides
// `defaultUnit`.
RowOutcome sizeBatchRow(const BatchHeader& header, BatchRowInput& row, UnitSystem defaultUnit,
                        std::string& out);

}  // namespace capillary::cli
