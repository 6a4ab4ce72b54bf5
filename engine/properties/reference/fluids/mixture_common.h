// What the mixtures share.
#pragma once

#include "engine/properties/reference/fluid_coefficients.h"

namespace capillary::reference::fluids::mixture_common {

// Saturated liquid, ρ = ρ_r·(1 + 1.75·θ^⅓ + 0.75·θ) on the mixture's reducing state: a generic
// curve (within several per cent) that only starts the liquid-density iterations.
constexpr AncillaryTerm kLiquidDensityTerms[] = {{1.75, 1.0 / 3.0}, {0.75, 1}};
constexpr AncillaryCoefficients kLiquidDensityStart{.form = Form::LiquidDensity,
                                                    .terms = kLiquidDensityTerms};

// The pairs' published residual Helmholtz energies, x = (0.4, 0.6) in the order written.
using Quantity = CheckPoint::Quantity;
constexpr CheckPoint kR32R1234yf{Quantity::ResidualHelmholtz,
                                 445.0,
                                 4149.0,
                                 -0.47311064743911,
                                 1e-12,
                                 "Bell, J. Phys. Chem. Ref. Data 52 (2023)",
                                 "R32",
                                 "R1234yf",
                                 0.4};
constexpr CheckPoint kR125R1234yf{Quantity::ResidualHelmholtz,
                                  445.0,
                                  3513.0,
                                  -0.46576307479447,
                                  1e-12,
                                  "Bell, J. Phys. Chem. Ref. Data 52 (2023)",
                                  "R125",
                                  "R1234yf",
                                  0.4};
constexpr CheckPoint kR1234yfR134a{Quantity::ResidualHelmholtz,
                                   462.0,
                                   3698.0,
                                   -0.465508594058162,
                                   1e-12,
                                   "Bell, J. Phys. Chem. Ref. Data 51 (2022)",
                                   "R1234yf",
                                   "R134a",
                                   0.4};

}  // namespace capillary::reference::fluids::mixture_common
