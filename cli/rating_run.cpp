#include "rating_run.h"

#include <utility>

namespace capillary::cli {

RatingRun runRating(RatingTexts texts, UnitSystem unit) {
    RatingRun run;
    run.unit = unit;
    run.request = checkRatingRequest(texts, unit);
    run.texts = std::move(texts);
    if (!run.request.ok()) return run;
    run.ratings = rateTube(run.request, unit);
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
