#pragma once

// Saturation states of the true mixtures (see saturation.h): the bubble point gives the pressure
// and the liquid, the dew point the vapour, both at the mixture's own composition, traced along
// temperature from a warm start (mixture_equilibrium.h).

#include <optional>
#include <span>
#include <vector>

#include "engine/properties/reference/saturation.h"

namespace capillary::reference {

// At each temperature in turn, each traced from the one before; nothing where a solve fails.
std::vector<std::optional<SaturationState>> mixtureSaturationAlong(
    const ReferenceFluid& fluid, std::span<const double> temperaturesK);

std::optional<SaturationState> mixtureSaturationDirect(const ReferenceFluid& fluid,
                                                       double temperatureK);

std::optional<double> mixtureSaturationTemperature(const ReferenceFluid& fluid, double pressurePa,
                                                   bool bubble);

}  // namespace capillary::reference
