#include "engine/properties/reference/density_roots.h"

#include <cmath>
#include <string>

#include "engine/properties/reference/solver_failure.h"

namespace capillary::reference {
namespace {

constexpr int kMaximumIterations = 100;
constexpr double kStepTolerance = 1e-13;
// A step this small (relative to the density) that no longer shrinks is rounding noise.
constexpr double kNoiseFloor = 1e-10;

struct PressureAndDensitySlope {
    double pressure;
    double slope;  // (∂p/∂ρ)_T
};

PressureAndDensitySlope pressureAndDensitySlope(const EquationOfState& eos, double temperatureK,
                                                double density) {
    const EquationOfStateCoefficients& c = eos.coefficients();
    const ResidualHelmholtz r = residualHelmholtz(c, c.reducingTemperatureK / temperatureK,
                                                  density / eos.reducingDensityKgPerM3());
    const double rt = eos.specificGasConstant() * temperatureK;
    return {density * rt * (1.0 + r.aD), rt * (1.0 + 2.0 * r.aD + r.aDD)};
}

std::string state(double temperatureK, double pressurePa) {
    return kelvinText(temperatureK) + " and " + kiloPascalText(pressurePa);
}

Failure noRoot(const char* phase, double temperatureK, double pressurePa) {
    return {FailureKind::OutOfRange,
            std::string("there is no ") + phase + " at " + state(temperatureK, pressurePa)};
}

// Newton on p(ρ) = p_target. Where the slope is not positive the iterate is outside the phase's
// stable branch; it is pushed towards that branch by `escapeFactor` (>1 for liquid, <1 for vapour).
// Steps are limited to a fraction of ρ so that one bad slope cannot throw the iterate to the other
// root.
Result<double> newtonDensity(const EquationOfState& eos, double temperatureK, double pressurePa,
                             double density, double escapeFactor, const char* phase) {
    const bool liquid = escapeFactor > 1.0;
    bool metUnstableBranch = false;
    double previousStep = HUGE_VAL;
    double relativeStep = HUGE_VAL;
    for (int i = 0; i < kMaximumIterations; ++i) {
        const PressureAndDensitySlope ps = pressureAndDensitySlope(eos, temperatureK, density);
        if (!(ps.slope > 0.0) || !std::isfinite(ps.pressure)) {
            metUnstableBranch = true;
            density *= escapeFactor;
            continue;
        }
        double step = (ps.pressure - pressurePa) / ps.slope;
        const double limit = 0.2 * density;
        if (step > limit) step = limit;
        if (step < -limit) step = -limit;
        density -= step;
        relativeStep = std::abs(step) / density;
        if (relativeStep <= kStepTolerance ||
            (relativeStep <= kNoiseFloor && relativeStep >= 0.5 * previousStep)) {
            if (pressureAndDensitySlope(eos, temperatureK, density).slope <= 0.0) {
                return noRoot(phase, temperatureK, pressurePa);
            }
            return density;
        }
        previousStep = relativeStep;
    }
    // An iterate that kept meeting the unstable branch (the pressure lies beyond the phase's
    // spinodal) or wandered to the other phase's side of the critical density found no root of its
    // own phase; one that did neither did not settle.
    if (metUnstableBranch || liquid == (density < eos.reducingDensityKgPerM3())) {
        return noRoot(phase, temperatureK, pressurePa);
    }
    return notConverged(std::string("the ") + phase + " density", state(temperatureK, pressurePa),
                        kMaximumIterations, relativeStep, "the density");
}

}  // namespace

Result<double> liquidDensity(const EquationOfState& eos, double temperatureK, double pressurePa,
                             double guessKgPerM3) {
    Result<double> density =
        newtonDensity(eos, temperatureK, pressurePa, guessKgPerM3, 1.05, "liquid");
    // A converged root below the reducing (about the critical) density is a vapour, not a liquid.
    if (density && *density < eos.reducingDensityKgPerM3()) {
        return noRoot("liquid", temperatureK, pressurePa);
    }
    return density;
}

Result<double> vaporDensity(const EquationOfState& eos, double temperatureK, double pressurePa,
                            double guessKgPerM3) {
    const double start =
        guessKgPerM3 > 0.0 ? guessKgPerM3 : pressurePa / (eos.specificGasConstant() * temperatureK);
    Result<double> density = newtonDensity(eos, temperatureK, pressurePa, start, 0.9, "vapour");
    if (density && *density > eos.reducingDensityKgPerM3()) {
        return noRoot("vapour", temperatureK, pressurePa);
    }
    return density;
}

}  // namespace capillary::reference
