#pragma once

// Single-phase states of a reference refrigerant from temperature and pressure, and the properties
// at (T, ρ) that a flow model needs outside saturation. Enthalpy is on the IIR reference state.

#include <optional>

#include "engine/core/result.h"
#include "engine/properties/reference/reference_fluid.h"

namespace capillary::reference {

// kg/m³ of the liquid root at (T, p); fails when the liquid does not exist there (T ≥ T_c or p
// below the liquid spinodal) or the iteration does not converge.
Result<double> liquidDensity(const ReferenceFluid& fluid, double temperatureK, double pressurePa);

// kg/m³ of the vapour root at (T, p); fails when there is none.
Result<double> vaporDensity(const ReferenceFluid& fluid, double temperatureK, double pressurePa);

double enthalpy(const ReferenceFluid& fluid, double temperatureK, double densityKgPerM3);

// Pa·s, by the fluid's reference model, or why it gives none.
Result<double> viscosity(const ReferenceFluid& fluid, double temperatureK, double densityKgPerM3);

}  // namespace capillary::reference
