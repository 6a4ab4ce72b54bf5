#include "engine/flow/exchanger_rating.h"

#include <algorithm>
#include <cmath>

#include "engine/core/units.h"
#include "engine/flow/flow_search.h"
#include "engine/flow/tube_rating.h"

namespace capillary {
namespace {

// A rated flow whose length misses the tube's by more than this (in its logarithm) lies at a
// jump of the length reached, not at a consistent flow.
constexpr double kLengthMatch = 1e-3;
constexpr double kShortestReachFt = 1e-6;

bool finitePositive(double v) { return std::isfinite(v) && v > 0; }

// The rating at its flow: the march there, its duty and capacity.
Result<ExchangerRating> finished(const ExchangerMarch& model, double diameterFt, double lengthFt,
                                 double circuits, ExchangerRating rating,
                                 std::optional<DutyHint> hint) {
    auto flow = model.march(diameterFt, rating.massFlowLbPerH, hint);
    if (!flow) return flow.error();
    const auto length = flow->tubeLengthFt();
    if (!length) return length.error();
    if (std::abs(std::log(*length / lengthFt)) > kLengthMatch) {
        return Failure{FailureKind::NotConverged,
                       "the length the flow reaches jumps past this tube's near this flow, where "
                       "the flow only just condenses again inside the exchanger: no consistent "
                       "flow"};
    }
    const double effect = model.properties().suctionInletEnthalpy() - flow->exitEnergyBtuPerLb;
    rating.capacityTons = rating.massFlowLbPerH * circuits * effect / kBtuPerHourPerTon;
    rating.choked = flow->choke.has_value();
    rating.heatDutyBtuPerH = rating.massFlowLbPerH * flow->heatDutyBtuPerLb;
    rating.suctionOutletF = flow->suctionOutletF;
    rating.flashPointFt = flow->flashPointFt;
    rating.flow = std::move(*flow);
    return rating;
}

}  // namespace

Result<ExchangerRating> rateWithExchanger(const ExchangerMarch& model, double diameterFt,
                                          double lengthFt, double circuits) {
    if (!finitePositive(diameterFt) || !finitePositive(lengthFt) || !finitePositive(circuits)) {
        return Failure{FailureKind::OutOfRange,
                       "the bore, the length and the circuits must be finite and above zero"};
    }
    const SuctionExchanger& x = model.exchanger();
    if (const auto problem = exchangerProblem(x, diameterFt, lengthFt)) {
        return Failure{FailureKind::OutOfRange, problem->reason};
    }
    const TubeConditions& c = model.conditions();
    ExchangerRating rating;
    const auto adiabatic = rateHomogeneous(c, diameterFt, lengthFt, circuits);
    if (adiabatic) {
        rating.adiabaticMassFlowLbPerH = adiabatic->flow.massFlowLbPerH;
    } else {
        rating.adiabaticReason = adiabatic.reason();
    }
    if (x.lengthFt == 0) {  // no exchanger: the adiabatic rating's own flow
        if (!adiabatic) return adiabatic.error();
        rating.massFlowLbPerH = adiabatic->flow.massFlowLbPerH;
        return finished(model, diameterFt, lengthFt, circuits, rating, std::nullopt);
    }
    // Each march starts its duty from the last one's: the flows the search tries lie close.
    std::optional<DutyHint> hint;
    const double lnLength = std::log(lengthFt);
    const auto mismatch = [&](double u) -> Result<double> {
        const auto flow = model.march(diameterFt, std::exp(u), hint);
        if (!flow) return flow.error();
        if (flow->hint) hint = flow->hint;
        if (flow->end == ExchangerFlowEnd::Outlet) {
            const auto length = flow->tubeLengthFt();
            if (!length) return length.error();
            return std::log(*length) - lnLength;
        }
        // Ended early: the length reached, short of the exchanger's far end, is too short.
        const double reach = flow->end == ExchangerFlowEnd::NoConsistentFlow
                                 ? x.inletLengthFt + x.lengthFt
                                 : flow->lengthFt;
        return std::log(std::max(reach, kShortestReachFt)) - lnLength;
    };
    const auto u = solveLogFlow(
        mismatch, rating.adiabaticMassFlowLbPerH.value_or(flow_search::kFirstGuessLbPerH));
    if (!u) return u.error();
    rating.massFlowLbPerH = std::exp(*u);
    return finished(model, diameterFt, lengthFt, circuits, rating, hint);
}

}  // namespace capillary
