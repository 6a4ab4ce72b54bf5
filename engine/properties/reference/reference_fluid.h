#pragma once

// A handle to one of the registered refrigerants (fluid_registry.h): its data with every value
// left to a default filled in, and its equation of state placed on the IIR reference state
// (h = 200 kJ/kg and s = 1 kJ/(kg·K) for saturated liquid at 0 °C, the bubble-point liquid for the
// blends), set up once on first use and immutable afterwards.

#include <cstddef>
#include <memory>
#include <span>
#include <string_view>

#include "engine/properties/reference/equation_of_state.h"
#include "engine/properties/reference/fluid_coefficients.h"
#include "engine/properties/reference/mixture_model.h"

namespace capillary::reference {

class ReferenceFluid {
  public:
    ReferenceFluid(const FluidCoefficients& data, std::size_t index);
    // Its equation of state points into its own data.
    ReferenceFluid(const ReferenceFluid&) = delete;
    ReferenceFluid& operator=(const ReferenceFluid&) = delete;

    std::string_view name() const { return coefficients_.name; }
    // One line naming the equation-of-state and viscosity papers.
    std::string_view source() const { return coefficients_.source; }
    double molarMassKgPerMol() const { return coefficients_.equationOfState.molarMassKgPerMol; }
    double criticalTemperatureK() const { return coefficients_.criticalTemperatureK; }
    double criticalPressurePa() const { return coefficients_.criticalPressurePa; }
    // A blend whose bubble and dew pressures differ: a pseudo-pure one (R410A, R507A, R407C,
    // R404A) or a true mixture (R454B, R454C, R513A, R452B).
    bool isBlend() const { return coefficients_.blend.has_value() || mixture_ != nullptr; }
    // A true mixture on the multi-fluid model; nullptr for the others.
    const MixtureModel* mixture() const { return mixture_.get(); }

    // On the IIR reference state.
    const EquationOfState& equationOfState() const { return equationOfState_; }
    // With every reducing value left at 0 in the data filled in.
    const FluidCoefficients& coefficients() const { return coefficients_; }
    std::span<const CheckPoint> checkPoints() const { return coefficients_.checkPoints; }
    // Position in the registry's order, for per-fluid caches.
    std::size_t index() const { return index_; }

  private:
    std::unique_ptr<const MixtureModel> mixture_;
    FluidCoefficients coefficients_;
    EquationOfState equationOfState_;
    std::size_t index_;
};

// A fluid's data with every value left to a default filled in.
FluidCoefficients withDefaults(const FluidCoefficients& data);

// Every registered fluid, in the registry's order.
std::span<const ReferenceFluid* const> referenceFluids();

// Their names, in the same order.
std::span<const std::string_view> referenceFluidNames();

// By exact name; nullptr for an unknown name.
const ReferenceFluid* findReferenceFluid(std::string_view name);

// Position of the fluid in referenceFluids(), for per-fluid caches.
std::size_t referenceFluidIndex(const ReferenceFluid& fluid);

}  // namespace capillary::reference
