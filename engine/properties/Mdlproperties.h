#pragma once

#include <array>
#include <string_view>

#include "engine/properties/refrigerant.h"

namespace capillary {

// Saturated properties of the four original refrigerants as polynomials in °F, English units,
// as the sizing takes them. By name, the refrigerant is named by its exact text; any other text
// (letter case, blanks, a refrigerant without fits) gives 0.
inline constexpr std::array<std::string_view, 4> kFittedRefrigerantNames{"R22", "R134a", "R407C",
                                                                         "R404A"};

// One refrigerant's seven polynomials; nullptr for a name without fits.
struct PropertyFits;
const PropertyFits* findPropertyFits(std::string_view name);

// The same correlations through the fits themselves, with no name to look up.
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

double saturationPressure(std::string_view refrigerant, double t);  // psia
double liquidEnthalpy(std::string_view refrigerant, double t);      // Btu/lb
double vaporEnthalpy(std::string_view refrigerant, double t);       // Btu/lb
double latentHeat(std::string_view refrigerant, double t);          // Btu/lb
double liquidDensity(std::string_view refrigerant, double t);       // lb/ft³
double vaporDensity(std::string_view refrigerant, double t);        // lb/ft³
double liquidViscosity(std::string_view refrigerant, double t);     // lb/(ft·h)
double vaporViscosity(std::string_view refrigerant, double t);      // lb/(ft·h)

// Saturated vapour at `vaporT` less saturated liquid at `liquidT`, Btu/lb.
double refrigeratingEffect(std::string_view refrigerant, double liquidT, double vaporT);

}  // namespace capillary
