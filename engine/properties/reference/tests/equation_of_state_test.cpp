#include "engine/properties/reference/equation_of_state.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/properties/reference/reference_fluid.h"

namespace capillary::reference {
namespace {

// The derivatives that Newton solves use agree with central differences of the pressure, and the
// Gibbs energy is h − T·s.
TEST(EquationOfState, DerivativesAgreeWithDifferences) {
    const EquationOfState eos(findReferenceFluid("R134a")->coefficients().equationOfState);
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
    const EquationOfState eos(findReferenceFluid("R22")->coefficients().equationOfState);
    const ThermodynamicPoint point = eos.point(300.0, 1e-6);
    const double r = eos.specificGasConstant();
    EXPECT_NEAR(point.isobaricHeatCapacityJPerKgK - point.isochoricHeatCapacityJPerKgK, r,
                1e-6 * r);
    const double gamma = point.isobaricHeatCapacityJPerKgK / point.isochoricHeatCapacityJPerKgK;
    EXPECT_NEAR(point.speedOfSoundMPerS, std::sqrt(gamma * r * 300.0), 1e-6);
}

}  // namespace
}  // namespace capillary::reference
