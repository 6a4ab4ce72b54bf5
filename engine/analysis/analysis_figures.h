#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/analysis/second_opinion.h"
#include "engine/analysis/tube_analysis.h"
#include "engine/flow/tube_conditions.h"
#include "engine/flow/tube_rating.h"

namespace capillary {

// What the analysis window computes beyond the sizing: the chosen tube rated by each method, the
// flow the sized bore passes against its length, and the temperatures of the refrigerant's
// table. analysis_rows.h words them.

// The chosen tube as each method sees it at the design's flow; NaN where a method gives no
// figure. None when no bore was chosen.
struct OpinionFigures {
    SecondOpinion opinion;
    TubeConditions conditions;
    bool chokedAtInlet = false;
    double homogeneousLengthFt = 0.0;
    double chartLengthFt = 0.0;
    Result<HomogeneousRating> rating;
    Result<FlowRating> chartRating;
    double ratedFlowLbPerH = 0.0;
    double ratedTons = 0.0;
    double chartFlowLbPerH = 0.0;
    double chartTons = 0.0;
};

std::optional<OpinionFigures> opinionFigures(const TubeAnalysis& analysis);

// The flow the sized bore passes against its length by each method, for the second opinion's
// chart: points (length ft, flow lb/h per circuit), longest tube first. Empty for a method that
// gives nothing (the chart but for R22).
struct OpinionCurves {
    std::vector<std::pair<double, double>> sizing;
    std::vector<std::pair<double, double>> homogeneous;
    std::vector<std::pair<double, double>> chart;
};

OpinionCurves opinionCurves(const TubeAnalysis& analysis);

// Whole steps of the design's temperature unit (5 °F, or 2.5 K), °F, from `lowF` to `highF` with
// both ends.
std::vector<double> designTemperaturesF(double lowF, double highF, UnitSystem unit);

}  // namespace capillary
