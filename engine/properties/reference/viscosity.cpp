#include "engine/properties/reference/viscosity.h"

#include <cmath>
#include <string>

#include "engine/core/fixed_point.h"
#include "engine/properties/reference/mixing_rule.h"
#include "engine/properties/reference/reference_fluid.h"
#include "engine/properties/reference/viscosity_models.h"

namespace capillary::reference {
namespace {

std::string stateText(double temperatureK, double densityKgPerM3) {
    return formatFixed(temperatureK, 2) + " K and " + formatFixed(densityKgPerM3, 1) + " kg/m³";
}

// In µPa·s, as the other models give it; the components' values are in Pa·s.
Result<double> mixtureViscosity(const FluidCoefficients& fluid, double temperatureK,
                                double molarDensity) {
    const Result<double> pascalSeconds = logarithmicMixingRule(
        *fluid.equationOfState.mixture, temperatureK, molarDensity,
        [](const FluidCoefficients& component, double t, double densityKgPerM3) {
            return viscosity(component, t, densityKgPerM3);
        });
    if (!pascalSeconds) return pascalSeconds;
    return *pascalSeconds * 1e6;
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
