#include "engine/analysis/analysis_figures.h"

#include <cmath>
#include <limits>

#include "engine/analysis/capillary_length.h"
#include "engine/analysis/design_conditions.h"
#include "engine/core/figures.h"
#include "engine/flow/ashrae_chart.h"

namespace capillary {
namespace {

bool realLength(double feet) { return std::isfinite(feet) && feet > 0; }

// The flows of the second opinion's chart: a quarter to four times the design's.
constexpr int kCurveSteps = 6;      // each side of the design flow
constexpr double kCurveStep = 3.0;  // steps per doubling

}  // namespace

std::optional<OpinionFigures> opinionFigures(const TubeAnalysis& analysis) {
    const auto opinion = secondOpinionOnChosen(analysis);
    if (!opinion) return std::nullopt;
    const CalculatedDesign& c = analysis.calculated;
    const TubeConditions conditions = tubeConditions(c.refrigerant, c.design);
    const Result<double>& tubeLength = opinion->homogeneousLengthFt;
    const bool chokedAtInlet = !tubeLength && tubeLength.error().kind == FailureKind::ChokedAtInlet;
    // NaN where a method gives no figure.
    const double missing = std::numeric_limits<double>::quiet_NaN();
    const double homogeneousLength = tubeLength.value_or(missing);
    const double chartLengthFt =
        opinion->chart ? opinion->chart->lengthFt.value_or(missing) : missing;
    const auto rating =
        rateHomogeneous(conditions, opinion->diameterFt, opinion->lengthFt, c.circuits);
    const auto chartRating =
        rateChart(conditions, opinion->diameterFt, opinion->lengthFt, c.circuits, c.unit);
    const double ratedFlow = rating ? rating->flow.massFlowLbPerH : missing;
    const double ratedTons = rating ? rating->flow.capacityTons : missing;
    const double chartFlow = chartRating ? chartRating->massFlowLbPerH : missing;
    const double chartTons = chartRating ? chartRating->capacityTons : missing;
    return OpinionFigures{*opinion,      conditions, chokedAtInlet, homogeneousLength,
                          chartLengthFt, rating,     chartRating,   ratedFlow,
                          ratedTons,     chartFlow,  chartTons};
}

OpinionCurves opinionCurves(const TubeAnalysis& analysis) {
    OpinionCurves curves;
    if (!analysis.chosenIndex) return curves;
    const CalculatedDesign& c = analysis.calculated;
    const TubeConditions conditions = tubeConditions(c.refrigerant, c.design);
    const int index = *analysis.chosenIndex;
    const double diameterFt = analysis.bore(index).bore.diameterFt;
    const bool chart = conditions.refrigerant == kChartRefrigerant;
    for (int step = -kCurveSteps; step <= kCurveSteps; ++step) {
        const double factor = std::pow(2.0, step / kCurveStep);
        const double flow = analysis.massFlowLbPerH * factor;
        DesignCase scaled = c.design;
        scaled.CAPACITY *= factor;
        const BoreEvaluation sized =
            evaluateBore(prepareMarch(scaled, c.refrigerant, c.circuits), index, c.design.dpd);
        if (realLength(sized.lengthFt)) curves.sizing.emplace_back(sized.lengthFt, flow);
        if (const auto length = capillaryLengthFt(marchHomogeneous(conditions, diameterFt, flow),
                                                  diameterFt * kInchesPerFoot)) {
            curves.homogeneous.emplace_back(*length, flow);
        }
        if (chart) {
            if (const auto length = chartLength(conditions, diameterFt, flow, c.unit);
                length && realLength(*length)) {
                curves.chart.emplace_back(*length, flow);
            }
        }
    }
    return curves;
}

std::vector<double> designTemperaturesF(double lowF, double highF, UnitSystem unit) {
    const bool metric = unit == UnitSystem::Metric;
    const double step = metric ? 2.5 : 5.0;  // in the unit shown
    const auto shown = [&](double f) { return figureValue(Figure::Temperature, f, unit); };
    const auto fahrenheit = [&](double t) {
        return metric ? toEnglish(Quantity::Temperature, t) : t;
    };
    // An end typed as a whole step may come back from °F a hair off it.
    constexpr double kSame = 1e-6;
    std::vector<double> temperatures{lowF};
    for (double t = (std::floor(shown(lowF) / step + kSame) + 1) * step; t < shown(highF) - kSame;
         t += step) {
        temperatures.push_back(fahrenheit(t));
    }
    if (highF > lowF) temperatures.push_back(highF);
    return temperatures;
}

}  // namespace capillary
