#include "properties_run.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/analysis/figure_texts.h"
#include "engine/analysis/property_table.h"
#include "engine/core/fixed_point.h"
#include "engine/core/numeric_text.h"
#include "engine/input/input_fields.h"
#include "engine/input/typing_rejection.h"
#include "json_output.h"

namespace capillary::cli {
namespace {

struct Rejection {
    std::string option;
    std::string message;
};

// A rejection in JSON goes where the JSON goes; in text, to standard error as every mode's.
ExitCode reject(const Rejection& r, bool json, std::FILE* out) {
    if (json) {
        const nlohmann::ordered_json document{{"error", r.message}, {"option", r.option}};
        printJson(document, out);
    } else {
        std::fprintf(stderr, "error: %s\n", r.message.c_str());
    }
    return kInputRejected;
}

std::string quoted(const std::string& text) {
    return text.empty() || text.find(' ') != std::string::npos ? "\"" + text + "\"" : text;
}

std::optional<Rejection> checkRefrigerant(const PropertiesRequest& request) {
    const std::string option = "--refrigerant";
    if (request.refrigerant.empty()) {
        return Rejection{option, option + ": missing; the properties need a refrigerant"};
    }
    if (auto reason = typingRejectionReason(InputField::Cmbrt, request.refrigerant, request.unit)) {
        return Rejection{option, option + " " + quoted(request.refrigerant) + ": " + *reason};
    }
    if (request.fits && !findRefrigerant(request.refrigerant).fits()) {
        return Rejection{"--fits", "--fits: " + request.refrigerant +
                                       " has no fits; the sizing's fits are those of " +
                                       fittedRefrigerantNames()};
    }
    return std::nullopt;
}

}  // namespace

ExitCode printProperties(const PropertiesRequest& request, std::FILE* out) {
    if (auto rejection = checkRefrigerant(request)) return reject(*rejection, request.json, out);
    const Refrigerant refrigerant = findRefrigerant(request.refrigerant);
    const PropertyBasis basis = request.fits ? PropertyBasis::Fits : PropertyBasis::Reference;
    const bool metric = request.unit == UnitSystem::Metric;

    std::vector<double> temperaturesF;
    for (const std::string& text : request.temperatures) {
        const std::optional<double> value = parseNumericText(text);
        const std::string given = "--temperature " + quoted(text) + ": ";
        if (!value) return reject({"--temperature", given + "not a number"}, request.json, out);
        temperaturesF.push_back(metric ? toEnglish(Quantity::Temperature, *value) : *value);
    }
    if (temperaturesF.empty()) temperaturesF = propertyTableTemperaturesF(request.unit);

    std::vector<SaturatedProperties> points;
    for (std::size_t i = 0; i < temperaturesF.size(); ++i) {
        const auto point = propertyPoint(refrigerant, temperaturesF[i], basis);
        if (!point) {
            const std::string given =
                "--temperature " +
                (request.temperatures.empty() ? formatPlainDecimal(temperaturesF[i])
                                              : quoted(request.temperatures[i])) +
                ": ";
            const auto span = propertySpanF(refrigerant, basis);
            if (point.error().kind != FailureKind::OutOfRange || !span) {
                return reject({"--temperature", given + point.reason()}, request.json, out);
            }
            // The ends rounded inward, so that either typed back is accepted.
            const auto shown = [&](double f, bool low) {
                const double value = metric ? toMetric(Quantity::Temperature, f) : f;
                return (low ? formatLowestEnd(value, 1) : formatHighestEnd(value, 1)) +
                       (metric ? " C" : " F");
            };
            const std::string source = basis == PropertyBasis::Fits ? "the sizing's fits of "
                                                                    : "the reference equations of ";
            return reject(
                {"--temperature", given + "outside " + source + request.refrigerant + ", " +
                                      shown(span->lowF, true) + " to " + shown(span->highF, false)},
                request.json, out);
        }
        points.push_back(*point);
    }

    const std::string source = propertySource(refrigerant, basis);
    if (request.json) {
        nlohmann::ordered_json document;
        document["refrigerant"] = request.refrigerant;
        document["source"] = source;
        nlohmann::ordered_json rows = nlohmann::ordered_json::array();
        for (const SaturatedProperties& p : points) {
            rows.push_back({{"temperatureF", p.temperatureF},
                            {"pressurePsia", p.bubblePressurePsia},
                            {"dewPressurePsia", p.dewPressurePsia},
                            {"liquidDensityLbPerFt3", p.liquidDensity},
                            {"vaporDensityLbPerFt3", p.vaporDensity},
                            {"liquidEnthalpyBtuPerLb", p.liquidEnthalpy},
                            {"vaporEnthalpyBtuPerLb", p.vaporEnthalpy},
                            {"latentHeatBtuPerLb", p.latentHeat()},
                            {"liquidViscosityLbPerFtH", p.liquidViscosity},
                            {"vaporViscosityLbPerFtH", p.vaporViscosity},
                            {"liquidConductivityBtuPerHFtF", p.liquidConductivity},
                            {"vaporConductivityBtuPerHFtF", p.vaporConductivity},
                            {"liquidCpBtuPerLbF", p.liquidCp},
                            {"vaporCpBtuPerLbF", p.vaporCp}});
        }
        document["points"] = std::move(rows);
        printJson(document, out);
        return kSized;
    }

    // A pure refrigerant's dew pressure is its pressure; only a blend shows both.
    const bool blend = refrigerant.isBlend() && basis == PropertyBasis::Reference;
    const auto headings = propertyHeadings(request.unit);
    const auto decimals = propertyDecimals(request.unit);
    std::fprintf(out, "%s: %s\n\n", request.refrigerant.c_str(), source.c_str());
    std::string line;
    for (std::size_t c = 0; c < kPropertyColumns; ++c) {
        if (c == kDewPressureColumn && !blend) continue;
        line += (line.empty() ? "" : ",") + std::string(headings[c]);
    }
    std::fprintf(out, "%s\n", line.c_str());
    for (const SaturatedProperties& p : points) {
        const auto figures = propertyFigures(p, request.unit);
        line.clear();
        for (std::size_t c = 0; c < kPropertyColumns; ++c) {
            if (c == kDewPressureColumn && !blend) continue;
            line += (c == 0 ? "" : ",") + formatFixed(figures[c], decimals[c]);
        }
        std::fprintf(out, "%s\n", line.c_str());
    }
    return kSized;
}

}  // namespace capillary::cli
