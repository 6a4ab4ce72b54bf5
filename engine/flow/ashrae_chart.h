#pragma once

#include <string_view>

#include "engine/core/result.h"
#include "engine/core/units.h"
#include "engine/flow/tube_conditions.h"

namespace capillary {

// The ASHRAE handbook's curve fits of its capillary rating charts: choked flow through a
// straight tube with a subcooled inlet. They were fitted for R12 and R22, so every function
// taking conditions gives none for any refrigerant but R22. The flow being choked, the
// evaporating temperature plays no part. Their reasons are said of the chart, as its line shows
// them ("ASHRAE Chart : holds for R22 only").

// The ASHRAE chart's fits were made for R22 (and R12, which the sizer does not offer).
inline constexpr std::string_view kChartRefrigerant = "R22";

// The span of one of the handbook's chart axes.
struct ChartSpan {
    double lowest;
    double highest;
};

// What the handbook's charts were drawn over: tubes of 0.026 to 0.090 in bore and 20 to 200 in
// length on the flow-factor chart, liquid subcooled by 0 to 30 °F on the R22 reference-flow
// chart. The fits give figures beyond, but they are extrapolations: a short tube there passes
// less than a longer one, a wide one any flow at all.
inline constexpr ChartSpan kChartBoreIn{0.026, 0.090};
inline constexpr ChartSpan kChartLengthIn{20.0, 200.0};
inline constexpr ChartSpan kChartSubcoolingF{0.0, 30.0};

// Whether a tube lies on the charts, and when not, the first reason why.
enum class ChartReach { Within, OtherRefrigerant, Bore, Length, Subcooling };

ChartReach chartReach(const TubeConditions& conditions, double diameterFt, double lengthFt);

// The flow of the reference tube, 0.064 in bore and 80 in long, lb/h; the inlet pressure is the
// saturation pressure at the condensing temperature, from R22's reference equation of state.
Result<double> chartReferenceFlow(const TubeConditions& conditions);

// The flow of a tube over that of the reference tube; bore and length in inches.
double chartFlowFactor(double diameterIn, double lengthIn);

// The fit's flow through a tube and its length for a flow, wherever the fit gives a figure, on
// the charts or off them: what the two functions below read, and what a check of the fit itself
// takes. No figure shown to an engineer comes from these directly.
Result<double> chartFitMassFlow(const TubeConditions& conditions, double diameterFt,
                                double lengthFt);
Result<double> chartFitLength(const TubeConditions& conditions, double diameterFt,
                              double massFlowLbPerH);

// The flow the chart gives a tube, lb/h; none for a tube off the charts (chartReach), with the
// reason in `unit`'s words (chart_reach_text.h).
Result<double> chartMassFlow(const TubeConditions& conditions, double diameterFt, double lengthFt,
                             UnitSystem unit = UnitSystem::English);

// The length, ft, at which a bore passes the flow on the chart; none when no length of that bore
// does (or no length on the part of the fit where the flow falls as the tube grows), or when the
// bore or that length lies off the charts, with the reason in `unit`'s words.
Result<double> chartLength(const TubeConditions& conditions, double diameterFt,
                           double massFlowLbPerH, UnitSystem unit = UnitSystem::English);

}  // namespace capillary
