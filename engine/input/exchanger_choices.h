#pragma once

// The suction-line exchanger as a front end offers it: the common suction lines of household
// refrigerators and freezers, and the exchanger a domestic design starts from.

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/units.h"
#include "engine/flow/suction_exchanger.h"

namespace capillary {

// A drawn copper suction line by its outer diameter, with its bore, in inches.
struct SuctionLineSize {
    std::string_view label;  // "5/16 in", "8 mm"
    double outerIn;
    double boreIn;
};

// 1/4, 5/16 and 3/8 in (0.030, 0.032, 0.032 in walls) and 6, 8 and 10 mm (0.8, 0.8, 1.0 mm
// walls): the lines household appliances use, the inch sizes first.
std::span<const SuctionLineSize> suctionLineSizes();

// Where a domestic design starts: the capillary soldered along a 5/16 in (8 mm in Metric)
// suction line over 4 ft (1.2 m), 1.5 ft (0.45 m) after its inlet, as refrigerator and freezer
// makers lay it; the gas leaving the evaporator saturated, as a critically charged capillary
// system runs, the exchanger doing the superheating.
SuctionExchanger domesticExchanger(UnitSystem unit);

// The exchanger's figures as a front end's fields hold them, in the design's units: the inlet
// section's and the exchanger's lengths in ft or m, the capillary's outer diameter in in or mm
// (empty: the capillary's bore and the usual wall), the superheat in °F or K.
struct ExchangerTexts {
    std::string inletLength;
    std::string length;
    std::string capillaryOuter;
    std::string superheat;
};

ExchangerTexts exchangerTexts(const SuctionExchanger& exchanger, UnitSystem unit);

// The exchanger of the kind and suction line given with the typed figures, or the first of them
// that is not a number or that no capillary could have (exchangerProblem, whatever its bore).
struct ExchangerEntry {
    SuctionExchanger exchanger;
    std::optional<ExchangerProblem> problem;
};

ExchangerEntry exchangerFromTexts(ExchangerKind kind, const SuctionLineSize& suctionLine,
                                  const ExchangerTexts& texts, UnitSystem unit);

}  // namespace capillary
