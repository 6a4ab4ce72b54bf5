#include "engine/properties/reference/fluid_registry.h"

#include "engine/properties/reference/fluids/r1234yf.h"
#include "engine/properties/reference/fluids/r134a.h"
#include "engine/properties/reference/fluids/r22.h"
#include "engine/properties/reference/fluids/r290.h"
#include "engine/properties/reference/fluids/r32.h"
#include "engine/properties/reference/fluids/r404a.h"
#include "engine/properties/reference/fluids/r407c.h"
#include "engine/properties/reference/fluids/r410a.h"
#include "engine/properties/reference/fluids/r452b.h"
#include "engine/properties/reference/fluids/r454b.h"
#include "engine/properties/reference/fluids/r454c.h"
#include "engine/properties/reference/fluids/r507a.h"
#include "engine/properties/reference/fluids/r513a.h"
#include "engine/properties/reference/fluids/r600a.h"

namespace capillary::reference {
namespace {

// The four with the sizing's polynomial fits first, then the six on reference equations only, then
// the four true mixtures on the multi-fluid model.
// clang-format off
constexpr const FluidCoefficients* kRegistry[] = {
    &fluids::r22::kFluid,
    &fluids::r134a::kFluid,
    &fluids::r407c::kFluid,
    &fluids::r404a::kFluid,
    &fluids::r600a::kFluid,
    &fluids::r290::kFluid,
    &fluids::r32::kFluid,
    &fluids::r1234yf::kFluid,
    &fluids::r410a::kFluid,
    &fluids::r507a::kFluid,
    &fluids::r454b::kFluid,
    &fluids::r454c::kFluid,
    &fluids::r513a::kFluid,
    &fluids::r452b::kFluid,
};
// clang-format on

}  // namespace

std::span<const FluidCoefficients* const> registeredFluids() { return kRegistry; }

}  // namespace capillary::reference
