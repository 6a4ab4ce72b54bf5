#pragma once

#include <optional>
#include <string_view>

#include "engine/core/units.h"
#include "engine/flow/ashrae_chart.h"
#include "engine/flow/homogeneous_flow.h"
#include "engine/sizing/MdlLiquid.h"
#include "engine/sizing/design_case.h"

namespace capillary {

// The chart's view of a tube the sizing model gave, each figure or the chart's reason.
struct ChartOpinion {
    Result<double> massFlowLbPerH;  // through the bore at the sizing's length
    Result<double> lengthFt;        // of the bore for the design's flow
};

// A tube of the sizing model set against the two other models, for the design's flow per
// circuit.
struct SecondOpinion {
    std::string_view boreLabel;
    double diameterFt = 0.0;
    double lengthFt = 0.0;  // the sizing model's
    double massFlowLbPerH = 0.0;
    Result<HomogeneousFlow> homogeneous;  // the march, or why the model does not apply
    // The capillary that carries the flow by the march (capillary_length.h), or why none does.
    Result<double> homogeneousLengthFt = Failure{};
    std::optional<ChartOpinion> chart;  // none but for R22
};

// What the homogeneous model and, for R22, the chart say of `bore` as the sizing model found it
// for the design; the chart's reasons in `unit`'s words.
SecondOpinion secondOpinionOn(const DesignCase& design, Refrigerant refrigerant,
                              const BoreEvaluation& bore, double massFlowLbPerH,
                              UnitSystem unit = UnitSystem::English);

}  // namespace capillary
