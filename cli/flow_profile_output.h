#pragma once

#include <cstdio>

#include <nlohmann/json.hpp>

#include "engine/analysis/flow_profile_figures.h"
#include "engine/core/units.h"

namespace capillary::cli {

// The homogeneous march along the sized tube as CSV, one row per point from the inlet, with
// the unit in each column's name; set apart from what comes before by a blank line. A line
// says why instead where the model does not apply.
void printFlowProfile(const Result<HomogeneousFlow>& flow, UnitSystem unit, std::FILE* out);

// {"steps": [...]} in English units, or null where the model does not apply.
nlohmann::ordered_json flowProfileJson(const Result<HomogeneousFlow>& flow);

}  // namespace capillary::cli
