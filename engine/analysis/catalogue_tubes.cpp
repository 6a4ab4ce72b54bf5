#include "engine/analysis/catalogue_tubes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/analysis/capillary_length.h"
#include "engine/analysis/design_conditions.h"
#include "engine/analysis/figure_texts.h"
#include "engine/flow/ashrae_chart.h"
#include "engine/flow/chart_reach_text.h"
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

MarchedLength marchedLength(const TubeConditions& conditions, double boreIn, double flow) {
    const auto march = marchHomogeneous(conditions, boreIn / kInchesPerFoot, flow);
    return {capillaryLengthFt(march, boreIn), march && march->choked()};
}

std::optional<double> figureOf(const Result<double>& result) {
    return result ? std::optional<double>(*result) : std::nullopt;
}

// The tube, and in `noLength` why its nominal bore has no length (left alone when it has one).
CatalogueTube tubeOf(const std::function<MarchedLength(double)>& lengthOf, double boreIn,
                     double tolerance, Failure& noLength) {
    CatalogueTube tube;
    tube.boreIn = boreIn;
    tube.boreMm = boreIn * kMillimetresPerInch;
    const MarchedLength nominal = lengthOf(boreIn);
    tube.lengthFt = figureOf(nominal.lengthFt);
    if (!nominal.lengthFt) {
        noLength = nominal.lengthFt.error();
        const FailureKind kind = noLength.kind;
        tube.noCapillary = kind == FailureKind::ChokedAtInlet || kind == FailureKind::NotACapillary;
    }
    tube.choked = nominal.choked;
    tube.lengthShortFt = figureOf(lengthOf(boreIn - tolerance).lengthFt);
    tube.lengthLongFt = figureOf(lengthOf(boreIn + tolerance).lengthFt);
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

// What to change when no band lies within the usual lengths: every tube too short (or none a
// capillary) means too much flow per circuit, every tube too long too little.
std::string noSuggestionSentence(const std::vector<CatalogueTube>& tubes, UsualLengths usual,
                                 UnitSystem unit, std::string_view model) {
    bool anyShort = false, anyLong = false;
    for (const CatalogueTube& tube : tubes) {
        anyShort = anyShort || tube.noCapillary ||
                   (tube.lengthShortFt && *tube.lengthShortFt < usual.shortestFt);
        anyLong = anyLong || (tube.lengthLongFt && *tube.lengthLongFt > usual.longestFt);
    }
    const std::string change =
        anyShort && !anyLong ? "every tube of this series is too short for this flow; more "
                               "circuits, to share the flow out, or a series of wider bores"
        : anyLong && !anyShort
            ? "every tube of this series is too long for this flow; fewer circuits or a series "
              "of narrower bores"
            : "another bore series or a closer bore tolerance";
    return "No catalogue bore is suggested: none has its whole length band within the usual "
           "lengths from " +
           lengthWords(usual.shortestFt, unit) + " to " + lengthWords(usual.longestFt, unit) +
           " by " + std::string(model) + " (" + change + " would give one).";
}

// "The ASHRAE chart gives no length for the 0.026 and 0.031 in bores: it covers tubes 20 to 200
// in long only.", one sentence for each reason in the order the bores meet it; none for a
// refrigerant the chart does not hold for, whose column is empty throughout.
std::vector<std::string> chartReasonSentences(const std::vector<CatalogueTube>& tubes,
                                              UnitSystem unit) {
    std::vector<std::pair<std::string, std::vector<std::string>>> groups;
    for (const CatalogueTube& tube : tubes) {
        if (tube.chartReason.empty() ||
            tube.chartReason == chartReachText(ChartReach::OtherRefrigerant, unit)) {
            continue;
        }
        auto group = std::find_if(groups.begin(), groups.end(),
                                  [&](const auto& g) { return g.first == tube.chartReason; });
        if (group == groups.end()) group = groups.insert(groups.end(), {tube.chartReason, {}});
        group->second.push_back(figureNumber(Figure::Bore, tube.boreIn, unit));
    }
    std::vector<std::string> sentences;
    const std::string boreUnit(figureFormat(Figure::Bore, unit).unit);
    for (const auto& [reason, bores] : groups) {
        std::string list = bores.front();
        for (std::size_t i = 1; i < bores.size(); ++i) {
            list += (i + 1 == bores.size() ? " and " : ", ") + bores[i];
        }
        sentences.push_back("The ASHRAE chart gives no length for the " + list + " " + boreUnit +
                            (bores.size() == 1 ? " bore" : " bores") + ": it " + reason + ".");
    }
    return sentences;
}

}  // namespace

