#include "engine/analysis/tube_analysis.h"

#include <cmath>

#include "engine/analysis/design_conditions.h"
#include "engine/analysis/figure_texts.h"
#include "engine/core/fixed_point.h"
#include "engine/core/units.h"
#include "engine/flow/tube_rating.h"

namespace capillary {

TubeAnalysis analyseTube(const CalculatedDesign& calculated) {
    TubeAnalysis analysis;
    analysis.calculated = calculated;
    const March march =
        prepareMarch(calculated.design, calculated.refrigerant, calculated.circuits);
    analysis.bores = surveyBores(march, calculated.design.dpd);
    if (const BoreEvaluation* chosen = chosenBore(analysis.bores)) {
        analysis.chosenIndex = chosen->index;
    }
    analysis.massFlowLbPerH = march.massFlowLbPerH;
    analysis.shortestLengthFt = march.totalPressureDropPsi / calculated.design.dpd;
    return analysis;
}

std::string designSummary(const CalculatedDesign& c) {
    const UnitSystem unit = c.unit;
    const std::string circuits = formatPlainDecimal(c.circuits);
    return std::string(c.refrigerant.name()) + ", " +
           figureText(Figure::Capacity, c.design.CAPACITY, unit) + ", evaporating " +
           figureText(Figure::Temperature, c.design.et, unit) + ", condensing " +
           figureText(Figure::Temperature, c.design.ct, unit) + ", subcooling " +
           figureText(Figure::TemperatureDifference, c.design.sc, unit) + ", at most " +
           figureText(Figure::Gradient, c.design.dpd, unit) + ", " + circuits +
           (c.circuits == 1 ? " circuit" : " circuits");
}

Result<HomogeneousFlow> flowAlongBore(const TubeAnalysis& analysis, int index) {
    const CalculatedDesign& c = analysis.calculated;
    const TubeConditions conditions = tubeConditions(c.refrigerant, c.design);
    return marchHomogeneous(conditions, analysis.bore(index).bore.diameterFt,
                            analysis.massFlowLbPerH);
}

std::optional<SecondOpinion> secondOpinionOnChosen(const TubeAnalysis& analysis) {
    if (!analysis.chosenIndex) return std::nullopt;
    const CalculatedDesign& c = analysis.calculated;
    return secondOpinionOn(c.design, c.refrigerant, analysis.bore(*analysis.chosenIndex),
                           analysis.massFlowLbPerH, c.unit);
}

Result<double> homogeneousFlowThroughChosen(const TubeAnalysis& analysis) {
    if (!analysis.chosenIndex) {
        return Failure{FailureKind::NotACapillary, "no standard bore meets the limit"};
    }
    const CalculatedDesign& c = analysis.calculated;
    const TubeConditions conditions = tubeConditions(c.refrigerant, c.design);
    const BoreEvaluation& chosen = analysis.bore(*analysis.chosenIndex);
    const auto rating =
        rateHomogeneous(conditions, chosen.bore.diameterFt, chosen.lengthFt, c.circuits);
    if (!rating) return rating.error();
    return rating->flow.massFlowLbPerH;
}

namespace {

// Why a bore under the limit is still no tube the sizing accepts: its figures outside the
// sizing's bounds on a tube (kSizedTubeLimits), or a march no real tube follows.
std::string outsideTubeLimits(const BoreEvaluation& bore, double maxGradient, UnitSystem unit) {
    if (bore.accepted || !(bore.gradientPsiPerFt < maxGradient)) return {};
    const SizedTubeLimits& limits = kSizedTubeLimits;
    if (bore.lengthFt < limits.shortestFt) {
        return "the length lies below " + figureText(Figure::Length, limits.shortestFt, unit) +
               ", the shortest sized tube";
    }
    if (bore.lengthFt > limits.longestFt) {
        return "the length lies above " + figureText(Figure::Length, limits.longestFt, unit) +
               ", the longest sized tube";
    }
    if (!(bore.meanVelocityFtPerS < limits.fastestMeanVelocityFtPerS)) {
        return "the mean velocity is not below " +
               figureText(Figure::Velocity, limits.fastestMeanVelocityFtPerS, unit) +
               ", faster than sound in any refrigerant";
    }
    return "no real tube follows the sizing's march";
}

}  // namespace

std::vector<BoreRowTexts> boreRowTexts(const TubeAnalysis& analysis) {
    const UnitSystem unit = analysis.calculated.unit;
    const auto number = [unit](Figure figure, double value) {
        return std::isfinite(value) ? figureNumber(figure, value, unit) : std::string(kNoFigure);
    };
    std::vector<BoreRowTexts> rows;
    for (const BoreEvaluation& bore : analysis.bores) {
        const double inches = bore.bore.diameterFt * kInchesPerFoot;
        rows.push_back({std::string(bore.bore.label),
                        number(Figure::BoreMillimetres, inches * kMillimetresPerInch),
                        number(Figure::Velocity, bore.meanVelocityFtPerS),
                        number(Figure::Length, bore.lengthFt),
                        number(Figure::PressureDrop, bore.totalPressureDropPsi),
                        number(Figure::Gradient, bore.gradientPsiPerFt), bore.accepted,
                        analysis.chosenIndex == bore.index,
                        outsideTubeLimits(bore, analysis.calculated.design.dpd, unit)});
    }
    return rows;
}

}  // namespace capillary
