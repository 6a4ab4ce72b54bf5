#pragma once

// Vapour–liquid equilibrium of a pure fluid at a given temperature from its equation of state:
// equal pressure and equal Gibbs energy in both phases, solved for the two densities by the method
// of Akasaka, J. Thermal Sci. Technol. 3 (2008), started from the ancillary curves.

#include <optional>

#include "engine/properties/reference/fluid_coefficients.h"

namespace capillary::reference {

struct PhaseEquilibrium {
    double pressurePa;
    double liquidMolarDensity;  // mol/m³
    double vaporMolarDensity;   // mol/m³
};

// Nothing when the temperature is outside (0, T_c) or the iteration does not converge.
std::optional<PhaseEquilibrium> solvePhaseEquilibrium(const FluidCoefficients& fluid,
                                                      double temperatureK);

}  // namespace capillary::reference
