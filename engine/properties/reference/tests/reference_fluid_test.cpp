#include "engine/properties/reference/reference_fluid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/properties/reference/phase_equilibrium.h"
#include "engine/properties/reference/saturation.h"

namespace capillary::reference {
namespace {

// A saturation state computed in extended precision and published with the coefficients
// (T, p, liquid and vapour molar density).
struct CheckPoint {
    double temperatureK, pressurePa, liquidMolarDensity, vaporMolarDensity;
};

struct FluidRow {
    const char* name;
    bool isBlend;
    std::vector<CheckPoint> checkPoints;  // pure fluids only
};

const std::vector<FluidRow> kFluids = {
    {"R600a",
     false,
     {{204.37522332780446, 5200.604417487606, 11241.231418880436, 3.074735633399264},
      {285.21737666375685, 235918.66457981025, 9746.103521252493, 107.56213723994},
      {366.82032488300786, 1762782.833157211, 7631.165618112886, 841.296714805156}}},
    {"R290",
     false,
     {{185.2787147939034, 7546.621805213788, 14311.753582761012, 4.925949640485473},
      {259.63807691542763, 306883.2361934787, 12388.980239951517, 154.73570223366},
      {333.13653372013624, 2116166.572297162, 9706.259881809887, 1122.0183974586114}}},
    {"R32",
     false,
     {{175.4443464604371, 4673.806632811589, 25628.484705701307, 3.2220601957355197},
      {246.35460385257335, 311509.70512753684, 21938.92312870638, 166.32068984432516},
      {316.2754378438596, 2672731.0657111993, 16860.686515435496, 1543.4005830789615}}},
    {"R1234yf",
     false,
     {{183.84670036455452, 2564.475359986366, 12447.403794131398, 1.6827674749393673},
      {257.4435003065709, 178747.31971924583, 10731.034239769708, 89.58375801234789},
      {330.98903933155776, 1563399.4328671035, 8346.290599967882, 822.5728260645387}}},
    {"R22",
     false,
     {{184.62184971489955, 5422.141655897884, 17821.378680589, 3.5474178906957294},
      {258.44610937062447, 299445.1034195883, 15379.57226721787, 150.7533194589658},
      {332.3924706459476, 2387910.2289036815, 11964.793439245328, 1265.0975784543837}}},
    {"R134a",
     false,
     {{187.08995701147285, 2184.3131622269716, 15145.340812927274, 1.4084057090794975},
      {261.45365494384043, 187515.12228242107, 13059.504879947277, 92.28481473186737},
      {336.7431693675315, 1829423.321351521, 10129.180371772683, 946.1497038684471}}},
    {"R410A", true, {}},
    {"R507A", true, {}},
    {"R407C", true, {}},
    {"R404A", true, {}},
};

// Every fluid: the phase equilibrium of its equation meets the published extended-precision check
// points to 1e-8, and the saturated (bubble-point) liquid at 0 °C sits exactly on the IIR
// reference state, h = 200 kJ/kg and s = 1 kJ/(kg·K).
TEST(ReferenceFluid, MeetsCheckPointsAndTheIirReferenceState) {
    for (const FluidRow& row : kFluids) {
        const ReferenceFluid* fluid = findReferenceFluid(row.name);
        ASSERT_NE(fluid, nullptr) << row.name;
        EXPECT_EQ(fluid->isBlend(), row.isBlend) << row.name;
        for (const CheckPoint& point : row.checkPoints) {
            const auto equilibrium =
                solvePhaseEquilibrium(fluid->coefficients(), point.temperatureK);
            ASSERT_TRUE(equilibrium) << row.name << " " << point.temperatureK;
            EXPECT_NEAR(equilibrium->pressurePa / point.pressurePa, 1.0, 1e-8) << row.name;
            EXPECT_NEAR(equilibrium->liquidMolarDensity / point.liquidMolarDensity, 1.0, 1e-8)
                << row.name;
            EXPECT_NEAR(equilibrium->vaporMolarDensity / point.vaporMolarDensity, 1.0, 1e-8)
                << row.name;
        }
        const auto liquid = saturationDirect(*fluid, 273.15);
        ASSERT_TRUE(liquid) << row.name;
        const double entropy =
            fluid->equationOfState().entropy(273.15, liquid->liquidDensityKgPerM3);
        EXPECT_NEAR(liquid->liquidEnthalpyJPerKg, 200e3, 1e-6) << row.name;
        EXPECT_NEAR(entropy, 1e3, 1e-9) << row.name;
    }
}

TEST(ReferenceFluid, FoundByExactNameOnly) {
    ASSERT_EQ(referenceFluidNames().size(), 10u);
    for (const std::string_view name : referenceFluidNames()) {
        const ReferenceFluid* fluid = findReferenceFluid(name);
        ASSERT_NE(fluid, nullptr) << name;
        EXPECT_EQ(fluid->name(), name);
        EXPECT_FALSE(fluid->source().empty());
    }
    EXPECT_EQ(findReferenceFluid("r22"), nullptr);
    EXPECT_EQ(findReferenceFluid("R12"), nullptr);
    EXPECT_EQ(findReferenceFluid(""), nullptr);
}

TEST(ReferenceFluid, CarriesTheCriticalPointAndMolarMass) {
    const ReferenceFluid& r134a = *findReferenceFluid("R134a");
    EXPECT_DOUBLE_EQ(r134a.molarMassKgPerMol(), 0.102032);
    EXPECT_DOUBLE_EQ(r134a.criticalTemperatureK(), 374.18);
    EXPECT_DOUBLE_EQ(r134a.criticalPressurePa(), 4059280.0);
}

}  // namespace
}  // namespace capillary::reference
