#include "rating_run.h"

#include <utility>

namespace capillary::cli {

RatingRun runRating(RatingTexts texts, UnitSystem unit, std::optional<SuctionExchanger> exchanger) {
    RatingRun run;
    run.unit = unit;
    run.request = checkRatingRequest(texts, unit);
    run.texts = std::move(texts);
    if (!run.request.ok()) return run;
    run.ratings = rateTube(run.request, unit);
    run.exchanger = exchanger;
    if (exchanger) run.withExchanger = rateTubeWithExchanger(run.request, *exchanger);
    return run;
}

ExitCode RatingRun::exitCode() const {
    if (!ratings) return kInputRejected;
    if (withExchanger && !*withExchanger) return kNoBore;
    return ratings->homogeneous ? kSized : kNoBore;
}

std::string RatingRun::errorMessage() const {
    if (request.rejection) return request.rejection->message;
    if (!ratings) return {};
    if (!ratings->homogeneous) {
        return "The homogeneous model cannot rate this tube: " + ratings->homogeneous.reason() +
               ".";
    }
    if (withExchanger && !*withExchanger) {
        return "The homogeneous model with the suction-line exchanger cannot rate this tube: " +
               withExchanger->reason() + ".";
    }
    return {};
}

}  // namespace capillary::cli
