#include "engine/properties/reference/single_phase.h"

#include <gtest/gtest.h>

#include "engine/properties/reference/saturation.h"

namespace capillary::reference {
namespace {

// Subcooled liquid and superheated vapour roots reproduce the pressure they were asked for, on the
// right side of the saturated densities.
TEST(SinglePhase, DensityRootsReproduceThePressure) {
    for (const std::string_view name : referenceFluidNames()) {
        const ReferenceFluid& fluid = *findReferenceFluid(name);
        const SaturationState s = *saturationDirect(fluid, 280.0);
        const double compressed = 1.5 * s.bubblePressurePa;
        const auto liquid = liquidDensity(fluid, 280.0, compressed);
        ASSERT_TRUE(liquid) << name;
        EXPECT_NEAR(fluid.equationOfState().pressure(280.0, *liquid) / compressed, 1.0, 1e-9);
        EXPECT_GT(*liquid, s.liquidDensityKgPerM3) << name;
        const double expanded = 0.5 * s.dewPressurePa;
        const auto vapor = vaporDensity(fluid, 280.0, expanded);
        ASSERT_TRUE(vapor) << name;
        EXPECT_NEAR(fluid.equationOfState().pressure(280.0, *vapor) / expanded, 1.0, 1e-12);
        EXPECT_LT(*vapor, s.vaporDensityKgPerM3) << name;
        EXPECT_GT(enthalpy(fluid, 280.0, *vapor), s.vaporEnthalpyJPerKg) << name;
    }
}

// At a pressure far below saturation no liquid root exists, and none is invented.
TEST(SinglePhase, NoLiquidBelowTheSpinodal) {
    const ReferenceFluid& fluid = *findReferenceFluid("R290");
    const auto liquid = liquidDensity(fluid, 360.0, 1e3);
    ASSERT_FALSE(liquid);
    EXPECT_EQ(liquid.error(),
              (Failure{FailureKind::OutOfRange, "there is no liquid at 360.00 K and 1.000 kPa"}));
    const auto vapor = vaporDensity(fluid, 250.0, 5e7);
    ASSERT_FALSE(vapor);
    EXPECT_EQ(vapor.error(), (Failure{FailureKind::OutOfRange,
                                      "there is no vapour at 250.00 K and 50000.000 kPa"}));
}

}  // namespace
}  // namespace capillary::reference
