#include "engine/properties/reference/viscosity.h"

#include <cmath>
#include <string>

#include "engine/core/fixed_point.h"
#include "engine/properties/reference/mixture_model.h"
#include "engine/properties/reference/reference_fluid.h"
#include "engine/properties/reference/viscosity_models.h"

namespace capillary::reference {
namespace {

std::string stateText(double temperatureK, double densityKgPerM3) {
    return formatFixed(temperatureK, 2) + " K and " + formatFixed(densityKgPerM3, 1) + " kg/m³";
}

// ln η = Σ x_i·ln η_i, each component's model at the phase's reduced state (τ, δ) on the
// mixture's reducing functions: at the mixture's own temperature and molar density a component can
// lie far beyond its own liquid (R1234yf in liquid R454B), where its correlation has no value, or
// cross its own critical temperature, where extended corresponding states jump by several per cent.
Result<double> mixtureViscosity(const FluidCoefficients& fluid, double temperatureK,
                                double molarDensity) {
    const MixtureModel& model = *fluid.equationOfState.mixture;
    const double tau = model.reducingTemperatureK() / temperatureK;
    const double delta = molarDensity / model.reducingMolarDensity();
    double logViscosity = 0.0;
    for (std::size_t i = 0; i < model.size(); ++i) {
        const FluidCoefficients component = withDefaults(model.component(i));
        const EquationOfStateCoefficients& eos = component.equationOfState;
        const Result<double> own =
            viscosity(component, eos.reducingTemperatureK / tau,
                      delta * eos.reducingMolarDensity * eos.molarMassKgPerMol);
        if (!own) return own;
        logViscosity += model.moleFractions()[i] * std::log(*own * 1e6);
    }
    return std::exp(logViscosity);
}

}  // namespace

Result<double> viscosity(const FluidCoefficients& fluid, double temperatureK,
                         double densityKgPerM3) {
    if (!(temperatureK > 0.0) || !(densityKgPerM3 >= 0.0) || !std::isfinite(densityKgPerM3)) {
        return Failure{FailureKind::OutOfRange,
                       "the state at " + stateText(temperatureK, densityKgPerM3) +
                           " is outside the viscosity correlation's range"};
    }
    const double molarDensity = densityKgPerM3 / fluid.equationOfState.molarMassKgPerMol;
    const Result<double> microPascalSeconds = std::visit(
        [&](const auto& model) -> Result<double> {
            using Model = std::decay_t<decltype(model)>;
            if constexpr (std::is_same_v<Model, VogelViscosityCoefficients>) {
                return vogelViscosity(model, temperatureK, molarDensity);
            } else if constexpr (std::is_same_v<Model, GellerViscosityCoefficients>) {
                return gellerViscosity(model, temperatureK, molarDensity);
            } else if constexpr (std::is_same_v<Model, HuberAssaelViscosityCoefficients>) {
                return huberAssaelViscosity(model, temperatureK, molarDensity);
            } else if constexpr (std::is_same_v<Model, EcsViscosityCoefficients>) {
                return ecsViscosity(model, fluid, temperatureK, molarDensity);
            } else {
                return mixtureViscosity(fluid, temperatureK, molarDensity);
            }
        },
        fluid.viscosity);
    if (!microPascalSeconds) return microPascalSeconds;
    if (!std::isfinite(*microPascalSeconds) || !(*microPascalSeconds > 0.0)) {
        return Failure{FailureKind::OutOfRange,
                       "the viscosity correlation gives no finite positive value at " +
                           stateText(temperatureK, densityKgPerM3)};
    }
    return *microPascalSeconds * 1e-6;
}

}  // namespace capillary::reference
