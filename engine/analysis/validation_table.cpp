#include "engine/analysis/validation_table.h"
#include "engine/analysis/figure_texts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string_view>
#include <utility>

#include "engine/analysis/design_conditions.h"
#include "engine/core/fixed_point.h"
#include "engine/core/units.h"
#include "engine/flow/ashrae_chart.h"
#include "engine/flow/homogeneous_flow.h"
#include "engine/flow/tube_rating.h"
#include "engine/properties/saturated_properties.h"
#include "engine/sizing/MdlLiquid.h"
#include "engine/sizing/Mdlfitting.h"

namespace capillary {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kFeetPerMetre = 1 / kMetrePerFoot;
constexpr double kFeetPerMillimetre = kFeetPerMetre / 1000;
constexpr double kPsiaPerMegapascal = 145.037738;

// Low enough for the handbook's choked rating point to choke in the homogeneous model too.
constexpr double kHandbookEvaporatingF = -10.0;

// Bores 0.05 … 0.10 in, numbers 4 … 9 of the sizing engine's table.
constexpr int kFirstGridBore = 4;
constexpr int kLastGridBore = 9;

// Tubing charts have length growing as about the 4.6th to 4.7th power of the bore.
constexpr double kChartExponent = 4.65;
// A flow at which every bore from 0.05 to 0.10 in comes out between a few feet and about 100 ft.
constexpr double kExponentFlowLbPerH = 80.0;

std::string percentText(double percent) { return formatFixed(percent, 1) + " %"; }

// The saturation temperature at a pressure on the reference equation of state.
double saturationTemperature(Refrigerant refrigerant, double psia) {
    return referenceDewTemperatureF(refrigerant, psia).value_or(kNaN);
}

// The handbook's rating example: R134a, 1.1 mm by 3.0 m, 1.4 MPa inlet, 15 K subcooling,
// 4.2 g/s choked.
ValidationRow handbookRatingRow() {
    const double condensingF = saturationTemperature("R134a", 1.4 * kPsiaPerMegapascal);
    const TubeConditions conditions{"R134a", condensingF, 15 * kFahrenheitPerKelvin,
                                    kHandbookEvaporatingF};
    const auto rating =
        rateHomogeneous(conditions, 1.1 * kFeetPerMillimetre, 3.0 * kFeetPerMetre, 1);
    ValidationRow row{
        "ASHRAE rating example, R134a 1.1 mm × 3.0 m: homogeneous flow", "kg/h", 4.2 * 3.6, {}, ""};
    if (rating) {
        row.model = rating->flow.massFlowLbPerH * kKilogramsPerPound;
        row.note = "inlet " + formatFixed(condensingF, 1) + " °F (1.4 MPa), evaporating " +
                   formatFixed(kHandbookEvaporatingF, 0) + " °F, " +
                   (rating->choked ? "choked" : "not choked");
    }
    return row;
}

// For each bore, the homogeneous length at the flow the chart gives a 100 in tube, over
// condensing at 100, 115, 130 °F and subcooling by 5, 15 °F, evaporating at 40 °F.
ValidationRow gridRow(int boreIndex) {
    const Bore& bore = BoreTable[boreIndex - 1];
    const double chartLengthFt = 100 / kInchesPerFoot;
    double sum = 0.0;
    double lowest = kInfinity, highest = -kInfinity;
    int count = 0, chokedCount = 0;
    std::string noFlow;  // why the chart gives no flow, when it gives none
    for (double condensingF : {100.0, 115.0, 130.0}) {
        for (double subcoolingF : {5.0, 15.0}) {
            const TubeConditions conditions{"R22", condensingF, subcoolingF, 40};
            const auto flow = chartMassFlow(conditions, bore.diameterFt, chartLengthFt);
            if (!flow) {
                noFlow = flow.reason();
                continue;
            }
            const auto march = marchHomogeneous(conditions, bore.diameterFt, *flow);
            if (!march) continue;
            const double deviation = (march->totalLengthFt / chartLengthFt - 1) * 100;
            sum += march->totalLengthFt;
            lowest = std::min(lowest, deviation);
            highest = std::max(highest, deviation);
            ++count;
            chokedCount += march->choked() ? 1 : 0;
        }
    }
    ValidationRow row{"R22 " + std::string(bore.label) + " in, chart flow of a 100 in tube: " +
                          "mean homogeneous length against the chart",
                      "ft",
                      chartLengthFt,
                      {},
                      ""};
    if (count > 0) {
        row.model = sum / count;
        row.note = std::to_string(count) + " conditions, " + percentText(lowest) + " to " +
                   percentText(highest) + ", " + std::to_string(chokedCount) + " choked";
    } else if (!noFlow.empty()) {
        row.note = "the chart gives no flow: it " + noFlow;
    }
    return row;
}

struct WorkedExample {
    std::string_view name;
    DesignCase design;
    double circuits;
};

// The sizing engine's tube for a worked design, against the chart's and the homogeneous
// length for the same bore and flow.
std::array<ValidationRow, 2> workedExampleRows(const WorkedExample& example) {
    const DesignCase& d = example.design;
    const TubeConditions conditions = tubeConditions("R22", d);
    const auto sizing = SizeCapillary(d, "R22", example.circuits);
    const std::string prefix = std::string(example.name) + ": sizing model's length against ";
    std::array<ValidationRow, 2> rows{ValidationRow{prefix + "the chart", "ft", 0.0, {}, ""},
                                      ValidationRow{prefix + "homogeneous", "ft", 0.0, {}, ""}};
    if (!sizing) return rows;
    const double diameterFt = sizing->chosen.bore.diameterFt;
    const auto chart = chartLength(conditions, diameterFt, sizing->massFlowLbPerH);
    const auto march = marchHomogeneous(conditions, diameterFt, sizing->massFlowLbPerH);
    const std::string tube = std::string(sizing->chosen.bore.label) + " in, " +
                             formatFixed(sizing->massFlowLbPerH, 2) + " lb/h per circuit";
    for (ValidationRow& row : rows) {
        row.model = sizing->chosen.lengthFt;
        row.note = tube;
    }
    rows[0].reference = chart.value_or(kNaN);
    if (!chart) rows[0].note += "; the chart gives no length: it " + chart.reason();
    rows[1].reference = march ? march->totalLengthFt : kNaN;
    if (march && march->choked()) rows[1].note += ", homogeneous flow choked";
    return rows;
}

// Least-squares slope of ln y on ln x.
double logLogSlope(const std::vector<double>& x, const std::vector<double>& y) {
    const auto n = static_cast<double>(x.size());
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (std::size_t k = 0; k < x.size(); ++k) {
        const double lx = std::log(x[k]), ly = std::log(y[k]);
        sx += lx;
        sy += ly;
        sxx += lx * lx;
        sxy += lx * ly;
    }
    return (n * sxy - sx * sy) / (n * sxx - sx * sx);
}

// The exponent n of L ∝ Dⁿ at a fixed flow, from each model's lengths of the grid's bores;
// the first worked design's temperatures.
std::array<ValidationRow, 3> exponentRows() {
    const DesignCase design{.CAPACITY = 1, .et = 40, .ct = 110, .sh = 0, .sc = 10, .dpd = 10};
    const TubeConditions conditions = tubeConditions("R22", design);
    March march = prepareMarch(design, "R22", 1);
    march.massFlowLbPerH = kExponentFlowLbPerH;
    std::vector<double> bores, sizing, homogeneous, chartBores, chart;
    bool complete = true;
    for (int index = kFirstGridBore; index <= kLastGridBore; ++index) {
        const double d = BoreTable[index - 1].diameterFt;
        const auto h = marchHomogeneous(conditions, d, kExponentFlowLbPerH);
        complete = complete && h;
        if (!complete) break;
        bores.push_back(d);
        sizing.push_back(evaluateBore(march, index, design.dpd).lengthFt);
        homogeneous.push_back(h->totalLengthFt);
        // The chart's slope over the bores it covers.
        if (const auto c = chartLength(conditions, d, kExponentFlowLbPerH)) {
            chartBores.push_back(d);
            chart.push_back(*c);
        }
    }
    const std::string what = "Exponent n of L ∝ Dⁿ, 0.05–0.10 in at 80 lb/h, ";
    const std::string note = "R22, 110 °F condensing, 10 °F subcooling, 40 °F evaporating";
    struct Model {
        std::string_view name;
        const std::vector<double>* bores;
        const std::vector<double>* lengths;
    };
    const std::array<Model, 3> models{{{"sizing model", &bores, &sizing},
                                       {"homogeneous", &bores, &homogeneous},
                                       {"chart", &chartBores, &chart}}};
    std::array<ValidationRow, 3> rows;
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const Model& m = models[k];
        rows[k] = {what + std::string(m.name), "", kChartExponent, {}, note};
        if (m.bores->size() < bores.size()) {
            rows[k].note += "; the chart gives no exponent: " + std::to_string(m.bores->size()) +
                            " of the " + std::to_string(bores.size()) + " tubes lie on its charts";
            continue;
        }
        if (complete) rows[k].model = logLogSlope(*m.bores, *m.lengths);
    }
    return rows;
}

