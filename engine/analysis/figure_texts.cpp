#include "engine/analysis/figure_texts.h"

#include <algorithm>
#include <cmath>

#include "engine/core/fixed_point.h"
#include "engine/input/unit_labels.h"
#include "engine/properties/saturated_properties.h"

namespace capillary {
namespace {

bool metric(UnitSystem unit) { return unit == UnitSystem::Metric; }

}  // namespace

std::string_view unitCaption(std::string_view label) {
    while (!label.empty() && label.back() == ' ') label.remove_suffix(1);
    return label;
}

std::string lengthText(double feet, UnitSystem unit) {
    const std::string number =
        metric(unit) ? formatFixed(feet * kMillimetrePerFoot, 0) : formatFixed(feet, 1);
    return number + " " + std::string(unitCaption(unitLabels(unit).Lbl19));
}

std::string velocityText(double feetPerSecond, UnitSystem unit) {
    const double value = metric(unit) ? feetPerSecond * kMetrePerFoot : feetPerSecond;
    return formatFixed(value, 2) + " " + std::string(unitCaption(unitLabels(unit).Lbl17));
}

std::string massFlowText(double poundsPerHour, UnitSystem unit) {
    if (metric(unit)) return formatFixed(poundsPerHour * kKilogramsPerPound, 2) + " kg/h";
    return formatFixed(poundsPerHour, 2) + " lb/h";
}

std::string temperatureText(double fahrenheit, UnitSystem unit) {
    if (metric(unit)) return formatFixed(toMetric(Quantity::Temperature, fahrenheit), 1) + " C";
    return formatFixed(fahrenheit, 1) + " F";
}

std::string capacityText(double tons, UnitSystem unit) {
    if (metric(unit)) return formatFixed(toMetric(Quantity::Capacity, tons), 2) + " kW";
    return formatFixed(tons, 2) + " tons";
}

}  // namespace capillary

namespace capillary {
namespace {

struct FigureRow {
    Figure figure;
    FigureFormat english;
    FigureFormat metric;
};

// One label and one precision per quantity: lengths and flows to four significant figures, so
// that a 0.3 in tube and a 300 ft one both show their figures.
constexpr FigureRow kFigures[] = {
    {Figure::Length, {"ft", 4, 0}, {"m", 4, 0}},
    {Figure::Velocity, {"ft/s", 4, 0}, {"m/s", 4, 0}},
    {Figure::Pressure, {"psia", 4, 0}, {"bar abs", 4, 0}},
    // Five figures tell R507A's bubble pressure from its dew pressure.
    {Figure::SaturationPressure, {"psia", 5, 0}, {"bar abs", 5, 0}},
    {Figure::PressureDrop, {"psi", 4, 0}, {"bar", 4, 0}},
    {Figure::Gradient, {"psi/ft", 3, 0}, {"bar/m", 3, 0}},
    {Figure::Temperature, {"°F", 0, 1}, {"°C", 0, 1}},
    {Figure::TemperatureDifference, {"°F", 0, 1}, {"K", 0, 1}},
    {Figure::Quality, {"", 0, 4}, {"", 0, 4}},
    {Figure::Reynolds, {"", 0, 0}, {"", 0, 0}},
    {Figure::MassFlow, {"lb/h", 4, 0}, {"kg/h", 4, 0}},
    {Figure::Capacity, {"tons", 3, 0}, {"kW", 3, 0}},
    {Figure::BoreMillimetres, {"mm", 0, 2}, {"mm", 0, 2}},
    {Figure::Percent, {"%", 0, 0}, {"%", 0, 0}},
    // Enthalpies to fixed decimals: on the IIR reference state they pass near zero.
    {Figure::Density, {"lb/ft³", 4, 0}, {"kg/m³", 4, 0}},
    {Figure::Enthalpy, {"Btu/lb", 0, 2}, {"kJ/kg", 0, 2}},
    {Figure::Viscosity, {"lb/(ft·h)", 4, 0}, {"µPa·s", 4, 0}},
};

const FigureRow& figureRow(Figure figure) {
    for (const FigureRow& row : kFigures) {
        if (row.figure == figure) return row;
    }
    return kFigures[0];
}

}  // namespace

FigureFormat figureFormat(Figure figure, UnitSystem unit) {
    const FigureRow& row = figureRow(figure);
    return metric(unit) ? row.metric : row.english;
}

double figureValue(Figure figure, double english, UnitSystem unit) {
    if (!metric(unit)) return english;
    switch (figure) {
        case Figure::Length:
        case Figure::Velocity:
            return english * kMetrePerFoot;
        case Figure::Pressure:
        case Figure::SaturationPressure:
        case Figure::PressureDrop:
            return english * kBarPerPsi;
        case Figure::Gradient:
            return toMetric(Quantity::PressureGradient, english);
        case Figure::Temperature:
            return toMetric(Quantity::Temperature, english);
        case Figure::TemperatureDifference:
            return toMetric(Quantity::TemperatureDifference, english);
        case Figure::MassFlow:
            return english * kKilogramsPerPound;
        case Figure::Capacity:
            return toMetric(Quantity::Capacity, english);
        case Figure::Density:
            return english * kKgPerM3PerLbPerFt3;
        case Figure::Enthalpy:
            return english * kJoulePerKgPerBtuPerLb / 1000;
        case Figure::Viscosity:
            return english * 1e6 / kLbPerFtHourPerPascalSecond;
        case Figure::Quality:
        case Figure::Reynolds:
        case Figure::BoreMillimetres:
        case Figure::Percent:
            break;
    }
    return english;
}

std::string formatSignificant(double value, int significant) {
    if (value == 0 || !std::isfinite(value)) return formatFixed(value, 0);
    const int magnitude = static_cast<int>(std::floor(std::log10(std::fabs(value))));
    return formatFixed(value, std::clamp(significant - 1 - magnitude, 0, 8));
}

std::string figureNumber(Figure figure, double english, UnitSystem unit) {
    const FigureFormat format = figureFormat(figure, unit);
    const double value = figureValue(figure, english, unit);
    return format.significant > 0 ? formatSignificant(value, format.significant)
                                  : formatFixed(value, format.decimals);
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
