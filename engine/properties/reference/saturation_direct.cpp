// Saturation states solved from the equation of state every time (see saturation.h).
#include <algorithm>
#include <cmath>

#include "engine/properties/reference/ancillary_curves.h"
#include "engine/properties/reference/density_roots.h"
#include "engine/properties/reference/mixture_saturation.h"
#include "engine/properties/reference/phase_equilibrium.h"
#include "engine/properties/reference/saturation.h"
#include "engine/properties/reference/viscosity.h"

namespace capillary::reference {
namespace {

// The blends' published bubble and dew curves start at 200 K; the pure fluids go down to 170 K,
// just above the highest triple point (R134a, 169.85 K). The upper limit stays short of T_c, where
// the two phases merge.
constexpr double kLowestBlendTemperatureK = 200.0;
constexpr double kLowestPureTemperatureK = 170.0;
constexpr double kCriticalMarginK = 1.0;

struct PhaseDensities {
    double bubblePressure, dewPressure, liquidDensity, vaporDensity;
};

std::optional<PhaseDensities> pureFluidDensities(const ReferenceFluid& fluid, double temperatureK) {
    const std::optional<PhaseEquilibrium> equilibrium =
        solvePhaseEquilibrium(fluid.coefficients(), temperatureK);
    if (!equilibrium) return std::nullopt;
    const double molarMass = fluid.molarMassKgPerMol();
    return PhaseDensities{equilibrium->pressurePa, equilibrium->pressurePa,
                          equilibrium->liquidMolarDensity * molarMass,
                          equilibrium->vaporMolarDensity * molarMass};
}

std::optional<PhaseDensities> blendDensities(const ReferenceFluid& fluid, double temperatureK) {
    const FluidCoefficients& c = fluid.coefficients();
    const double molarMass = fluid.molarMassKgPerMol();
    const double bubble = ancillaryValue(c.blend->bubblePressure, temperatureK);
    const double dew = ancillaryValue(c.blend->dewPressure, temperatureK);
    const std::optional<double> liquid =
        liquidDensity(fluid.equationOfState(), temperatureK, bubble,
                      ancillaryValue(c.liquidDensity, temperatureK) * molarMass);
    const std::optional<double> vapor =
        vaporDensity(fluid.equationOfState(), temperatureK, dew,
                     ancillaryValue(c.vaporDensity, temperatureK) * molarMass);
    if (!liquid || !vapor) return std::nullopt;
    return PhaseDensities{bubble, dew, *liquid, *vapor};
}

bool inDirectRange(const ReferenceFluid& fluid, double temperatureK) {
    const TemperatureRange range = saturationDirectRange(fluid);
    return temperatureK >= range.lowK && temperatureK <= range.highK;
}

// Saturation pressure of the chosen side at T, and d(ln p)/dT for Newton's method.
struct PressureAndSlope {
    double logPressure, slope;
};

std::optional<PressureAndSlope> sidePressure(const ReferenceFluid& fluid, double temperatureK,
                                             bool bubble) {
    const FluidCoefficients& c = fluid.coefficients();
    if (fluid.isBlend()) {
        const AncillaryCoefficients& curve =
            bubble ? c.blend->bubblePressure : c.blend->dewPressure;
        return PressureAndSlope{std::log(ancillaryValue(curve, temperatureK)),
                                ancillaryLogSlope(curve, temperatureK)};
    }
    const std::optional<PhaseDensities> d = pureFluidDensities(fluid, temperatureK);
    if (!d) return std::nullopt;
    // Clausius–Clapeyron: dp/dT = Δh / (T·Δv).
    const EquationOfState& eos = fluid.equationOfState();
    const double latent =
        eos.enthalpy(temperatureK, d->vaporDensity) - eos.enthalpy(temperatureK, d->liquidDensity);
    const double volumeChange = 1.0 / d->vaporDensity - 1.0 / d->liquidDensity;
    return PressureAndSlope{std::log(d->bubblePressure),
                            latent / (temperatureK * volumeChange * d->bubblePressure)};
}

// Newton in 1/T, in which ln p is nearly straight, started from the fluid's ancillary curve.
std::optional<double> saturationTemperature(const ReferenceFluid& fluid, double pressurePa,
                                            bool bubble) {
    const TemperatureRange range = saturationDirectRange(fluid);
    const auto low = sidePressure(fluid, range.lowK, bubble);
    const auto high = sidePressure(fluid, range.highK, bubble);
    const double target = std::log(pressurePa);
    if (!low || !high || !(target >= low->logPressure && target <= high->logPressure)) {
        return std::nullopt;
    }
    // Start where the straight line in 1/T between the range ends meets the target.
    const double fraction = (target - low->logPressure) / (high->logPressure - low->logPressure);
    double inverseT = 1.0 / range.lowK + fraction * (1.0 / range.highK - 1.0 / range.lowK);
    for (int i = 0; i < 50; ++i) {
        const double temperatureK = std::clamp(1.0 / inverseT, range.lowK, range.highK);
        const auto state = sidePressure(fluid, temperatureK, bubble);
        if (!state) return std::nullopt;
        const double step =
            (state->logPressure - target) / (-state->slope * temperatureK * temperatureK);
        inverseT = 1.0 / temperatureK - step;
        if (std::abs(step) * temperatureK < 1e-13) return 1.0 / inverseT;
    }
    return std::nullopt;
}

}  // namespace

TemperatureRange saturationDirectRange(const ReferenceFluid& fluid) {
    return {fluid.isBlend() ? kLowestBlendTemperatureK : kLowestPureTemperatureK,
            fluid.criticalTemperatureK() - kCriticalMarginK};
}

std::optional<SaturationState> saturationDirect(const ReferenceFluid& fluid, double temperatureK) {
    if (!inDirectRange(fluid, temperatureK)) return std::nullopt;
    if (fluid.mixture()) return mixtureSaturationDirect(fluid, temperatureK);
    const std::optional<PhaseDensities> d = fluid.isBlend()
                                                ? blendDensities(fluid, temperatureK)
                                                : pureFluidDensities(fluid, temperatureK);
    if (!d) return std::nullopt;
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
    const Result<double> vaporViscosity = viscosity(c, temperatureK, d->vaporDensity);
    if (!liquidViscosity || !vaporViscosity) return std::nullopt;
    s.liquidViscosityPaS = *liquidViscosity;
    s.vaporViscosityPaS = *vaporViscosity;
    return s;
}

std::optional<double> bubbleTemperatureDirect(const ReferenceFluid& fluid, double pressurePa) {
    if (fluid.mixture()) return mixtureSaturationTemperature(fluid, pressurePa, true);
    return saturationTemperature(fluid, pressurePa, true);
}

std::optional<double> dewTemperatureDirect(const ReferenceFluid& fluid, double pressurePa) {
    if (fluid.mixture()) return mixtureSaturationTemperature(fluid, pressurePa, false);
    return saturationTemperature(fluid, pressurePa, false);
}

}  // namespace capillary::reference
