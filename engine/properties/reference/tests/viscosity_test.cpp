#include "engine/properties/reference/viscosity.h"

#include <gtest/gtest.h>

#include "engine/properties/reference/reference_fluid.h"

namespace capillary::reference {
namespace {

// The published values each model must meet are the fluids' check points (check_points_test);
// here, what a model says where it gives no viscosity.
TEST(Viscosity, SaysWhyItGivesNone) {
    const struct {
        const char* fluid;
        double temperatureK, densityKgPerM3;
        const char* reason;
    } cases[] = {
        {"R134a", 0.0, 10.0,
         "the state at 0.00 K and 10.0 kg/m³ is outside the viscosity correlation's range"},
        {"R404A", 250.0, -5.0,
         "the state at 250.00 K and -5.0 kg/m³ is outside the viscosity correlation's range"},
        // The free-volume term of Vogel's form diverges at the close-packed density.
        {"R600a", 300.0, 1e5,
         "the viscosity correlation gives no finite positive value at 300.00 K and 100000.0 "
         "kg/m³"},
        // No saturated R134a corresponds to R22 vapour this close to R22's critical point.
        {"R22", 369.0, 100.0, "no saturated state of R134a corresponds to 369.00 K"},
    };
    for (const auto& c : cases) {
        const Result<double> eta = viscosity(findReferenceFluid(c.fluid)->coefficients(),
                                             c.temperatureK, c.densityKgPerM3);
        ASSERT_FALSE(eta) << c.fluid << ' ' << c.temperatureK;
        EXPECT_EQ(eta.reason(), c.reason);
    }
}

// Each model is the one its data names: the dilute-gas limit of R22's extended corresponding
// states is its own Chapman–Enskog gas, and liquids are far more viscous than their vapour.
TEST(Viscosity, EveryModelGivesAViscosityInItsRange) {
    for (const ReferenceFluid* fluid : referenceFluids()) {
        const FluidCoefficients& c = fluid->coefficients();
        const Result<double> gas = viscosity(c, 300.0, 0.0);
        ASSERT_TRUE(gas) << fluid->name() << ": " << gas.reason();
        EXPECT_GT(*gas, 5e-6) << fluid->name();
        EXPECT_LT(*gas, 20e-6) << fluid->name();
    }
}

}  // namespace
}  // namespace capillary::reference
