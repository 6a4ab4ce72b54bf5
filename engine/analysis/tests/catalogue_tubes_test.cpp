#include "engine/analysis/catalogue_tubes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/analysis/analysis_rows.h"
#include "engine/analysis/design_conditions.h"
#include "engine/core/fixed_point.h"
#include "engine/flow/tube_rating.h"
#include "testing/worked_examples.h"

namespace capillary {
namespace {

CalculatedDesign firstDesign(UnitSystem unit, double tons = 1) {
    DesignCase design = test_support::kFirstDesign;
    design.CAPACITY = tons;
    return {"R22", design, 1, unit};
}

// Each length is the tube that passes the design flow: rating it gives the flow back.
TEST(CatalogueTubes, EachLengthCarriesTheDesignFlow) {
    for (UnitSystem unit : {UnitSystem::English, UnitSystem::Metric}) {
        const TubeAnalysis analysis = analyseTube(firstDesign(unit));
        const CatalogueTubes table = catalogueTubes(analysis);
        ASSERT_EQ(table.tubes.size(), catalogueBoresIn(unit).size());
        const TubeConditions conditions = tubeConditions("R22", analysis.calculated.design);
        int rated = 0;
        for (const CatalogueTube& tube : table.tubes) {
            if (!tube.lengthFt) continue;
            const auto rating =
                rateHomogeneous(conditions, tube.boreIn / kInchesPerFoot, *tube.lengthFt, 1);
            ASSERT_TRUE(rating) << tube.boreIn;
            EXPECT_NEAR(rating->flow.massFlowLbPerH / analysis.massFlowLbPerH, 1.0, 0.005)
                << tube.boreIn;
            ++rated;
        }
        EXPECT_GT(rated, 10);
    }
}

// Where the model gives no bore a length, the sentence under the tubes says why.
TEST(CatalogueTubes, NoLengthForAnyBoreSaysWhy) {
    const CalculatedDesign warm{"R22", {1, 55, 80, 0, 30, 10}, 1, UnitSystem::English};
    const CatalogueTubes table = catalogueTubes(analyseTube(warm));
    EXPECT_FALSE(table.suggestedIndex);
    EXPECT_EQ(table.suggestionReason,
              "No catalogue bore has a length at this flow by the homogeneous model: the "
              "evaporating temperature is not below the liquid's inlet temperature (condensing "
              "less subcooling).");
}

// One default tolerance per unit system, and it is the one shown: the value at the setting's
// decimals is the value the bands are drawn with, in the window as on the command line.
TEST(CatalogueTubes, TheDefaultToleranceIsTheOneShown) {
    for (UnitSystem unit : {UnitSystem::English, UnitSystem::Metric}) {
        const double tolerance = catalogueTubes(analyseTube(firstDesign(unit))).boreToleranceIn;
        EXPECT_EQ(tolerance, defaultBoreToleranceIn(unit));
        const ToleranceSetting setting = toleranceSetting(tolerance, unit);
        EXPECT_DOUBLE_EQ(toleranceInches(roundHalfAway(setting.value, setting.decimals), unit),
                         tolerance);
    }
}

// The tolerance band brackets the nominal length and, relative to it, widens as the bore
// shrinks: a tolerance of a fixed size is a larger part of a smaller bore.
TEST(CatalogueTubes, BandBracketsTheLengthAndWidensAsTheBoreShrinks) {
    const CatalogueTubes table = catalogueTubes(analyseTube(firstDesign(UnitSystem::English)));
    double widerBand = std::numeric_limits<double>::infinity();
    for (const CatalogueTube& tube : table.tubes) {
        if (!tube.lengthFt || !tube.lengthShortFt || !tube.lengthLongFt || tube.choked) continue;
        EXPECT_LT(*tube.lengthShortFt, *tube.lengthFt) << tube.boreIn;
        EXPECT_GT(*tube.lengthLongFt, *tube.lengthFt) << tube.boreIn;
        const double band = std::log(*tube.lengthLongFt / *tube.lengthShortFt);
        EXPECT_LT(band, widerBand) << tube.boreIn;
        widerBand = band;
    }
    EXPECT_TRUE(table.tubes.front().chartLengthFt || table.tubes.back().chartLengthFt);
}

// The suggestion is the tube whose band lies nearest the middle of the usual lengths; a larger
// flow moves it to a larger bore.
TEST(CatalogueTubes, SuggestionIsTheBandNearestTheMiddle) {
    const UsualLengths usual = usualLengths(UnitSystem::English);
    const double middle = std::sqrt(usual.shortestFt * usual.longestFt);
    const auto distance = [middle](const CatalogueTube& tube) {
        if (!tube.lengthShortFt || !tube.lengthLongFt)
            return std::numeric_limits<double>::infinity();
        return std::max(
            {0.0, std::log(middle / *tube.lengthLongFt), std::log(*tube.lengthShortFt / middle)});
    };
    double previousBore = 0.0;
    for (double tons : {0.5, 1.0, 3.0}) {
        const CatalogueTubes table =
            catalogueTubes(analyseTube(firstDesign(UnitSystem::English, tons)));
        ASSERT_TRUE(table.suggestedIndex) << tons;
        const CatalogueTube& suggested = table.tubes[*table.suggestedIndex];
        EXPECT_TRUE(suggested.suggested);
        EXPECT_TRUE(suggested.usual);
        for (const CatalogueTube& tube : table.tubes) {
            EXPECT_GE(distance(tube), distance(suggested)) << tons << " tons, " << tube.boreIn;
            if (&tube != &suggested) {
                EXPECT_FALSE(tube.suggested);
            }
        }
        EXPECT_GT(suggested.boreIn, previousBore) << tons;
        previousBore = suggested.boreIn;
        EXPECT_NE(table.suggestionReason.find(" bore is suggested"), std::string::npos);
    }
}

TEST(CatalogueTubes, OnlyR22HasChartLengths) {
    CalculatedDesign design = firstDesign(UnitSystem::English);
    design.refrigerant = "R134a";
    for (const CatalogueTube& tube : catalogueTubes(analyseTube(design)).tubes) {
        EXPECT_FALSE(tube.chartLengthFt) << tube.boreIn;
    }
}

}  // namespace
}  // namespace capillary
