#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/units.h"
#include "engine/properties/refrigerant.h"
#include "engine/properties/saturated_properties.h"

namespace capillary {

// Which properties a table shows: the reference equations (every refrigerant) or the sizing's
// polynomial fits (the four original refrigerants only).
enum class PropertyBasis { Reference, Fits };

// The temperatures, °F, of the table a unit system shows when none are asked for: −40 to 150 °F
// in 10 °F steps, or −40 to 65 °C in 5 K steps.
std::vector<double> propertyTableTemperaturesF(UnitSystem unit);

// The saturated properties of one temperature on the basis, with the reference equations'
// conductivities and heat capacities on either basis; fails outside the basis's span (see
// propertySpanF), for fits a refrigerant has not, or with a solver's reason.
Result<SaturatedProperties> propertyPoint(Refrigerant refrigerant, double tF, PropertyBasis basis);

// Where the basis gives properties, °F; none for an empty handle or fits a refrigerant has not.
std::optional<TemperatureSpanF> propertySpanF(Refrigerant refrigerant, PropertyBasis basis);

// One line naming where the properties come from.
std::string propertySource(Refrigerant refrigerant, PropertyBasis basis);

// The refrigerants that have the sizing's fits, as a list names them: "R22, R134a, R407C and
// R404A".
std::string fittedRefrigerantNames();

// The columns of a table: temperature, pressure (the bubble pressure), dew pressure, liquid and
// vapour density, liquid and vapour enthalpy, latent heat, liquid and vapour viscosity, liquid and
// vapour thermal conductivity, liquid and vapour isobaric heat capacity.
inline constexpr std::size_t kPropertyColumns = 14;
inline constexpr std::size_t kDewPressureColumn = 2;
// The first of the four heat-transfer columns, the liquid's thermal conductivity.
inline constexpr std::size_t kHeatTransferColumn = 10;

// A point's figures in a unit system: °F, psia, lb/ft³, Btu/lb, lb/(ft·h), Btu/(h·ft·°F),
// Btu/(lb·°F), or °C, bar, kg/m³, kJ/kg, µPa·s, W/(m·K), kJ/(kg·K).
std::array<double, kPropertyColumns> propertyFigures(const SaturatedProperties& point,
                                                     UnitSystem unit);

// The columns' names with their units, as CSV headings: "temperature_F", "pressure_psia", …
std::array<std::string_view, kPropertyColumns> propertyHeadings(UnitSystem unit);

// Digits after the point each column is shown with.
std::array<int, kPropertyColumns> propertyDecimals(UnitSystem unit);

}  // namespace capillary
