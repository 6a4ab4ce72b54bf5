#include "engine/analysis/property_table.h"

#include <gtest/gtest.h>

namespace capillary {
namespace {

// R134a saturated at 0 °C in Metric figures, against published IIR values: 2.928 bar,
// 1294.8 and 14.43 kg/m³, 200.00 and 398.60 kJ/kg, about 267 and 10.7 µPa·s.
TEST(PropertyTable, MetricFiguresOfR134aAtFreezing) {
    const auto point = propertyPoint("R134a", 32, PropertyBasis::Reference);
    ASSERT_TRUE(point);
    const auto f = propertyFigures(*point, UnitSystem::Metric);
    const struct {
        std::size_t column;
        double value, tolerance;
    } expected[] = {{0, 0, 1e-9},     {1, 2.928, 0.002}, {2, 2.928, 0.002}, {3, 1294.8, 0.5},
                    {4, 14.43, 0.01}, {5, 200.0, 1e-6},  {6, 398.60, 0.05}, {7, 198.60, 0.05},
                    {8, 267.0, 3.0},  {9, 10.7, 0.15}};
    for (const auto& e : expected) EXPECT_NEAR(f[e.column], e.value, e.tolerance) << e.column;
}

TEST(PropertyTable, TemperaturesOfTheWholeTable) {
    const auto english = propertyTableTemperaturesF(UnitSystem::English);
    const auto metric = propertyTableTemperaturesF(UnitSystem::Metric);
    ASSERT_FALSE(english.empty() || metric.empty());
    EXPECT_EQ(english.front(), -40);
    EXPECT_EQ(english.back(), 150);
    EXPECT_EQ(metric.front(), -40);
    EXPECT_NEAR(metric.back(), 149, 1e-12);  // 65 °C
    // Every refrigerant has reference properties over the whole of both tables.
    for (const Refrigerant r : refrigerants()) {
        for (double t : {english.front(), english.back(), metric.back()}) {
            EXPECT_TRUE(propertyPoint(r, t, PropertyBasis::Reference)) << r.name() << " " << t;
        }
        EXPECT_EQ(propertyPoint(r, 40, PropertyBasis::Fits).has_value(), r.fits() != nullptr)
            << r.name();
    }
}

}  // namespace
}  // namespace capillary
