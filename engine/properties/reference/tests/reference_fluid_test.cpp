#include "engine/properties/reference/reference_fluid.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <variant>

#include "engine/properties/reference/saturation.h"

namespace capillary::reference {
namespace {

// Every fluid in the registry's order, blend or not; the saturated (bubble-point) liquid at 0 °C
// sits exactly on the IIR reference state, h = 200 kJ/kg and s = 1 kJ/(kg·K).
TEST(ReferenceFluid, TheRegistryInOrderOnTheIirReferenceState) {
    const struct {
        const char* name;
        bool isBlend;
    } expected[] = {
        {"R22", false},  {"R134a", false}, {"R407C", true},    {"R404A", true}, {"R600a", false},
        {"R290", false}, {"R32", false},   {"R1234yf", false}, {"R410A", true}, {"R507A", true},
        {"R454B", true}, {"R454C", true},  {"R513A", true},    {"R452B", true},
    };
    ASSERT_EQ(referenceFluids().size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const ReferenceFluid& fluid = *referenceFluids()[i];
        const auto& row = expected[i];
        EXPECT_EQ(fluid.name(), row.name);
        EXPECT_EQ(referenceFluidNames()[i], row.name);
        EXPECT_EQ(referenceFluidIndex(fluid), i) << row.name;
        EXPECT_EQ(fluid.isBlend(), row.isBlend) << row.name;
        const auto liquid = saturationDirect(fluid, 273.15);
        ASSERT_TRUE(liquid) << row.name;
        const double entropy =
            fluid.equationOfState().entropy(273.15, liquid->liquidDensityKgPerM3);
        EXPECT_NEAR(liquid->liquidEnthalpyJPerKg, 200e3, 1e-6) << row.name;
        EXPECT_NEAR(entropy, 1e3, 1e-9) << row.name;
    }
}

TEST(ReferenceFluid, FoundByExactNameOnly) {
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

// A reducing value the data leaves out is the fluid's own; one it gives stays as given (R134a's
// ancillaries reduce by 374.21 K, its equation by 374.18 K).
TEST(ReferenceFluid, FillsTheReducingValuesTheDataLeavesOut) {
    const FluidCoefficients& r404a = findReferenceFluid("R404A")->coefficients();
    EXPECT_EQ(r404a.criticalTemperatureK, 345.27);
    EXPECT_EQ(r404a.liquidDensity.reducingTemperatureK, 345.27);
    EXPECT_EQ(r404a.vaporDensity.reducingValue, 4940.0);
    ASSERT_TRUE(r404a.blend);
    EXPECT_EQ(r404a.blend->bubblePressure.reducingValue, 3734800.0);
    EXPECT_EQ(r404a.blend->dewPressure.reducingTemperatureK, 345.27);
    EXPECT_EQ(std::get<GellerViscosityCoefficients>(r404a.viscosity).reducingMolarDensity, 4940.0);
    const FluidCoefficients& r134a = findReferenceFluid("R134a")->coefficients();
    EXPECT_EQ(r134a.liquidDensity.reducingTemperatureK, 374.21);
    EXPECT_EQ(r134a.equationOfState.reducingTemperatureK, 374.18);
}

// What the registry's data must hold for every fluid: a unique name, its sources, check points
// (pure fluids with saturation states among them), the bubble and dew curves for exactly the
// pseudo-pure blends, and an extended-corresponding-states model only over a registered fluid of
// Vogel's form.
TEST(ReferenceFluid, EveryEntryIsComplete) {
    std::set<std::string_view> names;
    for (const ReferenceFluid* fluid : referenceFluids()) {
        const FluidCoefficients& c = fluid->coefficients();
        EXPECT_TRUE(names.insert(fluid->name()).second) << fluid->name();
        EXPECT_FALSE(fluid->source().empty()) << fluid->name();
        EXPECT_GT(c.criticalPressurePa, 0.0) << fluid->name();
        bool saturation = false;
        for (const CheckPoint& point : fluid->checkPoints()) {
            saturation |= point.quantity == CheckPoint::Quantity::SaturationPressure;
            EXPECT_GT(point.tolerance, 0.0) << fluid->name();
            EXPECT_FALSE(point.source.empty()) << fluid->name();
        }
        // A mixture carries the published values of its pairs, one at least per component added.
        EXPECT_GE(fluid->checkPoints().size(), fluid->mixture() ? fluid->mixture()->size() - 1 : 7u)
            << fluid->name();
        EXPECT_EQ(saturation, !fluid->isBlend()) << fluid->name();
        if (const auto* ecs = std::get_if<EcsViscosityCoefficients>(&c.viscosity)) {
            const ReferenceFluid* reference = findReferenceFluid(ecs->referenceFluid);
            ASSERT_NE(reference, nullptr) << fluid->name();
            EXPECT_TRUE(std::holds_alternative<VogelViscosityCoefficients>(
                reference->coefficients().viscosity))
                << fluid->name();
        }
    }
}

}  // namespace
}  // namespace capillary::reference
