#pragma once

#include <string>
#include <string_view>

#include "engine/core/units.h"

namespace capillary {

// What a table shows where a method gives no figure.
inline constexpr std::string_view kNoFigure = "—";

// A unit caption of the main window without the trailing blank its layout gives some: "Ft".
std::string_view unitCaption(std::string_view label);

// A second opinion's figures in the chosen units, each with its unit, as capillary-size prints
// them, rounded as the main window's result lines round lengths and velocities: "13.4 Ft" or
// "4085 mm", "130.25 FPS" or "39.70 m/s". The analysis window uses the table below instead.
std::string lengthText(double feet, UnitSystem unit);
std::string velocityText(double feetPerSecond, UnitSystem unit);
std::string massFlowText(double poundsPerHour, UnitSystem unit);  // lb/h or kg/h
std::string temperatureText(double fahrenheit, UnitSystem unit);  // F or C
std::string capacityText(double tons, UnitSystem unit);           // tons or kW

}  // namespace capillary

namespace capillary {

// The quantities the tube analysis window shows. Each has one unit label and one precision per
// unit system, used by every tab, table, chart and export of the window alike; absolute
// pressures say so.
enum class Figure {
    Length,                 // ft, m
    Velocity,               // ft/s, m/s
    Pressure,               // psia, bar abs
    SaturationPressure,     // psia, bar abs, a figure more: a near-azeotrope's glide shows
    PressureDrop,           // psi, bar
    Gradient,               // psi/ft, bar/m
    Temperature,            // °F, °C
    TemperatureDifference,  // °F, K
    Quality,                // vapour mass fraction, none
    Reynolds,               // none
    MassFlow,               // lb/h, kg/h
    Capacity,               // tons, kW
    BoreMillimetres,        // mm in either system
    Percent,                // %
    Density,                // lb/ft³, kg/m³
    Enthalpy,               // Btu/lb, kJ/kg (a latent heat too)
    Viscosity,              // lb/(ft·h), µPa·s
};

struct FigureFormat {
    std::string_view unit;  // empty for a pure number
    // Significant figures when positive; otherwise `decimals` fixed decimals.
    int significant = 0;
    int decimals = 0;
};

FigureFormat figureFormat(Figure figure, UnitSystem unit);

// A value given in English units (°F, psia, ft, …; mm for a bore, % for a percentage) in the
// design's units.
double figureValue(Figure figure, double english, UnitSystem unit);

// The number alone, rounded as the table says: "22.15"; and with its unit: "22.15 ft".
std::string figureNumber(Figure figure, double english, UnitSystem unit);
std::string figureText(Figure figure, double english, UnitSystem unit);

// A heading or axis title with the unit in brackets: "Length (ft)", or the name alone.
std::string figureHeading(std::string_view name, Figure figure, UnitSystem unit);

// Fixed-point text of `value` with `significant` significant figures (at most 8 decimals).
std::string formatSignificant(double value, int significant);

}  // namespace capillary
