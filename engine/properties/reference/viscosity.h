#pragma once

// Viscosity of a refrigerant at a temperature and density, each fluid by its reference model (see
// FluidCoefficients::viscosity): Vogel et al. for R600a and R290, Huber et al. for R134a,
// Huber & Assael for R1234yf, Geller et al. for the blends, extended corresponding states for R22
// (reference fluid R134a) and R32 (reference fluid propane). No critical enhancement is included.

#include "engine/properties/reference/fluid_coefficients.h"

namespace capillary::reference {

// Pa·s; NaN when the model cannot be evaluated (e.g. no conformal state found).
double viscosity(const FluidCoefficients& fluid, double temperatureK, double densityKgPerM3);

}  // namespace capillary::reference
