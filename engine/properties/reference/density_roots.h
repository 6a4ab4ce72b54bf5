#pragma once

// Density of one phase from temperature and pressure: the liquid root or the vapour root of the
// equation of state, found by a safeguarded Newton iteration that stays on the mechanically stable
// branch of that phase ((∂p/∂ρ)_T > 0).

#include "engine/core/result.h"
#include "engine/properties/reference/equation_of_state.h"

namespace capillary::reference {

// kg/m³; fails when no liquid root exists at (T, p) or the iteration does not converge. The guess
// should be a liquid density (e.g. the saturated-liquid ancillary).
Result<double> liquidDensity(const EquationOfState& eos, double temperatureK, double pressurePa,
                             double guessKgPerM3);

// kg/m³; fails when no vapour root exists or the iteration does not converge. Without a guess,
// the ideal-gas density starts it.
Result<double> vaporDensity(const EquationOfState& eos, double temperatureK, double pressurePa,
                            double guessKgPerM3 = 0.0);

}  // namespace capillary::reference
