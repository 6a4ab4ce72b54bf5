#include "engine/core/figures.h"

#include <gtest/gtest.h>

namespace capillary {
namespace {

TEST(FigureTexts, OneLabelAndPrecisionPerQuantity) {
    struct Case {
        Figure figure;
        double english;
        UnitSystem unit;
        const char* text;
    };
    const Case cases[] = {
        {Figure::Length, 22.146, UnitSystem::English, "22.15 ft"},
        {Figure::Length, 0.010084, UnitSystem::English, "0.01008 ft"},  // not "0.0 Ft"
        {Figure::Length, 9.423, UnitSystem::Metric, "2.872 m"},
        {Figure::Pressure, 240.148, UnitSystem::English, "240.1 psia"},
        {Figure::Pressure, 240.148, UnitSystem::Metric, "16.56 bar abs"},
        {Figure::Gradient, 0.2, UnitSystem::Metric, "0.0452 bar/m"},  // not "0.0 Bar / Meter"
        {Figure::Velocity, 130.25, UnitSystem::English, "130.3 ft/s"},
        {Figure::Temperature, 40, UnitSystem::Metric, "4.4 °C"},
        {Figure::TemperatureDifference, 9, UnitSystem::Metric, "5.0 K"},
        {Figure::MassFlow, 182.2, UnitSystem::Metric, "82.64 kg/h"},
        {Figure::Capacity, 1, UnitSystem::Metric, "3.52 kW"},
        {Figure::Quality, 0.004137, UnitSystem::English, "0.0041"},
        {Figure::Percent, 55.9, UnitSystem::English, "56%"},
        {Figure::Density, 80.83, UnitSystem::Metric, "1295 kg/m³"},
        {Figure::Enthalpy, 85.985, UnitSystem::Metric, "200.00 kJ/kg"},
        {Figure::Enthalpy, -3.214, UnitSystem::English, "-3.21 Btu/lb"},  // not "-3.214"
        {Figure::Viscosity, 0.6459, UnitSystem::Metric, "267.0 µPa·s"},
        {Figure::Conductivity, 0.05, UnitSystem::Metric, "0.0865 W/m·K"},
        {Figure::HeatCapacity, 0.25, UnitSystem::Metric, "1.05 kJ/kg·K"},
        {Figure::HeatCapacity, 0.25, UnitSystem::English, "0.250 Btu/lb·°F"},
        {Figure::HeatDuty, 123.4, UnitSystem::English, "123 Btu/h"},
        {Figure::HeatDuty, 123.4, UnitSystem::Metric, "36.2 W"},
        // A catalogue bore in its own series; a tie goes away from zero, as everywhere.
        {Figure::Bore, 0.075, UnitSystem::English, "0.075 in"},
        {Figure::Bore, 0.0625, UnitSystem::English, "0.063 in"},  // not "0.062"
        {Figure::Bore, 1.5 / kMillimetresPerInch, UnitSystem::Metric, "1.5 mm"},
        {Figure::SaturationPressure, 241.06, UnitSystem::English, "241.06 psia"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(figureText(c.figure, c.english, c.unit), c.text);
    }
}

// A figure already in the design's units rounds as the same figure from English units does.
TEST(FigureTexts, ShownFiguresRoundHalfAwayFromZero) {
    struct Case {
        Figure figure;
        double shown;
        UnitSystem unit;
        const char* number;
    };
    const Case cases[] = {
        {Figure::Bore, 1.25, UnitSystem::Metric, "1.3"},       // not "1.2"
        {Figure::Bore, 0.0625, UnitSystem::English, "0.063"},  // not "0.062"
        {Figure::Length, 22.125, UnitSystem::English, "22.13"},
        {Figure::Temperature, -0.25, UnitSystem::Metric, "-0.3"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(shownNumber(c.figure, c.shown, c.unit), c.number);
    }
    EXPECT_EQ(figureHeading("Bore", Figure::Bore, UnitSystem::Metric), "Bore (mm)");
    EXPECT_EQ(figureHeading("Quality", Figure::Quality, UnitSystem::Metric), "Quality");
}

}  // namespace
}  // namespace capillary
