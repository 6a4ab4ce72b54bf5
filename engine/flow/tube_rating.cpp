#include "engine/flow/tube_rating.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/core/units.h"
#include "engine/flow/ashrae_chart.h"
#include "engine/flow/chart_reach_text.h"
#include "engine/flow/flow_search.h"
#include "engine/flow/homogeneous_flow.h"
#include "engine/flow/reference_states.h"

namespace capillary {
namespace {

bool finitePositive(double v) { return std::isfinite(v) && v > 0; }

// ln(length at the flow e^u) − ln(tube length); it falls as the flow grows.
struct LengthMismatch {
    const TubeConditions& conditions;
    double diameterFt;
    double lnLength;

    Result<double> operator()(double u) const {
        const auto flow = marchHomogeneous(conditions, diameterFt, std::exp(u));
        if (!flow) return flow.error();
        const auto length = flow->tubeLengthFt();
        if (!length) return length;
        return std::log(*length) - lnLength;
    }
};

Failure noTube() {
    return {FailureKind::OutOfRange,
            "the bore, the length and the circuits must be finite and above zero"};
}

}  // namespace

Result<double> referenceRefrigeratingEffect(const TubeConditions& conditions) {
    const auto liquid = condenserLiquid(conditions);
    if (!liquid) return liquid.error();
    const auto evaporating = saturationAt(conditions.refrigerant, conditions.evaporatingF,
                                          "the evaporating temperature");
    if (!evaporating) return evaporating.error();
    return evaporating->vaporEnthalpy - liquid->saturated.liquidEnthalpy;
}

Result<double> capacityTons(const TubeConditions& conditions, double massFlowLbPerH,
                            double circuits) {
    const auto effect = referenceRefrigeratingEffect(conditions);
    if (!effect) return effect;
    return massFlowLbPerH * circuits * *effect / kBtuPerHourPerTon;
}

Result<HomogeneousRating> rateHomogeneous(const TubeConditions& conditions, double diameterFt,
                                          double lengthFt, double circuits) {
    if (!finitePositive(diameterFt) || !finitePositive(lengthFt) || !finitePositive(circuits)) {
        return noTube();
    }
    const LengthMismatch mismatch{conditions, diameterFt, std::log(lengthFt)};
    const auto u = solveLogFlow(mismatch);
    if (!u) return u.error();
    const double massFlow = std::exp(*u);
    const auto flow = marchHomogeneous(conditions, diameterFt, massFlow);
    if (!flow) return flow.error();
    const auto tons = capacityTons(conditions, massFlow, circuits);
    if (!tons) return tons.error();
    return HomogeneousRating{{massFlow, *tons}, flow->choked()};
}

Result<FlowRating> rateChart(const TubeConditions& conditions, double diameterFt, double lengthFt,
                             double circuits, UnitSystem unit) {
    if (!finitePositive(circuits)) return noTube();
    if (const ChartReach reach = chartReach(conditions, diameterFt, lengthFt);
        reach != ChartReach::Within) {
        return Failure{FailureKind::OutOfRange, chartReachText(reach, unit)};
    }
    const auto massFlow = chartMassFlow(conditions, diameterFt, lengthFt);
    if (!massFlow) return massFlow.error();
    const auto tons = capacityTons(conditions, *massFlow, circuits);
    if (!tons) return tons.error();
    return FlowRating{*massFlow, *tons};
}

}  // namespace capillary
