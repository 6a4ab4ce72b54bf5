#include "engine/analysis/flow_profile_figures.h"

#include "engine/core/figures.h"
#include "engine/core/fixed_point.h"

namespace capillary {

FlowProfileFigures flowProfileFigures(const FlowProfilePoint& p, UnitSystem unit) {
    const auto value = [unit](Figure figure, double english) {
        return figureValue(figure, english, unit);
    };
    return {value(Figure::Temperature, p.temperatureF),
            value(Figure::Pressure, p.pressurePsia),
            p.quality,
            value(Figure::Velocity, p.velocityFtPerS),
            p.reynolds,
            value(Figure::Length, p.lengthFt)};
}

std::array<std::string, 6> flowProfileTexts(const FlowProfilePoint& point, UnitSystem unit) {
    const bool metric = unit == UnitSystem::Metric;
    const FlowProfileFigures f = flowProfileFigures(point, unit);
    return {formatFixed(f.temperature, 2), formatFixed(f.pressure, metric ? 4 : 3),
            formatFixed(f.quality, 5),     formatFixed(f.velocity, 3),
            formatFixed(f.reynolds, 0),    formatFixed(f.length, metric ? 5 : 4)};
}

}  // namespace capillary
