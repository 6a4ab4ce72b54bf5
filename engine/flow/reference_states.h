#pragma once

#include <string_view>

#include "engine/core/result.h"
#include "engine/flow/tube_conditions.h"
#include "engine/properties/saturated_properties.h"

namespace capillary {

// The reference equations' saturated states as the flow models read them, each with the reason
// there is none: `what` names the temperature or pressure asked about ("the condensing
// temperature"), and the reason says it lies outside the equations' range.
Result<SaturatedProperties> saturationAt(Refrigerant refrigerant, double tF, std::string_view what);
Result<double> bubbleTemperatureAt(Refrigerant refrigerant, double psia, std::string_view what);
Result<double> dewTemperatureAt(Refrigerant refrigerant, double psia, std::string_view what);

// The liquid leaving the condenser. The condensing pressure is the dew pressure of the
// condensing temperature; the subcooling counts from the bubble point of that pressure (the
// condensing temperature itself for a pure refrigerant).
struct CondenserLiquid {
    double condensingPsia = 0.0;
    double bubbleF = 0.0;
    SaturatedProperties saturated;  // the saturated liquid at the bubble point
    double subcooledF = 0.0;        // the bubble point less the subcooling: the liquid's inlet
};

Result<CondenserLiquid> condenserLiquid(const TubeConditions& conditions);

}  // namespace capillary
