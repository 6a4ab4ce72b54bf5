#include "engine/properties/saturated_properties.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/properties/Mdlproperties.h"
#include "engine/properties/reference/saturation.h"

namespace capillary {
namespace {

// The four keep their fits in the sizing, the very polynomials; the first temperature of a
// march and the condensing temperature take the same values alone.
TEST(SaturatedProperties, TheSizingTakesTheFitsOfTheFour) {
    for (std::string_view name : kFittedRefrigerantNames) {
        for (double t : {-40.0, 40.0, 101.0, 150.0}) {
            const SaturatedProperties s = sizingSaturation(name, t);
            const PropertyFits& fits = *Refrigerant(name).fits();
            EXPECT_EQ(s.pressurePsia, saturationPressure(fits, t)) << name << ' ' << t;
            EXPECT_EQ(s.bubblePressurePsia, s.pressurePsia) << name << ' ' << t;
            EXPECT_EQ(s.latentHeat(), vaporEnthalpy(fits, t) - liquidEnthalpy(fits, t))
                << name << ' ' << t;
            EXPECT_EQ(s.liquidDensity, liquidDensity(fits, t)) << name << ' ' << t;
            EXPECT_EQ(s.vaporViscosity, vaporViscosity(fits, t)) << name << ' ' << t;
            EXPECT_EQ(sizingSaturationPressure(name, t), s.pressurePsia) << name << ' ' << t;
            EXPECT_EQ(sizingLiquidEnthalpy(name, t), s.liquidEnthalpy) << name << ' ' << t;
        }
    }
}

// The others take the reference equations in English units: the pressure at the dew point,
// the liquid at its bubble point and the vapour at its dew point; nothing where they give none.
TEST(SaturatedProperties, TheSizingTakesTheReferenceEquationsOfTheSix) {
    for (const Refrigerant r : refrigerants()) {
        if (r.fits()) continue;
        const std::string_view name = r.name();
        const auto direct = *reference::saturationDirect(*r.reference(), 277.15);  // 39.2 °F
        const SaturatedProperties s = sizingSaturation(r, 39.2);
        EXPECT_NEAR(s.pressurePsia * 6894.757293168 / direct.dewPressurePa, 1, 1e-6) << name;
        EXPECT_NEAR(s.bubblePressurePsia * 6894.757293168 / direct.bubblePressurePa, 1, 1e-6)
            << name;
        EXPECT_NEAR(s.liquidEnthalpy * 2326 / direct.liquidEnthalpyJPerKg, 1, 1e-6) << name;
        EXPECT_NEAR(s.vaporDensity * 16.01846337 / direct.vaporDensityKgPerM3, 1, 1e-6) << name;
        EXPECT_NEAR(s.liquidViscosity / 2419.0883 / direct.liquidViscosityPaS, 1, 1e-6) << name;
        EXPECT_EQ(r.isBlend(), s.bubblePressurePsia > s.pressurePsia) << name;
        EXPECT_TRUE(std::isnan(sizingSaturation(r, -100).pressurePsia)) << name;
        EXPECT_TRUE(std::isnan(sizingSaturationPressure(r, 400))) << name;
    }
    EXPECT_TRUE(std::isnan(sizingSaturation(Refrigerant(), 40).liquidDensity));
}

// The saturation temperatures of a pressure invert the pressures of a temperature, in the table
// and above it, up to 1 K below the critical point.
TEST(SaturatedProperties, TemperaturesOfAPressure) {
    for (const char* name : {"R22", "R407C", "R507A"}) {
        const Refrigerant r = findRefrigerant(name);
        for (double t : {-40.0, 40.0, 150.0, 155.0}) {
            const auto s = referenceSaturation(r, t);
            ASSERT_TRUE(s) << name << ' ' << t;
            EXPECT_NEAR(*referenceDewTemperatureF(r, s->pressurePsia), t, 1e-6) << name << ' ' << t;
            EXPECT_NEAR(*referenceBubbleTemperatureF(r, s->bubblePressurePsia), t, 1e-6)
                << name << ' ' << t;
        }
    }
}

}  // namespace
}  // namespace capillary
