#include "engine/properties/reference/equation_of_state.h"

#include <gtest/gtest.h>

#include <cmath>

namespace capillary::reference {
namespace {

// One supercritical state of each equation, as published with the coefficients (T, molar density,
// molar enthalpy and entropy on the equations' own offsets, pressure). Reproducing enthalpy and
// entropy checks the ideal-gas part, which the saturation check points do not reach.
struct AnchorState {
    const FluidCoefficients& (*fluid)();
    double temperatureK, molarDensity, molarEnthalpy, molarEntropy, pressurePa;
};

constexpr AnchorState kAnchors[] = {
    {r600aCoefficients, 448.59100000000007, 3491.7811094555955, 43954.82224114979,
     144.56367156827787, 5887949.640936111},
    {r290Coefficients, 406.879, 4500.000000000001, 29379.952339019725, 101.69046548058475,
     6838746.441106367},
    {r32Coefficients, 386.38050000000004, 7335.076139999999, 24892.092827460936, 93.47416059796902,
     9738718.54768962},
    {r1234yfCoefficients, 404.63500000000005, 3762.0, 48232.770458, 186.380279, 5654780.7973},
    {r22Coefficients, 406.22450000000003, 5452.398000000001, 35750.23312835588, 138.02512323622946,
     8208023.276403122},
    {r134aCoefficients, 411.598, 4480.9471539000015, 45468.086192270304, 172.44139866136513,
     6858750.808053112},
    {r410aCoefficients, 378.94340000000005, 5691.599999999999, 30762.995144699544,
     119.87551795269343, 8014421.638869781},
    {r507aCoefficients, 378.1415, 4467.626685225048, 38603.6621816942, 154.19725729401733,
     6205991.073617177},
    {r407cCoefficients, 395.27950000000004, 4734.0000417615975, 37721.085985373546,
     144.75289659421776, 7344198.397489059},
    {r404aCoefficients, 379.797, 4445.999999999999, 38578.34134643394, 153.46743148019652,
     6226559.494469155},
};

TEST(EquationOfState, ReproducesThePublishedAnchorStates) {
    for (const AnchorState& anchor : kAnchors) {
        const FluidCoefficients& fluid = anchor.fluid();
        const EquationOfState eos(fluid.equationOfState);
        const double molarMass = fluid.equationOfState.molarMassKgPerMol;
        const double density = anchor.molarDensity * molarMass;
        const ThermodynamicPoint point = eos.point(anchor.temperatureK, density);
        EXPECT_NEAR(point.pressurePa / anchor.pressurePa, 1.0, 1e-10) << fluid.name;
        EXPECT_NEAR(point.enthalpyJPerKg * molarMass, anchor.molarEnthalpy, 1e-6) << fluid.name;
        EXPECT_NEAR(point.entropyJPerKgK * molarMass, anchor.molarEntropy, 1e-6) << fluid.name;
    }
}

// The derivatives that Newton solves use agree with central differences of the pressure, and the
// Gibbs energy is h − T·s.
TEST(EquationOfState, DerivativesAgreeWithDifferences) {
    const EquationOfState eos(r134aCoefficients().equationOfState);
    for (const double density : {5.0, 300.0, 1200.0}) {
        const double t = 300.0;
        const double dRho = 1e-5 * density;
        const double dpdRho =
            (eos.pressure(t, density + dRho) - eos.pressure(t, density - dRho)) / (2 * dRho);
        EXPECT_NEAR(eos.pressureDensityDerivative(t, density) / dpdRho, 1.0, 1e-7) << density;
        const double dpdT =
            (eos.pressure(t + 1e-3, density) - eos.pressure(t - 1e-3, density)) / 2e-3;
        EXPECT_NEAR(eos.pressureTemperatureDerivative(t, density) / dpdT, 1.0, 1e-7) << density;
        const ThermodynamicPoint point = eos.point(t, density);
        EXPECT_NEAR(point.gibbsJPerKg, point.enthalpyJPerKg - t * point.entropyJPerKgK, 1e-6);
    }
}

// Ideal-gas limits: speed of sound √(γ·R·T) and cp − cv = R at vanishing density.
TEST(EquationOfState, ApproachesTheIdealGas) {
    const EquationOfState eos(r22Coefficients().equationOfState);
    const ThermodynamicPoint point = eos.point(300.0, 1e-6);
    const double r = eos.specificGasConstant();
    EXPECT_NEAR(point.isobaricHeatCapacityJPerKgK - point.isochoricHeatCapacityJPerKgK, r,
                1e-6 * r);
    const double gamma = point.isobaricHeatCapacityJPerKgK / point.isochoricHeatCapacityJPerKgK;
    EXPECT_NEAR(point.speedOfSoundMPerS, std::sqrt(gamma * r * 300.0), 1e-6);
}

}  // namespace
}  // namespace capillary::reference
