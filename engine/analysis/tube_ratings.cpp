#include "engine/analysis/tube_ratings.h"

#include <utility>

#include "engine/analysis/figure_texts.h"

namespace capillary {

TubeRatings rateTube(const RatingRequest& r, UnitSystem unit) {
    auto homogeneous = rateHomogeneous(r.conditions, r.diameterFt, r.lengthFt, r.circuits);
    if (homogeneous) {
        if (auto none = flowShownAsNothing(homogeneous->flow, unit)) homogeneous = *none;
    }
    auto chart = rateChart(r.conditions, r.diameterFt, r.lengthFt, r.circuits, unit);
    if (chart) {
        if (auto none = flowShownAsNothing(*chart, unit)) chart = *none;
    }
    return TubeRatings{std::move(homogeneous), std::move(chart)};
}

Result<ExchangerRating> rateTubeWithExchanger(const RatingRequest& r,
                                              const SuctionExchanger& exchanger) {
    const auto march = ExchangerMarch::prepare(r.conditions, exchanger);
    if (!march) return march.error();
    return rateWithExchanger(*march, r.diameterFt, r.lengthFt, r.circuits);
}

}  // namespace capillary
