#include "engine/analysis/analysis_views.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <iterator>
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

// The Refrigerant tab's heat-transfer columns follow the viscosities, each in its quantity's units,
// with a blend's liquid at its bubble point and its vapour at its dew point as the other columns.
TEST(AnalysisViews, RefrigerantTableShowsTheHeatTransferProperties) {
    struct Case {
        const char* refrigerant;
        UnitSystem unit;
        double evaporatingF;
        const char* conductivityUnit;
        const char* heatCapacityUnit;
        // At the evaporating temperature: liquid and vapour conductivity, liquid and vapour
        // heat capacity.
        std::array<const char*, 4> figures;
    };
    const Case cases[] = {
        // R134a at 0 °C: 0.0920 and 0.0115 W/(m·K), 1.341 and 0.897 kJ/(kg·K) in
        // the handbook's tables.
        {"R134a",
         UnitSystem::Metric,
         32,
         "W/m·K",
         "kJ/kg·K",
         {"0.0920", "0.0115", "1.34", "0.897"}},
        {"R407C",
         UnitSystem::English,
         40,
         "Btu/h·ft·°F",
         "Btu/lb·°F",
         {"0.0539", "0.00706", "0.342", "0.235"}},
    };
    const std::string names[] = {"Vapour\nviscosity",     "Liquid\nconductivity",
                                 "Vapour\nconductivity",  "Liquid\nheat capacity",
                                 "Vapour\nheat capacity", "Design"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.refrigerant);
        const CalculatedDesign design{
            c.refrigerant, {1, c.evaporatingF, 110, 0, 10, 10}, 1, c.unit};
        const TableView table = refrigerantView(design).table;
        ASSERT_GE(table.columns.size(), std::size(names));
        const std::size_t first = table.columns.size() - std::size(names);
        for (std::size_t i = 0; i < std::size(names); ++i) {
            EXPECT_EQ(table.columns[first + i].name, names[i]);
        }
        EXPECT_EQ(table.columns[first + 1].unit, c.conductivityUnit);
        EXPECT_EQ(table.columns[first + 3].unit, c.heatCapacityUnit);
        EXPECT_EQ(table.columns[first + 1].tip, "Thermal conductivity of the saturated liquid");
        EXPECT_EQ(table.columns[first + 4].tip, "Isobaric heat capacity of the saturated vapour");
        ASSERT_FALSE(table.rows.empty());
        const TableRow& evaporating = table.rows.front();
        for (std::size_t i = 0; i < c.figures.size(); ++i) {
            EXPECT_EQ(evaporating.cells[first + 1 + i], c.figures[i]) << names[1 + i];
        }
        // Every temperature from the evaporating to the condensing one has them.
        for (const TableRow& row : table.rows) {
            for (std::size_t i = 1; i <= c.figures.size(); ++i) {
                EXPECT_NE(row.cells[first + i], "—") << row.cells.front();
            }
        }
    }
}

// The Tubes and Second opinion tabs say their lengths leave out the suction line's heat, with a
// bore chosen or none.
TEST(AnalysisViews, AdiabaticLengthsAreSaid) {
    const std::string sentence =
        "Adiabatic lengths: the tube exchanges no heat with the suction line.";
    const CalculatedDesign designs[] = {kFirstExample,
                                        {"R22", {10, 40, 120, 10, 0, 1}, 1, UnitSystem::English}};
    for (const CalculatedDesign& design : designs) {
        const TubeAnalysis analysis = analyseTube(design);
        SCOPED_TRACE(analysis.chosenIndex ? "a bore chosen" : "no bore");
        EXPECT_EQ(tubesView(analysis, 0.0008).adiabatic, sentence);
        EXPECT_EQ(opinionView(analysis).adiabatic, sentence);
    }
}

}  // namespace
}  // namespace capillary
