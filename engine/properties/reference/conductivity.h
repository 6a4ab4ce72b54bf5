#pragma once

// Thermal conductivity of a refrigerant at a temperature and density, each fluid by its published
// correlation (see FluidCoefficients::conductivity): dilute gas, residual and, where published,
// the simplified Olchowy–Sengers critical enhancement for R134a, R290, R600a, R1234yf and R125;
// Geller et al. (2001) for the pseudo-pure blends; the logarithmic mole-fraction rule for the
// true mixtures, as their viscosity.

#include "engine/core/result.h"
#include "engine/properties/reference/fluid_coefficients.h"

namespace capillary::reference {

// W/(m·K), or why the correlation gives none (no correlation in the fluid's data, a state outside
// its range).
Result<double> thermalConductivity(const FluidCoefficients& fluid, double temperatureK,
                                   double densityKgPerM3);

}  // namespace capillary::reference
