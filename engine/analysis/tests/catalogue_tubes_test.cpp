#include "engine/analysis/catalogue_tubes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/analysis/analysis_rows.h"
#include "engine/analysis/capillary_length.h"
#include "engine/analysis/design_conditions.h"
#include "engine/analysis/figure_texts.h"
#include "engine/core/fixed_point.h"
#include "engine/flow/ashrae_chart.h"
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
        // A quarter ton: a flow most of the series carries in a capillary.
        const TubeAnalysis analysis = analyseTube(firstDesign(unit, 0.25));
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
    EXPECT_TRUE(std::any_of(table.tubes.begin(), table.tubes.end(),
                            [](const CatalogueTube& tube) { return tube.chartLengthFt; }));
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

// A design no catalogue tube serves gets no suggestion but what to change; a bore whose flow
// chokes at the inlet or whose tube would be under 100 bores shows no length, and says so.
TEST(CatalogueTubes, SuggestsOnlyATubeOfUsualLength) {
    const struct {
        double tons;
        double circuits;
        const char* change;  // none: a tube is suggested
    } cases[] = {
        {1e-9, 1, "too long for this flow; fewer circuits or a series of narrower bores"},
        {3, 100000, "too long for this flow; fewer circuits or a series of narrower bores"},
        {10, 1,
         "too short for this flow; more circuits, to share the flow out, or a series of "
         "wider bores"},
        {1, 1, nullptr},
    };
    for (const auto& c : cases) {
        DesignCase design{c.tons, 40, 110, 10, 10, 1};
        const CatalogueTubes table =
            catalogueTubes(analyseTube({"R22", design, c.circuits, UnitSystem::English}));
        const std::vector<CatalogueRowTexts> rows = catalogueRowTexts(table, UnitSystem::English);
        for (std::size_t i = 0; i < table.tubes.size(); ++i) {
            const CatalogueTube& tube = table.tubes[i];
            EXPECT_EQ(tube.suggested, table.suggestedIndex == i) << c.tons << ", " << tube.boreIn;
            if (tube.suggested) {
                EXPECT_TRUE(tube.usual) << c.tons << ", " << tube.boreIn;
            }
            if (tube.lengthFt) {
                EXPECT_GE(*tube.lengthFt, kShortestCapillaryInBores * tube.boreIn / 12)
                    << c.tons << ", " << tube.boreIn;
            }
            EXPECT_EQ(rows[i].usual == kNoCapillaryText, tube.noCapillary)
                << c.tons << ", " << tube.boreIn;
            if (tube.noCapillary) {
                EXPECT_EQ(rows[i].length, kNoFigure);
            }
        }
        if (!c.change) {
            EXPECT_TRUE(table.suggestedIndex) << c.tons;
            continue;
        }
        EXPECT_FALSE(table.suggestedIndex) << c.tons;
        EXPECT_NE(table.suggestionReason.find(c.change), std::string::npos)
            << table.suggestionReason;
        EXPECT_TRUE(table.suggestionReason.starts_with(
            "No catalogue bore is suggested: none has its whole length band within the usual "
            "lengths from 1.000 ft to 20.00 ft"))
            << table.suggestionReason;
    }
    // At ten tons on one circuit the flow chokes at the inlet of the narrow bores.
    DesignCase heavy{10, 40, 110, 10, 10, 1};
    const CatalogueTubes table =
        catalogueTubes(analyseTube({"R22", heavy, 1, UnitSystem::English}));
    EXPECT_TRUE(table.tubes.front().noCapillary);
}

// The chart's column holds figures on its charts only; the bores it leaves empty are named with
// the reason.
TEST(CatalogueTubes, ChartLengthsLieOnTheCharts) {
    const CatalogueTubes table = catalogueTubes(analyseTube(firstDesign(UnitSystem::English)));
    for (const CatalogueTube& tube : table.tubes) {
        if (!tube.chartLengthFt) {
            EXPECT_FALSE(tube.chartReason.empty()) << tube.boreIn;
            continue;
        }
        EXPECT_LE(tube.boreIn, kChartBoreIn.highest) << tube.boreIn;
        EXPECT_GE(*tube.chartLengthFt * 12, kChartLengthIn.lowest * (1 - 1e-9)) << tube.boreIn;
        EXPECT_LE(*tube.chartLengthFt * 12, kChartLengthIn.highest * (1 + 1e-9)) << tube.boreIn;
    }
    EXPECT_FALSE(table.tubes.back().chartLengthFt);  // 0.100 in
    ASSERT_FALSE(table.chartReasons.empty());
    EXPECT_EQ(table.chartReasons.back(),
              "The ASHRAE chart gives no length for the 0.100 in bore: it covers bores of 0.026 "
              "to 0.090 in only.");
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
