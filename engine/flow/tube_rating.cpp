#include "engine/flow/tube_rating.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/core/units.h"
#include "engine/flow/ashrae_chart.h"
#include "engine/flow/chart_reach_text.h"
#include "engine/flow/homogeneous_flow.h"
#include "engine/flow/reference_states.h"

namespace capillary {
namespace {

constexpr double kFirstGuessLbPerH = 100.0;
constexpr double kFlowTolerance = 1e-5;  // on the logarithm of the flow
constexpr int kMaxBracketPasses = 60;
constexpr int kMaxSolvePasses = 100;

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

Failure noFlowFound() {
    return {FailureKind::NotConverged, "no flow it can march gives a tube of this length"};
}

// Widens from the first guess until the mismatch changes sign; length falls roughly as the
// square of the flow, which sets the first stride.
Result<std::pair<double, double>> bracket(const LengthMismatch& mismatch, double u, double& gLow,
                                          double& gHigh) {
    auto g = mismatch(u);
    if (!g) return g.error();
    double stride = *g / 2;
    for (int pass = 0; pass < kMaxBracketPasses; ++pass) {
        const double next = u + (stride == 0 ? kFlowTolerance : stride);
        const auto gNext = mismatch(next);
        if (!gNext) return gNext.error();
        if ((*g > 0) != (*gNext > 0) || *gNext == 0) {
            gLow = next < u ? *gNext : *g;
            gHigh = next < u ? *g : *gNext;
            return std::pair{std::min(u, next), std::max(u, next)};
        }
        u = next;
        g = gNext;
        stride *= 2;
    }
    return noFlowFound();
}

// The Illinois variant of false position on the bracket [low, high] in the log of the flow.
Result<double> solve(const LengthMismatch& mismatch, double low, double high, double gLow,
                     double gHigh) {
    int lastSide = 0;
    for (int pass = 0; pass < kMaxSolvePasses; ++pass) {
        double u = (low * gHigh - high * gLow) / (gHigh - gLow);
        if (!(u > low && u < high)) u = (low + high) / 2;
        const auto g = mismatch(u);
        if (!g) return g;
        if (*g == 0) return u;
        if ((*g > 0) == (gLow > 0)) {
            low = u;
            gLow = *g;
            if (lastSide == -1) gHigh /= 2;
            lastSide = -1;
        } else {
            high = u;
            gHigh = *g;
            if (lastSide == 1) gLow /= 2;
            lastSide = 1;
        }
        if (high - low < kFlowTolerance) return (low + high) / 2;
    }
    return Failure{FailureKind::NotConverged,
                   "the flow did not settle within " + std::to_string(kMaxSolvePasses) +
                       " passes (last bracket " + std::to_string(high - low) +
                       " in its logarithm)"};
}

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
    double gLow = 0.0, gHigh = 0.0;
    const auto range = bracket(mismatch, std::log(kFirstGuessLbPerH), gLow, gHigh);
    if (!range) return range.error();
    const auto u = solve(mismatch, range->first, range->second, gLow, gHigh);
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
