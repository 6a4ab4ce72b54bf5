#pragma once

// Ancillary curves along saturation (pressure, liquid and vapour density). For pure fluids they
// only start the phase-equilibrium solve; for the pseudo-pure blends the pressure curves are the
// published bubble and dew pressures.

#include "engine/properties/reference/fluid_coefficients.h"

namespace capillary::reference {

// Pressure in Pa, density in mol/m³, depending on the curve's form.
double ancillaryValue(const AncillaryCoefficients& curve, double temperatureK);

// d(ln value)/dT of a pressure or vapour-density curve, for Newton inversions in temperature.
double ancillaryLogSlope(const AncillaryCoefficients& curve, double temperatureK);

}  // namespace capillary::reference
