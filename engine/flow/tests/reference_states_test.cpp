#include "engine/flow/reference_states.h"

#include <gtest/gtest.h>

namespace capillary {
namespace {

// The liquid leaving the condenser: a pure refrigerant's subcooling counts from the condensing
// temperature, a blend's from the bubble point of its condensing (dew) pressure, below it by
// the glide.
TEST(ReferenceStates, TheCondenserLiquidCountsItsSubcoolingFromTheBubblePoint) {
    const struct {
        TubeConditions conditions;
        double glideAtLeastF;
    } cases[] = {
        {{"R22", 110, 10, 40}, 0},
        {{"R134a", 120, 5, 20}, 0},
        {{"R407C", 110, 10, 40}, 7},
        {{"R404A", 110, 10, 40}, 0.5},
    };
    for (const auto& c : cases) {
        const Refrigerant r = c.conditions.refrigerant;
        const auto liquid = condenserLiquid(c.conditions);
        ASSERT_TRUE(liquid) << r.name();
        const double dewPsia = referenceSaturation(r, c.conditions.condensingF)->dewPressurePsia;
        EXPECT_EQ(liquid->condensingPsia, dewPsia) << r.name();
        EXPECT_NEAR(liquid->saturated.bubblePressurePsia, dewPsia, 1e-6 * dewPsia) << r.name();
        EXPECT_LE(liquid->bubbleF, c.conditions.condensingF - c.glideAtLeastF) << r.name();
        EXPECT_EQ(liquid->subcooledF, liquid->bubbleF - c.conditions.subcoolingF) << r.name();
        if (!r.isBlend()) {
            EXPECT_EQ(liquid->bubbleF, c.conditions.condensingF) << r.name();
        }
    }
    EXPECT_EQ(condenserLiquid({"R22", 400, 10, 40}).reason(),
              "the condensing temperature lies outside the range of R22's reference equations");
}

}  // namespace
}  // namespace capillary
