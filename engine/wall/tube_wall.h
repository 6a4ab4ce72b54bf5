#pragma once

namespace capillary {

// The drawn-copper wall (0.0015 mm) that both friction solvers assume.
inline constexpr double kCopperRoughnessFt = 4.92125985e-6;

// Flow at or below this Reynolds number is taken as laminar, by both friction solvers.
inline constexpr double kLaminarReynoldsLimit = 2000.0;

}  // namespace capillary
