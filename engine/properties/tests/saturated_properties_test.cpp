#include "engine/properties/saturated_properties.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/properties/Mdlproperties.h"
#include "engine/properties/reference/saturation.h"

namespace capillary {
namespace {

// The four keep their fits in the sizing, the very polynomials; the first temperature of a
// march and the condensing temperature take the same values alone.
TEST(SaturatedProperties, TheSizingTakesTheFitsOfTheFour) {
    for (std::string_view name : kFittedRefrigerantNames) {
        for (double t : {-40.0, 40.0, 101.0, 150.0}) {
            const SaturatedProperties s = sizingSaturation(name, t);
            const PropertyFits& fits = *Refrigerant(name).fits();
            EXPECT_EQ(s.dewPressurePsia, saturationPressure(fits, t)) << name << ' ' << t;
            EXPECT_EQ(s.bubblePressurePsia, s.dewPressurePsia) << name << ' ' << t;
            EXPECT_EQ(s.latentHeat(), vaporEnthalpy(fits, t) - liquidEnthalpy(fits, t))
                << name << ' ' << t;
            EXPECT_EQ(s.liquidDensity, liquidDensity(fits, t)) << name << ' ' << t;
            EXPECT_EQ(s.vaporViscosity, vaporViscosity(fits, t)) << name << ' ' << t;
            EXPECT_EQ(sizingSaturationPressure(name, t), s.dewPressurePsia) << name << ' ' << t;
            EXPECT_EQ(sizingLiquidEnthalpy(name, t), s.liquidEnthalpy) << name << ' ' << t;
        }
    }
}

// The others take the reference equations in English units: the pressure at the dew point,
// the liquid at its bubble point and the vapour at its dew point; nothing where they give none.
TEST(SaturatedProperties, TheSizingTakesTheReferenceEquationsOfTheSix) {
    for (const Refrigerant r : refrigerants()) {
        if (r.fits()) continue;
        const std::string_view name = r.name();
        const auto direct = *reference::saturationDirect(*r.reference(), 277.15);  // 39.2 °F
        const SaturatedProperties s = sizingSaturation(r, 39.2);
        EXPECT_NEAR(s.dewPressurePsia * 6894.757293168 / direct.dewPressurePa, 1, 1e-6) << name;
        EXPECT_NEAR(s.bubblePressurePsia * 6894.757293168 / direct.bubblePressurePa, 1, 1e-6)
            << name;
        EXPECT_NEAR(s.liquidEnthalpy * 2326 / direct.liquidEnthalpyJPerKg, 1, 1e-6) << name;
        EXPECT_NEAR(s.vaporDensity * 16.01846337 / direct.vaporDensityKgPerM3, 1, 1e-6) << name;
        EXPECT_NEAR(s.liquidViscosity / 2419.0883 / direct.liquidViscosityPaS, 1, 1e-6) << name;
        EXPECT_EQ(r.isBlend(), s.bubblePressurePsia > s.dewPressurePsia) << name;
        EXPECT_TRUE(std::isnan(sizingSaturation(r, -100).dewPressurePsia)) << name;
        EXPECT_TRUE(std::isnan(sizingSaturationPressure(r, 400))) << name;
    }
    EXPECT_TRUE(std::isnan(sizingSaturation(Refrigerant(), 40).liquidDensity));
}

// The saturation temperatures of a pressure invert the pressures of a temperature, in the table
// and above it, up to 1 K below the critical point.
TEST(SaturatedProperties, TemperaturesOfAPressure) {
    for (const char* name : {"R22", "R407C", "R507A"}) {
        const Refrigerant r = findRefrigerant(name);
        for (double t : {-40.0, 40.0, 150.0, 155.0}) {
            const auto s = referenceSaturation(r, t);
            ASSERT_TRUE(s) << name << ' ' << t;
            EXPECT_NEAR(*referenceDewTemperatureF(r, s->dewPressurePsia), t, 1e-6)
                << name << ' ' << t;
            EXPECT_NEAR(*referenceBubbleTemperatureF(r, s->bubblePressurePsia), t, 1e-6)
                << name << ' ' << t;
        }
    }
}

// Inside their span the fits give physical figures at every degree; outside it they are refused
// with the span, rounded inward, as a front end can print it.
TEST(SaturatedProperties, TheFitsHoldOnlyOverTheirSpan) {
    for (std::string_view name : kFittedRefrigerantNames) {
        for (double t = kFittedSaturationSpanF.lowF; t <= kFittedSaturationSpanF.highF; ++t) {
            const auto s = fittedSaturation(name, t);
            ASSERT_TRUE(s) << name << ' ' << t << ": " << s.reason();
            EXPECT_GT(s->dewPressurePsia, 0) << name << ' ' << t;
            EXPECT_GT(s->liquidDensity, s->vaporDensity) << name << ' ' << t;
            EXPECT_GT(s->vaporDensity, 0) << name << ' ' << t;
            EXPECT_GT(s->latentHeat(), 0) << name << ' ' << t;
            EXPECT_GT(s->liquidViscosity, s->vaporViscosity) << name << ' ' << t;
            EXPECT_GT(s->vaporViscosity, 0) << name << ' ' << t;
        }
    }
    const std::string outside =
        "the temperature lies outside the sizing's fits, -40.0 F to 150.0 F (-40.0 C to 65.5 C)";
    const struct {
        Refrigerant refrigerant;
        double tF;
        std::string reason;
    } refusals[] = {
        {"R22", 150.01, outside},
        {"R22", -40.01, outside},
        {"R407C", 302.0, outside},  // 150 C, where its liquid is lighter than its vapour
        {"R22", 1e308, outside},
        {"R134a", -459.67, outside},
        {"R404A", std::numeric_limits<double>::quiet_NaN(), outside},
        {"R600a", 40.0, "R600a has no fits"},
        {Refrigerant(), 40.0, "no refrigerant is chosen"},
    };
    for (const auto& c : refusals) {
        const auto s = fittedSaturation(c.refrigerant, c.tF);
        ASSERT_FALSE(s) << c.refrigerant.name() << ' ' << c.tF;
        EXPECT_EQ(s.error(), (Failure{FailureKind::OutOfRange, c.reason})) << c.tF;
    }
}

// The reference equations say where they hold; the span they state is one they accept.
TEST(SaturatedProperties, TheReferenceEquationsSayWhereTheyHold) {
    const Refrigerant r22 = findRefrigerant("R22");
    const std::string outside =
        "the temperature lies outside the reference equations of R22, -63.6 F to 203.2 F (-53.1 C "
        "to 95.1 C)";
    for (const double tF : {-63.7, 203.3, 1e308}) {
        const auto s = referenceSaturation(r22, tF);
        ASSERT_FALSE(s) << tF;
        EXPECT_EQ(s.error(), (Failure{FailureKind::OutOfRange, outside})) << tF;
    }
    for (const double tF : {-63.6, 203.2}) EXPECT_TRUE(referenceSaturation(r22, tF)) << tF;
    // The span's own ends, whose conversion to kelvin may round outside the table or the solve.
    const TemperatureSpanF span = referenceSaturationSpanF(r22);
    EXPECT_TRUE(referenceSaturation(r22, span.lowF));
    EXPECT_TRUE(referenceSaturation(r22, span.highF));
    EXPECT_EQ(referenceDewTemperatureF(r22, 0.01).reason(),
              "the pressure is not a saturation pressure of R22's reference equations between "
              "-63.6 F and 203.2 F (-53.1 C and 95.1 C)");
    EXPECT_EQ(referenceSaturation(Refrigerant(), 40).reason(), "no refrigerant is chosen");
}

}  // namespace
}  // namespace capillary
