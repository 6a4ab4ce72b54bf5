#pragma once

// The reduced Helmholtz energy α = a/(RT) of an equation of state and the derivatives the
// properties need, split as usual into the ideal-gas part α0 and the residual part αr, both
// functions of τ = T_r/T and δ = ρ/ρ_r.

#include "engine/properties/reference/fluid_coefficients.h"

namespace capillary::reference {

// Residual part with derivatives already multiplied by their variables, which keeps every
// property formula free of divisions: aD = δ·∂αr/∂δ, aDD = δ²·∂²αr/∂δ², aT = τ·∂αr/∂τ,
// aTT = τ²·∂²αr/∂τ², aDT = δ·τ·∂²αr/∂δ∂τ.
struct ResidualHelmholtz {
    double a = 0.0, aD = 0.0, aDD = 0.0, aT = 0.0, aTT = 0.0, aDT = 0.0;
};

// Ideal-gas part (its δ dependence is ln δ alone): a = α0, aT = τ·∂α0/∂τ, aTT = τ²·∂²α0/∂τ².
struct IdealGasHelmholtz {
    double a = 0.0, aT = 0.0, aTT = 0.0;
};

ResidualHelmholtz residualHelmholtz(const EquationOfStateCoefficients& eos, double tau,
                                    double delta);

// Only αr and δ·∂αr/∂δ, for the solvers that need no temperature derivative.
ResidualHelmholtz residualHelmholtzDensityOnly(const EquationOfStateCoefficients& eos, double tau,
                                               double delta);

IdealGasHelmholtz idealGasHelmholtz(const IdealGasCoefficients& ideal, double tau, double delta);
// The equation's own, a mixture's from its components.
IdealGasHelmholtz idealGasHelmholtz(const EquationOfStateCoefficients& eos, double tau,
                                    double delta);

}  // namespace capillary::reference
