#include <gtest/gtest.h>

#include <cmath>

#include "engine/properties/reference/phase_equilibrium.h"
#include "engine/properties/reference/saturation.h"

namespace capillary::reference {
namespace {

// R407C at one standard atmosphere: bubble point about −43.6 °C, dew point about −36.6 °C.
TEST(SaturationDirect, R407CBubbleAndDewAtOneAtmosphere) {
    const ReferenceFluid& fluid = *findReferenceFluid("R407C");
    const auto bubble = bubbleTemperatureDirect(fluid, 101325.0);
    const auto dew = dewTemperatureDirect(fluid, 101325.0);
    ASSERT_TRUE(bubble && dew);
    EXPECT_NEAR(*bubble - 273.15, -43.6, 0.1);
    EXPECT_NEAR(*dew - 273.15, -36.6, 0.1);
}

// The direct inversions return the temperature whose saturation pressure was asked for; pure
// fluids have one saturation pressure, blends a bubble pressure above the dew pressure.
TEST(SaturationDirect, InversionsRoundTrip) {
    for (const std::string_view name : referenceFluidNames()) {
        const ReferenceFluid& fluid = *findReferenceFluid(name);
        for (const double t : {210.0, 273.15, fluid.criticalTemperatureK() - 3.0}) {
            const auto s = saturationDirect(fluid, t);
            ASSERT_TRUE(s) << name << " " << t;
            if (fluid.isBlend()) {
                EXPECT_GT(s->bubblePressurePa, s->dewPressurePa) << name;
            } else {
                EXPECT_EQ(s->bubblePressurePa, s->dewPressurePa) << name;
            }
            EXPECT_GT(s->liquidDensityKgPerM3, s->vaporDensityKgPerM3) << name;
            EXPECT_GT(s->vaporEnthalpyJPerKg, s->liquidEnthalpyJPerKg) << name;
            EXPECT_NEAR(*bubbleTemperatureDirect(fluid, s->bubblePressurePa), t, 1e-7) << name;
            EXPECT_NEAR(*dewTemperatureDirect(fluid, s->dewPressurePa), t, 1e-7) << name;
        }
    }
}

// Every temperature of every fluid's range in 0.01 K steps solves: the phase equilibrium of the
// pure fluids (whose step can settle in rounding noise above any fixed tolerance), the blends'
// density roots, and at every tenth temperature the inversion back from the pressure.
TEST(SaturationDirect, SolvesEveryHundredthOfAKelvinOfTheRange) {
    for (const std::string_view name : referenceFluidNames()) {
        const ReferenceFluid& fluid = *findReferenceFluid(name);
        const TemperatureRange range = saturationDirectRange(fluid);
        int failures = 0;
        for (int i = 0; range.lowK + 0.01 * i <= range.highK && failures < 5; ++i) {
            const double t = range.lowK + 0.01 * i;
            double pressurePa = 0.0;
            if (fluid.isBlend()) {
                const auto s = saturationDirect(fluid, t);
                if (s) pressurePa = s->dewPressurePa;
                EXPECT_TRUE(s) << name << " " << t << ": " << s.reason();
                failures += !s;
            } else {
                const auto e = solvePhaseEquilibrium(fluid.coefficients(), t);
                if (e) pressurePa = e->pressurePa;
                EXPECT_TRUE(e) << name << " " << t << ": " << e.reason();
                failures += !e;
            }
            if (i % 10 != 0 || pressurePa == 0.0) continue;
            const auto back = dewTemperatureDirect(fluid, pressurePa);
            ASSERT_TRUE(back) << name << " " << t << ": " << back.reason();
            EXPECT_NEAR(*back, t, 1e-7) << name;
        }
    }
}

// Outside its range a solve fails and says which range, each end rounded inward.
TEST(SaturationDirect, SaysWhenOutsideItsRange) {
    const ReferenceFluid& r22 = *findReferenceFluid("R22");
    const ReferenceFluid& r410a = *findReferenceFluid("R410A");
    const std::string r22Range =
        "R22's reference equation gives saturation from 170.00 K to "
        "368.29 K only";  // T_c = 369.295 K
    const struct {
        Result<double> result;
        std::string reason;
    } cases[] = {
        {bubbleTemperatureDirect(r22, 10.0),
         "R22's reference equation gives bubble pressures from 1.489 kPa to 4895.850 kPa only"},
        {dewTemperatureDirect(r410a, 2.0 * r410a.criticalPressurePa()),
         "R410A's reference equation gives dew pressures from 29.010 kPa to 4796.991 kPa only"},
    };
    for (const auto& c : cases) {
        ASSERT_FALSE(c.result) << c.reason;
        EXPECT_EQ(c.result.error(), (Failure{FailureKind::OutOfRange, c.reason}));
    }
    for (const double t : {150.0, 368.30, r22.criticalTemperatureK()}) {
        const auto s = saturationDirect(r22, t);
        ASSERT_FALSE(s) << t;
        EXPECT_EQ(s.error(), (Failure{FailureKind::OutOfRange, r22Range})) << t;
    }
    EXPECT_TRUE(saturationDirect(r22, 368.29));
    EXPECT_EQ(saturationDirect(r410a, 199.99).reason(),
              "R410A's reference equation gives saturation from 200.00 K to 343.49 K only");
    EXPECT_EQ(solvePhaseEquilibrium(r22.coefficients(), r22.criticalTemperatureK()).reason(),
              "R22 has two phases only below its critical point, 369.30 K");
}

}  // namespace
}  // namespace capillary::reference
