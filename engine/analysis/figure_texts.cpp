#include "engine/analysis/figure_texts.h"

#include "engine/core/figures.h"
#include "engine/core/fixed_point.h"
#include "engine/input/unit_labels.h"

namespace capillary {
namespace {

bool metric(UnitSystem unit) { return unit == UnitSystem::Metric; }

}  // namespace

std::string_view unitCaption(std::string_view label) {
    while (!label.empty() && label.back() == ' ') label.remove_suffix(1);
    return label;
}

std::string lengthText(double feet, UnitSystem unit) {
    const std::string number =
        metric(unit) ? formatFixed(feet * kMillimetrePerFoot, 0) : formatFixed(feet, 1);
    return number + " " + std::string(unitCaption(unitLabels(unit).Lbl19));
}

std::string velocityText(double feetPerSecond, UnitSystem unit) {
    return formatFixed(figureValue(Figure::Velocity, feetPerSecond, unit), 2) + " " +
           std::string(unitCaption(unitLabels(unit).Lbl17));
}

std::string massFlowText(double poundsPerHour, UnitSystem unit) {
    return formatFixed(figureValue(Figure::MassFlow, poundsPerHour, unit), 2) +
           (metric(unit) ? " kg/h" : " lb/h");
}

std::string temperatureText(double fahrenheit, UnitSystem unit) {
    return formatFixed(figureValue(Figure::Temperature, fahrenheit, unit), 1) +
           (metric(unit) ? " C" : " F");
}

std::string capacityText(double tons, UnitSystem unit) {
    return formatFixed(figureValue(Figure::Capacity, tons, unit), 2) +
           (metric(unit) ? " kW" : " tons");
}

std::optional<Failure> flowShownAsNothing(const FlowRating& flow, UnitSystem unit) {
    // As massFlowText and capacityText show them, to two decimals.
    const auto nothing = [unit](Figure figure, double value) {
        return !(roundHalfAway(figureValue(figure, value, unit), 2) > 0);
    };
    if (!nothing(Figure::MassFlow, flow.massFlowLbPerH) &&
        !nothing(Figure::Capacity, flow.capacityTons)) {
        return std::nullopt;
    }
    return Failure{FailureKind::NoFlow,
                   "the flow it passes, " + massFlowText(flow.massFlowLbPerH, unit) +
                       " per circuit and " + capacityText(flow.capacityTons, unit) +
                       ", rounds to nothing"};
}

}  // namespace capillary
