#pragma once

// A handle to one of the ten reference refrigerants: its equation of state placed on the IIR
// reference state (h = 200 kJ/kg and s = 1 kJ/(kg·K) for saturated liquid at 0 °C, the bubble-point
// liquid for the blends), set up once on first use and immutable afterwards.

#include <span>
#include <string_view>

#include "engine/properties/reference/equation_of_state.h"
#include "engine/properties/reference/fluid_coefficients.h"

namespace capillary::reference {

class ReferenceFluid {
  public:
    explicit ReferenceFluid(const FluidCoefficients& coefficients);

    std::string_view name() const { return coefficients_->name; }
    // One line naming the equation-of-state and viscosity papers.
    std::string_view source() const { return coefficients_->source; }
    double molarMassKgPerMol() const { return coefficients_->equationOfState.molarMassKgPerMol; }
    double criticalTemperatureK() const { return coefficients_->criticalTemperatureK; }
    double criticalPressurePa() const { return coefficients_->criticalPressurePa; }
    // A pseudo-pure blend: bubble and dew pressures differ (R410A, R507A, R407C, R404A).
    bool isBlend() const { return coefficients_->isBlend; }

    // On the IIR reference state.
    const EquationOfState& equationOfState() const { return equationOfState_; }
    const FluidCoefficients& coefficients() const { return *coefficients_; }

  private:
    const FluidCoefficients* coefficients_;
    EquationOfState equationOfState_;
};

// The ten names, in a fixed order: R22, R134a, R407C, R404A, R600a, R290, R32, R1234yf, R410A,
// R507A.
std::span<const std::string_view> referenceFluidNames();

// By exact name; nullptr for an unknown name.
const ReferenceFluid* findReferenceFluid(std::string_view name);

// Position of the fluid in referenceFluidNames(), for per-fluid caches.
std::size_t referenceFluidIndex(const ReferenceFluid& fluid);

}  // namespace capillary::reference
