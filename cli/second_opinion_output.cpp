#include "second_opinion_output.h"

#include <string>

#include <fmt/core.h>

#include "engine/analysis/figure_texts.h"
#include "engine/core/fixed_point.h"
#include "json_output.h"
#include "stream_print.h"

namespace capillary::cli {
namespace {

std::string homogeneousLine(const SecondOpinion& opinion, UnitSystem unit) {
    if (!opinion.homogeneous) {
        return "does not apply to this design: " + opinion.homogeneous.reason();
    }
    if (!opinion.homogeneousLengthFt) {
        return "gives no length for this tube: " + opinion.homogeneousLengthFt.reason();
    }
    const HomogeneousFlow& flow = *opinion.homogeneous;
    const std::string choke = flow.choke
                                  ? "choked at " + temperatureText(flow.choke->temperatureF, unit)
                                  : std::string("not choked");
    return fmt::format("{}, {} (liquid {}; exit quality {} at {})",
                       lengthText(flow.totalLengthFt, unit), choke,
                       lengthText(flow.liquidLengthFt, unit), formatFixed(flow.exitQuality, 3),
                       velocityText(flow.exitVelocityFtPerS, unit));
}

std::string chartLine(const SecondOpinion& opinion, UnitSystem unit) {
    if (!opinion.chart) return fmt::format("holds for {} only", kChartRefrigerant);
    const ChartOpinion& chart = *opinion.chart;
    if (!chart.lengthFt && !chart.massFlowLbPerH &&
        chart.lengthFt.reason() == chart.massFlowLbPerH.reason()) {
        return "no figures for this tube, as it " + chart.lengthFt.reason();
    }
    const std::string length =
        chart.lengthFt ? lengthText(*chart.lengthFt, unit) + " for this flow"
                       : "no length of this bore for this flow, as it " + chart.lengthFt.reason();
    const std::string flow =
        chart.massFlowLbPerH ? "passes " + massFlowText(*chart.massFlowLbPerH, unit)
                             : "gets no flow on the chart, as it " + chart.massFlowLbPerH.reason();
    return fmt::format("{}; the sized {} {}", length, lengthText(opinion.lengthFt, unit), flow);
}

}  // namespace

std::optional<SecondOpinion> secondOpinionOf(const SizingRun& run) {
    if (!run.sizing) return std::nullopt;
    return secondOpinionOn(run.request.designCase, run.request.texts.refrigerant,
                           run.sizing->chosen, run.sizing->massFlowLbPerH, run.unit);
}

void printSecondOpinion(const SecondOpinion& opinion, UnitSystem unit, std::FILE* out) {
    printTo(out, "\nSecond opinion on the {} in tube at {} per circuit:\n", opinion.boreLabel,
            massFlowText(opinion.massFlowLbPerH, unit));
    printTo(out, "Homogeneous Model : {}\n", homogeneousLine(opinion, unit));
    printTo(out, "ASHRAE Chart : {}\n", chartLine(opinion, unit));
}

nlohmann::ordered_json secondOpinionJson(const SecondOpinion& opinion) {
    nlohmann::ordered_json json{{"homogeneous", nullptr}, {"chart", nullptr}};
    if (const auto& flow = opinion.homogeneous) {
        json["homogeneous"] = {
            {"lengthFt", orNull(opinion.homogeneousLengthFt)},
            {"liquidLengthFt", flow->liquidLengthFt},
            {"choked", flow->choked()},
            {"chokeTemperatureF",
             flow->choke ? nlohmann::ordered_json(flow->choke->temperatureF) : nullptr},
            {"exitQuality", flow->exitQuality},
            {"exitVelocityFtPerS", flow->exitVelocityFtPerS}};
    }
    if (const auto& chart = opinion.chart) {
        json["chart"] = {{"massFlowLbPerH", orNull(chart->massFlowLbPerH)},
                         {"lengthFt", orNull(chart->lengthFt)}};
    }
    return json;
}

}  // namespace capillary::cli
