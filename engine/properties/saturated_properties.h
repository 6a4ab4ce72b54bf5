#pragma once

#include <optional>

#include "engine/core/units.h"
#include "engine/properties/refrigerant.h"

namespace capillary {

// Saturated properties at one temperature, English units (°F, psia, lb/ft³, Btu/lb on the IIR
// reference state, lb/(ft·h)). For a blend the liquid is at its bubble point and the vapour at
// its dew point of the temperature; for a pure refrigerant both points are one.
struct SaturatedProperties {
    double temperatureF = 0.0;
    double pressurePsia = 0.0;        // at the dew point
    double bubblePressurePsia = 0.0;  // above the dew pressure for a blend, equal otherwise
    double liquidDensity = 0.0;
    double vaporDensity = 0.0;
    double liquidEnthalpy = 0.0;
    double vaporEnthalpy = 0.0;
    double liquidViscosity = 0.0;
    double vaporViscosity = 0.0;

    double latentHeat() const { return vaporEnthalpy - liquidEnthalpy; }
};

// From the reference equations of state: their saturation table from 220 K up to 5 K below the
// critical temperature, and above it the equation solved directly up to 1 K below; none outside
// or for an empty handle.
std::optional<SaturatedProperties> referenceSaturation(Refrigerant refrigerant, double tF);

// The saturation temperatures of a pressure on the reference equations; none outside the same
// range.
std::optional<double> referenceBubbleTemperatureF(Refrigerant refrigerant, double psia);
std::optional<double> referenceDewTemperatureF(Refrigerant refrigerant, double psia);

// The sizing's polynomial fits in the same form, the one pressure as both bubble and dew
// pressure; none for a refrigerant without fits.
std::optional<SaturatedProperties> fittedSaturation(Refrigerant refrigerant, double tF);

// The sizing's seven property functions: the fits for the four refrigerants that have them (the
// very polynomials, bit for bit), the reference equations for the others, with the pressure at
// the dew point and each phase on its own saturation line. Not a number where neither applies.
SaturatedProperties sizingSaturation(Refrigerant refrigerant, double tF);
double sizingSaturationPressure(Refrigerant refrigerant, double tF);
double sizingLiquidEnthalpy(Refrigerant refrigerant, double tF);

// Reference SI units to the English units above (the factors are in engine/core/units.h).
double kelvinFromFahrenheit(double tF);
double fahrenheitFromKelvin(double tK);

}  // namespace capillary
