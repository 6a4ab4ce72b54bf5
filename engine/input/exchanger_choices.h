#pragma once

// The suction-line exchanger as a front end offers it: the common suction lines of household
// refrigerators and freezers, and the exchanger a domestic design starts from.

#include <span>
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

}  // namespace capillary
