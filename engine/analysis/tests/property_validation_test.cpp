#include "engine/analysis/property_validation.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/properties/reference/reference_fluid.h"
#include "engine/properties/saturated_properties.h"

namespace capillary {
namespace {

// Every fluid's equations meet the check points published with them; the pseudo-pure blends'
// viscosities within the 2 % their published saturation states allow.
TEST(PropertyValidation, EveryFluidMeetsItsCheckPoints) {
    for (const CheckPointSummary& s : checkPointSummaries()) {
        // A true mixture carries its pairs' published values, one at least per component added.
        const auto* fluid = reference::findReferenceFluid(s.refrigerant);
        const auto* mixture = fluid ? fluid->mixture() : nullptr;
        EXPECT_GE(s.checkPoints, mixture ? static_cast<int>(mixture->size()) - 1 : 7)
            << s.refrigerant;
        EXPECT_LT(std::fabs(s.worstDeviationPercent), 2.0) << s.refrigerant << ": " << s.worstAt;
        EXPECT_FALSE(s.source.empty()) << s.refrigerant;
    }
}

// R410A as the mixture of R32 and R125 gives the bubble and dew pressures of its pseudo-pure
// equation to about 0.1 % over the range of the table.
TEST(PropertyValidation, R410AAsAMixtureMeetsItsPseudoPureEquation) {
    const std::vector<MixtureConsistency> rows = r410aAsMixture();
    ASSERT_FALSE(rows.empty());
    for (const MixtureConsistency& m : rows) {
        EXPECT_NEAR(m.mixturePa / m.pseudoPurePa, 1.0, 1e-3)
            << (m.bubble ? "bubble at " : "dew at ") << m.temperatureK;
    }
}

// The fits of R22 give a vapour density 4.1 % low at 110 °F and 12.7 % low at 150 °F, the
// worst over the range; the pressure fit of R407C stays within 0.3 psi of its dew pressure at
// 40 and 110 °F, its bubble pressure lying 17 to 31 psi higher.
TEST(PropertyValidation, FitsAgainstTheReferenceEquations) {
    const auto r22 = findRefrigerant("R22");
    const double at110 =
        fittedSaturation(r22, 110)->vaporDensity / referenceSaturation(r22, 110)->vaporDensity - 1;
    EXPECT_NEAR(at110 * 100, -4.1, 0.05);
    bool seen = false;
    for (const FitDeviation& d : fitDeviations()) {
        if (d.refrigerant == "R22" && d.function == "vapour density") {
            seen = true;
            EXPECT_NEAR(d.worstDeviationPercent, -12.7, 0.05);
            EXPECT_EQ(d.atF, 150);
        }
    }
    EXPECT_TRUE(seen);
    for (double t : {40.0, 110.0}) {
        const auto reference = referenceSaturation("R407C", t);
        EXPECT_NEAR(fittedSaturation("R407C", t)->dewPressurePsia, reference->dewPressurePsia, 0.3)
            << t;
        const double glide = reference->bubblePressurePsia - reference->dewPressurePsia;
        EXPECT_GT(glide, 16.5) << t;
        EXPECT_LT(glide, 31.5) << t;
    }
}

}  // namespace
}  // namespace capillary
