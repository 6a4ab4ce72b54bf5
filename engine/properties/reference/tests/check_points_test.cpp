#include "engine/properties/reference/check_points.h"

#include <gtest/gtest.h>

#include <cmath>

namespace capillary::reference {
namespace {

// Every fluid's equations and viscosity meet each check point published with them, within the
// point's own tolerance: supercritical states on the equation's offsets (which reach the ideal-gas
// part), extended-precision saturation states, and published viscosities.
TEST(CheckPoints, EveryFluidMeetsItsCheckPoints) {
    for (const ReferenceFluid* fluid : referenceFluids()) {
        for (const CheckPoint& point : fluid->checkPoints()) {
            const Result<double> value = checkPointValue(*fluid, point);
            ASSERT_TRUE(value) << fluid->name() << ' ' << checkPointText(point) << ": "
                               << value.reason();
            EXPECT_NEAR(*value / point.value, 1.0, point.tolerance)
                << fluid->name() << ' ' << checkPointText(point) << " (" << point.source << ")";
            EXPECT_NEAR(checkPointDeviation(*fluid, point), *value / point.value - 1, 1e-15);
        }
    }
}

// A check point where the equations give nothing says why, and its deviation is not a number.
TEST(CheckPoints, APointWithoutAValueSaysWhy) {
    using Quantity = CheckPoint::Quantity;
    const struct {
        const char* fluid;
        CheckPoint point;
        const char* reason;
    } cases[] = {
        {"R22",
         {Quantity::SaturationPressure, 400.0, 0, 1e6, 1e-8, ""},
         "no saturation state at 400.00 K"},
        {"R410A",
         {Quantity::SaturatedLiquidViscosity, 150.0, 0, 1e3, 1e-2, ""},
         "no saturation state at 150.00 K"},
        {"R134a",
         {Quantity::Viscosity, 300.0, -1.0, 10.0, 1e-3, ""},
         "the state at 300.00 K and -0.1 kg/m³ is outside the viscosity correlation's range"},
    };
    for (const auto& c : cases) {
        const ReferenceFluid& fluid = *findReferenceFluid(c.fluid);
        const Result<double> value = checkPointValue(fluid, c.point);
        ASSERT_FALSE(value) << c.fluid;
        EXPECT_EQ(value.reason(), c.reason);
        EXPECT_TRUE(std::isnan(checkPointDeviation(fluid, c.point))) << c.fluid;
    }
}

TEST(CheckPoints, NamedForTheValidationTable) {
    using Quantity = CheckPoint::Quantity;
    EXPECT_EQ(checkPointText({Quantity::Viscosity, 300.0, 10522.0, 217.97, 5e-5, ""}),
              "viscosity at 300.00 K, 10522 mol/m³");
    EXPECT_EQ(checkPointText({Quantity::SaturatedVaporDensity, 187.08995, 0, 1.4, 1e-8, ""}),
              "vapour density at 187.09 K");
}

}  // namespace
}  // namespace capillary::reference
