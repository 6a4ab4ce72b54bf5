#include "rating_run.h"

#include <utility>

#include "engine/analysis/figure_texts.h"

namespace capillary::cli {

RatingRun runRating(RatingTexts texts, UnitSystem unit) {
    RatingRun run;
    run.unit = unit;
    run.request = checkRatingRequest(texts, unit);
    run.texts = std::move(texts);
    if (!run.request.ok()) return run;
    const RatingRequest& r = run.request;
    auto homogeneous = rateHomogeneous(r.conditions, r.diameterFt, r.lengthFt, r.circuits);
    if (homogeneous) {
        if (auto none = flowShownAsNothing(homogeneous->flow, unit)) homogeneous = *none;
    }
    auto chart = rateChart(r.conditions, r.diameterFt, r.lengthFt, r.circuits, unit);
    if (chart) {
        if (auto none = flowShownAsNothing(*chart, unit)) chart = *none;
    }
    run.ratings = TubeRatings{std::move(homogeneous), std::move(chart)};
    return run;
}

ExitCode RatingRun::exitCode() const {
    if (!ratings) return kInputRejected;
    return ratings->homogeneous ? kSized : kNoBore;
}

std::string RatingRun::errorMessage() const {
    if (request.rejection) return request.rejection->message;
    if (!ratings || ratings->homogeneous) return {};
    return "The homogeneous model cannot rate this tube: " + ratings->homogeneous.reason() + ".";
}

}  // namespace capillary::cli
