#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/analysis/analysis_views.h"
#include "engine/analysis/tube_analysis.h"
#include "engine/input/exchanger_choices.h"

namespace capillary {

// The object names of the marks on the streams.
inline constexpr std::string_view kFlashMark = "Flashes";
inline constexpr std::string_view kCondensesMark = "CondensesAgain";

// Suction-line heat exchanger: every catalogue bore with the exchanger beside its adiabatic
// length, the suggestion, and for the suggested tube the exchanger's duty and both streams along
// it. Without an exchanger, or where the exchanger cannot be modelled for the design, the
// adiabatic lengths alone with their suggestion, and `model` says why.
struct ExchangerView {
    std::string model;  // the assumptions; or why the lengths are adiabatic
    TableView table;
    std::string suggestion;
    std::vector<std::string> reasons;  // why bores have no length with the exchanger
    std::string duty;                  // the suggested tube's heat duty; empty without one
    ChartView chart;
};
ExchangerView exchangerView(const TubeAnalysis& analysis,
                            const std::optional<SuctionExchanger>& exchanger,
                            double boreToleranceIn);

}  // namespace capillary
