// What the mixtures share.
#pragma once

#include "engine/properties/reference/fluid_coefficients.h"

namespace capillary::reference::fluids::mixture_common {

// Saturated liquid, ρ = ρ_r·(1 + 1.75·θ^⅓ + 0.75·θ) on the mixture's reducing state: a generic
// curve (within several per cent) that only starts the liquid-density iterations.
constexpr AncillaryTerm kLiquidDensityTerms[] = {{1.75, 1.0 / 3.0}, {0.75, 1}};
constexpr AncillaryCoefficients kLiquidDensityStart{.form = Form::LiquidDensity,
                                                    .terms = kLiquidDensityTerms};

}  // namespace capillary::reference::fluids::mixture_common
