#include "engine/properties/reference/mixture_equilibrium.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/properties/reference/fluids/r125.h"
#include "engine/properties/reference/fluids/r32.h"
#include "engine/properties/reference/saturation.h"

namespace capillary::reference {
namespace {

// R410A computed as the mixture of R32 and R125 (50/50 by mass) against its pseudo-pure equation's
// published bubble and dew pressures: the two agree to about 0.1 %, from the cold end of the
// pseudo-pure curves to near the critical point.
TEST(MixtureEquilibrium, R410AAsAMixtureMatchesItsPseudoPureEquation) {
    const MixtureComponent components[] = {{&fluids::r32::kFluid, 0.5},
                                           {&fluids::r125::kFluid, 0.5}};
    const MixtureModel model(components);
    const ReferenceFluid& r410a = *findReferenceFluid("R410A");
    for (const double t : {200.0, 230.0, 260.0, 290.0, 320.0, 340.0}) {
        const auto pseudoPure = saturationDirect(r410a, t);
        ASSERT_TRUE(pseudoPure) << t;
        const auto bubble = mixtureEquilibrium(model, MixturePoint::Bubble, t);
        const auto dew = mixtureEquilibrium(model, MixturePoint::Dew, t);
        ASSERT_TRUE(bubble && dew) << t;
        EXPECT_NEAR(bubble->pressurePa / pseudoPure->bubblePressurePa, 1.0, 1e-3) << t;
        EXPECT_NEAR(dew->pressurePa / pseudoPure->dewPressurePa, 1.0, 1e-3) << t;
    }
}

// At a temperature and back at the pressure found: the same state, the blend's own composition in
// the bulk phase, a vapour richer in the more volatile component (R32; R513A is an azeotrope) and
// the liquid denser than the vapour. Cold states are reached by tracing from the warm start.
TEST(MixtureEquilibrium, BubbleAndDewPointsAtTemperatureAndPressureAgree) {
    const struct {
        const char* name;
        bool zeotropic;
    } cases[] = {{"R454B", true}, {"R454C", true}, {"R513A", false}, {"R452B", true}};
    for (const auto& [name, zeotropic] : cases) {
        const MixtureModel& model = *findReferenceFluid(name)->mixture();
        for (const MixturePoint point : {MixturePoint::Bubble, MixturePoint::Dew}) {
            for (const double t : {205.0, 250.0, 330.0}) {
                const auto e = mixtureEquilibrium(model, point, t);
                ASSERT_TRUE(e) << name << ' ' << t;
                const bool bubble = point == MixturePoint::Bubble;
                const Composition& bulk = bubble ? e->liquid : e->vapor;
                for (std::size_t i = 0; i < model.size(); ++i) {
                    EXPECT_EQ(bulk[i], model.moleFractions()[i]);
                }
                if (zeotropic) {
                    EXPECT_GT(e->vapor[0], e->liquid[0]) << name << " " << t;
                }
                EXPECT_GT(e->liquidMolarDensity, 2.0 * e->vaporMolarDensity) << name << ' ' << t;
                const auto back = mixtureEquilibriumAtPressure(model, point, e->pressurePa);
                ASSERT_TRUE(back) << name << ' ' << t;
                EXPECT_NEAR(back->temperatureK, t, 1e-8) << name;
                EXPECT_NEAR(back->liquidMolarDensity / e->liquidMolarDensity, 1.0, 1e-9) << name;
            }
        }
    }
}

// The bubble pressure lies above the dew pressure: the blends glide.
TEST(MixtureEquilibrium, BubblePressureAboveDewPressure) {
    for (const char* name : {"R454B", "R454C", "R513A", "R452B"}) {
        const MixtureModel& model = *findReferenceFluid(name)->mixture();
        const auto bubble = mixtureEquilibrium(model, MixturePoint::Bubble, 273.15);
        const auto dew = mixtureEquilibrium(model, MixturePoint::Dew, 273.15);
        ASSERT_TRUE(bubble && dew) << name;
        EXPECT_GT(bubble->pressurePa, dew->pressurePa) << name;
    }
}

}  // namespace
}  // namespace capillary::reference
