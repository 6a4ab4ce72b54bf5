#pragma once

#include <optional>
#include <string>

#include "engine/analysis/tube_ratings.h"
#include "engine/input/rating_request.h"
#include "exit_codes.h"

namespace capillary::cli {

// One given tube rated by the homogeneous model and, for R22, by the ASHRAE chart.
struct RatingRun {
    UnitSystem unit = UnitSystem::English;
    RatingTexts texts;
    RatingRequest request;               // the option checks
    std::optional<TubeRatings> ratings;  // only when they passed
    // With a suction-line exchanger (which fits the tube): the rating with it.
    std::optional<SuctionExchanger> exchanger;
    std::optional<Result<ExchangerRating>> withExchanger;

    // 0 rated; 1 an option was rejected; 2, as for a design no bore can serve, when the
    // options were sound but the homogeneous model cannot rate the tube, with the exchanger
    // or without it.
    ExitCode exitCode() const;
    // The rejection, or why the homogeneous model cannot rate the tube; empty when it can.
    std::string errorMessage() const;
};

// `exchanger` is rated only if it fits the tube; check that first (exchangerFitProblem).
RatingRun runRating(RatingTexts texts, UnitSystem unit,
                    std::optional<SuctionExchanger> exchanger = std::nullopt);

}  // namespace capillary::cli
