#pragma once

// Viscosity of a refrigerant at a temperature and density, each fluid by its published model (see
// FluidCoefficients::viscosity): Vogel et al. for R600a and R290, Huber et al. for R134a,
// Huber & Assael for R1234yf, Geller et al. for the blends, extended corresponding states for R22
// (reference fluid R134a) and R32 (reference fluid propane). No critical enhancement is included.

#include "engine/core/result.h"
#include "engine/properties/reference/fluid_coefficients.h"

namespace capillary::reference {

// Pa·s, or why the model gives none (a state outside the correlation's range, no conformal state
// of the reference fluid).
Result<double> viscosity(const FluidCoefficients& fluid, double temperatureK,
                         double densityKgPerM3);

}  // namespace capillary::reference
