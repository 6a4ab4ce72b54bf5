#include "engine/input/exchanger_choices.h"

#include <array>
#include <iomanip>
#include <iterator>
#include <locale>
#include <sstream>

#include "engine/core/numeric_text.h"

namespace capillary {
namespace {

constexpr double kMmToIn = 1.0 / kMillimetresPerInch;

constexpr std::array<SuctionLineSize, 6> kSizes{{
    {"1/4 in", 0.25, 0.25 - 2 * 0.030},
    {"5/16 in", 0.3125, 0.3125 - 2 * 0.032},
    {"3/8 in", 0.375, 0.375 - 2 * 0.032},
    {"6 mm", 6 * kMmToIn, (6 - 2 * 0.8) * kMmToIn},
    {"8 mm", 8 * kMmToIn, (8 - 2 * 0.8) * kMmToIn},
    {"10 mm", 10 * kMmToIn, (10 - 2 * 1.0) * kMmToIn},
}};

}  // namespace

std::span<const SuctionLineSize> suctionLineSizes() { return kSizes; }

SuctionExchanger domesticExchanger(UnitSystem unit) {
    const bool metric = unit == UnitSystem::Metric;
    SuctionExchanger x;
    x.kind = ExchangerKind::Lateral;
    x.inletLengthFt = metric ? 0.45 / kMetrePerFoot : 1.5;
    x.lengthFt = metric ? 1.2 / kMetrePerFoot : 4.0;
    x.suctionBoreFt = kSizes[metric ? 4 : 1].boreIn / kInchesPerFoot;
    x.superheatF = 0.0;
    return x;
}

namespace {

double metres(UnitSystem unit) { return unit == UnitSystem::Metric ? kMetrePerFoot : 1.0; }
double millimetres(UnitSystem unit) {
    return unit == UnitSystem::Metric ? kMillimetresPerInch : 1.0;
}

// A figure as a field holds it: four significant figures, no trailing zeros ("1.5", "0.45").
std::string fieldText(double value) {
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text << std::setprecision(4) << value;
    return text.str();
}

}  // namespace

ExchangerTexts exchangerTexts(const SuctionExchanger& x, UnitSystem unit) {
    ExchangerTexts texts;
    texts.inletLength = fieldText(x.inletLengthFt * metres(unit));
    texts.length = fieldText(x.lengthFt * metres(unit));
    if (x.capillaryOuterFt) {
        texts.capillaryOuter = fieldText(*x.capillaryOuterFt * kInchesPerFoot * millimetres(unit));
    }
    texts.superheat = fieldText(unit == UnitSystem::Metric
                                    ? toMetric(Quantity::TemperatureDifference, x.superheatF)
                                    : x.superheatF);
    return texts;
}

ExchangerEntry exchangerFromTexts(ExchangerKind kind, const SuctionLineSize& suctionLine,
                                  const ExchangerTexts& texts, UnitSystem unit) {
    ExchangerEntry entry;
    SuctionExchanger& x = entry.exchanger;
    x.kind = kind;
    x.suctionBoreFt = suctionLine.boreIn / kInchesPerFoot;
    const struct {
        const std::string& text;
        ExchangerInput input;
        const char* reason;
    } fields[] = {
        {texts.inletLength, ExchangerInput::InletLength,
         "the inlet section's length is not a number"},
        {texts.length, ExchangerInput::Length, "the exchanger's length is not a number"},
        {texts.capillaryOuter, ExchangerInput::CapillaryOuter,
         "the capillary's outer diameter is not a number"},
        {texts.superheat, ExchangerInput::Superheat, "the superheat is not a number"},
    };
    std::optional<double> values[std::size(fields)];
    for (std::size_t i = 0; i < std::size(fields); ++i) {
        const bool optional = fields[i].input == ExchangerInput::CapillaryOuter;
        if (optional && (kind != ExchangerKind::Concentric ||
                         fields[i].text.find_first_not_of(' ') == std::string::npos)) {
            continue;
        }
        values[i] = parseNumericText(fields[i].text);
        if (!values[i]) {
            entry.problem = ExchangerProblem{fields[i].input, fields[i].reason};
            return entry;
        }
    }
    x.inletLengthFt = *values[0] / metres(unit);
    x.lengthFt = *values[1] / metres(unit);
    if (values[2]) x.capillaryOuterFt = *values[2] / millimetres(unit) / kInchesPerFoot;
    x.superheatF = unit == UnitSystem::Metric
                       ? toEnglish(Quantity::TemperatureDifference, *values[3])
                       : *values[3];
    entry.problem = exchangerProblem(x, 0.0, std::nullopt);
    return entry;
}

}  // namespace capillary
