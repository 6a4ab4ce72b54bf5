#pragma once

#include <optional>
#include <string>

#include "engine/core/units.h"

namespace capillary {

// How the capillary meets the suction line over its heat-exchange section: soldered along its
// outside (lateral), or threaded inside it (concentric).
enum class ExchangerKind { Lateral, Concentric };

// The wall of common domestic capillaries (0.031 in bore, 0.081 in outside), in.
inline constexpr double kCapillaryWallIn = 0.025;

// A capillary that exchanges heat with the suction line: an adiabatic inlet section, the
// exchanger, and an adiabatic outlet section making up the rest of the tube. The suction gas
// leaves the evaporator `superheatF` above its dew point, enters the exchanger at the end nearer
// the capillary's outlet, and flows counter to the capillary at the evaporating pressure, with
// the capillary's mass flow.
struct SuctionExchanger {
    ExchangerKind kind = ExchangerKind::Lateral;
    double inletLengthFt = 0.0;
    double lengthFt = 0.0;
    double suctionBoreFt = 0.0;              // the suction line's inner diameter
    std::optional<double> capillaryOuterFt;  // concentric; else the bore and the usual wall
    double superheatF = 0.0;                 // °F difference

    double outerDiameterFt(double boreFt) const {
        return capillaryOuterFt.value_or(boreFt + 2 * kCapillaryWallIn / kInchesPerFoot);
    }
};

// Which of the exchanger's inputs is wrong, for the front end to name its own field or option.
enum class ExchangerInput { InletLength, Length, SuctionBore, CapillaryOuter, Superheat };

struct ExchangerProblem {
    ExchangerInput input;
    std::string reason;  // a lower-case clause: "the suction line's bore is not larger than …"
};

// Why the exchanger cannot belong to a capillary of this bore (and length, when one is given):
// a length or superheat that is negative or not finite, sections longer than the tube, a suction
// bore no larger than the capillary's bore (lateral) or outer diameter (concentric), an outer
// diameter no larger than the bore. None when it can.
std::optional<ExchangerProblem> exchangerProblem(const SuctionExchanger& exchanger, double boreFt,
                                                 std::optional<double> tubeLengthFt);

}  // namespace capillary
