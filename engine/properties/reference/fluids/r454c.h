// R454C: a true mixture on the multi-fluid model; mass fractions of ASHRAE Standard 34.
#pragma once

#include "engine/properties/reference/fluid_coefficients.h"
#include "engine/properties/reference/fluids/mixture_common.h"
#include "engine/properties/reference/fluids/r1234yf.h"
#include "engine/properties/reference/fluids/r32.h"

namespace capillary::reference::fluids::r454c {

constexpr MixtureComponent kComponents[] = {
    {&r32::kFluid, 0.215},
    {&r1234yf::kFluid, 0.785},
};

constexpr CheckPoint kCheckPoints[] = {mixture_common::kR32R1234yf};

constexpr FluidCoefficients kFluid{
    .name = "R454C",
    .source =
        "Tillner-Roth & Yokozeki (1997) R32 and Lemmon & Akasaka (2022) R1234yf, mixed by Bell "
        "(2023); viscosity by the logarithmic mixing rule",
    // The warmest bubble and dew points the model traces (0.5 K steps), the pressure there.
    .criticalTemperatureK = 360.5,
    .criticalPressurePa = 4.37e+06,
    .equationOfState = {},
    .liquidDensity = mixture_common::kLiquidDensityStart,
    .vaporDensity = {},
    .components = kComponents,
    .viscosity = LogarithmicMixingViscosity{},
    .checkPoints = kCheckPoints,
};

}  // namespace capillary::reference::fluids::r454c
