#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/analysis/second_opinion.h"
#include "engine/core/units.h"
#include "engine/flow/homogeneous_flow.h"
#include "engine/sizing/MdlLiquid.h"
#include "engine/sizing/design_case.h"

namespace capillary {

// A design that passed the Calculate command's checks, as the sizing engine read it, and the
// unit system it was calculated in.
struct CalculatedDesign {
    Refrigerant refrigerant;
    DesignCase design;  // English units
    double circuits = 1.0;
    UnitSystem unit = UnitSystem::English;
};

// A design looked at from every side: each standard bore as the sizing tried it, the one it
// chose (if any), and what the gradient limit asks of a tube's length.
struct TubeAnalysis {
    CalculatedDesign calculated;
    std::array<BoreEvaluation, kBoreCount> bores;
    std::optional<int> chosenIndex;  // 1 … 14; none when no bore meets the limit
    double massFlowLbPerH = 0.0;     // per circuit
    // ΔP over the maximum gradient: a physical bore meets the limit exactly when its tube is
    // longer than this.
    double shortestLengthFt = 0.0;

    const BoreEvaluation& bore(int index) const {
        return bores[static_cast<std::size_t>(index - 1)];
    }
};

TubeAnalysis analyseTube(const CalculatedDesign& calculated);

// One line naming the design in its own units: "R22, 1.00 tons, evaporating 40.0 °F, …".
std::string designSummary(const CalculatedDesign& calculated);

// The homogeneous flashing-flow model along bore `index` (1 … 14) at the design's flow.
Result<HomogeneousFlow> flowAlongBore(const TubeAnalysis& analysis, int index);

// The second opinion on the chosen bore; none when no bore was chosen.
std::optional<SecondOpinion> secondOpinionOnChosen(const TubeAnalysis& analysis);

// The flow per circuit the chosen tube (its bore at the sizing model's length) passes by the
// homogeneous model; none, with the reason, when no bore was chosen or the model cannot rate it.
Result<double> homogeneousFlowThroughChosen(const TubeAnalysis& analysis);

// A bore of the table as texts in the design's units, each figure in the analysis window's
// label and precision for its quantity (engine/core/figures.h).
struct BoreRowTexts {
    std::string boreInches;
    std::string boreMillimetres;
    std::string velocity;
    std::string length;
    std::string totalPressureDrop;
    std::string gradient;
    bool meetsLimit = false;
    bool chosen = false;
    // Why a bore whose gradient is under the limit still does not meet it, in words ("the
    // length lies above 1000 ft, the longest sized tube"); empty otherwise.
    std::string outsideTubeLimits;
};

std::vector<BoreRowTexts> boreRowTexts(const TubeAnalysis& analysis);

}  // namespace capillary
