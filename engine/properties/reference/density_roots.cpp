#include "engine/properties/reference/density_roots.h"

#include <cmath>

namespace capillary::reference {
namespace {

constexpr int kMaximumIterations = 100;
constexpr double kRelativeTolerance = 1e-13;

struct PressureAndSlope {
    double pressure;
    double slope;  // (∂p/∂ρ)_T
};

PressureAndSlope pressureAndSlope(const EquationOfState& eos, double temperatureK, double density) {
    const EquationOfStateCoefficients& c = eos.coefficients();
    const ResidualHelmholtz r = residualHelmholtz(c, c.reducingTemperatureK / temperatureK,
                                                  density / eos.reducingDensityKgPerM3());
    const double rt = eos.specificGasConstant() * temperatureK;
    return {density * rt * (1.0 + r.aD), rt * (1.0 + 2.0 * r.aD + r.aDD)};
}

// Newton on p(ρ) = p_target. Where the slope is not positive the iterate is outside the phase's
// stable branch; it is pushed towards that branch by `escapeFactor` (>1 for liquid, <1 for vapour).
// Steps are limited to a fraction of ρ so that one bad slope cannot throw the iterate to the other
// root.
std::optional<double> newtonDensity(const EquationOfState& eos, double temperatureK,
                                    double pressurePa, double density, double escapeFactor) {
    for (int i = 0; i < kMaximumIterations; ++i) {
        const PressureAndSlope ps = pressureAndSlope(eos, temperatureK, density);
        if (!(ps.slope > 0.0) || !std::isfinite(ps.pressure)) {
            density *= escapeFactor;
            continue;
        }
        double step = (ps.pressure - pressurePa) / ps.slope;
        const double limit = 0.2 * density;
        if (step > limit) step = limit;
        if (step < -limit) step = -limit;
        density -= step;
        if (std::abs(step) <= kRelativeTolerance * density) {
            if (pressureAndSlope(eos, temperatureK, density).slope <= 0.0) return std::nullopt;
            return density;
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<double> liquidDensity(const EquationOfState& eos, double temperatureK,
                                    double pressurePa, double guessKgPerM3) {
    const std::optional<double> density =
        newtonDensity(eos, temperatureK, pressurePa, guessKgPerM3, 1.05);
    // A converged root below the reducing (about the critical) density is a vapour, not a liquid.
    if (!density || *density < eos.reducingDensityKgPerM3()) return std::nullopt;
    return density;
}

std::optional<double> vaporDensity(const EquationOfState& eos, double temperatureK,
                                   double pressurePa, double guessKgPerM3) {
    const double start =
        guessKgPerM3 > 0.0 ? guessKgPerM3 : pressurePa / (eos.specificGasConstant() * temperatureK);
    const std::optional<double> density = newtonDensity(eos, temperatureK, pressurePa, start, 0.9);
    if (!density || *density > eos.reducingDensityKgPerM3()) return std::nullopt;
    return density;
}

}  // namespace capillary::reference
