#include "rating_output.h"

#include <string>

#include <fmt/core.h>

#include "engine/analysis/chart_reach_text.h"
#include "engine/analysis/figure_texts.h"
#include "engine/analysis/second_opinion.h"
#include "engine/core/fixed_point.h"
#include "engine/core/units.h"
#include "stream_print.h"

namespace capillary::cli {
namespace {

std::string flowLine(const FlowRating& flow, UnitSystem unit) {
    return massFlowText(flow.massFlowLbPerH, unit) + " per circuit, " +
           capacityText(flow.capacityTons, unit);
}

// Why the chart gives no flow for the tube.
std::string chartNote(const RatingRun& run) { return chartReachText(run.chartReach, run.unit); }

std::string chartLine(const RatingRun& run) {
    return run.chart ? flowLine(*run.chart, run.unit) : chartNote(run);
}

nlohmann::ordered_json flowJson(const FlowRating& flow) {
    return {{"massFlowLbPerH", flow.massFlowLbPerH}, {"capacityTons", flow.capacityTons}};
}

nlohmann::ordered_json inputsJson(const RatingRun& run) {
    nlohmann::ordered_json inputs;
    for (const RatingOptionInfo& info : kRatingOptions) {
        inputs[std::string(info.key)] = run.texts.*info.text;
    }
    return inputs;
}

}  // namespace

void printText(const RatingRun& run, std::FILE* out, std::FILE* err) {
    if (run.request.ok()) {
        if (run.homogeneous) {
            printTo(out, "Homogeneous Model : {}, {}\n", flowLine(run.homogeneous->flow, run.unit),
                    run.homogeneous->choked ? "choked" : "not choked");
        }
        printTo(out, "ASHRAE Chart : {}\n", chartLine(run));
    }
    if (run.exitCode() == kSized) return;
    std::fflush(out);  // the chart's line stays ahead of the error where both streams meet
    printTo(err, "error: {}\n", run.errorMessage());
}

nlohmann::ordered_json toJson(const RatingRun& run) {
    if (!run.request.ok()) {
        const RatingOptionInfo& info = ratingOptionInfo(run.request.rejection->option);
        return {{"error", run.errorMessage()}, {"field", nullptr}, {"option", info.name}};
    }
    nlohmann::ordered_json json;
    if (run.homogeneous) {
        json["homogeneous"] = flowJson(run.homogeneous->flow);
        json["homogeneous"]["choked"] = run.homogeneous->choked;
    } else {  // sound options, so the chart's flow still stands beside the error
        json = {{"error", run.errorMessage()},
                {"field", nullptr},
                {"option", nullptr},
                {"homogeneous", nullptr}};
    }
    json["chart"] = run.chart ? flowJson(*run.chart) : nlohmann::ordered_json(nullptr);
    if (!run.chart) json["chartNote"] = chartNote(run);
    json["units"] = unitSystemName(run.unit);
    json["inputs"] = inputsJson(run);
    return json;
}

}  // namespace capillary::cli
