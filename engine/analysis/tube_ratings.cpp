#include "engine/analysis/tube_ratings.h"

namespace capillary {

TubeRatings rateTube(const RatingRequest& r, UnitSystem unit) {
    return TubeRatings{rateHomogeneous(r.conditions, r.diameterFt, r.lengthFt, r.circuits),
                       rateChart(r.conditions, r.diameterFt, r.lengthFt, r.circuits, unit)};
}

}  // namespace capillary
