#include "engine/flow/ashrae_chart.h"

#include <cmath>
#include <optional>
#include <string>

#include "engine/core/units.h"
#include "engine/flow/chart_reach_text.h"
#include "engine/flow/reference_states.h"

namespace capillary {
namespace {

// ln(FF·1.011) = c0 + c1·ln L + c2·(ln L)², with c0 and c1 depending on the bore.
constexpr double kSquareTerm = -0.0421;
constexpr double kFactorNormal = 1.011;  // makes the reference tube's factor 1

double constantTerm(double lnD) { return 7.1539 + 2.2088 * lnD; }
double linearTerm(double lnD) { return 0.1619 + 0.0807 * lnD; }

bool finitePositive(double v) { return std::isfinite(v) && v > 0; }

Failure offTheChart(std::string reason) { return {FailureKind::OutOfRange, std::move(reason)}; }

// Why the tube lies off the charts, in `unit`'s words; none when it lies on them.
std::optional<Failure> offTheCharts(const TubeConditions& conditions, double diameterFt,
                                    double lengthFt, UnitSystem unit) {
    const ChartReach reach = chartReach(conditions, diameterFt, lengthFt);
    if (reach == ChartReach::Within) return std::nullopt;
    return offTheChart(chartReachText(reach, unit));
}

}  // namespace

namespace {

// Within the span, allowing for the rounding of a value converted between units on its way in.
bool spans(const ChartSpan& span, double value) {
    constexpr double kRounding = 1e-9;
    return value >= span.lowest * (1 - kRounding) && value <= span.highest * (1 + kRounding);
}

}  // namespace

ChartReach chartReach(const TubeConditions& conditions, double diameterFt, double lengthFt) {
    if (conditions.refrigerant != "R22") return ChartReach::OtherRefrigerant;
    if (!spans(kChartBoreIn, diameterFt * kInchesPerFoot)) return ChartReach::Bore;
    if (!spans(kChartLengthIn, lengthFt * kInchesPerFoot)) return ChartReach::Length;
    if (!spans(kChartSubcoolingF, conditions.subcoolingF)) return ChartReach::Subcooling;
    return ChartReach::Within;
}

Result<double> chartReferenceFlow(const TubeConditions& conditions) {
    const double sc = conditions.subcoolingF;
    static const Refrigerant r22 = findRefrigerant(kChartRefrigerant);
    if (conditions.refrigerant != r22) {
        return offTheChart("holds for " + std::string(kChartRefrigerant) + " only");
    }
    if (!std::isfinite(sc) || sc < 0) return offTheChart("takes no subcooling below zero");
    // The inlet pressure from R22's reference equation of state.
    const auto saturated =
        saturationAt(conditions.refrigerant, conditions.condensingF, "the condensing temperature");
    if (!saturated) return offTheChart("has no inlet pressure: " + saturated.reason());
    const double p = saturated->dewPressurePsia;
    if (!finitePositive(p)) return offTheChart("has no inlet pressure above zero");
    const double a = 0.4035 + 0.4175 * std::exp(-0.04 * sc);
    const double b = 356.0 + 0.641 * std::pow(std::fabs(sc - 31) / 10, 3.56);
    return b * std::pow(p / 1500, a);
}

double chartFlowFactor(double diameterIn, double lengthIn) {
    const double lnD = std::log(diameterIn);
    const double lnL = std::log(lengthIn);
    return std::exp(constantTerm(lnD) + linearTerm(lnD) * lnL + kSquareTerm * lnL * lnL) /
           kFactorNormal;
}

Result<double> chartFitMassFlow(const TubeConditions& conditions, double diameterFt,
                                double lengthFt) {
    const auto reference = chartReferenceFlow(conditions);
    if (!reference) return reference;
    if (!finitePositive(diameterFt) || !finitePositive(lengthFt)) {
        return offTheChart("needs a bore and a length, finite and above zero");
    }
    return chartFlowFactor(diameterFt * kInchesPerFoot, lengthFt * kInchesPerFoot) * *reference;
}

Result<double> chartFitLength(const TubeConditions& conditions, double diameterFt,
                              double massFlowLbPerH) {
    const auto reference = chartReferenceFlow(conditions);
    if (!reference) return reference;
    if (!finitePositive(diameterFt) || !finitePositive(massFlowLbPerH)) {
        return offTheChart("needs a bore and a flow, finite and above zero");
    }
    const double lnD = std::log(diameterFt * kInchesPerFoot);
    const double target = std::log(massFlowLbPerH / *reference * kFactorNormal);
    // c2·u² + c1·u + (c0 − target) = 0 in u = ln L; with c2 < 0 the larger root is the one on
    // which the flow falls as the tube lengthens.
    const double c1 = linearTerm(lnD);
    const double c0 = constantTerm(lnD) - target;
    const double discriminant = c1 * c1 - 4 * kSquareTerm * c0;
    const double lnL = (-c1 - std::sqrt(discriminant)) / (2 * kSquareTerm);
    const double lengthFt = std::exp(lnL) / kInchesPerFoot;
    if (!(discriminant >= 0) || !finitePositive(lengthFt)) {
        return offTheChart(
            "finds no length of this bore that passes the flow on the part of its fit where the "
            "flow falls as the tube grows");
    }
    return lengthFt;
}

Result<double> chartMassFlow(const TubeConditions& conditions, double diameterFt, double lengthFt,
                             UnitSystem unit) {
    const auto flow = chartFitMassFlow(conditions, diameterFt, lengthFt);
    if (!flow) return flow;
    if (auto off = offTheCharts(conditions, diameterFt, lengthFt, unit)) return *off;
    return flow;
}

Result<double> chartLength(const TubeConditions& conditions, double diameterFt,
                           double massFlowLbPerH, UnitSystem unit) {
    const auto length = chartFitLength(conditions, diameterFt, massFlowLbPerH);
    if (!length) return length;
    if (auto off = offTheCharts(conditions, diameterFt, *length, unit)) return *off;
    return length;
}

}  // namespace capillary
