// Saturation states solved from the equation of state every time (see saturation.h).
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/properties/reference/ancillary_curves.h"
#include "engine/properties/reference/density_roots.h"
#include "engine/properties/reference/mixture_saturation.h"
#include "engine/properties/reference/phase_equilibrium.h"
#include "engine/properties/reference/saturation.h"
#include "engine/properties/reference/solver_failure.h"
#include "engine/properties/reference/viscosity.h"

namespace capillary::reference {
namespace {

// The blends' published bubble and dew curves start at 200 K; the pure fluids go down to 170 K,
// just above the highest triple point (R134a, 169.85 K). The upper limit stays short of T_c, where
// the two phases merge.
constexpr double kLowestBlendTemperatureK = 200.0;
constexpr double kLowestPureTemperatureK = 170.0;
constexpr double kDirectSolveCriticalMarginK = 1.0;

// The inversion in temperature: Newton in 1/T stops when ln p meets the target to rounding, when
// its relative step is below kStepTolerance, or when a step below kNoiseFloor no longer shrinks
// (the pressure of a phase-equilibrium solve carries rounding noise of its own).
constexpr int kMaximumInversionIterations = 50;
constexpr double kLogPressureTolerance = 1e-14;
constexpr double kStepTolerance = 1e-13;
constexpr double kNoiseFloor = 1e-10;

struct PhaseDensities {
    double bubblePressure, dewPressure, liquidDensity, vaporDensity;
};

Result<PhaseDensities> pureFluidDensities(const ReferenceFluid& fluid, double temperatureK) {
    const Result<PhaseEquilibrium> equilibrium =
        solvePhaseEquilibrium(fluid.coefficients(), temperatureK);
    if (!equilibrium) return equilibrium.error();
    const double molarMass = fluid.molarMassKgPerMol();
    return PhaseDensities{equilibrium->pressurePa, equilibrium->pressurePa,
                          equilibrium->liquidMolarDensity * molarMass,
                          equilibrium->vaporMolarDensity * molarMass};
}

Result<PhaseDensities> blendDensities(const ReferenceFluid& fluid, double temperatureK) {
    const FluidCoefficients& c = fluid.coefficients();
    const double molarMass = fluid.molarMassKgPerMol();
    const double bubble = ancillaryValue(c.blend->bubblePressure, temperatureK);
    const double dew = ancillaryValue(c.blend->dewPressure, temperatureK);
    const Result<double> liquid =
        liquidDensity(fluid.equationOfState(), temperatureK, bubble,
                      ancillaryValue(c.liquidDensity, temperatureK) * molarMass);
    if (!liquid) return liquid.error();
    const Result<double> vapor =
        vaporDensity(fluid.equationOfState(), temperatureK, dew,
                     ancillaryValue(c.vaporDensity, temperatureK) * molarMass);
    if (!vapor) return vapor.error();
    return PhaseDensities{bubble, dew, *liquid, *vapor};
}

Failure outsideDirectRange(const ReferenceFluid& fluid) {
    const TemperatureRange range = saturationDirectRange(fluid);
    return {FailureKind::OutOfRange, std::string(fluid.name()) +
                                         "'s reference equation gives saturation from " +
                                         kelvinRangeText(range.lowK, range.highK) + " only"};
}

// Saturation pressure of the chosen side at T, and d(ln p)/dT for Newton's method.
struct LogPressureAndSlope {
    double logPressure, slope;
};

Result<LogPressureAndSlope> sidePressure(const ReferenceFluid& fluid, double temperatureK,
                                         bool bubble) {
    const FluidCoefficients& c = fluid.coefficients();
    if (fluid.isBlend()) {
        const AncillaryCoefficients& curve =
            bubble ? c.blend->bubblePressure : c.blend->dewPressure;
        return LogPressureAndSlope{std::log(ancillaryValue(curve, temperatureK)),
                                   ancillaryLogSlope(curve, temperatureK)};
    }
    const Result<PhaseDensities> d = pureFluidDensities(fluid, temperatureK);
    if (!d) return d.error();
    // Clausius–Clapeyron: dp/dT = Δh / (T·Δv).
    const EquationOfState& eos = fluid.equationOfState();
    const double latent =
        eos.enthalpy(temperatureK, d->vaporDensity) - eos.enthalpy(temperatureK, d->liquidDensity);
    const double volumeChange = 1.0 / d->vaporDensity - 1.0 / d->liquidDensity;
    return LogPressureAndSlope{std::log(d->bubblePressure),
                               latent / (temperatureK * volumeChange * d->bubblePressure)};
}

// Newton in 1/T, in which ln p is nearly straight, started from the fluid's ancillary curve.
Result<double> saturationTemperature(const ReferenceFluid& fluid, double pressurePa, bool bubble) {
    const TemperatureRange range = saturationDirectRange(fluid);
    const auto low = sidePressure(fluid, range.lowK, bubble);
    if (!low) return low.error();
    const auto high = sidePressure(fluid, range.highK, bubble);
    if (!high) return high.error();
    const double target = std::log(pressurePa);
    const std::string side = bubble ? "bubble" : "dew";
    if (!(target >= low->logPressure && target <= high->logPressure)) {
        return Failure{
            FailureKind::OutOfRange,
            std::string(fluid.name()) + "'s reference equation gives " + side + " pressures from " +
                kiloPascalRangeText(std::exp(low->logPressure), std::exp(high->logPressure)) +
                " only"};
    }
    // Start where the straight line in 1/T between the range ends meets the target.
    const double fraction = (target - low->logPressure) / (high->logPressure - low->logPressure);
    double inverseT = 1.0 / range.lowK + fraction * (1.0 / range.highK - 1.0 / range.lowK);
    double previousStep = HUGE_VAL;
    double relativeStep = HUGE_VAL;
    for (int i = 0; i < kMaximumInversionIterations; ++i) {
        const double temperatureK = std::clamp(1.0 / inverseT, range.lowK, range.highK);
        const auto state = sidePressure(fluid, temperatureK, bubble);
        if (!state) return state.error();
        const double residual = state->logPressure - target;
        if (std::abs(residual) <= kLogPressureTolerance) return temperatureK;
        const double step = residual / (-state->slope * temperatureK * temperatureK);
        inverseT = 1.0 / temperatureK - step;
        relativeStep = std::abs(step) * temperatureK;
        if (relativeStep <= kStepTolerance ||
            (relativeStep <= kNoiseFloor && relativeStep >= 0.5 * previousStep)) {
            return 1.0 / inverseT;
        }
        previousStep = relativeStep;
    }
    return notConverged("the " + side + " temperature of " + std::string(fluid.name()),
                        kiloPascalText(pressurePa), kMaximumInversionIterations, relativeStep,
                        "the temperature");
}

// The mixture's solve says only whether it converged; the words are given here.
Result<double> mixtureTemperature(const ReferenceFluid& fluid, double pressurePa, bool bubble) {
    if (auto t = mixtureSaturationTemperature(fluid, pressurePa, bubble)) return *t;
    return Failure{FailureKind::NotConverged,
                   std::string(bubble ? "no bubble point" : "no dew point") + " of " +
                       std::string(fluid.name()) + " converged at " + kiloPascalText(pressurePa)};
}

}  // namespace

TemperatureRange saturationDirectRange(const ReferenceFluid& fluid) {
    return {fluid.isBlend() ? kLowestBlendTemperatureK : kLowestPureTemperatureK,
            fluid.criticalTemperatureK() - kDirectSolveCriticalMarginK};
}

Result<SaturationState> saturationDirect(const ReferenceFluid& fluid, double temperatureK) {
    const TemperatureRange range = saturationDirectRange(fluid);
    if (!(temperatureK >= range.lowK && temperatureK <= range.highK)) {
        return outsideDirectRange(fluid);
    }
    if (fluid.mixture()) {
        if (auto state = mixtureSaturationDirect(fluid, temperatureK)) return *state;
        return Failure{FailureKind::NotConverged, "no bubble and dew point of " +
                                                      std::string(fluid.name()) + " converged at " +
                                                      kelvinText(temperatureK)};
    }
    const Result<PhaseDensities> d = fluid.isBlend() ? blendDensities(fluid, temperatureK)
                                                     : pureFluidDensities(fluid, temperatureK);
    if (!d) return d.error();
    const EquationOfState& eos = fluid.equationOfState();
    const FluidCoefficients& c = fluid.coefficients();
    SaturationState s{};
    s.temperatureK = temperatureK;
    s.bubblePressurePa = d->bubblePressure;
    s.dewPressurePa = d->dewPressure;
    s.liquidDensityKgPerM3 = d->liquidDensity;
    s.vaporDensityKgPerM3 = d->vaporDensity;
    s.liquidEnthalpyJPerKg = eos.enthalpy(temperatureK, d->liquidDensity);
    s.vaporEnthalpyJPerKg = eos.enthalpy(temperatureK, d->vaporDensity);
    const Result<double> liquidViscosity = viscosity(c, temperatureK, d->liquidDensity);
    if (!liquidViscosity) return liquidViscosity.error();
    const Result<double> vaporViscosity = viscosity(c, temperatureK, d->vaporDensity);
    if (!vaporViscosity) return vaporViscosity.error();
    s.liquidViscosityPaS = *liquidViscosity;
    s.vaporViscosityPaS = *vaporViscosity;
    return s;
}

Result<double> bubbleTemperatureDirect(const ReferenceFluid& fluid, double pressurePa) {
    if (fluid.mixture()) return mixtureTemperature(fluid, pressurePa, true);
    return saturationTemperature(fluid, pressurePa, true);
}

Result<double> dewTemperatureDirect(const ReferenceFluid& fluid, double pressurePa) {
    if (fluid.mixture()) return mixtureTemperature(fluid, pressurePa, false);
    return saturationTemperature(fluid, pressurePa, false);
}

}  // namespace capillary::reference
