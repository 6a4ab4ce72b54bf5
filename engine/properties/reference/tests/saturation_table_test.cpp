#include "engine/properties/reference/saturation_table.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>

namespace capillary::reference {
namespace {

std::array<double, 8> quantities(const SaturationState& s) {
    return {s.bubblePressurePa,    s.dewPressurePa,        s.liquidDensityKgPerM3,
            s.vaporDensityKgPerM3, s.liquidEnthalpyJPerKg, s.vaporEnthalpyJPerKg,
            s.liquidViscosityPaS,  s.vaporViscosityPaS};
}

// Every quantity of the table stays within 1e-5 of the direct solve, between the nodes and across
// the whole range (temperatures chosen off the node positions).
TEST(SaturationTable, AgreesWithTheDirectSolve) {
    for (const std::string_view name : referenceFluidNames()) {
        const ReferenceFluid& fluid = *findReferenceFluid(name);
        const TemperatureRange range = saturationTableRange(fluid);
        EXPECT_LE(range.lowK, 223.15) << name;
        EXPECT_GE(range.highK, fluid.criticalTemperatureK() - 5.0) << name;
        constexpr int kSamples = 37;
        for (int i = 0; i <= kSamples; ++i) {
            const double t = range.lowK + (range.highK - range.lowK) * (i + 0.3) / (kSamples + 0.6);
            const auto table = saturation(fluid, t);
            const auto direct = saturationDirect(fluid, t);
            ASSERT_TRUE(table && direct) << name << " " << t;
            const auto a = quantities(*table);
            const auto b = quantities(*direct);
            for (std::size_t q = 0; q < a.size(); ++q) {
                EXPECT_NEAR(a[q] / b[q], 1.0, 1e-5) << name << " " << t << " quantity " << q;
            }
        }
    }
}

TEST(SaturationTable, SaysWhenOutsideItsRange) {
    const ReferenceFluid& fluid = *findReferenceFluid("R134a");
    const TemperatureRange range = saturationTableRange(fluid);
    EXPECT_TRUE(saturation(fluid, range.lowK));
    EXPECT_TRUE(saturation(fluid, range.highK));
    const std::string outside = "the saturation table of R134a runs from 220.00 K to 369.18 K only";
    for (const double t :
         {range.lowK - 0.01, range.highK + 0.01, std::numeric_limits<double>::quiet_NaN()}) {
        const auto s = saturation(fluid, t);
        ASSERT_FALSE(s) << t;
        EXPECT_EQ(s.error(), (Failure{FailureKind::OutOfRange, outside})) << t;
    }
    EXPECT_EQ(
        bubbleTemperature(fluid, 1.0).reason(),
        "the saturation table of R134a holds bubble pressures from 24.433 kPa to 3666.684 kPa "
        "only");
    EXPECT_EQ(dewTemperature(fluid, 1e8).reason(),
              "the saturation table of R134a holds dew pressures from 24.433 kPa to 3666.684 kPa "
              "only");
}

// Bubble and dew temperatures from the table invert the table's pressures, and agree with the
// direct inversion.
TEST(SaturationTable, PressureInversionsRoundTrip) {
    for (const std::string_view name : referenceFluidNames()) {
        const ReferenceFluid& fluid = *findReferenceFluid(name);
        for (const double t : {225.0, 263.15, 300.0, fluid.criticalTemperatureK() - 6.0}) {
            const SaturationState s = *saturation(fluid, t);
            const auto bubble = bubbleTemperature(fluid, s.bubblePressurePa);
            const auto dew = dewTemperature(fluid, s.dewPressurePa);
            ASSERT_TRUE(bubble && dew) << name << " " << t;
            EXPECT_NEAR(*bubble, t, 1e-9) << name;
            EXPECT_NEAR(*dew, t, 1e-9) << name;
            EXPECT_NEAR(*bubbleTemperatureDirect(fluid, s.bubblePressurePa), t, 1e-4) << name;
            EXPECT_NEAR(*dewTemperatureDirect(fluid, s.dewPressurePa), t, 1e-4) << name;
        }
    }
}

}  // namespace
}  // namespace capillary::reference
