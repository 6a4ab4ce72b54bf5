#include "engine/properties/reference/conductivity.h"

#include <gtest/gtest.h>

#include "engine/properties/reference/density_roots.h"
#include "engine/properties/reference/reference_fluid.h"
#include "engine/properties/reference/saturation.h"

namespace capillary::reference {
namespace {

// The suction line's vapour: every fluid, at its dew pressure of 250 K and warmed along it, has a
// finite conductivity that rises with temperature, above the saturated vapour's (the density root,
// the dilute gas, the residual, extended corresponding states and the mixing rule all at work).
TEST(Conductivity, SuperheatedVapourWarmsToAHigherConductivity) {
    for (const ReferenceFluid* fluid : referenceFluids()) {
        const Result<SaturationState> dew = saturationDirect(*fluid, 250.0);
        ASSERT_TRUE(dew) << fluid->name();
        const Result<double> saturated =
            thermalConductivity(fluid->coefficients(), 250.0, dew->vaporDensityKgPerM3);
        ASSERT_TRUE(saturated) << fluid->name() << ": " << saturated.reason();
        double previous = *saturated;
        for (const double t : {255.0, 280.0, 310.0}) {
            const Result<double> density =
                vaporDensity(fluid->equationOfState(), t, dew->dewPressurePa);
            ASSERT_TRUE(density) << fluid->name() << ' ' << t;
            const Result<double> k = thermalConductivity(fluid->coefficients(), t, *density);
            ASSERT_TRUE(k) << fluid->name() << ' ' << t << ": " << k.reason();
            EXPECT_GT(*k, previous) << fluid->name() << ' ' << t;
            EXPECT_LT(*k, 0.05) << fluid->name() << ' ' << t;
            previous = *k;
        }
        // The saturated liquid conducts several times better than its vapour.
        const Result<double> liquid =
            thermalConductivity(fluid->coefficients(), 250.0, dew->liquidDensityKgPerM3);
        ASSERT_TRUE(liquid) << fluid->name();
        EXPECT_GT(*liquid, 4.0 * *saturated) << fluid->name();
    }
}

// The critical enhancement matters near the critical point and hardly at all in the liquid the
// capillary carries.
TEST(Conductivity, CriticalEnhancementOnlyNearTheCriticalPoint) {
    const struct {
        const char* fluid;
        double temperatureK, densityKgPerM3, lowest, highest;
    } cases[] = {
        {"R134a", 380.0, 511.9, 0.05, 1.0},
        {"R600a", 410.0, 225.5, 0.05, 1.0},
        {"R134a", 260.0, 1350.0, 0.0, 0.005},
        {"R290", 250.0, 560.0, 0.0, 0.005},
    };
    for (const auto& c : cases) {
        const FluidCoefficients& fluid = findReferenceFluid(c.fluid)->coefficients();
        FluidCoefficients without = fluid;
        std::get<PolynomialConductivityCoefficients>(without.conductivity).critical.reset();
        const Result<double> with = thermalConductivity(fluid, c.temperatureK, c.densityKgPerM3);
        const Result<double> background =
            thermalConductivity(without, c.temperatureK, c.densityKgPerM3);
        ASSERT_TRUE(with && background) << c.fluid << ' ' << c.temperatureK;
        const double share = *with / *background - 1.0;
        EXPECT_GE(share, c.lowest) << c.fluid << ' ' << c.temperatureK;
        EXPECT_LE(share, c.highest) << c.fluid << ' ' << c.temperatureK;
    }
}

TEST(Conductivity, NoValueSaysWhy) {
    FluidCoefficients bare = findReferenceFluid("R134a")->coefficients();
    bare.conductivity = {};
    FluidCoefficients noReference = findReferenceFluid("R22")->coefficients();
    std::get<EcsConductivityCoefficients>(noReference.conductivity).referenceFluid = "R454B";
    const struct {
        const FluidCoefficients& fluid;
        double temperatureK, densityKgPerM3;
        const char* reason;
    } cases[] = {
        {findReferenceFluid("R134a")->coefficients(), 300.0, -1.0,
         "the state at 300.00 K and -1.0 kg/m³ is outside the thermal conductivity correlation's "
         "range"},
        {bare, 300.0, 10.0, "no thermal conductivity correlation is in R134a's data"},
        {noReference, 300.0, 10.0,
         "the reference fluid R454B has no conductivity of the polynomial form"},
    };
    for (const auto& c : cases) {
        const Result<double> k = thermalConductivity(c.fluid, c.temperatureK, c.densityKgPerM3);
        ASSERT_FALSE(k) << c.reason;
        EXPECT_EQ(k.reason(), c.reason);
    }
}

}  // namespace
}  // namespace capillary::reference
