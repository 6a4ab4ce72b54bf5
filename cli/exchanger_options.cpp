#include "exchanger_options.h"

#include <array>
#include <string_view>

#include <fmt/core.h>

#include "engine/analysis/figure_texts.h"
#include "engine/core/figures.h"
#include "engine/core/numeric_text.h"

namespace capillary::cli {
namespace {

// The exchanger's value options, each a length or a bore, in the order they are checked.
struct ValueOption {
    std::string_view name;
    std::string Options::*text;
    bool bore;  // in (mm), else a length in ft (m)
    bool needed;
};

constexpr std::array<ValueOption, 4> kValueOptions{{
    {"--hx-length", &Options::hxLength, false, true},
    {"--hx-inlet", &Options::hxInlet, false, true},
    {"--suction-bore", &Options::suctionBore, true, true},
    {"--capillary-od", &Options::capillaryOd, true, false},
}};

// The option a front end names for each of the exchanger's inputs.
std::string_view optionOf(ExchangerInput input) {
    switch (input) {
        case ExchangerInput::InletLength:
            return "--hx-inlet";
        case ExchangerInput::Length:
            return "--hx-length";
        case ExchangerInput::SuctionBore:
            return "--suction-bore";
        case ExchangerInput::CapillaryOuter:
            return "--capillary-od";
        case ExchangerInput::Superheat:
            return "--superheat";
    }
    return "--suction-hx";
}

// A value in English units (ft, or in for a bore) from its text in `unit`.
double english(double value, bool bore, UnitSystem unit) {
    if (unit == UnitSystem::English) return value;
    return bore ? value / kMillimetresPerInch : value / kMetrePerFoot;
}

}  // namespace

std::optional<std::string> exchangerUsageProblem(const Options& o) {
    if (!o.has("--suction-hx")) return std::nullopt;
    for (const ValueOption& v : kValueOptions) {
        if (!o.has(v.name)) {
            if (v.needed) return fmt::format("--suction-hx needs {}", v.name);
            continue;
        }
        const std::optional<double> value = parseNumericText(o.*v.text);
        if (!value) return fmt::format("{} {} is not a number", v.name, o.*v.text);
        if (v.bore ? !(*value > 0) : *value < 0) {
            return fmt::format("{} {} must be {}", v.name, o.*v.text,
                               v.bore ? "above zero" : "zero or more");
        }
    }
    if (o.has("--superheat")) {
        const std::optional<double> superheat = parseNumericText(o.texts.superheat);
        if (!superheat || *superheat < 0) {
            return fmt::format("--superheat {} must be a number from 0 up", o.texts.superheat);
        }
    }
    return std::nullopt;
}

SuctionExchanger exchangerOf(const Options& o, UnitSystem unit) {
    const auto value = [&](const ValueOption& v) {
        return english(parseNumericText(o.*v.text).value_or(0.0), v.bore, unit);
    };
    SuctionExchanger x;
    x.kind = o.suctionHx == "concentric" ? ExchangerKind::Concentric : ExchangerKind::Lateral;
    x.lengthFt = value(kValueOptions[0]);
    x.inletLengthFt = value(kValueOptions[1]);
    x.suctionBoreFt = value(kValueOptions[2]) / kInchesPerFoot;
    if (o.has("--capillary-od")) x.capillaryOuterFt = value(kValueOptions[3]) / kInchesPerFoot;
    const double superheat = parseNumericText(o.texts.superheat).value_or(0.0);
    x.superheatF = unit == UnitSystem::Metric
                       ? toEnglish(Quantity::TemperatureDifference, superheat)
                       : superheat;
    return x;
}

std::optional<std::string> exchangerFitProblem(const SuctionExchanger& x, double boreFt,
                                               std::optional<double> tubeLengthFt) {
    const auto problem = exchangerProblem(x, boreFt, tubeLengthFt);
    if (!problem) return std::nullopt;
    return fmt::format("{}: {}", optionOf(problem->input), problem->reason);
}

nlohmann::ordered_json exchangerJson(const SuctionExchanger& x) {
    nlohmann::ordered_json json{
        {"kind", x.kind == ExchangerKind::Concentric ? "concentric" : "lateral"},
        {"inletLengthFt", x.inletLengthFt},
        {"lengthFt", x.lengthFt},
        {"suctionBoreIn", x.suctionBoreFt * kInchesPerFoot},
        {"capillaryOdIn", nullptr},
        {"superheatF", x.superheatF}};
    if (x.capillaryOuterFt) json["capillaryOdIn"] = *x.capillaryOuterFt * kInchesPerFoot;
    return json;
}

std::string exchangerWords(const SuctionExchanger& x, UnitSystem unit) {
    const bool concentric = x.kind == ExchangerKind::Concentric;
    std::string words = fmt::format(
        "a {} suction-line exchanger of {}, {} from the inlet, {} a suction line of {} bore",
        concentric ? "concentric" : "lateral", figureText(Figure::Length, x.lengthFt, unit),
        figureText(Figure::Length, x.inletLengthFt, unit), concentric ? "inside" : "along",
        figureText(Figure::Bore, x.suctionBoreFt * kInchesPerFoot, unit));
    if (concentric && x.capillaryOuterFt) {
        words += fmt::format(", the capillary {} outside",
                             figureText(Figure::Bore, *x.capillaryOuterFt * kInchesPerFoot, unit));
    }
    return words + fmt::format(", the gas leaving the evaporator {} superheated",
                               figureText(Figure::TemperatureDifference, x.superheatF, unit));
}

}  // namespace capillary::cli
