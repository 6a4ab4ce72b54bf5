#pragma once

#include "engine/core/result.h"
#include "engine/core/units.h"
#include "engine/flow/exchanger_rating.h"
#include "engine/flow/suction_exchanger.h"
#include "engine/flow/tube_rating.h"
#include "engine/input/rating_request.h"

namespace capillary {

// What each model says of a given tube: its flow, or the reason it gives none (the chart's in
// the words of its line, "covers tubes 20 to 200 in long only").
struct TubeRatings {
    Result<HomogeneousRating> homogeneous;
    Result<FlowRating> chart;
};

// The tube of a rating request that passed its checks (request.ok()), rated by the
// homogeneous model and, for R22, by the ASHRAE chart.
TubeRatings rateTube(const RatingRequest& request, UnitSystem unit);

// The same tube with its suction-line exchanger (which must fit it: exchangerProblem), by the
// homogeneous model with the exchanger, the adiabatic flow beside it; or why there is none.
Result<ExchangerRating> rateTubeWithExchanger(const RatingRequest& request,
                                              const SuctionExchanger& exchanger);

}  // namespace capillary
