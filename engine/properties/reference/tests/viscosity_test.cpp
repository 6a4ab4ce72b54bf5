#include "engine/properties/reference/viscosity.h"

#include <gtest/gtest.h>

#include "engine/properties/reference/phase_equilibrium.h"
#include "engine/properties/reference/saturation.h"

namespace capillary::reference {
namespace {

// Published viscosities at a temperature and molar density.
struct DensityPoint {
    const FluidCoefficients& (*fluid)();
    double temperatureK, molarDensity, microPascalSeconds, tolerance;
    const char* source;
};

const DensityPoint kDensityPoints[] = {
    {r1234yfCoefficients, 300.0, 0.0, 11.579, 5e-5, "Huber & Assael (2016), sec. 2.4"},
    {r1234yfCoefficients, 300.0, 44.0, 11.549, 5e-5, "Huber & Assael (2016), sec. 2.4"},
    {r1234yfCoefficients, 300.0, 10522.0, 217.97, 5e-5, "Huber & Assael (2016), sec. 2.4"},
    // The paper's densities come from an older equation of state: 1e-3 as in CoolProp's tests.
    {r290Coefficients, 280.0, 11780.0, 117.4, 1e-3, "Vogel et al. (1998)"},
    {r290Coefficients, 90.0, 16520.0, 7388.0, 1e-3, "Vogel et al. (1998)"},
};

TEST(Viscosity, MeetsPublishedValuesAtGivenDensity) {
    for (const DensityPoint& p : kDensityPoints) {
        const FluidCoefficients& fluid = p.fluid();
        const double density = p.molarDensity * fluid.equationOfState.molarMassKgPerMol;
        const double eta = viscosity(fluid, p.temperatureK, density) * 1e6;
        EXPECT_NEAR(eta / p.microPascalSeconds, 1.0, p.tolerance)
            << fluid.name << " " << p.temperatureK << " " << p.source;
    }
}

// Published viscosities of saturated liquid and vapour (liquid at the bubble point and vapour at
// the dew point for the blends).
struct SaturationPoint {
    const char* fluid;
    double temperatureK, liquidMicroPascalSeconds, vaporMicroPascalSeconds, tolerance;
    const char* source;
};

const SaturationPoint kSaturationPoints[] = {
    {"R134a", 185.0, 1269.8376398294414, 7.4290821400170869, 1e-4,
     "REFPROP 9.1 via CoolProp tests"},
    {"R134a", 360.0, 78.146319978982133, 17.140264998576107, 1e-4,
     "REFPROP 9.1 via CoolProp tests"},
    {"R600a", 400.0, 0.0, 14.761041187617117, 1e-5, "REFPROP 9.1 via CoolProp tests"},
    // The sizing's own fit gives 216 µPa·s; REFPROP's extended corresponding states about 222.
    {"R22", 273.15, 222.0, 0.0, 5e-3, "REFPROP"},
    // Tables of Geller et al. (2000), as quoted in CoolProp's tests; their saturation states come
    // from a mixture model, hence 2 %.
    {"R410A", 243.15, 238.61, 10.37, 2e-2, "Geller et al. (2000)"},
    {"R410A", 333.15, 70.71, 19.19, 2e-2, "Geller et al. (2000)"},
    {"R407C", 243.15, 304.18, 9.83, 2e-2, "Geller et al. (2000)"},
    {"R407C", 333.15, 95.96, 16.38, 2e-2, "Geller et al. (2000)"},
    {"R404A", 243.15, 264.67, 10.13, 2e-2, "Geller et al. (2000)"},
    {"R404A", 333.15, 73.92, 18.56, 2e-2, "Geller et al. (2000)"},
    {"R507A", 243.15, 284.59, 9.83, 2e-2, "Geller et al. (2000)"},
    {"R507A", 333.15, 74.37, 19.35, 2e-2, "Geller et al. (2000)"},
};

TEST(Viscosity, MeetsPublishedSaturationValues) {
    for (const SaturationPoint& p : kSaturationPoints) {
        const ReferenceFluid& fluid = *findReferenceFluid(p.fluid);
        const auto s = saturationDirect(fluid, p.temperatureK);
        ASSERT_TRUE(s) << p.fluid << " " << p.temperatureK;
        if (p.liquidMicroPascalSeconds > 0.0) {
            EXPECT_NEAR(s->liquidViscosityPaS * 1e6 / p.liquidMicroPascalSeconds, 1.0, p.tolerance)
                << p.fluid << " liquid " << p.temperatureK << " " << p.source;
        }
        if (p.vaporMicroPascalSeconds > 0.0) {
            EXPECT_NEAR(s->vaporViscosityPaS * 1e6 / p.vaporMicroPascalSeconds, 1.0, p.tolerance)
                << p.fluid << " vapour " << p.temperatureK << " " << p.source;
        }
    }
}

// Below 200 K the direct saturation is not offered; the R600a liquid point of REFPROP 9.1 at 120 K
// (via CoolProp's tests) is checked at the phase equilibrium's liquid density.
TEST(Viscosity, MeetsTheIsobutaneLiquidPointAt120K) {
    const FluidCoefficients& fluid = r600aCoefficients();
    const auto equilibrium = solvePhaseEquilibrium(fluid, 120.0);
    ASSERT_TRUE(equilibrium);
    const double density =
        equilibrium->liquidMolarDensity * fluid.equationOfState.molarMassKgPerMol;
    EXPECT_NEAR(viscosity(fluid, 120.0, density) * 1e6 / 6055.8450757844271, 1.0, 1e-5);
}

}  // namespace
}  // namespace capillary::reference
