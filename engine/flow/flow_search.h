#pragma once

// The search for the flow a tube of given length passes, shared by the ratings: a mismatch of
// the flow's length against the tube's, as a function of the logarithm of the flow, falls as the
// flow grows; its zero is bracketed from a first guess and settled by false position.

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/core/result.h"

namespace capillary::flow_search {

inline constexpr double kFirstGuessLbPerH = 100.0;
inline constexpr double kFlowTolerance = 1e-5;  // on the logarithm of the flow
inline constexpr int kMaxBracketPasses = 60;
inline constexpr int kMaxSolvePasses = 100;

inline Failure noFlowFound() {
    return {FailureKind::NotConverged, "no flow it can march gives a tube of this length"};
}

// Widens from the first guess until the mismatch changes sign; length falls roughly as the
// square of the flow, which sets the first stride.
template <class Mismatch>
Result<std::pair<double, double>> bracket(const Mismatch& mismatch, double u, double& gLow,
                                          double& gHigh) {
    auto g = mismatch(u);
    if (!g) return g.error();
    double stride = *g / 2;
    for (int pass = 0; pass < kMaxBracketPasses; ++pass) {
        const double next = u + (stride == 0 ? kFlowTolerance : stride);
        const auto gNext = mismatch(next);
        if (!gNext) return gNext.error();
        if ((*g > 0) != (*gNext > 0) || *gNext == 0) {
            gLow = next < u ? *gNext : *g;
            gHigh = next < u ? *g : *gNext;
            return std::pair{std::min(u, next), std::max(u, next)};
        }
        u = next;
        g = gNext;
        stride *= 2;
    }
    return noFlowFound();
}

// The Illinois variant of false position on the bracket [low, high] in the log of the flow.
template <class Mismatch>
Result<double> solve(const Mismatch& mismatch, double low, double high, double gLow, double gHigh) {
    int lastSide = 0;
    for (int pass = 0; pass < kMaxSolvePasses; ++pass) {
        double u = (low * gHigh - high * gLow) / (gHigh - gLow);
        if (!(u > low && u < high)) u = (low + high) / 2;
        const auto g = mismatch(u);
        if (!g) return g;
        if (*g == 0) return u;
        if ((*g > 0) == (gLow > 0)) {
            low = u;
            gLow = *g;
            if (lastSide == -1) gHigh /= 2;
            lastSide = -1;
        } else {
            high = u;
            gHigh = *g;
            if (lastSide == 1) gLow /= 2;
            lastSide = 1;
        }
        if (high - low < kFlowTolerance) return (low + high) / 2;
    }
    return Failure{FailureKind::NotConverged,
                   "the flow did not settle within " + std::to_string(kMaxSolvePasses) +
                       " passes (last bracket " + std::to_string(high - low) +
                       " in its logarithm)"};
}

}  // namespace capillary::flow_search

namespace capillary {

// The logarithm of the flow at which `mismatch` (u ↦ Result<double>) is zero, within
// flow_search::kFlowTolerance; the mismatch's own failure, or why no flow was found.
template <class Mismatch>
Result<double> solveLogFlow(const Mismatch& mismatch,
                            double firstGuessLbPerH = flow_search::kFirstGuessLbPerH) {
    double gLow = 0.0, gHigh = 0.0;
    const auto range = flow_search::bracket(mismatch, std::log(firstGuessLbPerH), gLow, gHigh);
    if (!range) return range.error();
    return flow_search::solve(mismatch, range->first, range->second, gLow, gHigh);
}

}  // namespace capillary
