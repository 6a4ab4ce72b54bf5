#include "rating_output.h"

#include <string>

#include <fmt/core.h>

#include "engine/analysis/figure_texts.h"
#include "engine/analysis/second_opinion.h"
#include "engine/core/fixed_point.h"
#include "engine/core/units.h"
#include "exchanger_options.h"
#include "json_output.h"
#include "stream_print.h"

namespace capillary::cli {
namespace {

std::string flowLine(const FlowRating& flow, UnitSystem unit) {
    return massFlowText(flow.massFlowLbPerH, unit) + " per circuit, " +
           capacityText(flow.capacityTons, unit);
}

std::string chartLine(const Result<FlowRating>& chart, UnitSystem unit) {
    return chart ? flowLine(*chart, unit) : chart.reason();
}

nlohmann::ordered_json flowJson(const FlowRating& flow) {
    return {{"massFlowLbPerH", flow.massFlowLbPerH}, {"capacityTons", flow.capacityTons}};
}

std::string exchangerLine(const ExchangerRating& r, UnitSystem unit) {
    return fmt::format(
        "{}, {}, heat duty {} per circuit, suction gas leaving the exchanger at {}, last flash at "
        "{} from the inlet",
        flowLine({r.massFlowLbPerH, r.capacityTons}, unit), r.choked ? "choked" : "not choked",
        figureText(Figure::HeatDuty, r.heatDutyBtuPerH, unit),
        figureText(Figure::Temperature, r.suctionOutletF, unit),
        figureText(Figure::Length, r.flashPointFt, unit));
}

nlohmann::ordered_json exchangerRatingJson(const ExchangerRating& r) {
    return {{"massFlowLbPerH", r.massFlowLbPerH},
            {"capacityTons", r.capacityTons},
            {"choked", r.choked},
            {"heatDutyBtuPerH", r.heatDutyBtuPerH},
            {"suctionOutletF", r.suctionOutletF},
            {"flashPointFt", r.flashPointFt},
            {"adiabaticMassFlowLbPerH", orNull(r.adiabaticMassFlowLbPerH)}};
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
    if (const auto& ratings = run.ratings) {
        if (const auto& homogeneous = ratings->homogeneous) {
            printTo(out, "Homogeneous Model : {}, {}\n", flowLine(homogeneous->flow, run.unit),
                    homogeneous->choked ? "choked" : "not choked");
        }
        printTo(out, "ASHRAE Chart : {}\n", chartLine(ratings->chart, run.unit));
        if (run.withExchanger && *run.withExchanger) {
            printTo(out, "Suction-Line Exchanger : {}\n",
                    exchangerLine(**run.withExchanger, run.unit));
        }
    }
    if (run.exitCode() == kSized) return;
    std::fflush(out);  // the chart's line stays ahead of the error where both streams meet
    printTo(err, "error: {}\n", run.errorMessage());
}

nlohmann::ordered_json toJson(const RatingRun& run) {
    if (!run.ratings) {
        const RatingOptionInfo& info = ratingOptionInfo(run.request.rejection->option);
        return {{"error", run.errorMessage()}, {"field", nullptr}, {"option", info.name}};
    }
    const TubeRatings& ratings = *run.ratings;
    nlohmann::ordered_json json;
    if (const auto& homogeneous = ratings.homogeneous) {
        json["homogeneous"] = flowJson(homogeneous->flow);
        json["homogeneous"]["choked"] = homogeneous->choked;
    } else {  // sound options, so the chart's flow still stands beside the error
        json = {{"error", run.errorMessage()},
                {"field", nullptr},
                {"option", nullptr},
                {"homogeneous", nullptr}};
    }
    json["chart"] = ratings.chart ? flowJson(*ratings.chart) : nlohmann::ordered_json(nullptr);
    if (!ratings.chart) json["chartNote"] = ratings.chart.reason();
    if (run.withExchanger) {
        if (*run.withExchanger) {
            json["suctionHx"] = exchangerRatingJson(**run.withExchanger);
        } else {
            json["suctionHx"] = nullptr;
            json["suctionHxNote"] = run.withExchanger->reason();
            if (!json.contains("error")) {
                json["error"] = run.errorMessage();
                json["field"] = nullptr;
                json["option"] = nullptr;
            }
        }
        json["suctionHxInputs"] = cli::exchangerJson(*run.exchanger);
    }
    json["units"] = unitSystemName(run.unit);
    json["inputs"] = inputsJson(run);
    return json;
}

}  // namespace capillary::cli