std::string valueText(double value, std::string_view unit) {
    if (!std::isfinite(value)) return std::string(kNoFigure);
    std::string text = formatFixed(value, 2);
    if (!unit.empty()) text += " " + std::string(unit);
    return text;
}

}  // namespace

std::optional<double> ValidationRow::deviationPercent() const {
    if (!model || !std::isfinite(*model) || !std::isfinite(reference) || reference == 0) return {};
    return (*model - reference) / reference * 100;
}

std::vector<ValidationRow> validationRows() {
    std::vector<ValidationRow> rows{handbookRatingRow()};
    for (int index = kFirstGridBore; index <= kLastGridBore; ++index) {
        rows.push_back(gridRow(index));
    }
    const WorkedExample examples[] = {
        {"Example 1, 1 ton, 10 psi/ft", {1, 40, 110, 0, 10, 10}, 1},
        {"Example 2, 1 ton, 5 psi/ft", {1, 40, 110, 0, 10, 5}, 1},
        {"Example 3, 1 ton, 2 circuits", {1, 40, 110, 0, 10, 10}, 2},
        {"Example 4, 3.5 kW, 2 bar/m", {0.99520800155, 41, 113, 0, 9, 8.8415}, 1},
    };
    for (const WorkedExample& example : examples) {
        const auto pair = workedExampleRows(example);
        rows.insert(rows.end(), pair.begin(), pair.end());
    }
    const auto exponents = exponentRows();
    rows.insert(rows.end(), exponents.begin(), exponents.end());
    return rows;
}

std::string formatValidationTable(const std::vector<ValidationRow>& rows) {
    std::string table =
        "| Compared | Reference | Model | Deviation | Note |\n"
        "|---|---:|---:|---:|---|\n";
    for (const ValidationRow& row : rows) {
        const auto deviation = row.deviationPercent();
        table += "| " + row.comparison + " | " + valueText(row.reference, row.unit) + " | " +
                 valueText(row.model.value_or(kNaN), row.unit) + " | " +
                 (deviation ? percentText(*deviation) : std::string(kNoFigure)) + " | " + row.note +
                 " |\n";
    }
    return table;
}

}  // namespace capillary
