#pragma once

#include <optional>
#include <string>

#include "engine/core/result.h"
#include "engine/flow/exchanger_flow.h"

namespace capillary {

// What a capillary with its suction-line exchanger passes: the flow per circuit at which the
// march ends, at the evaporating temperature or choked, at the tube's own length.
struct ExchangerRating {
    double massFlowLbPerH = 0.0;  // per circuit
    // All circuits: the flow times the suction gas's enthalpy at the evaporator outlet less the
    // enthalpy leaving the capillary (the exchanger's heat adds to the refrigerating effect).
    double capacityTons = 0.0;
    bool choked = false;
    double heatDutyBtuPerH = 0.0;  // per circuit, on enthalpy plus kinetic energy
    double suctionOutletF = 0.0;
    double flashPointFt = 0.0;  // where the flow turns two-phase for the last time
    ExchangerFlow flow;         // the march at the rated flow
    // The same tube without the exchanger, or why the homogeneous model rates none.
    std::optional<double> adiabaticMassFlowLbPerH;
    std::string adiabaticReason;
};

// Fails with the march's reason, where no flow ends beyond the exchanger at the tube's length,
// or where the length the flow reaches jumps past the tube's (no consistent flow near it).
Result<ExchangerRating> rateWithExchanger(const ExchangerMarch& march, double diameterFt,
                                          double lengthFt, double circuits);

}  // namespace capillary
