#include "engine/sizing/MdlLiquid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>

#include "engine/properties/reference/saturation.h"
#include "engine/wall/Mdlfrictionfactor.h"
#include "testing/worked_examples.h"

namespace capillary {
namespace {

const DesignCase kFirstExample = test_support::kFirstDesign;

// Inches over twelve in 64-bit arithmetic land exactly on these two foot values; a shortened
// foot constant would not, and the bores grow without a gap in the order they are tried.
TEST(MdlLiquid, BoreDiametersAreExactAndAscending) {
    EXPECT_EQ(BoreTable[7].diameterFt, 0.0075);
    EXPECT_EQ(BoreTable[12].diameterFt, 0.015);
    for (std::size_t i = 1; i < BoreTable.size(); ++i) {
        EXPECT_LT(BoreTable[i - 1].diameterFt, BoreTable[i].diameterFt) << BoreTable[i].label;
    }
}

// Every refrigerant without fits marches on its reference equations, solved afresh here and
// converted with literal factors: the pressure at the dew point, the liquid at its bubble point
// and the vapour at its dew point of each temperature.
TEST(MdlLiquid, NewRefrigerantsMarchOnTheirReferenceEquations) {
    constexpr double kPascalPerPsi = 6894.757293168;
    constexpr double kJoulePerKgPerBtuPerLb = 2326.0;
    constexpr double kKgPerM3PerLbPerFt3 = 16.01846337;
    const auto direct = [](Refrigerant r, double tF) {
        return *reference::saturationDirect(*r.reference(), (tF - 32) / 1.8 + 273.15);
    };
    for (const Refrigerant r : refrigerants()) {
        if (r.fits()) continue;
        const std::string_view name = r.name();
        const March m = prepareMarch(kFirstExample, r, 1);
        ASSERT_TRUE(m.isPhysical()) << name;
        for (int k = 1; k <= kMarchSteps; ++k) {
            const auto upper = direct(r, m.temperatureF[k - 1]);
            const auto lower = direct(r, m.temperatureF[k]);
            const double drop = (upper.dewPressurePa - lower.dewPressurePa) / kPascalPerPsi;
            EXPECT_NEAR(m.pressureDropPsi[k], drop, 1e-5 * drop) << name << " step " << k;
            const double x = (upper.liquidEnthalpyJPerKg - lower.liquidEnthalpyJPerKg) /
                             (lower.vaporEnthalpyJPerKg - lower.liquidEnthalpyJPerKg);
            EXPECT_NEAR(m.quality[k], x, 1e-5 * x) << name << " step " << k;
            const double density =
                ((1 - x) * lower.liquidDensityKgPerM3 + x * lower.vaporDensityKgPerM3) /
                kKgPerM3PerLbPerFt3;
            EXPECT_NEAR(m.density[k], density, 1e-5 * density) << name << " step " << k;
        }
        const double effect =
            (direct(r, 40).vaporEnthalpyJPerKg - direct(r, 110).liquidEnthalpyJPerKg) /
            kJoulePerKgPerBtuPerLb;
        EXPECT_NEAR(m.refrigeratingEffect, effect, 1e-5 * effect) << name;
    }
}

TEST(MdlLiquid, MarchOfTheFirstExample) {
    const March m = prepareMarch(kFirstExample, "R22", 1);
    EXPECT_EQ(m.temperatureF[0], 101);  // one degree above condensing less subcooling
    EXPECT_EQ(m.temperatureF[0] - m.temperatureF[1], 15.25);
    EXPECT_EQ(m.temperatureF[4], 40);
    EXPECT_NEAR(m.refrigeratingEffect, 65.87, 0.005);
    EXPECT_NEAR(m.massFlowLbPerH, 182.19, 0.005);
    EXPECT_NEAR(m.totalPressureDropPsi, 129.70, 0.005);
    // The 0.08 in bore is just too steep; the 0.09 in bore is chosen.
    EXPECT_NEAR(evaluateBore(m, 7, kFirstExample.dpd).gradientPsiPerFt, 10.52, 0.005);
    EXPECT_FALSE(evaluateBore(m, 7, kFirstExample.dpd).accepted);
    const auto sizing = SizeCapillary(kFirstExample, "R22", 1);
    ASSERT_TRUE(sizing);
    EXPECT_EQ(sizing->chosen.index, 8);
    EXPECT_EQ(sizing->chosen.bore.label, "0.09");
}

TEST(MdlLiquid, SuperheatChangesNothing) {
    DesignCase heated = kFirstExample;
    heated.sh = 25;
    const auto a = SizeCapillary(kFirstExample, "R22", 1);
    const auto b = SizeCapillary(heated, "R22", 1);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->chosen.lengthFt, b->chosen.lengthFt);
    EXPECT_EQ(a->chosen.meanVelocityFtPerS, b->chosen.meanVelocityFtPerS);
}

TEST(MdlLiquid, AGradientEqualToTheLimitIsRejected) {
    const March m = prepareMarch(kFirstExample, "R22", 1);
    const double gradient = evaluateBore(m, 8, 100).gradientPsiPerFt;
    EXPECT_FALSE(evaluateBore(m, 8, gradient).accepted);
    EXPECT_TRUE(evaluateBore(m, 8, std::nextafter(gradient, 100.0)).accepted);
}

TEST(MdlLiquid, LaminarStepsUseSixtyFourOverReynolds) {
    // A hand-made march whose single-phase steps have a Reynolds number of exactly 2000 in the
    // smallest bore: that is still laminar.
    const double d = BoreTable[0].diameterFt;
    March m;
    m.massFlowLbPerH = 2000 * d;
    m.totalPressureDropPsi = 4;
    for (int k = 1; k <= kMarchSteps; ++k) {
        m.pressureDropPsi[k] = 1;
        m.density[k] = 80;
        m.viscosity[k] = 1;
    }
    ASSERT_EQ(m.massFlowLbPerH / (m.viscosity[1] * d), 2000.0);
    // By hand with f = 64 / 2000 = 0.032: V = 5.30786 ft/s, each step 0.214298 ft long.
    const BoreEvaluation bore = evaluateBore(m, 1, 1e9);
    EXPECT_NEAR(bore.meanVelocityFtPerS, 5.307856, 1e-6);
    EXPECT_NEAR(bore.lengthFt, 0.857194, 1e-6);
}

TEST(MdlLiquid, MoreCircuitsOrAWiderLimitGiveASmallerBore) {
    const auto one = SizeCapillary(kFirstExample, "R22", 1);
    const auto two = SizeCapillary(kFirstExample, "R22", 2);
    DesignCase strict = kFirstExample;
    strict.dpd = 5;
    const auto tight = SizeCapillary(strict, "R22", 1);
    ASSERT_TRUE(one && two && tight);
    EXPECT_EQ(two->chosen.bore.label, "0.07");
    EXPECT_EQ(tight->chosen.bore.label, "0.1");
    EXPECT_LT(two->chosen.index, one->chosen.index);
}

// Designs the march cannot size: every bore must be refused instead of reporting a negative,
// infinite or NaN length, or a march no real tube could follow; the sizing says why.
TEST(MdlLiquid, DesignsWithoutARealTubeFindNoBore) {
    struct Case {
        const char* what;
        DesignCase design;
        const char* refrigerant;
        double circuits;
        const char* reason;
    };
    const double huge = std::numeric_limits<double>::max();
    const char* const warm =
        "the evaporating temperature is not below the liquid's inlet temperature (condensing less "
        "subcooling)";
    const char* const noFall = "the pressure does not fall in every step of the march";
    const char* const noBore = "no standard bore meets the limit";
    const Case cases[] = {
        {"evaporating at the inlet temperature", {1, 101, 110, 0, 10, 10}, "R22", 1, warm},
        {"evaporating above the inlet temperature", {1, 120, 110, 0, 10, 10}, "R22", 1, warm},
        {"unknown refrigerant", {1, 40, 110, 0, 10, 10}, "R12", 1, noFall},
        {"blank refrigerant", {1, 40, 110, 0, 10, 10}, " ", 1, noFall},
        {"overflowing capacity",
         {huge, 40, 110, 0, 10, 10},
         "R22",
         1,
         "the design's flow is not finite and above zero"},
        {"overflowing temperatures", {1, -1e300, 1e300, 0, 10, 10}, "R22", 1, noFall},
        {"too strict a limit", {10, 40, 120, 0, 10, 1}, "R22", 1, noBore},
        {"no limit at all", {1, 40, 110, 0, 10, 0}, "R22", 1, noBore},
        // Polynomials far past their range give negative velocities, pressure drops or
        // flashed fractions that still look like a tube when added up.
        {"subcooling far below zero",
         {1, 40, 110, 0, -1000, 10},
         "R22",
         1,
         "the subcooling is below zero, so the liquid enters warmer than the condenser"},
        {"pressure rising along the tube", {1, 230, 268, 0, 40, 10}, "R22", 1, warm},
        {"negative refrigerating effect",
         {0.2843451433, 104, 230, 0, 18, 44.2075},
         "R404A",
         1,
         "the flashed fraction of a step of the march lies outside 0 to 1"},
    };
    for (const Case& c : cases) {
        const auto sizing = SizeCapillary(c.design, c.refrigerant, c.circuits);
        ASSERT_FALSE(sizing) << c.what;
        EXPECT_EQ(sizing.reason(), c.reason) << c.what;
        for (const BoreEvaluation& bore : surveyBores(c.design, c.refrigerant, c.circuits)) {
            EXPECT_FALSE(bore.accepted) << c.what << ", bore " << bore.bore.label;
        }
    }
}

// Designs whose figures no tube can have: the bore that gives them is refused, and with it the
// design when no other bore gives a tube that could be.
TEST(MdlLiquid, BoresNoTubeCouldBeAreRefused) {
    struct Case {
        const char* what;
        DesignCase design;
        const char* refrigerant;
        double circuits;
    };
    const Case cases[] = {
        {"a capacity near zero: lengths of hundreds of digits",
         {1e-300, 40, 110, 0, 10, 10},
         "R22",
         1},
        {"a billion circuits: a tube over a million feet long",
         {1, 40, 110, 0, 10, 10},
         "R22",
         1e9},
        {"no real limit: an inch-long tube at sonic speed",
         {10, -40, 150, 0, 20, 1e300},
         "R404A",
         1},
        {"liquid entering colder than the evaporator", {1, 100.999, 110, 0, 10, 10}, "R22", 1},
        {"liquid entering hotter than the condenser", {1, 40, 110, 0, -50, 10}, "R22", 1},
    };
    for (const Case& c : cases) {
        for (const BoreEvaluation& bore : surveyBores(c.design, c.refrigerant, c.circuits)) {
            if (!bore.accepted) continue;
            EXPECT_GE(bore.lengthFt, 0.05) << c.what << ", bore " << bore.bore.label;
            EXPECT_LE(bore.lengthFt, 1000) << c.what << ", bore " << bore.bore.label;
            EXPECT_LT(bore.meanVelocityFtPerS, 1000) << c.what << ", bore " << bore.bore.label;
            EXPECT_GT(c.design.ct - c.design.sc, c.design.et) << c.what;
            EXPECT_GE(c.design.sc, 0) << c.what;
        }
    }
}

// Inside the window's ranges (1 to 10 tons, -40 to 55 F evaporating, 80 to 150 F condensing,
// 0 to 20 F subcooling, the pressure drops of its list) the limits on a tube never bite: the
// chosen bore is the first whose gradient is below the limit, as it has always been.
TEST(MdlLiquid, DesignsInsideTheWindowsRangesKeepTheirBore) {
    int sized = 0;
    for (std::string_view refrigerant : {"R22", "R134a", "R407C", "R404A"}) {
        for (double capacity : {1.0, 2.0, 5.0, 10.0}) {
            for (double et : {-40.0, -10.0, 20.0, 40.0, 55.0}) {
                for (double ct : {80.0, 110.0, 150.0}) {
                    for (double sc : {0.0, 10.0, 20.0}) {
                        for (double dpd : {1.0, 3.0, 10.0, 30.0, 100.0}) {
                            for (double circuits : {1.0, 4.0}) {
                                const DesignCase design{capacity, et, ct, 0, sc, dpd};
                                const auto survey = surveyBores(design, refrigerant, circuits);
                                const auto firstBelow = std::find_if(
                                    survey.begin(), survey.end(), [&](const BoreEvaluation& b) {
                                        return std::isfinite(b.lengthFt) && b.lengthFt > 0 &&
                                               b.gradientPsiPerFt < dpd;
                                    });
                                const auto sizing = SizeCapillary(design, refrigerant, circuits);
                                ASSERT_EQ(sizing.has_value(), firstBelow != survey.end())
                                    << refrigerant << " " << capacity << " tons " << et << "/" << ct
                                    << "/" << sc << " " << dpd << " psi/ft";
                                if (!sizing) continue;
                                ++sized;
                                EXPECT_EQ(sizing->chosen.index, firstBelow->index)
                                    << refrigerant << " " << capacity << " tons " << et << "/" << ct
                                    << "/" << sc << " " << dpd << " psi/ft";
                            }
                        }
                    }
                }
            }
        }
    }
    EXPECT_GT(sized, 0);
}

TEST(MdlLiquid, SurveyAgreesWithTheChosenBore) {
    const auto sizing = SizeCapillary(kFirstExample, "R22", 1);
    const auto survey = surveyBores(kFirstExample, "R22", 1);
    ASSERT_TRUE(sizing);
    // Wider bores meet the limit too, up to the widest, whose tube would be over 1,000 ft long.
    for (const BoreEvaluation& bore : survey) {
        EXPECT_EQ(bore.accepted, bore.index >= sizing->chosen.index && bore.index < kBoreCount)
            << bore.bore.label;
    }
    EXPECT_GT(survey[kBoreCount - 1].lengthFt, 1000);
    EXPECT_EQ(survey[7].lengthFt, sizing->chosen.lengthFt);
}

}  // namespace
}  // namespace capillary
