#include "engine/flow/reference_states.h"

#include <string>

namespace capillary {
namespace {

Failure outsideEquations(Refrigerant refrigerant, std::string_view what) {
    return {FailureKind::OutOfRange, std::string(what) + " lies outside the range of " +
                                         std::string(refrigerant.name()) +
                                         "'s reference equations"};
}

}  // namespace

Result<SaturatedProperties> saturationAt(Refrigerant refrigerant, double tF,
                                         std::string_view what) {
    if (auto saturated = referenceSaturation(refrigerant, tF)) return *saturated;
    return outsideEquations(refrigerant, what);
}

Result<double> bubbleTemperatureAt(Refrigerant refrigerant, double psia, std::string_view what) {
    if (auto tF = referenceBubbleTemperatureF(refrigerant, psia)) return *tF;
    return outsideEquations(refrigerant, what);
}

Result<double> dewTemperatureAt(Refrigerant refrigerant, double psia, std::string_view what) {
    if (auto tF = referenceDewTemperatureF(refrigerant, psia)) return *tF;
    return outsideEquations(refrigerant, what);
}

Result<CondenserLiquid> condenserLiquid(const TubeConditions& c) {
    const Refrigerant r = c.refrigerant;
    const auto condensing = saturationAt(r, c.condensingF, "the condensing temperature");
    if (!condensing) return condensing.error();
    if (!r.isBlend()) {
        return CondenserLiquid{condensing->pressurePsia, c.condensingF, *condensing, c.inletF()};
    }
    const auto bubbleF =
        bubbleTemperatureAt(r, condensing->pressurePsia, "the condensing pressure's bubble point");
    if (!bubbleF) return bubbleF.error();
    const auto liquid = saturationAt(r, *bubbleF, "the condensing pressure's bubble point");
    if (!liquid) return liquid.error();
    return CondenserLiquid{condensing->pressurePsia, *bubbleF, *liquid, *bubbleF - c.subcoolingF};
}

}  // namespace capillary
