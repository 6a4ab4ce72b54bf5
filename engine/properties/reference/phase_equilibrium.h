#pragma once

// Vapour–liquid equilibrium of a pure fluid at a given temperature from its equation of state:
// equal pressure and equal Gibbs energy in both phases, solved for the two densities by the method
// of Akasaka, J. Thermal Sci. Technol. 3 (2008), started from the ancillary curves.

#include "engine/core/result.h"
#include "engine/properties/reference/fluid_coefficients.h"

namespace capillary::reference {

struct PhaseEquilibrium {
    double pressurePa;
    double liquidMolarDensity;  // mol/m³
    double vaporMolarDensity;   // mol/m³
};

// Fails when the temperature is outside (0, T_c), or with the iteration's count and last step when
// it does not converge or collapses onto one phase. The iteration stops when the equilibrium
// conditions hold to rounding or when its step no longer shrinks (rounding noise in the
// coefficients' sums sets a floor that can lie above any fixed tolerance).
Result<PhaseEquilibrium> solvePhaseEquilibrium(const FluidCoefficients& fluid, double temperatureK);

}  // namespace capillary::reference
