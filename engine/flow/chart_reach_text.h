#pragma once

#include <string>

#include "engine/core/units.h"
#include "engine/flow/ashrae_chart.h"

namespace capillary {

// Why the ASHRAE chart gives no flow for a tube, in the design's units: "holds for R22 only",
// "covers tubes 20 to 200 in long only"; a plain "gives no flow for this tube" when the tube
// lies on the charts.
std::string chartReachText(ChartReach reach, UnitSystem unit);

}  // namespace capillary