std::span<const double> catalogueBoresIn(UnitSystem unit) {
    if (unit == UnitSystem::Metric) return kMillimetreSeriesIn;
    return kInchSeries;
}

CatalogueTubes catalogueBy(const TubeAnalysis& analysis, std::optional<double> toleranceIn,
                           const std::function<MarchedLength(double boreIn)>& lengthOf,
                           std::string_view model) {
    const CalculatedDesign& c = analysis.calculated;
    const double boreToleranceIn = toleranceIn.value_or(defaultBoreToleranceIn(c.unit));
    const UsualLengths usual = usualLengths(c.unit);
    // The middle on a logarithmic scale: length goes with about the fifth power of the bore.
    const double middle = std::sqrt(usual.shortestFt * usual.longestFt);

    CatalogueTubes result;
    result.boreToleranceIn = boreToleranceIn;
    result.massFlowLbPerH = analysis.massFlowLbPerH;
    double nearest = std::numeric_limits<double>::infinity();
    double nearestNominal = std::numeric_limits<double>::infinity();
    Failure noLength;  // why the last bore without a length has none
    bool anyLength = false;
    for (const double boreIn : catalogueBoresIn(c.unit)) {
        CatalogueTube tube = tubeOf(lengthOf, boreIn, boreToleranceIn, noLength);
        anyLength = anyLength || tube.lengthFt.has_value();
        tube.usual = tube.lengthFt && tube.lengthShortFt && tube.lengthLongFt &&
                     *tube.lengthShortFt >= usual.shortestFt &&
                     *tube.lengthLongFt <= usual.longestFt;
        const double distance = bandDistance(tube, middle);
        // Of bands equally near (both spanning the middle), the nominal length nearer it.
        const double nominal = tube.lengthFt ? std::abs(std::log(*tube.lengthFt / middle))
                                             : std::numeric_limits<double>::infinity();
        const bool nearer = distance < nearest || (distance == nearest && nominal < nearestNominal);
        if (tube.usual && nearer) {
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
    } else if (!anyLength && !noLength.reason.empty() &&
               noLength.kind != FailureKind::ChokedAtInlet &&
               noLength.kind != FailureKind::NotACapillary &&
               noLength.kind != FailureKind::NoFlow) {
        // The same conditions for every bore: the model's reason for one is its reason for all.
        result.suggestionReason = "No catalogue bore has a length at this flow by " +
                                  std::string(model) + ": " + noLength.reason + ".";
    } else {
        result.suggestionReason = noSuggestionSentence(result.tubes, usual, c.unit, model);
    }
    return result;
}

CatalogueTubes catalogueTubes(const TubeAnalysis& analysis, std::optional<double> toleranceIn) {
    const CalculatedDesign& c = analysis.calculated;
    const TubeConditions conditions = tubeConditions(c.refrigerant, c.design);
    const double flow = analysis.massFlowLbPerH;
    CatalogueTubes result = catalogueBy(
        analysis, toleranceIn,
        [&](double boreIn) { return marchedLength(conditions, boreIn, flow); },
        "the homogeneous model");
    for (CatalogueTube& tube : result.tubes) {
        const auto chart = chartLength(conditions, tube.boreIn / kInchesPerFoot, flow, c.unit);
        tube.chartLengthFt = figureOf(chart);
        if (!chart) tube.chartReason = chart.reason();
    }
    result.chartReasons = chartReasonSentences(result.tubes, c.unit);
    return result;
}

}  // namespace capillary
