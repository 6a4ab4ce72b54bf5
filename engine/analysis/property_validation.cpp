#include "engine/analysis/property_validation.h"
#include "engine/analysis/figure_texts.h"

#include <cmath>
#include <optional>

#include "engine/core/fixed_point.h"
#include "engine/properties/Mdlproperties.h"
#include "engine/properties/reference/check_points.h"
#include "engine/properties/reference/fluids/r125.h"
#include "engine/properties/reference/fluids/r32.h"
#include "engine/properties/reference/mixture_equilibrium.h"
#include "engine/properties/reference/reference_fluid.h"
#include "engine/properties/reference/saturation.h"
#include "engine/properties/saturated_properties.h"

namespace capillary {
namespace {

struct Tally {
    int count = 0;
    double worst = 0.0;
    std::string where;

    void add(double deviationPercent, const std::string& what) {
        ++count;
        if (!std::isfinite(deviationPercent) || std::fabs(deviationPercent) > std::fabs(worst)) {
            worst = deviationPercent;
            where = what;
        }
    }
};

std::string percentText(double percent) {
    if (!std::isfinite(percent)) return std::string(kNoFigure);  // a check point that did not solve
    if (percent == 0) return "0 %";
    if (std::fabs(percent) >= 0.01) return formatFixed(percent, 2) + " %";
    // Tiny deviations as a power of ten, which fixed decimals would show as zero.
    const int exponent = static_cast<int>(std::floor(std::log10(std::fabs(percent))));
    return "< 1e" + std::to_string(exponent + 1) + " %";
}

struct FitFunction {
    std::string_view name;
    double (*value)(const SaturatedProperties&);
};

constexpr FitFunction kFitFunctions[] = {
    {"saturation pressure (dew)", [](const SaturatedProperties& s) { return s.dewPressurePsia; }},
    {"liquid enthalpy", [](const SaturatedProperties& s) { return s.liquidEnthalpy; }},
    {"vapour enthalpy", [](const SaturatedProperties& s) { return s.vaporEnthalpy; }},
    {"latent heat", [](const SaturatedProperties& s) { return s.latentHeat(); }},
    {"liquid density", [](const SaturatedProperties& s) { return s.liquidDensity; }},
    {"vapour density", [](const SaturatedProperties& s) { return s.vaporDensity; }},
    {"liquid viscosity", [](const SaturatedProperties& s) { return s.liquidViscosity; }},
    {"vapour viscosity", [](const SaturatedProperties& s) { return s.vaporViscosity; }},
};

}  // namespace

std::vector<CheckPointSummary> checkPointSummaries() {
    std::vector<CheckPointSummary> summaries;
    for (const reference::ReferenceFluid* fluid : reference::referenceFluids()) {
        Tally tally;
        for (const reference::CheckPoint& point : fluid->checkPoints()) {
            tally.add(reference::checkPointDeviation(*fluid, point) * 100,
                      reference::checkPointText(point));
        }
        summaries.push_back(
            {fluid->name(), std::string(fluid->source()), tally.count, tally.worst, tally.where});
    }
    // The mixtures' component that is not offered on its own.
    static const reference::ReferenceFluid r125(reference::fluids::r125::kFluid, 0);
    Tally tally;
    for (const reference::CheckPoint& point : r125.checkPoints()) {
        tally.add(reference::checkPointDeviation(r125, point) * 100,
                  reference::checkPointText(point));
    }
    summaries.push_back({"R125 (component of R452B)", std::string(r125.source()), tally.count,
                         tally.worst, tally.where});
    return summaries;
}

std::vector<MixtureConsistency> r410aAsMixture() {
    using namespace reference;
    const MixtureComponent components[] = {{&fluids::r32::kFluid, 0.5},
                                           {&fluids::r125::kFluid, 0.5}};
    const MixtureModel model(components);
    const ReferenceFluid& r410a = *findReferenceFluid("R410A");
    std::vector<MixtureConsistency> rows;
    for (const double t : {210.0, 240.0, 270.0, 300.0, 330.0}) {
        const auto pseudoPure = saturationDirect(r410a, t);
        for (const bool bubble : {true, false}) {
            const auto mixture =
                mixtureEquilibrium(model, bubble ? MixturePoint::Bubble : MixturePoint::Dew, t);
            rows.push_back(
                {t, bubble,
                 pseudoPure ? (bubble ? pseudoPure->bubblePressurePa : pseudoPure->dewPressurePa)
                            : NAN,
                 mixture ? mixture->pressurePa : NAN});
        }
    }
    return rows;
}

std::vector<FitDeviation> fitDeviations() {
    std::vector<FitDeviation> deviations;
    for (const std::string_view name : kFittedRefrigerantNames) {
        const Refrigerant refrigerant = findRefrigerant(name);
        for (const FitFunction& function : kFitFunctions) {
            FitDeviation worst{name, function.name, 0.0, 0.0};
            for (int t = -40; t <= 150; ++t) {
                const auto fit = fittedSaturation(refrigerant, t);
                const auto ref = referenceSaturation(refrigerant, t);
                const double deviation =
                    fit && ref ? (function.value(*fit) / function.value(*ref) - 1) * 100 : NAN;
                if (!std::isfinite(deviation) ||
                    std::fabs(deviation) > std::fabs(worst.worstDeviationPercent)) {
                    worst.worstDeviationPercent = deviation;
                    worst.atF = t;
                }
            }
            deviations.push_back(worst);
        }
    }
    return deviations;
}

std::string formatPropertyValidation() {
    std::string text =
        "\n## Refrigerant properties\n\n"
        "| Refrigerant | Equations | Check points | Worst deviation | Where |\n"
        "|---|---|---:|---:|---|\n";
    for (const CheckPointSummary& s : checkPointSummaries()) {
        text += "| " + std::string(s.refrigerant) + " | " + s.source + " | " +
                std::to_string(s.checkPoints) + " | " + percentText(s.worstDeviationPercent) +
                " | " + s.worstAt + " |\n";
    }
    text +=
        "\n| R410A as R32/R125 (50/50 by mass) | Pseudo-pure equation | Mixture model | Deviation "
        "|\n"
        "|---|---:|---:|---:|\n";
    for (const MixtureConsistency& m : r410aAsMixture()) {
        text += std::string("| ") + (m.bubble ? "bubble" : "dew") + " pressure at " +
                formatFixed(m.temperatureK, 2) + " K | " + formatFixed(m.pseudoPurePa / 1e3, 2) +
                " kPa | " + formatFixed(m.mixturePa / 1e3, 2) + " kPa | " +
                percentText((m.mixturePa / m.pseudoPurePa - 1) * 100) + " |\n";
    }
    text +=
        "\n| Refrigerant | Sizing's fit, −40 to 150 °F | Worst deviation from the reference "
        "equations | At |\n"
        "|---|---|---:|---:|\n";
    for (const FitDeviation& d : fitDeviations()) {
        text += "| " + std::string(d.refrigerant) + " | " + std::string(d.function) + " | " +
                percentText(d.worstDeviationPercent) + " | " + formatFixed(d.atF, 0) + " °F |\n";
    }
    return text;
}

}  // namespace capillary
