#pragma once

#include "engine/core/result.h"
#include "engine/properties/refrigerant.h"

namespace capillary {

// A refrigerant's vapour at a temperature and pressure (superheated, or saturated at its dew
// point), English units, as a heat exchanger with the suction line reads it.
struct VaporState {
    double temperatureF = 0.0;
    double pressurePsia = 0.0;
    double density = 0.0;       // lb/ft³
    double enthalpy = 0.0;      // Btu/lb, IIR reference state
    double viscosity = 0.0;     // lb/(ft·h)
    double conductivity = 0.0;  // Btu/(h·ft·°F)
    double cp = 0.0;            // Btu/(lb·°F), isobaric
};

// From the reference equations' vapour density root at (T, p); fails for an empty handle, where
// no vapour root exists (below the dew point, above the critical temperature, at a pressure that
// is not finite and positive), or where a transport correlation gives no value, with the reason.
Result<VaporState> vaporStateAt(Refrigerant refrigerant, double tF, double psia);

}  // namespace capillary
