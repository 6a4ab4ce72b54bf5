#pragma once

#include <optional>
#include <vector>

#include "engine/core/result.h"
#include "engine/flow/exchanger_properties.h"
#include "engine/flow/homogeneous_flow.h"
#include "engine/flow/suction_exchanger.h"
#include "engine/flow/tube_conditions.h"

namespace capillary {

// Where the flow turns two-phase (a flash) or back to liquid (it condenses again), from the
// tube inlet.
struct PhaseChange {
    bool flash = true;
    double lengthFt = 0.0;
};

// Both streams at one point of the exchanger, from the tube inlet.
struct ExchangerPoint {
    double lengthFt = 0.0;
    double capillaryF = 0.0;
    double suctionF = 0.0;
};

// How far the flow of a given rate gets along a capillary with its exchanger.
enum class ExchangerFlowEnd {
    Outlet,            // at the evaporating temperature, or choked, beyond the exchanger
    InInletSection,    // it reaches the evaporating temperature or chokes before the exchanger
    InExchanger,       // ... inside the exchanger
    NoConsistentFlow,  // no suction outlet temperature makes the two streams agree
};

// Where a march settled the exchanger's duty, Btu/lb, and how the duty's mismatch moved with
// it: a march of a nearby flow or bore starts from here.
struct DutyHint {
    double duty = 0.0;
    double slope = -1.0;
};

struct ExchangerFlow {
    ExchangerFlowEnd end = ExchangerFlowEnd::Outlet;
    double lengthFt = 0.0;  // to the evaporating temperature or the choke; where it ends, if early
    std::optional<ChokePoint> choke;
    double heatDutyBtuPerLb = 0.0;  // taken from the capillary, on enthalpy plus kinetic energy
    double suctionOutletF = 0.0;
    double exitEnergyBtuPerLb = 0.0;  // enthalpy plus kinetic energy leaving the capillary
    double flashPointFt = 0.0;        // where the flow turns two-phase for the last time
    std::vector<PhaseChange> phaseChanges;
    std::vector<FlowProfilePoint> profile;  // along the whole tube, the liquid at quality 0
    std::vector<ExchangerPoint> exchanger;  // its warm (inlet) end first
    std::optional<DutyHint> hint;           // none where the exchanger took no heat

    // The length of tube that carries the flow; where the flow ends before the exchanger's far
    // end or the streams have no consistent state, the reason.
    Result<double> tubeLengthFt() const;
};

// The march of the homogeneous model through an adiabatic inlet section, a counter-flow
// exchanger with the suction line, and on to the evaporating temperature or the choke, for one
// design and exchanger: the tables it reads are built once.
class ExchangerMarch {
  public:
    static Result<ExchangerMarch> prepare(const TubeConditions& conditions,
                                          const SuctionExchanger& exchanger);

    const TubeConditions& conditions() const { return conditions_; }
    const SuctionExchanger& exchanger() const { return exchanger_; }
    const ExchangerProperties& properties() const { return properties_; }

    // The flow of `massFlowLbPerH` through a capillary of the bore, the suction outlet
    // temperature iterated until the suction gas enters the exchanger's far end at the
    // evaporator outlet temperature. A zero-length exchanger gives the adiabatic march's own
    // figures. Fails with the reason where the model does not apply (see marchHomogeneous).
    Result<ExchangerFlow> march(double diameterFt, double massFlowLbPerH,
                                std::optional<DutyHint> hint = std::nullopt) const;

  private:
    // The adiabatic march's own figures, for an exchanger of no length.
    Result<ExchangerFlow> adiabaticFlow(double diameterFt, double massFlowLbPerH) const;

    ExchangerMarch(TubeConditions conditions, SuctionExchanger exchanger,
                   ExchangerProperties properties)
        : conditions_(conditions), exchanger_(exchanger), properties_(std::move(properties)) {}

    TubeConditions conditions_;
    SuctionExchanger exchanger_;
    ExchangerProperties properties_;
};

}  // namespace capillary
