#include "engine/analysis/exchanger_view.h"

#include <algorithm>
#include <vector>

#include "engine/analysis/analysis_rows.h"
#include "engine/analysis/exchanger_tubes.h"
#include "engine/analysis/figure_texts.h"
#include "engine/core/figures.h"

namespace capillary {
namespace {

TableColumn column(std::string name, std::string tip) {
    return {std::move(name), {}, std::move(tip)};
}

TableColumn column(std::string name, Figure figure, UnitSystem unit, std::string tip) {
    return {std::move(name), std::string(figureFormat(figure, unit).unit), std::move(tip)};
}

// The bores with their lengths with the exchanger (none: "—" throughout) and without it.
TableView exchangerTable(const CatalogueTubes& adiabatic, const ExchangerTubes* tubes,
                         UnitSystem unit) {
    TableView table;
    table.columns = {
        column("Bore", Figure::Bore, unit, "The catalogue bore"),
        column("Length with\nthe exchanger", Figure::Length, unit,
               "The homogeneous model's length with the suction-line exchanger that passes "
               "exactly the design flow"),
        column("Short", Figure::Length, unit,
               "Band: the length with the exchanger at the bore less the tolerance"),
        column("Long", Figure::Length, unit,
               "Band: the length with the exchanger at the bore plus the tolerance"),
        column("Adiabatic\nlength", Figure::Length, unit,
               "The bore's length without the exchanger, as on the Tubes tab"),
        column("Note",
               "The suggested tube, or a bore without a length with the exchanger (the "
               "sentences above say why)")};
    const std::vector<CatalogueRowTexts> without = catalogueRowTexts(adiabatic, unit);
    const std::vector<CatalogueRowTexts> with =
        tubes ? catalogueRowTexts(tubes->withExchanger, unit) : std::vector<CatalogueRowTexts>{};
    const std::string none(kNoFigure);
    for (std::size_t i = 0; i < without.size(); ++i) {
        const bool modelled = i < with.size();
        const bool suggested = modelled ? with[i].suggested : without[i].suggested;
        const bool noLength = modelled && !tubes->reasons[i].empty();
        const std::string note = noLength ? "no length" : suggested ? "suggested" : "";
        table.rows.push_back(
            {{without[i].bore, modelled ? with[i].length : none, modelled ? with[i].shortest : none,
              modelled ? with[i].longest : none, without[i].length, note},
             suggested ? RowMark::Chosen : RowMark::None,
             {}});
    }
    return table;
}

// The capillary's temperature at a point of its march, between the profile's steps.
double capillaryTemperatureAt(const ExchangerFlow& flow, double lengthFt) {
    const auto& profile = flow.profile;
    const auto after =
        std::find_if(profile.begin(), profile.end(),
                     [lengthFt](const FlowProfilePoint& p) { return p.lengthFt >= lengthFt; });
    if (after == profile.end()) return profile.back().temperatureF;
    if (after == profile.begin() || after->lengthFt == lengthFt) return after->temperatureF;
    const auto before = std::prev(after);
    const double t = (lengthFt - before->lengthFt) / (after->lengthFt - before->lengthFt);
    return before->temperatureF + t * (after->temperatureF - before->temperatureF);
}

ChartSeries series(std::string name, SeriesColour colour, SeriesStyle style, double size) {
    ChartSeries s;
    s.name = std::move(name);
    s.colour = colour;
    s.style = style;
    s.size = size;
    return s;
}

// Both streams' temperatures along the exchanger, with each flash and re-condensation of the
// capillary's flow marked where it happens.
ChartView streamChart(const ExchangerFlow& flow, double boreIn, UnitSystem unit) {
    ChartView chart;
    chart.title =
        "Both streams along the exchanger, " + figureText(Figure::Bore, boreIn, unit) + " bore";
    chart.x.title = figureHeading("Length from the inlet", Figure::Length, unit);
    chart.y.title = figureHeading("Temperature", Figure::Temperature, unit);
    const auto at = [unit](double feet) { return figureValue(Figure::Length, feet, unit); };
    const auto degrees = [unit](double f) { return figureValue(Figure::Temperature, f, unit); };
    const auto readOut = [unit](std::string_view what, double feet, double f) {
        return std::string(what) + " at " + figureText(Figure::Length, feet, unit) + ", " +
               figureText(Figure::Temperature, f, unit);
    };
    ChartSeries capillary = series("Capillary", SeriesColour::Length, SeriesStyle::Line, 2);
    ChartSeries suction = series("Suction gas", SeriesColour::Second, SeriesStyle::Line, 2);
    for (const ExchangerPoint& p : flow.exchanger) {
        capillary.points.push_back({at(p.lengthFt), degrees(p.capillaryF),
                                    readOut("Capillary", p.lengthFt, p.capillaryF)});
        suction.points.push_back(
            {at(p.lengthFt), degrees(p.suctionF), readOut("Suction gas", p.lengthFt, p.suctionF)});
    }
    chart.series.push_back(std::move(capillary));
    chart.series.push_back(std::move(suction));
    ChartSeries flashes = series("Flashes", SeriesColour::Choke, SeriesStyle::Marker, 10);
    flashes.mark = kFlashMark;
    ChartSeries condenses = series("Condenses again", SeriesColour::Third, SeriesStyle::Marker, 10);
    condenses.mark = kCondensesMark;
    for (const PhaseChange& change : flow.phaseChanges) {
        const double f = flow.profile.empty() ? 0.0 : capillaryTemperatureAt(flow, change.lengthFt);
        ChartSeries& marks = change.flash ? flashes : condenses;
        marks.points.push_back(
            {at(change.lengthFt), degrees(f),
             readOut(change.flash ? "Flashes" : "Condenses again", change.lengthFt, f)});
    }
    for (ChartSeries* marks : {&flashes, &condenses}) {
        if (!marks->points.empty()) chart.series.push_back(std::move(*marks));
    }
    return chart;
}

// Why bores have no length with the exchanger: a sentence for each reason, naming its bores in
// the table's order ("0.026 to 0.059 in" for a run of them).
std::vector<std::string> reasonSentences(const ExchangerTubes& tubes, UnitSystem unit) {
    std::vector<std::string> reasons;
    std::vector<std::vector<std::size_t>> bores;
    for (std::size_t i = 0; i < tubes.reasons.size(); ++i) {
        if (tubes.reasons[i].empty()) continue;
        const auto known = std::find(reasons.begin(), reasons.end(), tubes.reasons[i]);
        if (known == reasons.end()) {
            reasons.push_back(tubes.reasons[i]);
            bores.push_back({i});
        } else {
            bores[static_cast<std::size_t>(known - reasons.begin())].push_back(i);
        }
    }
    const auto bore = [&](std::size_t i) {
        return figureNumber(Figure::Bore, tubes.withExchanger.tubes[i].boreIn, unit);
    };
    std::vector<std::string> sentences;
    for (std::size_t r = 0; r < reasons.size(); ++r) {
        const std::vector<std::size_t>& run = bores[r];
        std::string named;
        if (run.size() > 2 && run.back() - run.front() + 1 == run.size()) {
            named = bore(run.front()) + " to " + bore(run.back());
        } else {
            for (std::size_t k = 0; k < run.size(); ++k) {
                named += (k == 0 ? "" : k + 1 == run.size() ? " and " : ", ") + bore(run[k]);
            }
        }
        const std::string unitWord(figureFormat(Figure::Bore, unit).unit);
        sentences.push_back("No length for the " + named + " " + unitWord +
                            (run.size() == 1 ? " bore: " : " bores: ") + reasons[r] + ".");
    }
    return sentences;
}

std::string dutyLine(const ExchangerTubes& tubes, const CalculatedDesign& calculated) {
    const UnitSystem unit = calculated.unit;
    return "Heat duty " + figureText(Figure::HeatDuty, tubes.heatDutyBtuPerH, unit) +
           (calculated.circuits == 1.0 ? "" : " per circuit") +
           ", suction gas leaving the exchanger at " +
           figureText(Figure::Temperature, tubes.shown->suctionOutletF, unit) + ", flash point " +
           figureText(Figure::Length, tubes.shown->flashPointFt, unit) + " from the inlet.";
}

ChartView emptyChart(std::string why) {
    ChartView chart;
    chart.title = std::move(why);
    return chart;
}

}  // namespace

ExchangerView exchangerView(const TubeAnalysis& analysis,
                            const std::optional<SuctionExchanger>& exchanger,
                            double boreToleranceIn) {
    const UnitSystem unit = analysis.calculated.unit;
    ExchangerView view;
    if (!exchanger) {
        const CatalogueTubes adiabatic = catalogueTubes(analysis, boreToleranceIn);
        view.model = "No exchanger: the lengths are adiabatic, as on the Tubes tab.";
        view.table = exchangerTable(adiabatic, nullptr, unit);
        view.suggestion = adiabatic.suggestionReason;
        view.chart = emptyChart("No exchanger");
        return view;
    }
    const Result<ExchangerTubes> tubes = exchangerTubes(analysis, *exchanger, boreToleranceIn);
    if (!tubes) {
        const CatalogueTubes adiabatic = catalogueTubes(analysis, boreToleranceIn);
        view.model = "The exchanger cannot be modelled for this design: " + tubes.reason() +
                     ". The lengths are adiabatic.";
        view.table = exchangerTable(adiabatic, nullptr, unit);
        view.suggestion = adiabatic.suggestionReason;
        view.chart = emptyChart("No exchanger to show");
        return view;
    }
    view.model = exchangerAssumptions(exchanger->kind);
    view.table = exchangerTable(tubes->adiabatic, &*tubes, unit);
    view.suggestion = tubes->withExchanger.suggestionReason;
    view.reasons = reasonSentences(*tubes, unit);
    if (tubes->shown && tubes->shownBoreIn) {
        view.duty = dutyLine(*tubes, analysis.calculated);
        view.chart = streamChart(*tubes->shown, *tubes->shownBoreIn, unit);
    } else {
        view.chart = emptyChart("No suggested tube to show");
    }
    return view;
}

}  // namespace capillary
