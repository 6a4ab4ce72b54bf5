#pragma once

#include <array>
#include <optional>

#include "engine/analysis/tube_analysis.h"
#include "engine/core/units.h"
#include "engine/input/calculation_request.h"
#include "engine/sizing/MdlLiquid.h"
#include "engine/sizing/output_texts.h"

namespace capillary {

// A design through the Calculate command, as every front end shows it: the design as the
// sizing read it, the sizing's answer and the result boxes' texts.
struct SizedDesign {
    CalculatedDesign calculated;
    std::optional<Sizing> sizing;        // none when no bore meets the limit
    std::optional<OutputTexts> outputs;  // the result boxes' texts, whenever there is a sizing
};

// Sizes a request that passed its checks (request.ok()), in the units it was typed in.
SizedDesign sizeDesign(const CalculationRequest& request, UnitSystem unit);

// Each standard bore as the sizing tries it for the design, whether or not one meets the limit.
std::array<BoreEvaluation, kBoreCount> boreSurvey(const CalculatedDesign& calculated);

}  // namespace capillary
