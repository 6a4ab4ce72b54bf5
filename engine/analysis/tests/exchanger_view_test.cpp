#include "engine/analysis/exchanger_view.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/analysis/catalogue_tubes.h"

namespace capillary {
namespace {

// The household refrigerator: R600a, 0.05 ton, -10 °F / 110 °F, 5 °F subcooling, one circuit.
TubeAnalysis fridge() {
    DesignCase d;
    d.CAPACITY = 0.05;
    d.et = -10;
    d.ct = 110;
    d.sc = 5;
    d.dpd = 100;
    return analyseTube({Refrigerant("R600a"), d, 1.0, UnitSystem::English});
}

const ChartSeries* seriesMarked(const ChartView& chart, std::string_view mark) {
    const auto found = std::find_if(chart.series.begin(), chart.series.end(),
                                    [mark](const ChartSeries& s) { return s.mark == mark; });
    return found == chart.series.end() ? nullptr : &*found;
}

TEST(ExchangerView, EachKindSaysWhatItsLengthsAssume) {
    SuctionExchanger concentric = domesticExchanger(UnitSystem::English);
    concentric.kind = ExchangerKind::Concentric;
    const std::string assumptions =
        "Homogeneous flow, no delayed flashing, perfect thermal contact, no pressure drop in the "
        "suction line.";
    const struct {
        const char* name;
        std::optional<SuctionExchanger> exchanger;
        std::string model;
        bool modelled;
    } cases[] = {
        {"lateral", domesticExchanger(UnitSystem::English),
         assumptions +
             " Perfect contact with the suction line's whole bore is the upper bound of a "
             "soldered joint.",
         true},
        {"concentric", concentric, assumptions, true},
        {"none", std::nullopt, "No exchanger: the lengths are adiabatic, as on the Tubes tab.",
         false},
    };
    const TubeAnalysis analysis = fridge();
    const double tolerance = defaultBoreToleranceIn(UnitSystem::English);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ExchangerView view = exchangerView(analysis, c.exchanger, tolerance);
        EXPECT_EQ(view.model, c.model);
        ASSERT_EQ(view.table.columns.size(), 6u);
        EXPECT_EQ(view.table.columns[1].name, "Length with\nthe exchanger");
        EXPECT_EQ(view.table.columns[1].unit, "ft");
        EXPECT_EQ(view.table.columns[4].name, "Adiabatic\nlength");
        // One suggested row, marked and noted; the adiabatic lengths are the Tubes tab's.
        const TubesView tubes = tubesView(analysis, tolerance);
        ASSERT_EQ(view.table.rows.size(), tubes.table.rows.size());
        int suggested = 0;
        for (std::size_t i = 0; i < view.table.rows.size(); ++i) {
            const TableRow& row = view.table.rows[i];
            EXPECT_EQ(row.cells[0], tubes.table.rows[i].cells[0]);
            EXPECT_EQ(row.cells[4], tubes.table.rows[i].cells[1]);
            EXPECT_EQ(row.cells[1] == "—", !c.modelled || row.cells[5] == "no length");
            if (row.mark == RowMark::Chosen) {
                ++suggested;
                EXPECT_EQ(row.cells[5], "suggested");
            }
        }
        EXPECT_EQ(suggested, 1);
        EXPECT_EQ(view.duty.empty(), !c.modelled);
        EXPECT_EQ(view.chart.drawn(), c.modelled);
    }
}

TEST(ExchangerView, SuggestedTubesDutyAndStreams) {
    const ExchangerView view = exchangerView(fridge(), domesticExchanger(UnitSystem::English),
                                             defaultBoreToleranceIn(UnitSystem::English));
    // The narrowest bore's flow flashes and reaches the evaporating temperature before the
    // exchanger.
    EXPECT_EQ(view.reasons, std::vector<std::string>{"No length for the 0.026 in bore: the flow "
                                                     "ends inside the inlet section, before the "
                                                     "exchanger."});
    EXPECT_TRUE(view.duty.starts_with("Heat duty ")) << view.duty;
    EXPECT_NE(view.duty.find(" Btu/h, suction gas leaving the exchanger at "), std::string::npos);
    EXPECT_TRUE(view.duty.ends_with(" ft from the inlet.")) << view.duty;
    ASSERT_GE(view.chart.series.size(), 2u);
    EXPECT_EQ(view.chart.series[0].name, "Capillary");
    EXPECT_EQ(view.chart.series[1].name, "Suction gas");
    EXPECT_EQ(view.chart.x.title, "Length from the inlet (ft)");
    EXPECT_EQ(view.chart.y.title, "Temperature (°F)");
    // The liquid flashes somewhere along the tube.
    const ChartSeries* flashes = seriesMarked(view.chart, kFlashMark);
    ASSERT_NE(flashes, nullptr);
    EXPECT_FALSE(flashes->points.empty());
}

TEST(ExchangerView, MetricDesignInItsUnits) {
    TubeAnalysis analysis = fridge();
    analysis.calculated.unit = UnitSystem::Metric;
    const ExchangerView view = exchangerView(analysis, domesticExchanger(UnitSystem::Metric),
                                             defaultBoreToleranceIn(UnitSystem::Metric));
    EXPECT_EQ(view.table.columns[0].unit, "mm");
    EXPECT_EQ(view.table.columns[1].unit, "m");
    EXPECT_NE(view.duty.find(" W, suction gas leaving the exchanger at "), std::string::npos)
        << view.duty;
    EXPECT_NE(view.duty.find(" °C, flash point "), std::string::npos) << view.duty;
}

}  // namespace
}  // namespace capillary
