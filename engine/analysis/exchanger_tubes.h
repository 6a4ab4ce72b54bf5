#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/analysis/catalogue_tubes.h"
#include "engine/analysis/tube_analysis.h"
#include "engine/core/result.h"
#include "engine/flow/exchanger_flow.h"
#include "engine/flow/suction_exchanger.h"

namespace capillary {

// Every catalogue bore at the design's flow with the suction-line exchanger beside the same bore
// without it: the exchanger's inlet section and length fixed, the outlet section what varies.
struct ExchangerTubes {
    SuctionExchanger exchanger;
    CatalogueTubes withExchanger;  // the lengths, bands and suggestion with the exchanger
    CatalogueTubes adiabatic;      // the same bores without it
    // For each bore, why it has no length with the exchanger ("the flow ends inside the
    // exchanger"); empty where it has one.
    std::vector<std::string> reasons;
    // The suggested bore's march with the exchanger (none without a suggestion): both streams
    // along the exchanger, its duty per circuit and the suction outlet temperature.
    std::optional<double> shownBoreIn;
    std::optional<ExchangerFlow> shown;
    double heatDutyBtuPerH = 0.0;
};

// Fails where the exchanger's properties cannot be tabulated for the design (the reason says
// why); a bore the exchanger does not fit (a suction bore no larger than its outer diameter) has
// that as its reason.
Result<ExchangerTubes> exchangerTubes(const TubeAnalysis& analysis,
                                      const SuctionExchanger& exchanger,
                                      std::optional<double> boreToleranceIn = std::nullopt);

// What the lengths with an exchanger assume, said beside them; for a soldered (lateral) joint,
// that its figures are an upper bound.
std::string exchangerAssumptions(ExchangerKind kind);

// The sentence the tables of lengths carry: adiabatic, or with the exchanger as given.
inline constexpr std::string_view kWithExchangerModel =
    "the homogeneous model with the suction-line exchanger";

}  // namespace capillary
