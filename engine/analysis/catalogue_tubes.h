#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/analysis/tube_analysis.h"
#include "engine/core/result.h"
#include "engine/core/units.h"
#include "engine/input/field_limits.h"

namespace capillary {

// Capillary tubing is drawn to about ±0.02 mm on its inside diameter, which inch tubing
// states as ±0.0008 in: the tolerance the window and the command line both start from, in
// inches, as each unit system states it.
constexpr double defaultBoreToleranceIn(UnitSystem unit) {
    return unit == UnitSystem::Metric ? 0.02 / kMillimetresPerInch : 0.0008;
}
// The widest tolerance the table takes: half the smallest catalogue bore (0.5 mm), so that the
// narrow end of every band is still a tube.
inline constexpr double kMaxBoreToleranceMm = 0.25;
inline constexpr double kMaxBoreToleranceIn = kMaxBoreToleranceMm / kMillimetresPerInch;

// The bores capillary tubing is sold in: the inch series for English designs, the millimetre
// series for Metric ones, in inches either way.
std::span<const double> catalogueBoresIn(UnitSystem unit);

// A catalogue bore at the design's flow per circuit, by the homogeneous model.
struct CatalogueTube {
    double boreIn = 0.0;
    double boreMm = 0.0;
    // The length of capillary whose march carries the design flow from the condensing to the
    // evaporating state (or to the choke); none where the model does not apply or where no
    // capillary of the bore carries the flow (capillary_length.h).
    std::optional<double> lengthFt;
    bool noCapillary = false;  // the flow chokes at the inlet, or takes under 100 bores
    // The lengths at the bore less and plus the tolerance: the band the cut length may need.
    std::optional<double> lengthShortFt;
    std::optional<double> lengthLongFt;
    bool choked = false;
    std::optional<double> chartLengthFt;  // the ASHRAE chart's, on its charts only
    std::string chartReason;              // why there is no chart length, when there is none
    bool usual = false;                   // the whole band within the usual lengths
    bool suggested = false;
};

struct CatalogueTubes {
    std::vector<CatalogueTube> tubes;
    double boreToleranceIn = 0.0;
    double massFlowLbPerH = 0.0;  // per circuit
    std::optional<std::size_t> suggestedIndex;
    // One sentence on the suggestion, in the design's units, or on why there is none and what
    // to change.
    std::string suggestionReason;
    // Why the chart gives no length for some bores: a sentence for each reason, naming the
    // bores; none when the refrigerant is not the chart's.
    std::vector<std::string> chartReasons;
};

// The length of capillary of a bore that carries the flow, or why there is none, and whether the
// flow chokes on the way.
struct MarchedLength {
    Result<double> lengthFt;
    bool choked = false;
};

// The catalogue by any model's length of a bore (`lengthOf(boreIn)`), with the same bands and
// suggestion; without the ASHRAE chart's column. `model` names it in the sentences ("the
// homogeneous model with the suction-line exchanger").
CatalogueTubes catalogueBy(const TubeAnalysis& analysis, std::optional<double> boreToleranceIn,
                           const std::function<MarchedLength(double boreIn)>& lengthOf,
                           std::string_view model);

// Every catalogue bore of the design's unit system at its flow; the suggestion is, of the tubes
// whose whole band lies within the usual lengths, the one whose band lies nearest their middle (on
// a logarithmic scale, as length goes with about the fifth power of the bore). Without a tolerance,
// the default of the design's unit system.
CatalogueTubes catalogueTubes(const TubeAnalysis& analysis,
                              std::optional<double> boreToleranceIn = std::nullopt);

}  // namespace capillary
