#include "engine/properties/reference/phase_equilibrium.h"

#include <cmath>

#include "engine/properties/reference/ancillary_curves.h"
#include "engine/properties/reference/helmholtz_energy.h"

namespace capillary::reference {
namespace {

constexpr int kMaximumIterations = 60;
// Newton converges quadratically, so once a step is below 1e-12 of the density the error left is
// far smaller; asking for less would chase rounding noise (equations with large coefficients, such
// as R22's, lose about three digits to cancellation).
constexpr double kRelativeTolerance = 1e-12;

// J = δ(1 + δ·αr_δ) is p/(ρ_r·R·T); K = δ·αr_δ + αr + ln δ is the Gibbs energy up to terms equal in
// both phases. Equal J and K in the two phases is phase equilibrium.
struct AkasakaFunctions {
    double j, k, jDelta, kDelta;
};

AkasakaFunctions akasakaFunctions(const EquationOfStateCoefficients& eos, double tau,
                                  double delta) {
    const ResidualHelmholtz r = residualHelmholtz(eos, tau, delta);
    return {delta * (1.0 + r.aD), r.aD + r.a + std::log(delta), 1.0 + 2.0 * r.aD + r.aDD,
            (2.0 * r.aD + r.aDD + 1.0) / delta};
}

}  // namespace

std::optional<PhaseEquilibrium> solvePhaseEquilibrium(const FluidCoefficients& fluid,
                                                      double temperatureK) {
    const EquationOfStateCoefficients& eos = fluid.equationOfState;
    if (!(temperatureK > 0.0) || temperatureK >= fluid.criticalTemperatureK) return std::nullopt;
    const double tau = eos.reducingTemperatureK / temperatureK;
    double deltaL = ancillaryValue(fluid.liquidDensity, temperatureK) / eos.reducingMolarDensity;
    double deltaV = ancillaryValue(fluid.vaporDensity, temperatureK) / eos.reducingMolarDensity;
    for (int i = 0; i < kMaximumIterations; ++i) {
        const AkasakaFunctions liquid = akasakaFunctions(eos, tau, deltaL);
        const AkasakaFunctions vapor = akasakaFunctions(eos, tau, deltaV);
        const double det = vapor.jDelta * liquid.kDelta - liquid.jDelta * vapor.kDelta;
        const double dk = vapor.k - liquid.k;
        const double dj = vapor.j - liquid.j;
        const double stepL = (dk * vapor.jDelta - dj * vapor.kDelta) / det;
        const double stepV = (dk * liquid.jDelta - dj * liquid.kDelta) / det;
        deltaL += stepL;
        deltaV += stepV;
        if (!(deltaL > 0.0) || !(deltaV > 0.0) || !std::isfinite(deltaL + deltaV))
            return std::nullopt;
        if (std::abs(stepL) <= kRelativeTolerance * deltaL &&
            std::abs(stepV) <= kRelativeTolerance * deltaV) {
            break;
        }
        if (i + 1 == kMaximumIterations) return std::nullopt;
    }
    if (deltaL <= deltaV * (1.0 + 1e-6)) return std::nullopt;  // collapsed onto one phase
    // The vapour side gives the pressure without the cancellation that 1 + δ·αr_δ suffers in a
    // liquid far below the critical point.
    const ResidualHelmholtz vapor = residualHelmholtzDensityOnly(eos, tau, deltaV);
    const double rhoV = deltaV * eos.reducingMolarDensity;
    return PhaseEquilibrium{rhoV * eos.gasConstant * temperatureK * (1.0 + vapor.aD),
                            deltaL * eos.reducingMolarDensity, rhoV};
}

}  // namespace capillary::reference
