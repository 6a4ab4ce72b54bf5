#pragma once

// What a fluid's equations give at one of the check points published with them (each fluid's
// table in its data file), for the tests and the validation table alike.

#include <string>

#include "engine/core/result.h"
#include "engine/properties/reference/reference_fluid.h"

namespace capillary::reference {

// In the check point's units (see CheckPoint::Quantity), or why the equations give none there.
Result<double> checkPointValue(const ReferenceFluid& fluid, const CheckPoint& point);

// (value / published − 1), signed; NaN where the equations give no value.
double checkPointDeviation(const ReferenceFluid& fluid, const CheckPoint& point);

// "saturation pressure at 187.09 K", "viscosity at 300.00 K, 10522 mol/m³".
std::string checkPointText(const CheckPoint& point);

}  // namespace capillary::reference
