#include "engine/analysis/second_opinion.h"

#include "engine/analysis/capillary_length.h"
#include "engine/analysis/design_conditions.h"

namespace capillary {

SecondOpinion secondOpinionOn(const DesignCase& design, Refrigerant refrigerant,
                              const BoreEvaluation& bore, double massFlowLbPerH, UnitSystem unit) {
    const TubeConditions conditions = tubeConditions(refrigerant, design);
    const double diameterFt = bore.bore.diameterFt;
    SecondOpinion opinion{bore.bore.label,
                          diameterFt,
                          bore.lengthFt,
                          massFlowLbPerH,
                          marchHomogeneous(conditions, diameterFt, massFlowLbPerH),
                          Failure{},
                          std::nullopt};
    opinion.homogeneousLengthFt =
        capillaryLengthFt(opinion.homogeneous, diameterFt * kInchesPerFoot);
    if (conditions.refrigerant == kChartRefrigerant) {
        opinion.chart = ChartOpinion{chartMassFlow(conditions, diameterFt, bore.lengthFt, unit),
                                     chartLength(conditions, diameterFt, massFlowLbPerH, unit)};
    }
    return opinion;
}

}  // namespace capillary
