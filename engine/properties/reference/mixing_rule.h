#pragma once

// The transport properties of a true mixture by the mole-fraction-weighted logarithmic rule,
// ln y = Σ x_i·ln y_i, each component's own correlation taken at the phase's reduced state (τ, δ)
// on the mixture's reducing functions: at the mixture's own temperature and molar density a
// component can lie far beyond its own liquid (R1234yf in liquid R454B), where its correlation has
// no value, or cross its own critical temperature, where extended corresponding states jump by
// several per cent. The rule has no term for the components' interaction: good to several per cent.

#include <cmath>
#include <cstddef>

#include "engine/core/result.h"
#include "engine/properties/reference/fluid_coefficients.h"
#include "engine/properties/reference/mixture_model.h"
#include "engine/properties/reference/reference_fluid.h"

namespace capillary::reference {

// `own(component, temperatureK, densityKgPerM3)` gives one component's property, in any unit; the
// mixture's comes back in that unit. The first component without a value gives the reason.
template <class OwnProperty>
Result<double> logarithmicMixingRule(const MixtureModel& model, double temperatureK,
                                     double molarDensity, OwnProperty&& own) {
    const double tau = model.reducingTemperatureK() / temperatureK;
    const double delta = molarDensity / model.reducingMolarDensity();
    double logMixture = 0.0;
    for (std::size_t i = 0; i < model.size(); ++i) {
        const FluidCoefficients component = withDefaults(model.component(i));
        const EquationOfStateCoefficients& eos = component.equationOfState;
        const Result<double> value = own(component, eos.reducingTemperatureK / tau,
                                         delta * eos.reducingMolarDensity * eos.molarMassKgPerMol);
        if (!value) return value;
        logMixture += model.moleFractions()[i] * std::log(*value);
    }
    return std::exp(logMixture);
}

}  // namespace capillary::reference
