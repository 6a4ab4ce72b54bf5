// R452B: a true mixture on the multi-fluid model; mass fractions of ASHRAE Standard 34.
#pragma once

#include "engine/properties/reference/fluid_coefficients.h"
#include "engine/properties/reference/fluids/mixture_common.h"
#include "engine/properties/reference/fluids/r1234yf.h"
#include "engine/properties/reference/fluids/r125.h"
#include "engine/properties/reference/fluids/r32.h"

namespace capillary::reference::fluids::r452b {

constexpr MixtureComponent kComponents[] = {
    {&r32::kFluid, 0.67},
    {&r125::kFluid, 0.07},
    {&r1234yf::kFluid, 0.26},
};

constexpr CheckPoint kCheckPoints[] = {mixture_common::kR32R1234yf, mixture_common::kR125R1234yf};

constexpr FluidCoefficients kFluid{
    .name = "R452B",
    .source =
        "Tillner-Roth & Yokozeki (1997) R32, Lemmon & Jacobsen (2005) R125 and Lemmon & Akasaka "
        "(2022) R1234yf, mixed by Lemmon & Jacobsen (2004) and Bell (2023); viscosity by the "
        "logarithmic mixing rule",
    // The warmest bubble and dew points the model traces (0.5 K steps), the pressure there.
    .criticalTemperatureK = 350.0,
    .criticalPressurePa = 5.22e+06,
    .equationOfState = {},
    .liquidDensity = mixture_common::kLiquidDensityStart,
    .vaporDensity = {},
    .components = kComponents,
    .viscosity = LogarithmicMixingViscosity{},
    .checkPoints = kCheckPoints,
};

}  // namespace capillary::reference::fluids::r452b
