#include "engine/properties/reference/check_points.h"

#include <cmath>

#include "engine/core/fixed_point.h"
#include "engine/properties/reference/equation_of_state.h"
#include "engine/properties/reference/phase_equilibrium.h"
#include "engine/properties/reference/saturation.h"
#include "engine/properties/reference/viscosity.h"

namespace capillary::reference {
namespace {

using Quantity = CheckPoint::Quantity;

std::string kelvinText(double t) { return formatFixed(t, 2) + " K"; }

Failure noSaturation(const CheckPoint& point) {
    return {FailureKind::NotConverged, "no saturation state at " + kelvinText(point.temperatureK)};
}

// Saturated liquid and vapour densities in kg/m³: the phase equilibrium of a pure fluid (at any
// temperature it solves), the bubble and dew points of a blend.
Result<std::pair<double, double>> saturatedDensities(const ReferenceFluid& fluid,
                                                     const CheckPoint& point) {
    if (fluid.isBlend()) {
        const auto s = saturationDirect(fluid, point.temperatureK);
        if (!s) return noSaturation(point);
        return std::pair{s->liquidDensityKgPerM3, s->vaporDensityKgPerM3};
    }
    const auto e = solvePhaseEquilibrium(fluid.coefficients(), point.temperatureK);
    if (!e) return noSaturation(point);
    const double molarMass = fluid.molarMassKgPerMol();
    return std::pair{e->liquidMolarDensity * molarMass, e->vaporMolarDensity * molarMass};
}

Result<double> inMicroPascalSeconds(const Result<double>& pascalSeconds) {
    if (!pascalSeconds) return pascalSeconds;
    return *pascalSeconds * 1e6;
}

// αr of the pair alone at the published composition, from the mixture's own components.
Result<double> pairResidual(const ReferenceFluid& fluid, const CheckPoint& point) {
    const MixtureModel* mixture = fluid.mixture();
    const FluidCoefficients* first = nullptr;
    const FluidCoefficients* second = nullptr;
    for (std::size_t i = 0; mixture && i < mixture->size(); ++i) {
        if (mixture->component(i).name == point.first) first = &mixture->component(i);
        if (mixture->component(i).name == point.second) second = &mixture->component(i);
    }
    if (!first || !second) {
        return Failure{FailureKind::OutOfRange, std::string(fluid.name()) + " has no pair " +
                                                    std::string(point.first) + "/" +
                                                    std::string(point.second)};
    }
    const MixtureComponent pair[] = {{first, 0.5}, {second, 0.5}};
    const MixtureModel model(pair);
    const Composition x{point.firstMoleFraction, 1.0 - point.firstMoleFraction};
    const ReducingState red = model.reducing(x);
    return model
        .residual(red.temperatureK / point.temperatureK, point.molarDensity * red.molarVolume, x)
        .a;
}

}  // namespace

Result<double> checkPointValue(const ReferenceFluid& fluid, const CheckPoint& point) {
    const FluidCoefficients& c = fluid.coefficients();
    const double molarMass = fluid.molarMassKgPerMol();
    const double t = point.temperatureK;
    switch (point.quantity) {
        case Quantity::Pressure:
        case Quantity::Enthalpy:
        case Quantity::Entropy: {
            // On the equation's own offsets, as the state was published.
            const EquationOfState published(c.equationOfState);
            const auto state = published.point(t, point.molarDensity * molarMass);
            if (point.quantity == Quantity::Pressure) return state.pressurePa;
            if (point.quantity == Quantity::Enthalpy) return state.enthalpyJPerKg * molarMass;
            return state.entropyJPerKgK * molarMass;
        }
        case Quantity::SaturationPressure:
        case Quantity::SaturatedLiquidDensity:
        case Quantity::SaturatedVaporDensity: {
            const auto e = solvePhaseEquilibrium(c, t);
            if (!e) return noSaturation(point);
            if (point.quantity == Quantity::SaturationPressure) return e->pressurePa;
            return point.quantity == Quantity::SaturatedLiquidDensity ? e->liquidMolarDensity
                                                                      : e->vaporMolarDensity;
        }
        case Quantity::Viscosity:
            return inMicroPascalSeconds(viscosity(c, t, point.molarDensity * molarMass));
        case Quantity::ResidualHelmholtz:
            return pairResidual(fluid, point);
        case Quantity::SaturatedLiquidViscosity:
        case Quantity::SaturatedVaporViscosity: {
            const auto densities = saturatedDensities(fluid, point);
            if (!densities) return densities.error();
            const bool liquid = point.quantity == Quantity::SaturatedLiquidViscosity;
            return inMicroPascalSeconds(
                viscosity(c, t, liquid ? densities->first : densities->second));
        }
    }
    return Failure{FailureKind::OutOfRange, "an unknown kind of check point"};
}

double checkPointDeviation(const ReferenceFluid& fluid, const CheckPoint& point) {
    const Result<double> value = checkPointValue(fluid, point);
    return value ? *value / point.value - 1 : NAN;
}

std::string checkPointText(const CheckPoint& point) {
    const std::string at = " at " + kelvinText(point.temperatureK);
    switch (point.quantity) {
        case Quantity::Pressure:
            return "pressure" + at;
        case Quantity::Enthalpy:
            return "enthalpy" + at;
        case Quantity::Entropy:
            return "entropy" + at;
        case Quantity::SaturationPressure:
            return "saturation pressure" + at;
        case Quantity::SaturatedLiquidDensity:
            return "liquid density" + at;
        case Quantity::SaturatedVaporDensity:
            return "vapour density" + at;
        case Quantity::Viscosity:
            return "viscosity" + at + ", " + formatFixed(point.molarDensity, 0) + " mol/m³";
        case Quantity::SaturatedLiquidViscosity:
            return "liquid viscosity" + at;
        case Quantity::SaturatedVaporViscosity:
            return "vapour viscosity" + at;
        case Quantity::ResidualHelmholtz:
            return "αr of " + std::string(point.first) + "/" + std::string(point.second) +
                   " (x = " + formatFixed(point.firstMoleFraction, 1) + ")" + at + ", " +
                   formatFixed(point.molarDensity, 0) + " mol/m³";
    }
    return "check point" + at;
}

}  // namespace capillary::reference
