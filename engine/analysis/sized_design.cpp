#include "engine/analysis/sized_design.h"

namespace capillary {

SizedDesign sizeDesign(const CalculationRequest& request, UnitSystem unit) {
    SizedDesign sized;
    sized.calculated = CalculatedDesign{findRefrigerant(request.texts.refrigerant),
                                        request.designCase, request.circuits, unit};
    const CalculatedDesign& c = sized.calculated;
    // Whatever the reason no bore serves, the front ends say so in the design's own words.
    if (auto sizing = SizeCapillary(c.design, c.refrigerant, c.circuits)) sized.sizing = *sizing;
    if (sized.sizing) sized.outputs = formatOutputs(*sized.sizing, unit);
    return sized;
}

std::array<BoreEvaluation, kBoreCount> boreSurvey(const CalculatedDesign& c) {
    return surveyBores(c.design, c.refrigerant, c.circuits);
}

}  // namespace capillary
