#include "engine/analysis/analysis_views.h"

#include <cmath>

#include "engine/analysis/analysis_figures.h"
#include "engine/analysis/analysis_rows.h"
#include "engine/analysis/catalogue_tubes.h"
#include "engine/analysis/property_table.h"
#include "engine/core/figures.h"
#include "engine/sizing/Mdlfitting.h"

namespace capillary {
namespace {

const std::string kOpinionHint =
    "The tube the sizing chose, as each method sees it at the design's flow per circuit.";
const std::string kNoTubeToWeigh =
    "No standard bore meets the limit, so there is no sized tube to weigh; the Bores tab shows "
    "how near each one comes.";

// The bore axis ends a little past the widest standard bore, so that its point is not on the
// chart's edge.
constexpr double kBoreAxisEndIn = BoreTable.back().diameterFt * kInchesPerFoot + 0.01;

bool realLength(double feet) { return std::isfinite(feet) && feet > 0; }

TableColumn column(std::string name, std::string tip = {}) {
    return {std::move(name), {}, std::move(tip)};
}

TableColumn column(std::string name, Figure figure, UnitSystem unit, std::string tip = {}) {
    return {std::move(name), std::string(figureFormat(figure, unit).unit), std::move(tip)};
}

ChartAxis axis(std::string_view name, Figure figure, UnitSystem unit,
               AxisScale scale = AxisScale::Linear) {
    ChartAxis a;
    a.title = figureHeading(name, figure, unit);
    a.scale = scale;
    return a;
}

ChartSeries series(std::string name, SeriesColour colour, SeriesStyle style = SeriesStyle::Line,
                   double size = 2) {
    ChartSeries s;
    s.name = std::move(name);
    s.colour = colour;
    s.style = style;
    s.size = size;
    return s;
}

ChartSeries rule(std::string name, Rule direction, double at, SeriesColour colour, double width) {
    ChartSeries s = series(std::move(name), colour, SeriesStyle::DashedLine, width);
    s.rule = direction;
    s.at = at;
    return s;
}

// A figure already in the design's units with its unit: "22.11 ft".
std::string shownText(Figure figure, double shown, UnitSystem unit) {
    const std::string_view label = figureFormat(figure, unit).unit;
    const std::string number = shownNumber(figure, shown, unit);
    if (label.empty()) return number;
    return number + (label == "%" ? "" : " ") + std::string(label);
}

// What hovering a point reads: its two figures, each in its quantity's words.
std::string readOut(Figure x, double xShown, Figure y, double yShown, UnitSystem unit) {
    return shownText(x, xShown, unit) + ", " + shownText(y, yShown, unit);
}

// A bore and its length as the read-out gives them: "0.090 in bore, 22.11 ft". The Bores tab's
// bores are in inches in either unit system, the catalogue's in the design's.
std::string boreReadOut(double boreIn, UnitSystem boreUnit, double lengthShown, UnitSystem unit) {
    return figureText(Figure::Bore, boreIn, boreUnit) + " bore, " +
           shownText(Figure::Length, lengthShown, unit);
}

double length(double feet, UnitSystem unit) { return figureValue(Figure::Length, feet, unit); }

// --- Bores --------------------------------------------------------------------------------

TableView boreTable(const TubeAnalysis& analysis) {
    const UnitSystem unit = analysis.calculated.unit;
    TableView table;
    table.columns = {{"Bore", "in", {}},
                     column("Bore", Figure::BoreMillimetres, unit),
                     column("Velocity", Figure::Velocity, unit,
                            "Mean velocity in the tube, by the sizing model"),
                     column("Length", Figure::Length, unit,
                            "Length the sizing model gives the bore for the design's flow"),
                     column("Total drop", Figure::PressureDrop, unit,
                            "Pressure drop the sizing model marches: from the saturation "
                            "pressure of the liquid entering the tube (the condensing "
                            "temperature less the subcooling) to the evaporating pressure"),
                     column("Drop per length", Figure::Gradient, unit,
                            "Total drop over the length: the pressure gradient"),
                     column("Meets the\nlimit",
                            "Meets the limit: the pressure gradient is below the design's "
                            "maximum drop per length and the tube is one the sizing accepts "
                            "(its length within its bounds; the reason is given where not); "
                            "the narrowest such bore is the line size")};
    for (const BoreRowTexts& r : boreRowTexts(analysis)) {
        const std::string meets = r.chosen                      ? "yes, line size"
                                  : r.meetsLimit                ? "yes"
                                  : r.outsideTubeLimits.empty() ? "no"
                                                                : "no: " + r.outsideTubeLimits;
        table.rows.push_back({{r.boreInches, r.boreMillimetres, r.velocity, r.length,
                               r.totalPressureDrop, r.gradient, meets},
                              r.chosen ? RowMark::Chosen : RowMark::None,
                              {}});
    }
    return table;
}

ChartView boreChart(const TubeAnalysis& analysis) {
    const UnitSystem unit = analysis.calculated.unit;
    ChartView chart;
    chart.title = "Tube length of each standard bore";
    chart.x.title = "Bore (in)";
    chart.x.range = {0.0, kBoreAxisEndIn};
    chart.x.ticks = 8;
    chart.x.labelDecimals = 2;
    chart.y = axis("Length", Figure::Length, unit, AxisScale::Logarithmic);

    ChartSeries lengths = series("Tube length", SeriesColour::Length);
    ChartSeries points = series("Standard bore", SeriesColour::Length, SeriesStyle::Marker, 7);
    points.mark = "Bores";
    points.listed = false;  // the line names them
    for (const BoreEvaluation& bore : analysis.bores) {
        if (!realLength(bore.lengthFt)) continue;  // no real tube
        const double at = length(bore.lengthFt, unit);
        const double inches = bore.bore.diameterFt * kInchesPerFoot;
        lengths.points.push_back({inches, at, {}});
        points.points.push_back({inches, at, boreReadOut(inches, UnitSystem::English, at, unit)});
    }
    chart.series.push_back(std::move(lengths));
    chart.series.push_back(points);

    if (realLength(analysis.shortestLengthFt)) {
        const double shortest = length(analysis.shortestLengthFt, unit);
        ChartSeries limit = rule("Shortest tube the limit allows: " +
                                     figureText(Figure::Length, analysis.shortestLengthFt, unit),
                                 Rule::Horizontal, shortest, SeriesColour::Choke, 1.5);
        limit.mark = kLimitMark;
        chart.series.push_back(std::move(limit));
    }
    if (analysis.chosenIndex) {
        const BoreEvaluation& chosen = analysis.bore(*analysis.chosenIndex);
        ChartSeries mark = series("Line size " + std::string(chosen.bore.label) + " in",
                                  SeriesColour::Chosen, SeriesStyle::Marker, 14);
        mark.mark = kChosenBoreMark;
        const double inches = chosen.bore.diameterFt * kInchesPerFoot;
        const double at = length(chosen.lengthFt, unit);
        mark.points.push_back({inches, at, boreReadOut(inches, UnitSystem::English, at, unit)});
        chart.series.push_back(std::move(mark));
    }
    return chart;
}

// --- Tubes --------------------------------------------------------------------------------

TableView catalogueTable(const CatalogueTubes& tubes, UnitSystem unit) {
    TableView table;
    table.columns = {
        column("Bore", Figure::Bore, unit, "The catalogue bore"),
        column("Length", Figure::Length, unit,
               "The homogeneous model's length that passes exactly the design flow"),
        column("Chokes",
               "Chokes: the flow reaches the speed of sound before the evaporating "
               "pressure; the length is then the critical length"),
        column("Band from", Figure::Length, unit,
               "Band: the length at the bore less the tolerance"),
        column("Band to", Figure::Length, unit, "Band: the length at the bore plus the tolerance"),
        column("ASHRAE chart", Figure::Length, unit,
               "The ASHRAE chart's length for the design flow (R22 only, on its charts)"),
        column("Usual\nlength", "Whether the whole band lies within the usual lengths")};
    for (const CatalogueRowTexts& r : catalogueRowTexts(tubes, unit)) {
        table.rows.push_back({{r.bore, r.length, r.choked, r.shortest, r.longest, r.chartLength,
                               r.usual.empty() ? std::string("yes") : r.usual},
                              r.suggested ? RowMark::Chosen : RowMark::None,
                              {}});
    }
    return table;
}

ChartView catalogueChart(const CatalogueTubes& tubes, UnitSystem unit) {
    ChartView chart;
    chart.title = "Length of each catalogue bore";
    chart.x = axis("Bore", Figure::Bore, unit, AxisScale::LogarithmicFifths);
    // Five labels a decade: 0.025, 0.040, 0.063 … in, or 0.50, 0.79, 1.26 … mm.
    chart.x.labelDecimals = unit == UnitSystem::Metric ? 2 : 3;
    chart.y = axis("Length", Figure::Length, unit, AxisScale::Logarithmic);
    const auto bore = [unit](const CatalogueTube& t) {
        return figureValue(Figure::Bore, t.boreIn, unit);
    };
    const auto readOutOf = [unit](const CatalogueTube& t, double at) {
        return boreReadOut(t.boreIn, unit, at, unit);
    };
    ChartSeries band =
        series("Band of the bore tolerance", SeriesColour::Length, SeriesStyle::Band, 1);
    ChartSeries nominal = series("Length for the design flow", SeriesColour::Length);
    ChartSeries points = series("Catalogue bore", SeriesColour::Length, SeriesStyle::Marker, 6);
    points.mark = "Tubes";
    points.listed = false;
    for (const CatalogueTube& tube : tubes.tubes) {
        chart.x.spans.push_back(bore(tube));
        if (tube.lengthShortFt && tube.lengthLongFt) {
            band.points.push_back({bore(tube), length(*tube.lengthLongFt, unit), {}});
            band.lower.push_back({bore(tube), length(*tube.lengthShortFt, unit), {}});
        }
        if (tube.lengthFt) {
            const double at = length(*tube.lengthFt, unit);
            nominal.points.push_back({bore(tube), at, {}});
            points.points.push_back({bore(tube), at, readOutOf(tube, at)});
        }
    }
    if (!band.points.empty()) chart.series.push_back(std::move(band));
    chart.series.push_back(std::move(nominal));
    chart.series.push_back(std::move(points));
    const UsualLengths usual = usualLengths(unit);
    for (const double feet : {usual.shortestFt, usual.longestFt}) {
        ChartSeries limit =
            rule("Usual lengths: " + figureText(Figure::Length, usual.shortestFt, unit) + " to " +
                     figureText(Figure::Length, usual.longestFt, unit),
                 Rule::Horizontal, length(feet, unit), SeriesColour::Sized, 1.2);
        limit.listed = feet != usual.longestFt;  // one entry names both
        chart.series.push_back(std::move(limit));
    }
    if (tubes.suggestedIndex) {
        const CatalogueTube& suggested = tubes.tubes[*tubes.suggestedIndex];
        ChartSeries mark = series("Suggested: " + figureText(Figure::Bore, suggested.boreIn, unit),
                                  SeriesColour::Chosen, SeriesStyle::Marker, 14);
        mark.mark = kSuggestedMark;
        const double at = length(*suggested.lengthFt, unit);
        mark.points.push_back({bore(suggested), at, readOutOf(suggested, at)});
        chart.series.push_back(std::move(mark));
    }
    return chart;
}

// --- Along the tube -----------------------------------------------------------------------

TableView stepTable(const Result<HomogeneousFlow>& flow, double sizedLengthFt, UnitSystem unit) {
    TableView table;
    table.columns = {
        column("Temperature", Figure::Temperature, unit),
        column("Pressure", Figure::Pressure, unit, "Absolute pressure"),
        column("Quality", "Quality: the mass fraction of vapour in the flow"),
        column("Velocity", Figure::Velocity, unit, "Velocity of the homogeneous mixture"),
        column("Reynolds\nnumber", "Reynolds number of the mixture"),
        column("From the inlet", Figure::Length, unit, "Length from the tube inlet to the point"),
        column("Point",
               "Choke: the flow reaches the speed of sound of the mixture, so no longer "
               "tube carries it further down in pressure")};
    if (!flow) return table;
    for (const ProfileRowTexts& r : profileRowTexts(*flow, sizedLengthFt, unit)) {
        TableRow row;
        row.cells.assign(r.figures.begin(), r.figures.end());
        row.cells.push_back(r.note);
        row.mark = r.choke ? RowMark::Choke : r.sizedEnd ? RowMark::SizedEnd : RowMark::None;
        table.rows.push_back(std::move(row));
    }
    return table;
}

// A profile chart with two quantities, one on each side, against the length from the inlet.
struct ProfileSide {
    const char* name;
    Figure figure;
    double (*value)(const FlowProfilePoint&);
};

ChartView profileChart(const HomogeneousFlow& flow, double sizedLengthFt, UnitSystem unit,
                       std::string title, ProfileSide leftSide, ProfileSide rightSide) {
    ChartView chart;
    chart.title = std::move(title);
    chart.x = axis("Length from the inlet", Figure::Length, unit);
    chart.x.spans.push_back(0);
    chart.x.fromZero = true;
    chart.y = axis(leftSide.name, leftSide.figure, unit);
    chart.y2 = axis(rightSide.name, rightSide.figure, unit);
    const auto curve = [&](const ProfileSide& side, SeriesColour colour, bool right) {
        ChartSeries s = series(side.name, colour);
        s.rightAxis = right;
        for (const FlowProfilePoint& point : flow.profile) {
            const double at = length(point.lengthFt, unit);
            const double value = figureValue(side.figure, side.value(point), unit);
            s.points.push_back({at, value, readOut(Figure::Length, at, side.figure, value, unit)});
        }
        return s;
    };
    chart.series.push_back(curve(leftSide, SeriesColour::Length, false));
    chart.series.push_back(curve(rightSide, SeriesColour::Second, true));
    // The choke on every curve, where each ends.
    if (flow.choked() && !flow.profile.empty()) {
        for (const bool right : {false, true}) {
            ChartSeries choke = series("Choke", SeriesColour::Choke, SeriesStyle::Marker, 12);
            choke.mark = kChokeMark;
            choke.rightAxis = right;
            choke.listed = !right;  // one entry names both marks
            choke.points.push_back(chart.series[right ? 1 : 0].points.back());
            chart.series.push_back(std::move(choke));
        }
    }
    if (realLength(sizedLengthFt)) {
        ChartSeries end =
            rule("Sized tube ends (" + figureText(Figure::Length, sizedLengthFt, unit) + ")",
                 Rule::Vertical, length(sizedLengthFt, unit), SeriesColour::Sized, 1.5);
        end.mark = kSizedEndMark;
        chart.series.push_back(std::move(end));
    }
    return chart;
}

ChartView emptyChart(std::string why) {
    ChartView chart;
    chart.title = std::move(why);
    return chart;
}

// --- Second opinion -----------------------------------------------------------------------

TableView opinionTable(const OpinionTexts& opinion) {
    TableView table;
    table.columns = {
        column(""), column("Unit"),
        column("Sizing\nmodel", "The sizing model's tube: its length carries the design flow"),
        column("Homogeneous\nmodel", "The homogeneous flashing-flow model"),
        column("ASHRAE\nchart",
               "The ASHRAE handbook's curve fits for R22; their flow is always choked")};
    const char* const tips[] = {
        "The length each method gives the sized bore for the design's flow per circuit",
        "That length as a share of the sized tube's",
        ("Choke: the flow reaches the speed of sound of the mixture before the evaporating "
         "temperature, so no longer tube carries it further down"),
        "The flow per circuit each method gives the sized tube, at its sized length",
        "The capacity all circuits carry at that flow"};
    for (std::size_t i = 0; i < opinion.rows.size(); ++i) {
        TableRow row;
        row.cells.assign(opinion.rows[i].begin(), opinion.rows[i].end());
        if (i < std::size(tips)) row.tip = tips[i];
        table.rows.push_back(std::move(row));
    }
    return table;
}

ChartView opinionChart(const TubeAnalysis& analysis, const OpinionCurves& curves) {
    const UnitSystem unit = analysis.calculated.unit;
    ChartView chart;
    chart.title = "Flow of the sized bore by length";
    chart.x = axis("Tube length", Figure::Length, unit, AxisScale::Logarithmic);
    chart.y = axis("Flow per circuit", Figure::MassFlow, unit);
    chart.y.fromZero = true;
    const auto curve = [&](std::string name, SeriesColour colour,
                           const std::vector<std::pair<double, double>>& points) {
        if (points.empty()) return;
        ChartSeries s = series(std::move(name), colour);
        for (const auto& [feet, flow] : points) {
            const double at = length(feet, unit);
            const double value = figureValue(Figure::MassFlow, flow, unit);
            s.points.push_back(
                {at, value, readOut(Figure::Length, at, Figure::MassFlow, value, unit)});
        }
        chart.series.push_back(std::move(s));
    };
    curve("Sizing model", SeriesColour::Length, curves.sizing);
    curve("Homogeneous model", SeriesColour::Second, curves.homogeneous);
    curve("ASHRAE chart (R22)", SeriesColour::Third, curves.chart);
    chart.series.push_back(
        rule("Design flow: " + figureText(Figure::MassFlow, analysis.massFlowLbPerH, unit),
             Rule::Horizontal, figureValue(Figure::MassFlow, analysis.massFlowLbPerH, unit),
             SeriesColour::Choke, 1.5));
    if (analysis.chosenIndex) {
        const double sizedFt = analysis.bore(*analysis.chosenIndex).lengthFt;
        ChartSeries sized = rule("Sized length: " + figureText(Figure::Length, sizedFt, unit),
                                 Rule::Vertical, length(sizedFt, unit), SeriesColour::Sized, 1.5);
        sized.mark = kSizedEndMark;
        chart.series.push_back(std::move(sized));
    }
    return chart;
}

// --- Refrigerant --------------------------------------------------------------------------

TableView refrigerantTable(const RefrigerantTableTexts& texts, UnitSystem unit) {
    const bool blend = texts.blend;
    TableView table;
    table.columns.push_back(
        column("Temperature", Figure::Temperature, unit, "Saturation temperature"));
    if (blend) {
        table.columns.push_back(column("Bubble\npressure", Figure::SaturationPressure, unit,
                                       "Absolute pressure at which the liquid starts to boil"));
        table.columns.push_back(column("Dew\npressure", Figure::SaturationPressure, unit,
                                       "Absolute pressure at which the last liquid boils away"));
    } else {
        table.columns.push_back(
            column("Pressure", Figure::SaturationPressure, unit, "Absolute saturation pressure"));
    }
    const TableColumn rest[] = {
        column("Liquid\ndensity", Figure::Density, unit, "Density of the saturated liquid"),
        column("Vapour\ndensity", Figure::Density, unit, "Density of the saturated vapour"),
        column("Liquid\nenthalpy", Figure::Enthalpy, unit,
               "Enthalpy of the saturated liquid, on the IIR reference state"),
        column("Vapour\nenthalpy", Figure::Enthalpy, unit,
               "Enthalpy of the saturated vapour, on the IIR reference state"),
        column("Latent\nheat", Figure::Enthalpy, unit,
               "Latent heat: the vapour's enthalpy less the liquid's"),
        column("Liquid\nviscosity", Figure::Viscosity, unit,
               "Dynamic viscosity of the saturated liquid"),
        column("Vapour\nviscosity", Figure::Viscosity, unit,
               "Dynamic viscosity of the saturated vapour"),
        column("Liquid\nconductivity", Figure::Conductivity, unit,
               "Thermal conductivity of the saturated liquid"),
        column("Vapour\nconductivity", Figure::Conductivity, unit,
               "Thermal conductivity of the saturated vapour"),
        column("Liquid\nheat capacity", Figure::HeatCapacity, unit,
               "Isobaric heat capacity of the saturated liquid"),
        column("Vapour\nheat capacity", Figure::HeatCapacity, unit,
               "Isobaric heat capacity of the saturated vapour"),
        column("Design", "The design's evaporating and condensing temperatures")};
    table.columns.insert(table.columns.end(), std::begin(rest), std::end(rest));
    for (const RefrigerantRowTexts& r : texts.rows) {
        TableRow row;
        for (std::size_t c = 0; c < r.figures.size(); ++c) {
            // A pure refrigerant's dew pressure is its one pressure, shown once.
            if (c == kDewPressureColumn && !blend) continue;
            row.cells.push_back(r.figures[c]);
        }
        row.cells.push_back(r.note);
        row.mark = r.note.empty() ? RowMark::None : RowMark::Chosen;
        table.rows.push_back(std::move(row));
    }
    return table;
}

}  // namespace

BoresView boresView(const TubeAnalysis& analysis) {
    return {boreTable(analysis), boreChart(analysis)};
}

TubesView tubesView(const TubeAnalysis& analysis, double boreToleranceIn) {
    const UnitSystem unit = analysis.calculated.unit;
    const CatalogueTubes tubes = catalogueTubes(analysis, boreToleranceIn);
    std::string suggestion = tubes.suggestionReason;
    for (const std::string& sentence : tubes.chartReasons) suggestion += " " + sentence;
    return {catalogueTable(tubes, unit), catalogueChart(tubes, unit), suggestion,
            std::string(kAdiabaticSentence)};
}

AlongView alongView(const TubeAnalysis& analysis, int index, bool picked) {
    const UnitSystem unit = analysis.calculated.unit;
    const double sizedFt = analysis.bore(index).lengthFt;
    const Result<HomogeneousFlow> flow = flowAlongBore(analysis, index);
    AlongView view;
    view.title = profileSentence(analysis, index, picked, flow);
    if (flow) {
        view.pressure = profileChart(*flow, sizedFt, unit, "Pressure and temperature",
                                     {"Pressure", Figure::Pressure,
                                      [](const FlowProfilePoint& p) { return p.pressurePsia; }},
                                     {"Temperature", Figure::Temperature,
                                      [](const FlowProfilePoint& p) { return p.temperatureF; }});
        view.quality = profileChart(
            *flow, sizedFt, unit, "Quality and velocity",
            {"Quality", Figure::Quality, [](const FlowProfilePoint& p) { return p.quality; }},
            {"Velocity", Figure::Velocity,
             [](const FlowProfilePoint& p) { return p.velocityFtPerS; }});
    } else {
        view.pressure = emptyChart("No flow to show");
        view.quality = emptyChart("No flow to show");
    }
    view.steps = stepTable(flow, sizedFt, unit);
    return view;
}

OpinionView opinionView(const TubeAnalysis& analysis) {
    const OpinionTexts texts = opinionTexts(analysis);
    OpinionView view;
    view.hint = analysis.chosenIndex ? kOpinionHint : kNoTubeToWeigh;
    view.table = opinionTable(texts);
    view.reasons = texts.reasons;
    view.chart = analysis.chosenIndex ? opinionChart(analysis, opinionCurves(analysis))
                                      : emptyChart("No sized tube to weigh");
    view.adiabatic = kAdiabaticSentence;
    return view;
}

RefrigerantView refrigerantView(const CalculatedDesign& calculated) {
    const RefrigerantTableTexts texts = refrigerantTableTexts(calculated);
    return {texts.sourceLine, refrigerantTable(texts, calculated.unit)};
}

}  // namespace capillary
