#include "engine/analysis/exchanger_tubes.h"

#include <algorithm>
#include <utility>

#include "engine/analysis/capillary_length.h"
#include "engine/analysis/design_conditions.h"

namespace capillary {

std::string exchangerAssumptions(ExchangerKind kind) {
    std::string words =
        "Homogeneous flow, no delayed flashing, perfect thermal contact, no pressure drop in the "
        "suction line.";
    if (kind == ExchangerKind::Lateral) {
        words +=
            " Perfect contact with the suction line's whole bore is the upper bound of a soldered "
            "joint.";
    }
    return words;
}

Result<ExchangerTubes> exchangerTubes(const TubeAnalysis& analysis,
                                      const SuctionExchanger& exchanger,
                                      std::optional<double> boreToleranceIn) {
    const CalculatedDesign& c = analysis.calculated;
    const TubeConditions conditions = tubeConditions(c.refrigerant, c.design);
    auto march = ExchangerMarch::prepare(conditions, exchanger);
    if (!march) return march.error();
    const double flow = analysis.massFlowLbPerH;
    ExchangerTubes result;
    result.exchanger = exchanger;
    // Each bore's march starts its duty from the last one's: neighbouring bores take nearly the
    // same heat.
    std::optional<DutyHint> hint;
    const auto lengthOf = [&](double boreIn) -> MarchedLength {
        const double boreFt = boreIn / kInchesPerFoot;
        if (const auto problem = exchangerProblem(exchanger, boreFt, std::nullopt)) {
            return {Failure{FailureKind::OutOfRange, problem->reason}, false};
        }
        const auto marched = march->march(boreFt, flow, hint);
        if (!marched) return {marched.error(), false};
        if (marched->hint) hint = marched->hint;
        return {capillaryLengthFt(marched->tubeLengthFt(), boreIn), marched->choke.has_value()};
    };
    // Why each bore asked for has no length; the catalogue asks for a bore's own length first.
    std::vector<std::pair<double, std::string>> asked;
    const auto recorded = [&](double boreIn) {
        MarchedLength length = lengthOf(boreIn);
        asked.emplace_back(boreIn, length.lengthFt ? std::string() : length.lengthFt.reason());
        return length;
    };
    result.withExchanger = catalogueBy(analysis, boreToleranceIn, recorded, kWithExchangerModel);
    for (const CatalogueTube& tube : result.withExchanger.tubes) {
        const auto own = std::find_if(asked.begin(), asked.end(),
                                      [&](const auto& a) { return a.first == tube.boreIn; });
        result.reasons.push_back(own == asked.end() ? std::string() : own->second);
    }
    result.adiabatic = catalogueTubes(analysis, boreToleranceIn);
    if (const auto index = result.withExchanger.suggestedIndex) {
        const double boreIn = result.withExchanger.tubes[*index].boreIn;
        auto shown = march->march(boreIn / kInchesPerFoot, flow, hint);
        if (shown) {
            result.shownBoreIn = boreIn;
            result.heatDutyBtuPerH = flow * shown->heatDutyBtuPerLb;
            result.shown = std::move(*shown);
        }
    }
    return result;
}

}  // namespace capillary
