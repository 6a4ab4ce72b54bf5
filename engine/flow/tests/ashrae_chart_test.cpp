#include "engine/flow/ashrae_chart.h"
#include "testing/worked_examples.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace capillary {
namespace {

const TubeConditions kFirstExample = test_support::kFirstConditions;

TEST(AshraeChart, FlowFactorIsOneForTheReferenceTube) {
    EXPECT_NEAR(chartFlowFactor(0.064, 80), 1.0, 1e-3);
}

// By hand: R22's reference equation gives 274.6512 psia at 120 °F (its fit gave 273.4684); with
// 20 °F subcooling a = 0.591095 and b = 356.8999, so the reference tube passes 130.8358 lb/h
// (130.5024 on the fit); FF(0.08 in, 120 in) = 1.489549.
TEST(AshraeChart, HandWorkedPoint) {
    const TubeConditions conditions{"R22", 120, 20, 40};
    EXPECT_NEAR(chartFlowFactor(0.08, 120), 1.489549, 1e-6);
    EXPECT_NEAR(*chartReferenceFlow(conditions), 130.8358, 1e-4);
    EXPECT_NEAR(*chartMassFlow(conditions, 0.08 / 12, 10), 194.886, 1e-3);
}

TEST(AshraeChart, FirstExampleIsAboutFourteenFeet) {
    const auto length = chartLength(kFirstExample, 0.0075, 182.19);
    ASSERT_TRUE(length);
    EXPECT_NEAR(*length, 13.9, 0.2);
}

// The fit inverts wherever it gives figures, on the charts and off them.
TEST(AshraeChart, LengthInvertsFlow) {
    const struct {
        double boreIn, lengthIn;
    } tubes[] = {{0.031, 40}, {0.05, 60}, {0.064, 80}, {0.09, 166}, {0.1, 300}, {0.12, 150}};
    for (const auto& tube : tubes) {
        const auto flow = chartFitMassFlow(kFirstExample, tube.boreIn / 12, tube.lengthIn / 12);
        ASSERT_TRUE(flow) << tube.boreIn;
        const auto length = chartFitLength(kFirstExample, tube.boreIn / 12, *flow);
        ASSERT_TRUE(length) << tube.boreIn;
        EXPECT_NEAR(*length * 12, tube.lengthIn, 1e-9 * tube.lengthIn) << tube.boreIn;
        // The root taken is the one where a longer tube passes less.
        EXPECT_LT(*chartFitMassFlow(kFirstExample, tube.boreIn / 12, *length * 1.01), *flow);
    }
}

// Every figure the chart gives lies on its charts; off them, the reason in the design's units,
// whichever way the chart is read.
TEST(AshraeChart, NoFigureOffTheCharts) {
    const struct {
        double boreIn, lengthIn;
        UnitSystem unit;
        const char* reason;  // none: on the charts
    } tubes[] = {
        {0.1, 298, UnitSystem::English, "covers bores of 0.026 to 0.090 in only"},
        {0.05, 0.62, UnitSystem::English, "covers tubes 20 to 200 in long only"},
        {0.16, 4428, UnitSystem::Metric, "covers bores of 0.67 to 2.28 mm only"},
        {0.09, 240, UnitSystem::Metric, "covers tubes 0.51 to 5.08 m long only"},
        {0.026, 20, UnitSystem::English, nullptr},
        {0.09, 200, UnitSystem::English, nullptr},
    };
    for (const auto& tube : tubes) {
        const double boreFt = tube.boreIn / 12;
        const auto fitFlow = chartFitMassFlow(kFirstExample, boreFt, tube.lengthIn / 12);
        ASSERT_TRUE(fitFlow) << tube.boreIn;
        const auto flow = chartMassFlow(kFirstExample, boreFt, tube.lengthIn / 12, tube.unit);
        const auto length = chartLength(kFirstExample, boreFt, *fitFlow, tube.unit);
        if (!tube.reason) {
            EXPECT_EQ(flow.value(), *fitFlow) << tube.boreIn;
            EXPECT_NEAR(length.value() * 12, tube.lengthIn, 1e-6) << tube.boreIn;
            continue;
        }
        ASSERT_FALSE(flow) << tube.boreIn;
        ASSERT_FALSE(length) << tube.boreIn;
        EXPECT_EQ(flow.reason(), tube.reason);
        EXPECT_EQ(length.reason(), tube.reason);
    }
}

TEST(AshraeChart, NoFigureOutsideTheFit) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // More flow than any length of a 0.05 in bore passes on the fit.
    EXPECT_EQ(chartLength(kFirstExample, 0.05 / 12, 1000).reason(),
              "finds no length of this bore that passes the flow on the part of its fit where the "
              "flow falls as the tube grows");
    for (const char* other : {"R134a", "R407C", "R404A", "R12", ""}) {
        const TubeConditions conditions{other, 110, 10, 40};
        EXPECT_EQ(chartReferenceFlow(conditions).reason(), "holds for R22 only") << other;
        EXPECT_FALSE(chartMassFlow(conditions, 0.0075, 10)) << other;
        EXPECT_EQ(chartLength(conditions, 0.0075, 182.19).reason(), "holds for R22 only") << other;
    }
    EXPECT_FALSE(chartReferenceFlow({"R22", 110, -1, 40}));
    EXPECT_FALSE(chartReferenceFlow({"R22", nan, 10, 40}));
    EXPECT_FALSE(chartMassFlow(kFirstExample, 0, 10));
    EXPECT_FALSE(chartMassFlow(kFirstExample, 0.0075, -1));
    EXPECT_FALSE(chartLength(kFirstExample, 0.0075, 0));
    EXPECT_FALSE(chartLength(kFirstExample, nan, 182.19));
}

}  // namespace
}  // namespace capillary
