#include "engine/properties/vapor_state.h"

#include <cmath>

#include "engine/core/units.h"
#include "engine/properties/reference/conductivity.h"
#include "engine/properties/reference/single_phase.h"
#include "engine/properties/saturated_properties.h"

namespace capillary {

Result<VaporState> vaporStateAt(Refrigerant refrigerant, double tF, double psia) {
    const reference::ReferenceFluid* fluid = refrigerant.reference();
    if (!fluid) return Failure{FailureKind::OutOfRange, "the refrigerant is none of the list"};
    if (!(std::isfinite(tF) && std::isfinite(psia) && psia > 0)) {
        return Failure{FailureKind::OutOfRange,
                       "the vapour's temperature and pressure must be finite, the pressure above "
                       "zero"};
    }
    const double tK = kelvinFromFahrenheit(tF);
    if (!(tK < fluid->criticalTemperatureK())) {
        return Failure{FailureKind::OutOfRange,
                       "the vapour is at or above the refrigerant's critical temperature"};
    }
    const auto rho = reference::vaporDensity(*fluid, tK, psia * kPascalPerPsi);
    if (!rho) return rho.error();
    const auto mu = reference::viscosity(*fluid, tK, *rho);
    if (!mu) return mu.error();
    const auto k = reference::thermalConductivity(fluid->coefficients(), tK, *rho);
    if (!k) return k.error();
    const auto point = fluid->equationOfState().point(tK, *rho);
    return VaporState{tF,
                      psia,
                      *rho / kKgPerM3PerLbPerFt3,
                      reference::enthalpy(*fluid, tK, *rho) / kJoulePerKgPerBtuPerLb,
                      *mu * kLbPerFtHourPerPascalSecond,
                      *k / kWattPerMetreKelvinPerBtuPerHourFootF,
                      point.isobaricHeatCapacityJPerKgK / kJoulePerKgKelvinPerBtuPerLbF};
}

}  // namespace capillary
