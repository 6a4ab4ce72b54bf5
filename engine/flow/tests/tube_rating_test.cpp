#include "engine/flow/tube_rating.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/flow/ashrae_chart.h"
#include "engine/flow/homogeneous_flow.h"
#include "engine/sizing/MdlLiquid.h"
#include "testing/worked_examples.h"

namespace capillary {
namespace {

const TubeConditions kFirstExample = test_support::kFirstConditions;

// Rating the tube the homogeneous model gives for a flow returns that flow.
TEST(TubeRating, HomogeneousRatingInvertsTheLength) {
    const struct {
        const char* what;
        TubeConditions conditions;
        double diameterFt, massFlowLbPerH;
    } cases[] = {
        {"first example", kFirstExample, 0.0075, 182.19},
        {"choked", {"R22", 110, 10, -20}, 0.0075, 182.19},
        {"small bore, low flow", {"R22", 100, 5, 40}, 0.04 / 12, 15},
        {"R134a", {"R134a", 126, 27, -10}, 1.1 / 304.8, 32},
        {"R404A", {"R404A", 100, 15, -10}, 0.05 / 12, 40},
    };
    for (const auto& c : cases) {
        const auto march = marchHomogeneous(c.conditions, c.diameterFt, c.massFlowLbPerH);
        ASSERT_TRUE(march) << c.what;
        const auto rating = rateHomogeneous(c.conditions, c.diameterFt, march->totalLengthFt, 3);
        ASSERT_TRUE(rating) << c.what;
        EXPECT_NEAR(rating->flow.massFlowLbPerH, c.massFlowLbPerH, 1e-3 * c.massFlowLbPerH)
            << c.what;
        EXPECT_EQ(rating->choked, march->choked()) << c.what;
        EXPECT_NEAR(rating->flow.capacityTons,
                    capacityTons(c.conditions, rating->flow.massFlowLbPerH, 3).value(), 1e-12)
            << c.what;
    }
}

// The capacity of the sizing engine's own flow for the same design: the reference refrigerating
// effect of R22 from 110 °F liquid to 40 °F vapour is 0.43 % below that of its fits.
TEST(TubeRating, CapacityOfTheSizingEnginesFlow) {
    const DesignCase design = test_support::kFirstDesign;
    for (double circuits : {1.0, 2.0, 3.5}) {
        const March march = prepareMarch(design, "R22", circuits);
        EXPECT_NEAR(capacityTons(kFirstExample, march.massFlowLbPerH, circuits).value(), 0.99570,
                    1e-5);
    }
}

TEST(TubeRating, ChartRatingIsTheChartFlow) {
    const auto rating = rateChart(kFirstExample, 0.0075, 13.9, 2);
    ASSERT_TRUE(rating);
    EXPECT_EQ(rating->massFlowLbPerH, *chartMassFlow(kFirstExample, 0.0075, 13.9));
    EXPECT_NEAR(rating->capacityTons,
                capacityTons(kFirstExample, rating->massFlowLbPerH, 2).value(), 1e-12);
    EXPECT_FALSE(rateChart({"R134a", 110, 10, 40}, 0.0075, 13.9, 1));
}

// The chart answers only for tubes its curves were drawn over; beyond, its fits extrapolate to
// flows no tube passes (less through a shorter tube, any flow through a wide one).
TEST(TubeRating, TheChartAnswersOnlyOnItsCharts) {
    const struct {
        const char* what;
        TubeConditions conditions;
        double boreIn, lengthIn;
        ChartReach reach;
    } cases[] = {
        {"the reference tube", kFirstExample, 0.064, 80, ChartReach::Within},
        {"the narrowest, shortest tube", {"R22", 80, 0, 40}, 0.026, 20, ChartReach::Within},
        {"the widest, longest tube", {"R22", 150, 30, 40}, 0.09, 200, ChartReach::Within},
        {"R134a", {"R134a", 110, 10, 40}, 0.064, 80, ChartReach::OtherRefrigerant},
        {"a bore too narrow", kFirstExample, 0.02, 80, ChartReach::Bore},
        {"a bore too wide", kFirstExample, 0.1, 80, ChartReach::Bore},
        {"a ten-inch bore", kFirstExample, 10, 1000, ChartReach::Bore},
        {"a tube too short", kFirstExample, 0.064, 1.2, ChartReach::Length},
        {"a tube too long", kFirstExample, 0.064, 265, ChartReach::Length},
        {"too much subcooling", {"R22", 110, 31, 40}, 0.064, 80, ChartReach::Subcooling},
    };
    for (const auto& c : cases) {
        const double diameterFt = c.boreIn / 12, lengthFt = c.lengthIn / 12;
        EXPECT_EQ(chartReach(c.conditions, diameterFt, lengthFt), c.reach) << c.what;
        EXPECT_EQ(rateChart(c.conditions, diameterFt, lengthFt, 1).has_value(),
                  c.reach == ChartReach::Within)
            << c.what;
    }
}

TEST(TubeRating, LongerTubesPassLess) {
    double previous = std::numeric_limits<double>::infinity();
    for (double lengthFt : {1.0, 3.0, 10.0, 30.0, 100.0}) {
        const auto rating = rateHomogeneous(kFirstExample, 0.0075, lengthFt, 1);
        ASSERT_TRUE(rating) << lengthFt;
        EXPECT_LT(rating->flow.massFlowLbPerH, previous) << lengthFt;
        previous = rating->flow.massFlowLbPerH;
    }
}

// Each model says why it gives no flow: the rating's own checks, the march's reason passed up,
// the chart's reach in the words of its line.
TEST(TubeRating, InputsOutsideTheModelGiveNoRatingAndSayWhy) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::string noTube =
        "the bore, the length and the circuits must be finite and above zero";
    const std::string tooShort = "covers tubes 20 to 200 in long only";
    const struct {
        const char* what;
        TubeConditions conditions;
        double diameterFt, lengthFt, circuits;
        std::string homogeneous, chart;
    } cases[] = {
        {"zero length", kFirstExample, 0.0075, 0, 1, noTube, tooShort},
        {"negative bore", kFirstExample, -0.0075, 10, 1, noTube,
         "covers bores of 0.026 to 0.090 in only"},
        {"NaN length", kFirstExample, 0.0075, nan, 1, noTube, tooShort},
        {"no circuits", kFirstExample, 0.0075, 10, 0, noTube, noTube},
        {"unknown refrigerant",
         {"R12", 110, 10, 40},
         0.0075,
         10,
         1,
         "the refrigerant is none of the ten",
         "holds for R22 only"},
        {"evaporating above the inlet",
         {"R22", 110, 10, 105},
         0.0075,
         30,
         1,
         "the evaporating temperature is not below the liquid's inlet temperature (condensing "
         "less subcooling)",
         "covers tubes 20 to 200 in long only"},
    };
    for (const auto& c : cases) {
        const auto homogeneous =
            rateHomogeneous(c.conditions, c.diameterFt, c.lengthFt, c.circuits);
        ASSERT_FALSE(homogeneous) << c.what;
        EXPECT_EQ(homogeneous.reason(), c.homogeneous) << c.what;
        const auto chart = rateChart(c.conditions, c.diameterFt, c.lengthFt, c.circuits);
        ASSERT_FALSE(chart) << c.what;
        EXPECT_EQ(chart.reason(), c.chart) << c.what;
    }
    // The chart's reach in Metric words.
    EXPECT_EQ(rateChart(kFirstExample, 0.0075, 1.5, 1, UnitSystem::Metric).reason(),
              "covers tubes 0.51 to 5.08 m long only");
}

}  // namespace
}  // namespace capillary
