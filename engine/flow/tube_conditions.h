#pragma once

#include "engine/properties/refrigerant.h"

namespace capillary {

// The refrigerant and the temperatures a capillary works between, as the second-opinion
// models (the homogeneous flashing-flow march, the ASHRAE chart) read them. English units. For a
// blend the condensing and evaporating temperatures are dew-point temperatures, as compressor
// ratings give them, and the subcooling counts from the bubble point of the condensing pressure.
struct TubeConditions {
    Refrigerant refrigerant;
    double condensingF = 0.0;
    double subcoolingF = 0.0;  // °F difference; the liquid enters at condensing less this
    double evaporatingF = 0.0;

    // The condensing temperature less the subcooling: the liquid's inlet temperature for a pure
    // refrigerant; a blend's liquid enters below it, by its glide.
    double inletF() const { return condensingF - subcoolingF; }
};

}  // namespace capillary
