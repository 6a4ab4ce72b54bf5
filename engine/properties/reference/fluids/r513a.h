// R513A: a true mixture on the multi-fluid model; mass fractions of ASHRAE Standard 34.
#pragma once

#include "engine/properties/reference/fluid_coefficients.h"
#include "engine/properties/reference/fluids/mixture_common.h"
#include "engine/properties/reference/fluids/r1234yf.h"
#include "engine/properties/reference/fluids/r134a.h"

namespace capillary::reference::fluids::r513a {

constexpr MixtureComponent kComponents[] = {
    {&r1234yf::kFluid, 0.56},
    {&r134a::kFluid, 0.44},
};

constexpr CheckPoint kCheckPoints[] = {mixture_common::kR1234yfR134a};

constexpr FluidCoefficients kFluid{
    .name = "R513A",
    .source =
        "Lemmon & Akasaka (2022) R1234yf and Tillner-Roth & Baehr (1994) R134a, mixed by Bell "
        "(2022); viscosity by the logarithmic mixing rule",
    // The warmest bubble and dew points the model traces (0.5 K steps), the pressure there.
    .criticalTemperatureK = 368.5,
    .criticalPressurePa = 3.65e+06,
    .equationOfState = {},
    .liquidDensity = mixture_common::kLiquidDensityStart,
    .vaporDensity = {},
    .components = kComponents,
    .viscosity = LogarithmicMixingViscosity{},
    .checkPoints = kCheckPoints,
};

}  // namespace capillary::reference::fluids::r513a
