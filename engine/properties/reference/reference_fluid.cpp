#include "engine/properties/reference/reference_fluid.h"

#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "engine/properties/reference/ancillary_curves.h"
#include "engine/properties/reference/density_roots.h"
#include "engine/properties/reference/fluid_registry.h"
#include "engine/properties/reference/mixture_equilibrium.h"
#include "engine/properties/reference/phase_equilibrium.h"

namespace capillary::reference {
namespace {

constexpr double kIirTemperatureK = 273.15;
constexpr double kIirEnthalpyJPerKg = 200e3;
constexpr double kIirEntropyJPerKgK = 1e3;

void fillDefault(double& value, double own) {
    if (value == 0.0) value = own;
}

void fillDefaults(AncillaryCoefficients& curve, const FluidCoefficients& fluid) {
    const EquationOfStateCoefficients& eos = fluid.equationOfState;
    fillDefault(curve.reducingTemperatureK, eos.reducingTemperatureK);
    fillDefault(curve.reducingValue,
                curve.form == Form::Pressure ? fluid.criticalPressurePa : eos.reducingMolarDensity);
}

}  // namespace

// The data leaves out what equals the fluid's own reducing state; the solvers read it filled in.
FluidCoefficients withDefaults(const FluidCoefficients& data) {
    FluidCoefficients fluid = data;
    const EquationOfStateCoefficients& eos = fluid.equationOfState;
    fillDefault(fluid.criticalTemperatureK, eos.reducingTemperatureK);
    fillDefaults(fluid.liquidDensity, fluid);
    fillDefaults(fluid.vaporDensity, fluid);
    if (fluid.blend) {
        fillDefaults(fluid.blend->bubblePressure, fluid);
        fillDefaults(fluid.blend->dewPressure, fluid);
    }
    std::visit(
        [&](auto& model) {
            using Model = std::decay_t<decltype(model)>;
            if constexpr (std::is_same_v<Model, GellerViscosityCoefficients>) {
                fillDefault(model.reducingMolarDensity, eos.reducingMolarDensity);
            } else if constexpr (std::is_same_v<Model, EcsViscosityCoefficients>) {
                fillDefault(model.psiReducingMolarDensity, eos.reducingMolarDensity);
            } else if constexpr (std::is_same_v<Model, LogarithmicMixingViscosity>) {
                // its components' own models, filled in where they are used
            } else {
                fillDefault(model.reducingTemperatureK, eos.reducingTemperatureK);
                fillDefault(model.reducingMolarDensity, eos.reducingMolarDensity);
            }
        },
        fluid.viscosity);
    return fluid;
}

namespace {

// Saturated (bubble-point) liquid density at 0 °C from the equation as published.
double iirLiquidDensity(const FluidCoefficients& fluid, const EquationOfState& raw) {
    const double molarMass = fluid.equationOfState.molarMassKgPerMol;
    std::optional<double> density;
    if (const MixtureModel* mixture = fluid.equationOfState.mixture) {
        if (const auto bubble =
                mixtureEquilibrium(*mixture, MixturePoint::Bubble, kIirTemperatureK)) {
            density = bubble->liquidMolarDensity * molarMass;
        }
    } else if (fluid.blend) {
        if (const auto root =
                liquidDensity(raw, kIirTemperatureK,
                              ancillaryValue(fluid.blend->bubblePressure, kIirTemperatureK),
                              ancillaryValue(fluid.liquidDensity, kIirTemperatureK) * molarMass)) {
            density = *root;
        }
    } else if (const auto equilibrium = solvePhaseEquilibrium(fluid, kIirTemperatureK)) {
        density = equilibrium->liquidMolarDensity * molarMass;
    }
    if (!density) throw std::logic_error("no saturated liquid at 0 °C");  // coefficients are wrong
    return *density;
}

// The published offsets meet the IIR state only to about 0.3 J/kg; as REFPROP does, the offsets
// are recomputed so that the saturated liquid at 0 °C has exactly h = 200 kJ/kg, s = 1 kJ/(kg·K).
EquationOfState onIirReferenceState(const FluidCoefficients& fluid) {
    const EquationOfState raw(fluid.equationOfState);
    const double density = iirLiquidDensity(fluid, raw);
    return EquationOfState(fluid.equationOfState,
                           kIirEnthalpyJPerKg - raw.enthalpy(kIirTemperatureK, density),
                           kIirEntropyJPerKgK - raw.entropy(kIirTemperatureK, density));
}

// A mixture's equation of state at its own composition: the multi-fluid model's.
FluidCoefficients withMixture(const FluidCoefficients& data, const MixtureModel* mixture) {
    FluidCoefficients fluid = data;
    if (!mixture) return fluid;
    EquationOfStateCoefficients& eos = fluid.equationOfState;
    eos.molarMassKgPerMol = mixture->molarMass(mixture->moleFractions());
    eos.gasConstant = MixtureModel::kGasConstant;
    eos.reducingTemperatureK = mixture->reducingTemperatureK();
    eos.reducingMolarDensity = mixture->reducingMolarDensity();
    eos.mixture = mixture;
    return fluid;
}

struct Fluids {
    std::vector<std::unique_ptr<const ReferenceFluid>> owned;
    std::vector<const ReferenceFluid*> handles;
    std::vector<std::string_view> names;
};

const Fluids& allFluids() {
    // Built once, on first use; function-local statics are initialised thread-safely.
    static const Fluids fluids = [] {
        Fluids f;
        for (const FluidCoefficients* data : registeredFluids()) {
            f.owned.push_back(std::make_unique<const ReferenceFluid>(*data, f.owned.size()));
            f.handles.push_back(f.owned.back().get());
            f.names.push_back(data->name);
        }
        return f;
    }();
    return fluids;
}

}  // namespace

ReferenceFluid::ReferenceFluid(const FluidCoefficients& data, std::size_t index)
    : mixture_(data.components.empty() ? nullptr
                                       : std::make_unique<const MixtureModel>(data.components)),
      coefficients_(withDefaults(withMixture(data, mixture_.get()))),
      equationOfState_(onIirReferenceState(coefficients_)),
      index_(index) {}

std::span<const ReferenceFluid* const> referenceFluids() { return allFluids().handles; }

std::span<const std::string_view> referenceFluidNames() { return allFluids().names; }

const ReferenceFluid* findReferenceFluid(std::string_view name) {
    for (const ReferenceFluid* fluid : referenceFluids()) {
        if (fluid->name() == name) return fluid;
    }
    return nullptr;
}

std::size_t referenceFluidIndex(const ReferenceFluid& fluid) { return fluid.index(); }

}  // namespace capillary::reference
