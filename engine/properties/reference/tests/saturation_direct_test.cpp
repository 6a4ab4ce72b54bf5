#include <gtest/gtest.h>

#include <cmath>

#include "engine/properties/reference/saturation.h"

namespace capillary::reference {
namespace {

// R407C at one standard atmosphere: bubble point about −43.6 °C, dew point about −36.6 °C.
TEST(SaturationDirect, R407CBubbleAndDewAtOneAtmosphere) {
    const ReferenceFluid& fluid = *findReferenceFluid("R407C");
    const auto bubble = bubbleTemperatureDirect(fluid, 101325.0);
    const auto dew = dewTemperatureDirect(fluid, 101325.0);
    ASSERT_TRUE(bubble && dew);
    EXPECT_NEAR(*bubble - 273.15, -43.6, 0.1);
    EXPECT_NEAR(*dew - 273.15, -36.6, 0.1);
}

// The direct inversions return the temperature whose saturation pressure was asked for; pure
// fluids have one saturation pressure, blends a bubble pressure above the dew pressure.
TEST(SaturationDirect, InversionsRoundTrip) {
    for (const std::string_view name : referenceFluidNames()) {
        const ReferenceFluid& fluid = *findReferenceFluid(name);
        for (const double t : {210.0, 273.15, fluid.criticalTemperatureK() - 3.0}) {
            const auto s = saturationDirect(fluid, t);
            ASSERT_TRUE(s) << name << " " << t;
            if (fluid.isBlend()) {
                EXPECT_GT(s->bubblePressurePa, s->dewPressurePa) << name;
            } else {
                EXPECT_EQ(s->bubblePressurePa, s->dewPressurePa) << name;
            }
            EXPECT_GT(s->liquidDensityKgPerM3, s->vaporDensityKgPerM3) << name;
            EXPECT_GT(s->vaporEnthalpyJPerKg, s->liquidEnthalpyJPerKg) << name;
            EXPECT_NEAR(*bubbleTemperatureDirect(fluid, s->bubblePressurePa), t, 1e-7) << name;
            EXPECT_NEAR(*dewTemperatureDirect(fluid, s->dewPressurePa), t, 1e-7) << name;
        }
    }
}

TEST(SaturationDirect, SaysWhenOutsideItsRange) {
    const ReferenceFluid& fluid = *findReferenceFluid("R22");
    EXPECT_FALSE(saturationDirect(fluid, 150.0));
    EXPECT_FALSE(saturationDirect(fluid, fluid.criticalTemperatureK()));
    EXPECT_FALSE(bubbleTemperatureDirect(fluid, 10.0));
    EXPECT_FALSE(dewTemperatureDirect(fluid, 2.0 * fluid.criticalPressurePa()));
}

}  // namespace
}  // namespace capillary::reference
