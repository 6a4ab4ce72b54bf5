#pragma once

// Density of one phase from temperature and pressure: the liquid root or the vapour root of the
// equation of state, found by a safeguarded Newton iteration that stays on the mechanically stable
// branch of that phase ((∂p/∂ρ)_T > 0).

#include <optional>

#include "engine/properties/reference/equation_of_state.h"

namespace capillary::reference {

// kg/m³, or nothing when no liquid root exists at (T, p). The guess should be a liquid density
// (e.g. the saturated-liquid ancillary).
std::optional<double> liquidDensity(const EquationOfState& eos, double temperatureK,
                                    double pressurePa, double guessKgPerM3);

// kg/m³, or nothing when no vapour root exists. Without a guess, the ideal-gas density starts it.
std::optional<double> vaporDensity(const EquationOfState& eos, double temperatureK,
                                   double pressurePa, double guessKgPerM3 = 0.0);

}  // namespace capillary::reference
