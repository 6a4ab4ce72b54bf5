#include "engine/analysis/second_opinion.h"

#include "engine/analysis/design_conditions.h"

namespace capillary {

SecondOpinion secondOpinionOn(const DesignCase& design, Refrigerant refrigerant,
                              const BoreEvaluation& bore, double massFlowLbPerH) {
    const TubeConditions conditions = tubeConditions(refrigerant, design);
    const double diameterFt = bore.bore.diameterFt;
    SecondOpinion opinion{bore.bore.label,
                          diameterFt,
                          bore.lengthFt,
                          massFlowLbPerH,
                          marchHomogeneous(conditions, diameterFt, massFlowLbPerH),
                          std::nullopt};
    if (conditions.refrigerant == kChartRefrigerant) {
        opinion.chart = ChartOpinion{chartMassFlow(conditions, diameterFt, bore.lengthFt),
                                     chartLength(conditions, diameterFt, massFlowLbPerH)};
    }
    return opinion;
}

}  // namespace capillary
