#pragma once

#include "engine/wall/tube_wall.h"

namespace capillary {

// Darcy friction factor in double precision: 64/Re for laminar flow, the Colebrook equation
// solved to rounding above it. NaN for a Reynolds number or roughness outside the physical
// range (not finite, Re ≤ 0, roughness < 0).
double darcyFriction(double relativeRoughness, double reynolds);

}  // namespace capillary
