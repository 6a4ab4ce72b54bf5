#include "engine/properties/reference/phase_equilibrium.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/properties/reference/ancillary_curves.h"
#include "engine/properties/reference/helmholtz_energy.h"
#include "engine/properties/reference/solver_failure.h"

namespace capillary::reference {
namespace {

constexpr int kMaximumIterations = 100;
// Newton converges quadratically, so once a step is below 1e-12 of the density the error left is
// far smaller.
constexpr double kStepTolerance = 1e-12;
// The two conditions met to this: ΔK absolutely, ΔJ relative to the vapour's J.
constexpr double kResidualTolerance = 1e-13;
// Equations with large coefficients (R22's) lose about three digits to cancellation, so the step
// can settle in rounding noise a little above kStepTolerance; a step this small that no longer
// shrinks has reached what the arithmetic can give.
constexpr double kNoiseFloor = 1e-9;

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

Failure failure(const FluidCoefficients& fluid, double temperatureK, const std::string& what) {
    return {FailureKind::NotConverged, "the phase equilibrium of " + std::string(fluid.name) +
                                           " at " + kelvinText(temperatureK) + " " + what};
}

}  // namespace

Result<PhaseEquilibrium> solvePhaseEquilibrium(const FluidCoefficients& fluid,
                                               double temperatureK) {
    const EquationOfStateCoefficients& eos = fluid.equationOfState;
    if (!(temperatureK > 0.0) || !(temperatureK < fluid.criticalTemperatureK)) {
        return Failure{FailureKind::OutOfRange,
                       std::string(fluid.name) + " has two phases only below its critical point, " +
                           kelvinText(fluid.criticalTemperatureK)};
    }
    const double tau = eos.reducingTemperatureK / temperatureK;
    double deltaL = ancillaryValue(fluid.liquidDensity, temperatureK) / eos.reducingMolarDensity;
    double deltaV = ancillaryValue(fluid.vaporDensity, temperatureK) / eos.reducingMolarDensity;
    double previousStep = HUGE_VAL;
    for (int i = 1;; ++i) {
        const AkasakaFunctions liquid = akasakaFunctions(eos, tau, deltaL);
        const AkasakaFunctions vapor = akasakaFunctions(eos, tau, deltaV);
        const double dk = vapor.k - liquid.k;
        const double dj = vapor.j - liquid.j;
        if (std::abs(dk) <= kResidualTolerance && std::abs(dj) <= kResidualTolerance * vapor.j) {
            break;
        }
        const double det = vapor.jDelta * liquid.kDelta - liquid.jDelta * vapor.kDelta;
        const double stepL = (dk * vapor.jDelta - dj * vapor.kDelta) / det;
        const double stepV = (dk * liquid.jDelta - dj * liquid.kDelta) / det;
        deltaL += stepL;
        deltaV += stepV;
        if (!(deltaL > 0.0) || !(deltaV > 0.0) || !std::isfinite(deltaL + deltaV)) {
            return failure(fluid, temperatureK,
                           "left the physical densities at iteration " + std::to_string(i));
        }
        const double step = std::max(std::abs(stepL) / deltaL, std::abs(stepV) / deltaV);
        if (step <= kStepTolerance) break;
        if (step <= kNoiseFloor && step >= 0.5 * previousStep) break;
        if (i == kMaximumIterations) {
            return notConverged("the phase equilibrium of " + std::string(fluid.name),
                                kelvinText(temperatureK), i, step, "the density");
        }
        previousStep = step;
    }
    if (deltaL <= deltaV * (1.0 + 1e-6)) return failure(fluid, temperatureK, "fell onto one phase");
    // The vapour side gives the pressure without the cancellation that 1 + δ·αr_δ suffers in a
    // liquid far below the critical point.
    const ResidualHelmholtz vapor = residualHelmholtzDensityOnly(eos, tau, deltaV);
    const double rhoV = deltaV * eos.reducingMolarDensity;
    return PhaseEquilibrium{rhoV * eos.gasConstant * temperatureK * (1.0 + vapor.aD),
                            deltaL * eos.reducingMolarDensity, rhoV};
}

}  // namespace capillary::reference
