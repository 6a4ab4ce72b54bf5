#pragma once

#include <cstdint>
#include <string_view>

namespace capillary {

// The unit system the user types and reads values in; the calculation itself always runs in
// English units.
enum class UnitSystem : std::int16_t { English = 0, Metric = 1 };

std::string_view unitSystemName(UnitSystem unit);  // "ip" or "si"

// The quantities typed into the main window that have a Metric form.
enum class Quantity { Capacity, Temperature, TemperatureDifference, PressureGradient };

// Metric (kW, °C, K, bar/m) to English (tons, °F, °F difference, psi/ft) and back.
double toEnglish(Quantity quantity, double metricValue);
double toMetric(Quantity quantity, double englishValue);

// Factors for the results, English to Metric.
inline constexpr double kBarPerPsi = 0.068947573;
inline constexpr double kMetrePerFoot = 0.3048;
inline constexpr double kMillimetrePerFoot = 304.799999;  // the sizer's historic factor
inline constexpr double kPsiPerFootPerBarPerMetre = 4.42075;

// Exact factors for bores and tube lengths.
inline constexpr double kInchesPerFoot = 12.0;
inline constexpr double kMillimetresPerInch = 25.4;

// Exact factors of the physical units.
inline constexpr double kBtuPerHourPerTon = 12000.0;  // a ton of refrigeration
inline constexpr double kKilogramsPerPound = 0.45359237;
inline constexpr double kFahrenheitPerKelvin = 1.8;  // of a temperature difference
inline constexpr double kSquareInchesPerSquareFoot = 144.0;

// Exact factors between the reference equations' SI units and the English units of the
// properties.
inline constexpr double kPascalPerPsi = 6894.757293168361;
inline constexpr double kKgPerM3PerLbPerFt3 = 16.018463373960138;
inline constexpr double kJoulePerKgPerBtuPerLb = 2326.0;
inline constexpr double kLbPerFtHourPerPascalSecond = 2419.0883105141325;
// Btu (IT) per hour, foot and °F in W/(m·K): 1055.05585262 J / 3600 s / 0.3048 m · 1.8.
inline constexpr double kWattPerMetreKelvinPerBtuPerHourFootF = 1.7307346663713912;
// Btu (IT) per pound and °F in J/(kg·K).
inline constexpr double kJoulePerKgKelvinPerBtuPerLbF = 4186.8;
// Btu (IT) per hour in W: 1055.05585262 J / 3600 s.
inline constexpr double kWattPerBtuPerHour = 1055.05585262 / 3600.0;

}  // namespace capillary
