#include "engine/properties/reference/single_phase.h"

#include <algorithm>

#include "engine/properties/reference/ancillary_curves.h"
#include "engine/properties/reference/density_roots.h"
#include "engine/properties/reference/viscosity.h"

namespace capillary::reference {

Result<double> liquidDensity(const ReferenceFluid& fluid, double temperatureK, double pressurePa) {
    const FluidCoefficients& c = fluid.coefficients();
    // The saturated-liquid curve starts the iteration below T_c; above it a dense guess at twice
    // the critical density stands in.
    const double guess = temperatureK < c.liquidDensity.reducingTemperatureK
                             ? ancillaryValue(c.liquidDensity, temperatureK)
                             : 2.0 * c.equationOfState.reducingMolarDensity;
    return liquidDensity(fluid.equationOfState(), temperatureK, pressurePa,
                         guess * fluid.molarMassKgPerMol());
}

Result<double> vaporDensity(const ReferenceFluid& fluid, double temperatureK, double pressurePa) {
    return vaporDensity(fluid.equationOfState(), temperatureK, pressurePa);
}

double enthalpy(const ReferenceFluid& fluid, double temperatureK, double densityKgPerM3) {
    return fluid.equationOfState().enthalpy(temperatureK, densityKgPerM3);
}

Result<double> viscosity(const ReferenceFluid& fluid, double temperatureK, double densityKgPerM3) {
    return viscosity(fluid.coefficients(), temperatureK, densityKgPerM3);
}

}  // namespace capillary::reference
