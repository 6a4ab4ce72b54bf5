#pragma once

#include <string>
#include <string_view>

#include "engine/core/units.h"

namespace capillary {

// The quantities the windows, their exports and the command line show. Each has one unit word,
// one precision and one conversion per unit system, kept in one table (figures.cpp) that every
// tab, table, chart, export and command-line column reads; absolute pressures say so.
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
    Bore,                   // a catalogue bore: in, or mm (given in inches)
    Percent,                // %
    Density,                // lb/ft³, kg/m³
    Enthalpy,               // Btu/lb, kJ/kg (a latent heat too)
    Viscosity,              // lb/(ft·h), µPa·s
    Conductivity,           // Btu/h·ft·°F, W/m·K
    HeatCapacity,           // Btu/lb·°F, kJ/kg·K
    HeatDuty,               // Btu/h, W: the heat an exchanger moves
};

struct FigureFormat {
    std::string_view unit;  // empty for a pure number
    // Significant figures when positive; otherwise `decimals` fixed decimals.
    int significant = 0;
    int decimals = 0;
};

FigureFormat figureFormat(Figure figure, UnitSystem unit);

// A value given in English units (°F, psia, ft, in, …; mm for BoreMillimetres, % for a
// percentage) in the design's units.
double figureValue(Figure figure, double english, UnitSystem unit);

// A value already in the design's units, rounded as the table says (half away from zero):
// "22.15".
std::string shownNumber(Figure figure, double shown, UnitSystem unit);

// The number alone from English units, rounded as the table says: "22.15"; and with its unit:
// "22.15 ft", "0.075 in", "1.5 mm", "56%".
std::string figureNumber(Figure figure, double english, UnitSystem unit);
std::string figureText(Figure figure, double english, UnitSystem unit);

// A heading or axis title with the unit in brackets: "Length (ft)", or the name alone.
std::string figureHeading(std::string_view name, Figure figure, UnitSystem unit);

// Fixed-point text of `value` with `significant` significant figures (at most 8 decimals).
std::string formatSignificant(double value, int significant);

}  // namespace capillary
