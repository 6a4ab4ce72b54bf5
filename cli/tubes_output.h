#pragma once

#include <cstdio>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/analysis/catalogue_tubes.h"
#include "engine/analysis/exchanger_tubes.h"
#include "engine/core/units.h"
#include "sizing_run.h"

namespace capillary::cli {

// The catalogue tubes at the flow of the design a run checked, bore found or not; none when
// the design was rejected.
std::optional<CatalogueTubes> catalogueTubesOf(const SizingRun& run, double boreToleranceIn);

// A heading with the flow and the tolerance, a row per catalogue bore (its length, the band,
// whether it chokes, the chart's length for R22, a mark outside the usual lengths and on the
// suggestion), and the sentence on the suggestion; set apart by a blank line.
void printCatalogueTubes(const CatalogueTubes& tubes, UnitSystem unit, std::FILE* out);

// The catalogue with the suction-line exchanger, beside the adiabatic lengths; why there is none
// where the exchanger's properties cannot be had for the design.
std::optional<Result<ExchangerTubes>> exchangerTubesOf(const SizingRun& run,
                                                       const SuctionExchanger& exchanger,
                                                       double boreToleranceIn);
// The same heading and rows with the exchanger's lengths, the adiabatic length beside each,
// the reason in the note where a bore has no length, and the model's assumptions.
void printExchangerTubes(const ExchangerTubes& tubes, UnitSystem unit, std::FILE* out);
nlohmann::ordered_json exchangerTubesJson(const ExchangerTubes& tubes);

// The tubes in English units, as the key names say; null where the model gives no length.
nlohmann::ordered_json catalogueTubesJson(const CatalogueTubes& tubes);

}  // namespace capillary::cli
