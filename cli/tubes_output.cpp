#include "tubes_output.h"

#include <string>

#include <fmt/core.h>

#include "engine/analysis/analysis_rows.h"
#include "engine/analysis/figure_texts.h"
#include "engine/core/fixed_point.h"
#include "exchanger_options.h"
#include "json_output.h"
#include "stream_print.h"

namespace capillary::cli {

std::optional<CatalogueTubes> catalogueTubesOf(const SizingRun& run, double boreToleranceIn) {
    if (!run.designChecked()) return std::nullopt;
    const CalculatedDesign design{findRefrigerant(run.request.texts.refrigerant),
                                  run.request.designCase, run.request.circuits, run.unit};
    return catalogueTubes(analyseTube(design), boreToleranceIn);
}

std::optional<Result<ExchangerTubes>> exchangerTubesOf(const SizingRun& run,
                                                       const SuctionExchanger& exchanger,
                                                       double boreToleranceIn) {
    if (!run.designChecked()) return std::nullopt;
    const CalculatedDesign design{findRefrigerant(run.request.texts.refrigerant),
                                  run.request.designCase, run.request.circuits, run.unit};
    return exchangerTubes(analyseTube(design), exchanger, boreToleranceIn);
}

namespace {

// The tolerance with the setting's decimals, or with as many more as it takes to show it
// (0.001 mm is no "0.00").
std::string toleranceText(const ToleranceSetting& tolerance) {
    constexpr int kMostDecimals = 6;
    int decimals = tolerance.decimals;
    while (decimals < kMostDecimals && roundHalfAway(tolerance.value, decimals) !=
                                           roundHalfAway(tolerance.value, kMostDecimals)) {
        ++decimals;
    }
    return formatFixed(tolerance.value, decimals);
}

std::string toleranceWords(const CatalogueTubes& tubes, UnitSystem unit) {
    const ToleranceSetting tolerance = toleranceSetting(tubes.boreToleranceIn, unit);
    return "bore tolerance ±" + toleranceText(tolerance) + " " + std::string(tolerance.unit);
}

}  // namespace

void printCatalogueTubes(const CatalogueTubes& tubes, UnitSystem unit, std::FILE* out) {
    printTo(out, "\nCatalogue tubes at {} per circuit, {}\n",
            figureText(Figure::MassFlow, tubes.massFlowLbPerH, unit), toleranceWords(tubes, unit));
    const std::string boreUnit = "(" + std::string(figureFormat(Figure::Bore, unit).unit) + ")";
    const std::string lengthUnit = "(" + std::string(figureFormat(Figure::Length, unit).unit) + ")";
    printTo(out, "{:<6} {:>9} {:>9} {:>9} {:>7} {:>9}  {}\n", "Bore", "Length", "Short", "Long",
            "Chokes", "Chart", "Note");
    printTo(out, "{:<6} {:>9} {:>9} {:>9} {:>7} {:>9}\n", boreUnit, lengthUnit, lengthUnit,
            lengthUnit, "", lengthUnit);
    for (const CatalogueRowTexts& row : catalogueRowTexts(tubes, unit)) {
        std::string note = row.usual;
        if (row.suggested) note += note.empty() ? "<- suggested" : ", <- suggested";
        std::string line =
            fmt::format("{:<6} {:>9} {:>9} {:>9} {:>7} {:>9}  {}", row.bore, row.length,
                        row.shortest, row.longest, row.choked, row.chartLength, note);
        line.erase(line.find_last_not_of(' ') + 1);
        printTo(out, "{}\n", line);
    }
    printTo(out, "{}\n", tubes.suggestionReason);
    for (const std::string& sentence : tubes.chartReasons) printTo(out, "{}\n", sentence);
}

void printExchangerTubes(const ExchangerTubes& tubes, UnitSystem unit, std::FILE* out) {
    const CatalogueTubes& with = tubes.withExchanger;
    printTo(out, "\nCatalogue tubes at {} per circuit with {}; {}\n",
            figureText(Figure::MassFlow, with.massFlowLbPerH, unit),
            cli::exchangerWords(tubes.exchanger, unit), toleranceWords(with, unit));
    const std::string boreUnit = "(" + std::string(figureFormat(Figure::Bore, unit).unit) + ")";
    const std::string lengthUnit = "(" + std::string(figureFormat(Figure::Length, unit).unit) + ")";
    printTo(out, "{:<6} {:>9} {:>9} {:>9} {:>7} {:>9}  {}\n", "Bore", "Length", "Short", "Long",
            "Chokes", "Adiabatic", "Note");
    printTo(out, "{:<6} {:>9} {:>9} {:>9} {:>7} {:>9}\n", boreUnit, lengthUnit, lengthUnit,
            lengthUnit, "", lengthUnit);
    const std::vector<CatalogueRowTexts> rows = catalogueRowTexts(with, unit);
    const std::vector<CatalogueRowTexts> adiabatic = catalogueRowTexts(tubes.adiabatic, unit);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const CatalogueRowTexts& row = rows[i];
        std::string note = tubes.reasons[i].empty() ? row.usual : tubes.reasons[i];
        if (row.suggested) note += note.empty() ? "<- suggested" : ", <- suggested";
        std::string line =
            fmt::format("{:<6} {:>9} {:>9} {:>9} {:>7} {:>9}  {}", row.bore, row.length,
                        row.shortest, row.longest, row.choked, adiabatic[i].length, note);
        line.erase(line.find_last_not_of(' ') + 1);
        printTo(out, "{}\n", line);
    }
    printTo(out, "{}\n", with.suggestionReason);
    printTo(out, "{}\n", exchangerAssumptions(tubes.exchanger.kind));
}

nlohmann::ordered_json exchangerTubesJson(const ExchangerTubes& tubes) {
    nlohmann::ordered_json rows = catalogueTubesJson(tubes.withExchanger);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i].erase("chartLengthFt");
        rows[i]["adiabaticLengthFt"] = orNull(tubes.adiabatic.tubes[i].lengthFt);
        rows[i]["lengthNote"] = tubes.reasons[i].empty() ? nlohmann::ordered_json(nullptr)
                                                         : nlohmann::ordered_json(tubes.reasons[i]);
    }
    return rows;
}

nlohmann::ordered_json catalogueTubesJson(const CatalogueTubes& tubes) {
    nlohmann::ordered_json rows = nlohmann::ordered_json::array();
    for (const CatalogueTube& tube : tubes.tubes) {
        rows.push_back({{"boreIn", tube.boreIn},
                        {"boreMm", tube.boreMm},
                        {"lengthFt", orNull(tube.lengthFt)},
                        {"lengthShortFt", orNull(tube.lengthShortFt)},
                        {"lengthLongFt", orNull(tube.lengthLongFt)},
                        {"choked", tube.choked},
                        {"chartLengthFt", orNull(tube.chartLengthFt)},
                        {"usual", tube.usual},
                        {"suggested", tube.suggested}});
    }
    return rows;
}

}  // namespace capillary::cli
