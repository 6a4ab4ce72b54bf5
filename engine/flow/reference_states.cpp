#include "engine/flow/reference_states.h"

#include <string>

namespace capillary {
namespace {

// Outside the range, the flow model names which of its temperatures or pressures it is; any other
// failure of the solvers keeps their own words.
Failure framed(const Failure& solver, Refrigerant refrigerant, std::string_view what) {
    if (solver.kind != FailureKind::OutOfRange) {
        return {solver.kind, std::string(what) + ": " + solver.reason};
    }
    return {FailureKind::OutOfRange, std::string(what) + " lies outside the range of " +
                                         std::string(refrigerant.name()) +
                                         "'s reference equations"};
}

}  // namespace

Result<SaturatedProperties> saturationAt(Refrigerant refrigerant, double tF,
                                         std::string_view what) {
    auto saturated = referenceSaturation(refrigerant, tF);
    if (saturated) return *saturated;
    return framed(saturated.error(), refrigerant, what);
}

Result<double> bubbleTemperatureAt(Refrigerant refrigerant, double psia, std::string_view what) {
    auto tF = referenceBubbleTemperatureF(refrigerant, psia);
    if (tF) return *tF;
    return framed(tF.error(), refrigerant, what);
}

Result<double> dewTemperatureAt(Refrigerant refrigerant, double psia, std::string_view what) {
    auto tF = referenceDewTemperatureF(refrigerant, psia);
    if (tF) return *tF;
    return framed(tF.error(), refrigerant, what);
}

Result<CondenserLiquid> condenserLiquid(const TubeConditions& c) {
    const Refrigerant r = c.refrigerant;
    const auto condensing = saturationAt(r, c.condensingF, "the condensing temperature");
    if (!condensing) return condensing.error();
    if (!r.isBlend()) {
        return CondenserLiquid{condensing->dewPressurePsia, c.condensingF, *condensing, c.inletF()};
    }
    const auto bubbleF = bubbleTemperatureAt(r, condensing->dewPressurePsia,
                                             "the condensing pressure's bubble point");
    if (!bubbleF) return bubbleF.error();
    const auto liquid = saturationAt(r, *bubbleF, "the condensing pressure's bubble point");
    if (!liquid) return liquid.error();
    return CondenserLiquid{condensing->dewPressurePsia, *bubbleF, *liquid,
                           *bubbleF - c.subcoolingF};
}

}  // namespace capillary
