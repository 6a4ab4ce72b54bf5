#pragma once

#include <cmath>
#include <optional>

#include "engine/core/result.h"
#include "engine/core/units.h"
#include "engine/properties/refrigerant.h"

namespace capillary {

// Saturated properties at one temperature, English units (°F, psia, lb/ft³, Btu/lb on the IIR
// reference state, lb/(ft·h)). For a blend the liquid is at its bubble point and the vapour at
// its dew point of the temperature; for a pure refrigerant both points are one.
struct SaturatedProperties {
    double temperatureF = 0.0;
    double dewPressurePsia = 0.0;
    double bubblePressurePsia = 0.0;  // above the dew pressure for a blend, equal otherwise
    double liquidDensity = 0.0;
    double vaporDensity = 0.0;
    double liquidEnthalpy = 0.0;
    double vaporEnthalpy = 0.0;
    double liquidViscosity = 0.0;
    double vaporViscosity = 0.0;
    // Btu/(h·ft·°F) and Btu/(lb·°F); not a number where they were not asked for.
    double liquidConductivity = NAN;
    double vaporConductivity = NAN;
    double liquidCp = NAN;
    double vaporCp = NAN;

    double latentHeat() const { return vaporEnthalpy - liquidEnthalpy; }
};

// Where a source of saturated properties gives them, °F, both ends included.
struct TemperatureSpanF {
    double lowF, highF;
};

// The reference equations' span: their saturation table from 220 K, and above its top (5 K below
// the critical temperature) the equation solved directly up to 1 K below the critical point.
// Empty for an empty handle.
TemperatureSpanF referenceSaturationSpanF(Refrigerant refrigerant);

// The sizing's fits are taken from the lowest evaporating to the highest condensing temperature
// the window accepts; beyond it their polynomials run off (a negative liquid density, a liquid
// lighter than its vapour).
inline constexpr TemperatureSpanF kFittedSaturationSpanF{-40.0, 150.0};

// From the reference equations of state over referenceSaturationSpanF(); fails outside it (the
// reason states it, in °F and °C), for an empty handle, or with the solver's reason.
Result<SaturatedProperties> referenceSaturation(Refrigerant refrigerant, double tF);

// The point with its thermal conductivities and isobaric heat capacities filled in from the
// reference equations at the point's temperature (the bubble-point liquid and dew-point vapour of
// a blend); fails where the equations give none, with their reason.
Result<SaturatedProperties> withHeatTransfer(Refrigerant refrigerant, SaturatedProperties point);

// The saturation temperatures of a pressure on the reference equations; fail outside the pressures
// of the same span.
Result<double> referenceBubbleTemperatureF(Refrigerant refrigerant, double psia);
Result<double> referenceDewTemperatureF(Refrigerant refrigerant, double psia);

// The sizing's polynomial fits in the same form, the one pressure as both bubble and dew
// pressure; fails for a refrigerant without fits and outside kFittedSaturationSpanF.
Result<SaturatedProperties> fittedSaturation(Refrigerant refrigerant, double tF);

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
