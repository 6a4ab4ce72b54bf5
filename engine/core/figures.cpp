#include "engine/core/figures.h"

#include <algorithm>
#include <cmath>

#include "engine/core/fixed_point.h"

namespace capillary {
namespace {

// English units to Metric ones for each quantity: a factor, or a conversion of its own.
struct FigureRow {
    Figure figure;
    FigureFormat english;
    FigureFormat metric;
    double factor;                        // Metric per English unit
    double (*convert)(double) = nullptr;  // instead of the factor, where there is an offset
};

double metricTemperature(double f) { return toMetric(Quantity::Temperature, f); }
double metricTemperatureDifference(double f) {
    return toMetric(Quantity::TemperatureDifference, f);
}
double metricGradient(double psiPerFt) { return toMetric(Quantity::PressureGradient, psiPerFt); }
double metricCapacity(double tons) { return toMetric(Quantity::Capacity, tons); }

// One label, one precision and one conversion per quantity: lengths and flows to four
// significant figures, so that a 0.3 in tube and a 300 ft one both show their figures.
constexpr FigureRow kFigures[] = {
    {Figure::Length, {"ft", 4, 0}, {"m", 4, 0}, kMetrePerFoot},
    {Figure::Velocity, {"ft/s", 4, 0}, {"m/s", 4, 0}, kMetrePerFoot},
    {Figure::Pressure, {"psia", 4, 0}, {"bar abs", 4, 0}, kBarPerPsi},
    // Five figures tell R507A's bubble pressure from its dew pressure.
    {Figure::SaturationPressure, {"psia", 5, 0}, {"bar abs", 5, 0}, kBarPerPsi},
    {Figure::PressureDrop, {"psi", 4, 0}, {"bar", 4, 0}, kBarPerPsi},
    {Figure::Gradient, {"psi/ft", 3, 0}, {"bar/m", 3, 0}, 1, metricGradient},
    {Figure::Temperature, {"°F", 0, 1}, {"°C", 0, 1}, 1, metricTemperature},
    {Figure::TemperatureDifference, {"°F", 0, 1}, {"K", 0, 1}, 1, metricTemperatureDifference},
    {Figure::Quality, {"", 0, 4}, {"", 0, 4}, 1},
    {Figure::Reynolds, {"", 0, 0}, {"", 0, 0}, 1},
    {Figure::MassFlow, {"lb/h", 4, 0}, {"kg/h", 4, 0}, kKilogramsPerPound},
    {Figure::Capacity, {"tons", 3, 0}, {"kW", 3, 0}, 1, metricCapacity},
    {Figure::BoreMillimetres, {"mm", 0, 2}, {"mm", 0, 2}, 1},
    // The catalogue's own series: thousandths of an inch, tenths of a millimetre.
    {Figure::Bore, {"in", 0, 3}, {"mm", 0, 1}, kMillimetresPerInch},
    {Figure::Percent, {"%", 0, 0}, {"%", 0, 0}, 1},
    {Figure::Density, {"lb/ft³", 4, 0}, {"kg/m³", 4, 0}, kKgPerM3PerLbPerFt3},
    // Enthalpies to fixed decimals: on the IIR reference state they pass near zero.
    {Figure::Enthalpy, {"Btu/lb", 0, 2}, {"kJ/kg", 0, 2}, kJoulePerKgPerBtuPerLb / 1000},
    {Figure::Viscosity, {"lb/(ft·h)", 4, 0}, {"µPa·s", 4, 0}, 1e6 / kLbPerFtHourPerPascalSecond},
    {Figure::Conductivity,
     {"Btu/h·ft·°F", 3, 0},
     {"W/m·K", 3, 0},
     kWattPerMetreKelvinPerBtuPerHourFootF},
    {Figure::HeatCapacity,
     {"Btu/lb·°F", 3, 0},
     {"kJ/kg·K", 3, 0},
     kJoulePerKgKelvinPerBtuPerLbF / 1000},
    {Figure::HeatDuty, {"Btu/h", 3, 0}, {"W", 3, 0}, kWattPerBtuPerHour},
};

const FigureRow& figureRow(Figure figure) {
    for (const FigureRow& row : kFigures) {
        if (row.figure == figure) return row;
    }
    return kFigures[0];
}

bool metric(UnitSystem unit) { return unit == UnitSystem::Metric; }

}  // namespace

FigureFormat figureFormat(Figure figure, UnitSystem unit) {
    const FigureRow& row = figureRow(figure);
    return metric(unit) ? row.metric : row.english;
}

double figureValue(Figure figure, double english, UnitSystem unit) {
    if (!metric(unit)) return english;
    const FigureRow& row = figureRow(figure);
    return row.convert ? row.convert(english) : english * row.factor;
}

std::string formatSignificant(double value, int significant) {
    if (value == 0 || !std::isfinite(value)) return formatFixed(value, 0);
    const int magnitude = static_cast<int>(std::floor(std::log10(std::fabs(value))));
    return formatFixed(value, std::clamp(significant - 1 - magnitude, 0, 8));
}

std::string shownNumber(Figure figure, double shown, UnitSystem unit) {
    const FigureFormat format = figureFormat(figure, unit);
    return format.significant > 0 ? formatSignificant(shown, format.significant)
                                  : formatFixed(shown, format.decimals);
}

std::string figureNumber(Figure figure, double english, UnitSystem unit) {
    return shownNumber(figure, figureValue(figure, english, unit), unit);
}

std::string figureText(Figure figure, double english, UnitSystem unit) {
    const std::string_view label = figureFormat(figure, unit).unit;
    const std::string number = figureNumber(figure, english, unit);
    if (label.empty()) return number;
    return number + (label == "%" ? "" : " ") + std::string(label);
}

std::string figureHeading(std::string_view name, Figure figure, UnitSystem unit) {
    const std::string_view label = figureFormat(figure, unit).unit;
    if (label.empty()) return std::string(name);
    return std::string(name) + " (" + std::string(label) + ")";
}

}  // namespace capillary
