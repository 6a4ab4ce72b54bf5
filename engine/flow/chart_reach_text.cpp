#include "engine/flow/chart_reach_text.h"

#include <string_view>

#include "engine/core/fixed_point.h"

namespace capillary {
namespace {

// "0.026 to 0.090 in", in the design's units; rounded inward, so that the ends stated are
// ends the chart takes.
std::string spanText(const ChartSpan& span, double toMetric, int metricDecimals,
                     std::string_view metricUnit, int englishDecimals, std::string_view englishUnit,
                     UnitSystem unit) {
    const bool metric = unit == UnitSystem::Metric;
    const double factor = metric ? toMetric : 1.0;
    const int decimals = metric ? metricDecimals : englishDecimals;
    return formatLowestEnd(span.lowest * factor, decimals) + " to " +
           formatHighestEnd(span.highest * factor, decimals) + " " +
           std::string(metric ? metricUnit : englishUnit);
}

}  // namespace

std::string chartReachText(ChartReach reach, UnitSystem unit) {
    switch (reach) {
        case ChartReach::OtherRefrigerant:
            return "holds for " + std::string(kChartRefrigerant) + " only";
        case ChartReach::Bore:
            return "covers bores of " +
                   spanText(kChartBoreIn, kMillimetresPerInch, 2, "mm", 3, "in", unit) + " only";
        case ChartReach::Length:
            return "covers tubes " +
                   spanText(kChartLengthIn, kMillimetresPerInch / 1000, 2, "m", 0, "in", unit) +
                   " long only";
        case ChartReach::Subcooling:
            return "covers subcooling of " +
                   spanText(kChartSubcoolingF, 1 / kFahrenheitPerKelvin, 1, "K", 0, "F", unit) +
                   " only";
        case ChartReach::Within:
            break;
    }
    return "gives no flow for this tube";
}

}  // namespace capillary
