#include "engine/analysis/validation_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace capillary {
namespace {

// Every row has both figures, but where the chart gives none off its charts: there the note says
// why.
TEST(ValidationTable, EveryRowHasBothFigures) {
    const auto rows = validationRows();
    int offTheCharts = 0;
    for (const ValidationRow& row : rows) {
        if (row.note.find("the chart gives no") != std::string::npos) {
            EXPECT_FALSE(row.deviationPercent()) << row.comparison;
            ++offTheCharts;
            continue;
        }
        EXPECT_TRUE(std::isfinite(row.reference) && row.reference > 0) << row.comparison;
        ASSERT_TRUE(row.model) << row.comparison;
        EXPECT_TRUE(std::isfinite(*row.model)) << row.comparison;
        EXPECT_TRUE(row.deviationPercent()) << row.comparison;
    }
    // The 0.1 in grid row, the second worked example's chart and the chart's exponent.
    EXPECT_EQ(offTheCharts, 3);
}

// The sizing model's rows carry the lengths it reports for the four worked designs.
TEST(ValidationTable, WorkedExamplesAreTheSizingModelsTubes) {
    const auto rows = validationRows();
    // Each worked design has its two rows, and no example row carries another length.
    int examples = 0;
    for (const ValidationRow& row : rows) examples += row.comparison.starts_with("Example ");
    for (const double length : {22.1, 37.2, 23.0, 7137 / 304.8}) {
        int found = 0;
        for (const ValidationRow& row : rows) {
            found += row.comparison.starts_with("Example ") && std::abs(*row.model - length) < 0.05;
        }
        EXPECT_EQ(found, 2) << length;
    }
    EXPECT_EQ(examples, 8);
}

TEST(ValidationTable, MarkdownRows) {
    const std::vector<ValidationRow> rows{{"Length", "ft", 10, 11.5, "note"},
                                          {"Exponent", "", 4.65, {}, ""}};
    EXPECT_EQ(formatValidationTable(rows),
              "| Compared | Reference | Model | Deviation | Note |\n"
              "|---|---:|---:|---:|---|\n"
              "| Length | 10.00 ft | 11.50 ft | 15.0 % | note |\n"
              "| Exponent | 4.65 | — | — |  |\n");
}

}  // namespace
}  // namespace capillary
