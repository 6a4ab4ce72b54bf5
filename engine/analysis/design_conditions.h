#pragma once

#include <string_view>

#include "engine/flow/tube_conditions.h"
#include "engine/sizing/design_case.h"

namespace capillary {

// The conditions of a checked design point (its condensing, subcooling and evaporating
// temperatures), where the sized design meets the second-opinion models.
inline TubeConditions tubeConditions(Refrigerant refrigerant, const DesignCase& design) {
    return {refrigerant, design.ct, design.sc, design.et};
}

}  // namespace capillary
