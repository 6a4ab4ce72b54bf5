#include "engine/analysis/analysis_views.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "testing/worked_examples.h"

namespace capillary {
namespace {

const CalculatedDesign kFirstExample{"R22", test_support::kFirstDesign, 1, UnitSystem::English};

// Every row of every tab's table has a cell under each column, whatever the design: a bore
// chosen or none, English or Metric, pure or blend, a flow that chokes at the inlet.
TEST(AnalysisViews, EveryRowFillsItsColumns) {
    struct Case {
        const char* name;
        CalculatedDesign design;
    };
    const Case cases[] = {
        {"first example", kFirstExample},
        {"metric", {"R22", test_support::kFirstDesign, 1, UnitSystem::Metric}},
        {"no bore meets the limit", {"R22", {10, 40, 120, 10, 0, 1}, 1, UnitSystem::English}},
        {"blend", {"R407C", test_support::kFirstDesign, 1, UnitSystem::English}},
        {"chokes at the inlet", {"R22", {10, 40, 80, 0, 0, 100}, 1, UnitSystem::English}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TubeAnalysis analysis = analyseTube(c.design);
        const int shown = analysis.chosenIndex.value_or(kBoreCount);
        const TableView tables[] = {boresView(analysis).table, tubesView(analysis, 0.0008).table,
                                    alongView(analysis, shown, false).steps,
                                    opinionView(analysis).table, refrigerantView(c.design).table};
        for (const TableView& table : tables) {
            for (const TableRow& row : table.rows) {
                EXPECT_EQ(row.cells.size(), table.columns.size()) << row.cells.front();
            }
        }
        const OpinionView opinion = opinionView(analysis);
        EXPECT_EQ(opinion.chart.drawn(), analysis.chosenIndex.has_value());
        EXPECT_EQ(opinion.table.rows.empty(), !analysis.chosenIndex.has_value());
    }
}

// What hovering a point reads: the bore in its series, rounded half away from zero as every
// figure is, and the length in the design's units.
TEST(AnalysisViews, PointsReadInTheDesignsWords) {
    const auto readOut = [](const ChartView& chart, std::string_view mark) {
        for (const ChartSeries& s : chart.series) {
            if (s.mark == mark && !s.points.empty()) return s.name + ": " + s.points[0].readOut;
        }
        return std::string("no ") + std::string(mark);
    };
    const TubeAnalysis first = analyseTube(kFirstExample);
    EXPECT_EQ(readOut(boresView(first).chart, kChosenBoreMark),
              "Line size 0.09 in: 0.090 in bore, 22.11 ft");
    EXPECT_EQ(readOut(tubesView(first, 0.0008).chart, kSuggestedMark),
              "Suggested: 0.075 in: 0.075 in bore, 4.230 ft");

    CalculatedDesign metric = kFirstExample;
    metric.unit = UnitSystem::Metric;
    metric.design.CAPACITY = 0.03;  // a flow the narrowest bore, 0.5 mm, carries in a capillary
    const ChartView tubes = tubesView(analyseTube(metric), 0.02 / 25.4).chart;
    EXPECT_EQ(tubes.x.title, "Bore (mm)");
    const auto catalogue = std::find_if(tubes.series.begin(), tubes.series.end(),
                                        [](const ChartSeries& s) { return s.mark == "Tubes"; });
    ASSERT_NE(catalogue, tubes.series.end());
    EXPECT_EQ(catalogue->points.front().readOut.substr(0, 12), "0.5 mm bore,");
}

}  // namespace
}  // namespace capillary
