#include "engine/analysis/analysis_rows.h"

#include "engine/analysis/analysis_figures.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/analysis/capillary_length.h"
#include "engine/analysis/design_conditions.h"
#include "engine/analysis/figure_texts.h"
#include "engine/core/fixed_point.h"
#include "engine/flow/ashrae_chart.h"
#include "engine/flow/tube_rating.h"

namespace capillary {
namespace {

bool realLength(double feet) { return std::isfinite(feet) && feet > 0; }

void addNote(std::string& note, std::string_view more) {
    if (!note.empty()) note += "; ";
    note += more;
}

}  // namespace

std::vector<ProfileRowTexts> profileRowTexts(const HomogeneousFlow& flow, double sizedLengthFt,
                                             UnitSystem unit) {
    std::vector<ProfileRowTexts> rows;
    const std::size_t last = flow.profile.size() - 1;
    bool sizedMarked = !realLength(sizedLengthFt) || sizedLengthFt > flow.totalLengthFt;
    for (std::size_t i = 0; i < flow.profile.size(); ++i) {
        const FlowProfilePoint& p = flow.profile[i];
        ProfileRowTexts row;
        row.figures = {figureNumber(Figure::Temperature, p.temperatureF, unit),
                       figureNumber(Figure::Pressure, p.pressurePsia, unit),
                       figureNumber(Figure::Quality, p.quality, unit),
                       figureNumber(Figure::Velocity, p.velocityFtPerS, unit),
                       figureNumber(Figure::Reynolds, p.reynolds, unit),
                       figureNumber(Figure::Length, p.lengthFt, unit)};
        if (i == 0) addNote(row.note, "inlet");
        // With subcooling the second point is where the liquid starts to flash; without, the
        // inlet is.
        const bool flashing = (i == 1 && flow.liquidLengthFt > 0) ||
                              (i == 0 && flow.liquidLengthFt == 0 && p.quality == 0);
        if (flashing) addNote(row.note, "flashing starts");
        if (!sizedMarked && p.lengthFt >= sizedLengthFt) {
            addNote(row.note,
                    "sized tube ends at " + figureText(Figure::Length, sizedLengthFt, unit));
            row.sizedEnd = true;
            sizedMarked = true;
        }
        if (i == last) {
            row.choke = flow.choked();
            addNote(row.note, flow.choked() ? "choke" : "exit");
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

std::string profileSentence(const TubeAnalysis& analysis, int index, bool picked,
                            const Result<HomogeneousFlow>& flow) {
    const UnitSystem unit = analysis.calculated.unit;
    const BoreEvaluation& bore = analysis.bore(index);
    const std::string label = std::string(bore.bore.label) + " in";
    std::string which;
    if (analysis.chosenIndex == index) {
        which = "the chosen " + label + " bore (the line size)";
    } else if (picked) {
        which = "the " + label + " bore picked in the Bores tab";
    } else {
        which = "the widest bore, " + label + ", shown as no standard bore meets the limit";
    }
    if (!flow) {
        return "The homogeneous model cannot follow the flow along " + which + ": " +
               flow.reason() + ".";
    }
    std::string text = "Homogeneous flashing-flow model along " + which + " at " +
                       figureText(Figure::MassFlow, analysis.massFlowLbPerH, unit) +
                       " per circuit.";
    const std::string reach = figureText(Figure::Length, flow->totalLengthFt, unit);
    if (!flow->tubeLengthFt()) {
        return text +
               " The flow chokes at the tube's inlet: no length of this bore carries the design "
               "flow.";
    }
    if (flow->choked()) {
        text += " The flow chokes " + reach + " from the inlet, at " +
                figureText(Figure::Temperature, flow->choke->temperatureF, unit) +
                ", before it reaches the evaporating pressure.";
    }
    const double sized = bore.lengthFt;
    if (!realLength(sized)) {
        return text + " The sizing model gives this bore no real tube.";
    }
    const std::string sizedText = figureText(Figure::Length, sized, unit);
    if (flow->choked()) {
        text += sized >= flow->totalLengthFt
                    ? " The sized tube ends further on, at " + sizedText + " (dashed)."
                    : " The sized tube ends before the choke, at " + sizedText + " (dashed).";
    } else if (sized >= flow->totalLengthFt) {
        text += " The flow reaches the evaporating pressure at " + reach +
                ", before the end of the sized tube at " + sizedText + " (dashed).";
    } else {
        text += " The sized tube ends at " + sizedText +
                " (dashed), before the flow reaches the evaporating pressure at " + reach + ".";
    }
    return text;
}

OpinionTexts opinionTexts(const TubeAnalysis& analysis) {
    OpinionTexts out;
    const std::optional<OpinionFigures> figures = opinionFigures(analysis);
    if (!figures) return out;
    const CalculatedDesign& c = analysis.calculated;
    const UnitSystem unit = c.unit;
    const SecondOpinion* opinion = &figures->opinion;
    const std::string none(kNoFigure);
    const auto& flow = opinion->homogeneous;
    const Result<double>& tubeLength = opinion->homogeneousLengthFt;
    const bool chokedAtInlet = figures->chokedAtInlet;
    const double homogeneousLength = figures->homogeneousLengthFt;
    const double chartLengthFt = figures->chartLengthFt;
    const auto& rating = figures->rating;
    const auto& chartRating = figures->chartRating;
    const double ratedFlow = figures->ratedFlowLbPerH;
    const double ratedTons = figures->ratedTons;
    const double chartFlow = figures->chartFlowLbPerH;
    const double chartTons = figures->chartTons;

    const auto number = [&](Figure figure, double value) {
        return std::isfinite(value) ? figureNumber(figure, value, unit) : none;
    };
    const auto percent = [&](double length) { return 100 * length / opinion->lengthFt; };
    const auto unitOf = [&](Figure figure) { return std::string(figureFormat(figure, unit).unit); };

    out.rows.push_back({"Length at the design flow", unitOf(Figure::Length),
                        number(Figure::Length, opinion->lengthFt),
                        number(Figure::Length, homogeneousLength),
                        number(Figure::Length, chartLengthFt)});
    out.rows.push_back({"Share of the sized length", unitOf(Figure::Percent), "100",
                        number(Figure::Percent, percent(homogeneousLength)),
                        number(Figure::Percent, percent(chartLengthFt))});
    const std::string choke =
        !flow           ? none
        : chokedAtInlet ? "yes, at the inlet"
        : flow->choke
            ? "yes, at " + figureText(Figure::Temperature, flow->choke->temperatureF, unit)
            : "no";
    out.rows.push_back(
        {"Flow chokes", "", "not modelled", choke, opinion->chart ? "always" : none});
    out.rows.push_back({"Flow through the sized tube", unitOf(Figure::MassFlow),
                        number(Figure::MassFlow, opinion->massFlowLbPerH),
                        number(Figure::MassFlow, ratedFlow), number(Figure::MassFlow, chartFlow)});
    out.rows.push_back({"Capacity of the sized tubes", unitOf(Figure::Capacity),
                        number(Figure::Capacity, c.design.CAPACITY),
                        number(Figure::Capacity, ratedTons), number(Figure::Capacity, chartTons)});

    if (!tubeLength) {
        out.reasons.push_back(
            "The homogeneous model gives no length for this tube: " + tubeLength.reason() + ".");
    }
    if (!rating) {
        out.reasons.push_back("The homogeneous model cannot rate this tube: " + rating.reason() +
                              ".");
    }
    if (!opinion->chart) {
        out.reasons.push_back("The ASHRAE chart gives no figures: its curve fits hold for " +
                              std::string(kChartRefrigerant) + " only.");
    } else {
        if (const auto& length = opinion->chart->lengthFt; !length) {
            out.reasons.push_back("The ASHRAE chart gives no length: it " + length.reason() + ".");
        }
        if (!chartRating) {
            out.reasons.push_back("The ASHRAE chart gives no flow for the sized tube: it " +
                                  chartRating.reason() + ".");
        }
    }
    return out;
}

std::vector<CatalogueRowTexts> catalogueRowTexts(const CatalogueTubes& tubes, UnitSystem unit) {
    const UsualLengths usual = usualLengths(unit);
    const auto length = [unit](const std::optional<double>& feet) {
        return feet ? figureNumber(Figure::Length, *feet, unit) : std::string(kNoFigure);
    };
    std::vector<CatalogueRowTexts> rows;
    for (const CatalogueTube& tube : tubes.tubes) {
        CatalogueRowTexts row;
        row.bore = figureNumber(Figure::Bore, tube.boreIn, unit);
        row.length = length(tube.lengthFt);
        row.choked = !tube.lengthFt ? kNoFigure : tube.choked ? "yes" : "no";
        row.shortest = length(tube.lengthShortFt);
        row.longest = length(tube.lengthLongFt);
        row.chartLength = length(tube.chartLengthFt);
        if (!tube.usual) {
            const bool shortBand = tube.lengthShortFt && *tube.lengthShortFt < usual.shortestFt;
            const bool longBand = tube.lengthLongFt && *tube.lengthLongFt > usual.longestFt;
            row.usual = tube.noCapillary ? std::string(kNoCapillaryText)
                        : !tube.lengthFt ? "no length"
                        : shortBand      ? "too short"
                        : longBand       ? "too long"
                                         : "outside";
        }
        row.suggested = tube.suggested;
        rows.push_back(std::move(row));
    }
    return rows;
}

ToleranceSetting toleranceSetting(double toleranceIn, UnitSystem unit) {
    if (unit == UnitSystem::Metric) return {"mm", toleranceIn * kMillimetresPerInch, 0.01, 2};
    return {"in", toleranceIn, 0.0001, 4};
}

double toleranceInches(double value, UnitSystem unit) {
    return unit == UnitSystem::Metric ? value / kMillimetresPerInch : value;
}

RefrigerantTableTexts refrigerantTableTexts(const CalculatedDesign& calculated) {
    const UnitSystem unit = calculated.unit;
    const Refrigerant refrigerant = calculated.refrigerant;
    const double evaporatingF = calculated.design.et;
    const double condensingF = calculated.design.ct;
    RefrigerantTableTexts out;
    out.blend = refrigerant.isBlend();
    out.sourceLine =
        "Saturated " + std::string(refrigerant.name()) +
        " on the reference equations: " + propertySource(refrigerant, PropertyBasis::Reference) +
        ". Enthalpies on the IIR reference state" +
        (out.blend ? "; the liquid at its bubble point, the vapour at its dew point." : ".");

    const double lowF = std::min(evaporatingF, condensingF);
    const double highF = std::max(evaporatingF, condensingF);
    for (const double tF : designTemperaturesF(lowF, highF, unit)) {
        RefrigerantRowTexts row;
        row.figures.fill(std::string(kNoFigure));
        row.figures[0] = figureNumber(Figure::Temperature, tF, unit);
        if (const auto p = referenceSaturation(refrigerant, tF)) {
            // The columns after the temperature, in the order of property_table.h.
            const std::pair<Figure, double> columns[kHeatTransferColumn - 1] = {
                {Figure::SaturationPressure, p->bubblePressurePsia},
                {Figure::SaturationPressure, p->dewPressurePsia},
                {Figure::Density, p->liquidDensity},
                {Figure::Density, p->vaporDensity},
                {Figure::Enthalpy, p->liquidEnthalpy},
                {Figure::Enthalpy, p->vaporEnthalpy},
                {Figure::Enthalpy, p->latentHeat()},
                {Figure::Viscosity, p->liquidViscosity},
                {Figure::Viscosity, p->vaporViscosity}};
            for (std::size_t c = 1; c < kHeatTransferColumn; ++c) {
                row.figures[c] = figureNumber(columns[c - 1].first, columns[c - 1].second, unit);
            }
            // The conductivities and heat capacities may fail where the rest did not; their
            // cells then stay without a figure and the row keeps the others.
            if (const auto h = withHeatTransfer(refrigerant, *p)) {
                const std::pair<Figure, double> heat[kPropertyColumns - kHeatTransferColumn] = {
                    {Figure::Conductivity, h->liquidConductivity},
                    {Figure::Conductivity, h->vaporConductivity},
                    {Figure::HeatCapacity, h->liquidCp},
                    {Figure::HeatCapacity, h->vaporCp}};
                for (std::size_t c = kHeatTransferColumn; c < kPropertyColumns; ++c) {
                    const auto& [figure, english] = heat[c - kHeatTransferColumn];
                    row.figures[c] = figureNumber(figure, english, unit);
                }
            }
        }
        if (tF == evaporatingF) addNote(row.note, "evaporating");
        if (tF == condensingF) addNote(row.note, "condensing");
        out.rows.push_back(std::move(row));
    }
    return out;
}

}  // namespace capillary
