#pragma once

#include "engine/core/result.h"
#include "engine/core/units.h"
#include "engine/flow/tube_conditions.h"

namespace capillary {

// The flow a tube of given bore and length passes, and what it carries.
struct FlowRating {
    double massFlowLbPerH = 0.0;  // per circuit
    double capacityTons = 0.0;    // all circuits, with the reference refrigerating effect
};

struct HomogeneousRating {
    FlowRating flow;
    bool choked = false;  // the flow reaches its critical point at the tube's end
};

// The flow per circuit whose homogeneous length (to the evaporating temperature, or the
// critical length when it chokes first) equals the tube's, within 1e-5 of the flow; where the
// homogeneous model does not apply, the march's own reason, or why no flow was found.
Result<HomogeneousRating> rateHomogeneous(const TubeConditions& conditions, double diameterFt,
                                          double lengthFt, double circuits);

// The ASHRAE chart's flow through the tube; none for a tube off the charts (chartReach): any
// refrigerant but R22, a bore, length or subcooling the handbook's charts do not span. The reason
// is said of the chart in `unit`'s words (chart_reach_text.h): "covers tubes 20 to 200 in long
// only".
Result<FlowRating> rateChart(const TubeConditions& conditions, double diameterFt, double lengthFt,
                             double circuits, UnitSystem unit = UnitSystem::English);

// Saturated liquid at the condensing pressure (a blend's bubble point) evaporated to saturated
// vapour at the evaporating temperature (a blend's dew point), Btu/lb, on the reference
// equations.
Result<double> referenceRefrigeratingEffect(const TubeConditions& conditions);

// Tons carried by `circuits` tubes each passing the flow, with the reference refrigerating
// effect.
Result<double> capacityTons(const TubeConditions& conditions, double massFlowLbPerH,
                            double circuits);

}  // namespace capillary
