#pragma once

// The refrigerants the tool offers, in the order every list shows them (the window's list, the
// command line's help, the validation tables): each fluid's data is one file, fluids/<fluid>.h,
// and one line in fluid_registry.cpp.

#include <span>

#include "engine/properties/reference/fluid_coefficients.h"

namespace capillary::reference {

std::span<const FluidCoefficients* const> registeredFluids();

}  // namespace capillary::reference
