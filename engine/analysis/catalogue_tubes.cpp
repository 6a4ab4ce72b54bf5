#include "engine/analysis/catalogue_tubes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "engine/analysis/design_conditions.h"
#include "engine/analysis/figure_texts.h"
#include "engine/flow/ashrae_chart.h"
#include "engine/flow/homogeneous_flow.h"

namespace capillary {
namespace {

constexpr std::array<double, 17> kInchSeries{0.026, 0.031, 0.036, 0.042, 0.044, 0.049,
                                             0.050, 0.054, 0.055, 0.059, 0.064, 0.070,
                                             0.075, 0.080, 0.085, 0.090, 0.100};

constexpr std::array<double, 16> kMillimetreSeries{0.5, 0.6, 0.7, 0.8, 0.9, 1.0, 1.1, 1.2,
                                                   1.3, 1.4, 1.5, 1.6, 1.8, 2.0, 2.2, 2.5};

constexpr std::array<double, kMillimetreSeries.size()> kMillimetreSeriesIn = [] {
    std::array<double, kMillimetreSeries.size()> inches{};
    for (std::size_t i = 0; i < inches.size(); ++i) {
        inches[i] = kMillimetreSeries[i] / kMillimetresPerInch;
    }
    return inches;
}();

// The length of tube whose march carries the flow, or why there is none, and whether the flow
// chokes on the way.
struct MarchedLength {
    Result<double> lengthFt;
    bool choked = false;
};

MarchedLength marchedLength(const TubeConditions& conditions, double boreIn, double flow) {
    const auto march = marchHomogeneous(conditions, boreIn / kInchesPerFoot, flow);
    if (!march) return {march.error()};
    return {march->tubeLengthFt(), march->choked()};
}

std::optional<double> figureOf(const Result<double>& result) {
    return result ? std::optional<double>(*result) : std::nullopt;
}

// The tube, and in `noLength` why its nominal bore has no length (left alone when it has one).
CatalogueTube tubeOf(const TubeConditions& conditions, double boreIn, double flow, double tolerance,
                     std::string& noLength) {
    CatalogueTube tube;
    tube.boreIn = boreIn;
    tube.boreMm = boreIn * kMillimetresPerInch;
    const MarchedLength nominal = marchedLength(conditions, boreIn, flow);
    tube.lengthFt = figureOf(nominal.lengthFt);
    if (!nominal.lengthFt) noLength = nominal.lengthFt.reason();
    tube.choked = nominal.choked;
    tube.lengthShortFt = figureOf(marchedLength(conditions, boreIn - tolerance, flow).lengthFt);
    tube.lengthLongFt = figureOf(marchedLength(conditions, boreIn + tolerance, flow).lengthFt);
    tube.chartLengthFt = figureOf(chartLength(conditions, boreIn / kInchesPerFoot, flow));
    return tube;
}

// How far, in natural-log units, a tube's band lies from `middle`: 0 when it spans it.
double bandDistance(const CatalogueTube& tube, double middleFt) {
    if (!tube.lengthShortFt || !tube.lengthLongFt) return std::numeric_limits<double>::infinity();
    const double below = std::log(middleFt / *tube.lengthLongFt);
    const double above = std::log(*tube.lengthShortFt / middleFt);
    return std::max({0.0, below, above});
}

// In the one label and precision of a length (engine/core/figures.h), as the tables show it.
std::string lengthWords(double feet, UnitSystem unit) {
    return figureText(Figure::Length, feet, unit);
}

std::string suggestionSentence(const CatalogueTube& tube, UsualLengths usual, UnitSystem unit) {
    const double middle = std::sqrt(usual.shortestFt * usual.longestFt);
    return "The " + figureText(Figure::Bore, tube.boreIn, unit) +
           " bore is suggested: its length band, " + lengthWords(*tube.lengthShortFt, unit) +
           " to " + lengthWords(*tube.lengthLongFt, unit) +
           ", lies nearest the middle of the usual lengths from " +
           lengthWords(usual.shortestFt, unit) + " to " + lengthWords(usual.longestFt, unit) +
           " (" + lengthWords(middle, unit) + ", where a cut can be corrected by test either way).";
}

}  // namespace

std::span<const double> catalogueBoresIn(UnitSystem unit) {
    if (unit == UnitSystem::Metric) return kMillimetreSeriesIn;
    return kInchSeries;
}

CatalogueTubes catalogueTubes(const TubeAnalysis& analysis, std::optional<double> toleranceIn) {
    const CalculatedDesign& c = analysis.calculated;
    const double boreToleranceIn = toleranceIn.value_or(defaultBoreToleranceIn(c.unit));
    const TubeConditions conditions = tubeConditions(c.refrigerant, c.design);
    const UsualLengths usual = usualLengths(c.unit);
    // The middle on a logarithmic scale: length goes with about the fifth power of the bore.
    const double middle = std::sqrt(usual.shortestFt * usual.longestFt);

    CatalogueTubes result;
    result.boreToleranceIn = boreToleranceIn;
    result.massFlowLbPerH = analysis.massFlowLbPerH;
    double nearest = std::numeric_limits<double>::infinity();
    double nearestNominal = std::numeric_limits<double>::infinity();
    std::string noLength;  // why the last bore without a length has none
    bool anyLength = false;
    for (const double boreIn : catalogueBoresIn(c.unit)) {
        CatalogueTube tube =
            tubeOf(conditions, boreIn, analysis.massFlowLbPerH, boreToleranceIn, noLength);
        anyLength = anyLength || tube.lengthFt.has_value();
        tube.usual = tube.lengthShortFt && tube.lengthLongFt &&
                     *tube.lengthShortFt >= usual.shortestFt &&
                     *tube.lengthLongFt <= usual.longestFt;
        const double distance = bandDistance(tube, middle);
        // Of bands equally near (both spanning the middle), the nominal length nearer it.
        const double nominal = tube.lengthFt ? std::abs(std::log(*tube.lengthFt / middle))
                                             : std::numeric_limits<double>::infinity();
        const bool nearer = distance < nearest || (distance == nearest && nominal < nearestNominal);
        if (std::isfinite(distance) && nearer) {
            nearest = distance;
            nearestNominal = nominal;
            result.suggestedIndex = result.tubes.size();
        }
        result.tubes.push_back(tube);
    }
    if (result.suggestedIndex) {
        CatalogueTube& suggested = result.tubes[*result.suggestedIndex];
        suggested.suggested = true;
        result.suggestionReason = suggestionSentence(suggested, usual, c.unit);
    } else if (!anyLength && !noLength.empty()) {
        // The same conditions for every bore: the model's reason for one is its reason for all.
        result.suggestionReason =
            "No catalogue bore has a length at this flow by the homogeneous model: " + noLength +
            ".";
    } else {
        result.suggestionReason =
            "No catalogue bore has a length band at this flow by the homogeneous model.";
    }
    return result;
}

}  // namespace capillary
