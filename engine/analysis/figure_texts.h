#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/figures.h"
#include "engine/core/result.h"
#include "engine/core/units.h"
#include "engine/flow/tube_rating.h"

namespace capillary {

// What a table shows where a method gives no figure.
inline constexpr std::string_view kNoFigure = "—";

// A unit caption of the main window without the trailing blank its layout gives some: "Ft".
std::string_view unitCaption(std::string_view label);

// A second opinion's figures in the chosen units, each with its unit, as capillary-size prints
// them, rounded as the main window's result lines round lengths and velocities: "13.4 Ft" or
// "4085 mm", "130.25 FPS" or "39.70 m/s"; converted as the table of engine/core/figures.h
// converts them. The analysis window shows that table's words and precisions instead.
std::string lengthText(double feet, UnitSystem unit);
std::string velocityText(double feetPerSecond, UnitSystem unit);
std::string massFlowText(double poundsPerHour, UnitSystem unit);  // lb/h or kg/h
std::string temperatureText(double fahrenheit, UnitSystem unit);  // F or C
std::string capacityText(double tons, UnitSystem unit);           // tons or kW

// Why a rated flow is no figure to show: its flow per circuit or its capacity rounds to zero in
// `unit` (FailureKind::NoFlow); none when both show.
std::optional<Failure> flowShownAsNothing(const FlowRating& flow, UnitSystem unit);

}  // namespace capillary
