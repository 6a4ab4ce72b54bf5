#pragma once

#include <string_view>

#include "engine/core/result.h"
#include "engine/flow/homogeneous_flow.h"

namespace capillary {

// The length of capillary of `boreIn` that carries the march's flow; why there is none when the
// march fails, when the flow chokes at the inlet (FailureKind::ChokedAtInlet), or when the
// length it takes is under the shortest capillary of the bore, 100 bores
// (FailureKind::NotACapillary): such a tube is an orifice, whatever the march gives.
Result<double> capillaryLengthFt(const Result<HomogeneousFlow>& march, double boreIn);
// The same rule on a length a march gave, or its reason for none.
Result<double> capillaryLengthFt(const Result<double>& lengthFt, double boreIn);

// The row note of a bore for which no capillary carries the flow.
inline constexpr std::string_view kNoCapillaryText = "no capillary of this bore carries the flow";

}  // namespace capillary
