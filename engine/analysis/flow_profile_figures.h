#pragma once

#include <array>
#include <string>

#include "engine/core/units.h"
#include "engine/flow/homogeneous_flow.h"

namespace capillary {

// A point of the homogeneous march in the design's units: °F, psia, ft/s, ft or °C, bar,
// m/s, m; quality and Reynolds number have none.
struct FlowProfileFigures {
    double temperature;
    double pressure;
    double quality;
    double velocity;
    double reynolds;
    double length;
};

FlowProfileFigures flowProfileFigures(const FlowProfilePoint& point, UnitSystem unit);

// The same as texts, with enough digits to follow a 1 °F step in every column, as
// capillary-size --profile writes them (the analysis window uses the labels and precisions of
// engine/core/figures.h instead).
std::array<std::string, 6> flowProfileTexts(const FlowProfilePoint& point, UnitSystem unit);

}  // namespace capillary
