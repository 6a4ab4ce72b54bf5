#pragma once

#include <array>
#include <string_view>

#include "engine/properties/refrigerant.h"

namespace capillary {

// Saturated properties of the four original refrigerants as polynomials in °F, English units,
// as the sizing takes them, reached through a refrigerant's handle (Refrigerant::fits()).
inline constexpr std::array<std::string_view, 4> kFittedRefrigerantNames{"R22", "R134a", "R407C",
                                                                         "R404A"};

// One refrigerant's seven polynomials; nullptr for a name without fits.
struct PropertyFits;
const PropertyFits* findPropertyFits(std::string_view name);

// The correlations of one refrigerant's fits.
double saturationPressure(const PropertyFits& fits, double t);  // psia
double liquidEnthalpy(const PropertyFits& fits, double t);      // Btu/lb
double vaporEnthalpy(const PropertyFits& fits, double t);       // Btu/lb
double liquidDensity(const PropertyFits& fits, double t);       // lb/ft³
double vaporDensity(const PropertyFits& fits, double t);        // lb/ft³
double liquidViscosity(const PropertyFits& fits, double t);     // lb/(ft·h)
double vaporViscosity(const PropertyFits& fits, double t);      // lb/(ft·h)

// All seven at one temperature, each power of t formed once for them all: the very values the
// functions give one by one.
struct FittedProperties {
    double saturationPressure, liquidEnthalpy, vaporEnthalpy, liquidDensity, vaporDensity,
        liquidViscosity, vaporViscosity;
};
FittedProperties fittedProperties(const PropertyFits& fits, double t);

}  // namespace capillary
