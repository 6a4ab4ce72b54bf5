#include "engine/properties/reference/saturation_table.h"

#include "engine/properties/reference/mixture_saturation.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <mutex>
#include <string>

#include "engine/properties/reference/solver_failure.h"

namespace capillary::reference {
namespace {

constexpr double kLowestTemperatureK = 220.0;
// The table stops this far below the critical point, where the curves steepen too fast for its
// nodes; the direct solve covers the rest.
constexpr double kTableCriticalMarginK = 5.0;
constexpr int kIntervals = 64;

// The quantities in the order they are stored, as interpolated (logarithms where noted).
std::array<double, SaturationTable::kQuantities> storedValues(const SaturationState& s) {
    return {std::log(s.bubblePressurePa),    std::log(s.dewPressurePa),    s.liquidDensityKgPerM3,
            std::log(s.vaporDensityKgPerM3), s.liquidEnthalpyJPerKg,       s.vaporEnthalpyJPerKg,
            std::log(s.liquidViscosityPaS),  std::log(s.vaporViscosityPaS)};
}

// Fourth-order first derivative at node i (unit spacing): central where it can, one-sided at ends.
double nodeSlope(const std::vector<double>& v, int i) {
    const int n = static_cast<int>(v.size());
    if (i >= 2 && i <= n - 3) return (v[i - 2] - 8 * v[i - 1] + 8 * v[i + 1] - v[i + 2]) / 12.0;
    if (i < 2) {
        const int k = i;  // derivative at offset k from the first five nodes
        const double* f = &v[0];
        if (k == 0) return (-25 * f[0] + 48 * f[1] - 36 * f[2] + 16 * f[3] - 3 * f[4]) / 12.0;
        return (-3 * f[0] - 10 * f[1] + 18 * f[2] - 6 * f[3] + f[4]) / 12.0;
    }
    const int k = n - 1 - i;  // mirror of the first-node formulas
    const double* f = &v[n - 5];
    if (k == 0) return (3 * f[0] - 16 * f[1] + 36 * f[2] - 48 * f[3] + 25 * f[4]) / 12.0;
    return (-f[0] + 6 * f[1] - 18 * f[2] + 10 * f[3] + 3 * f[4]) / 12.0;
}

double evaluate(const std::array<double, 4>& c, double s) {
    return c[0] + s * (c[1] + s * (c[2] + s * c[3]));
}

}  // namespace

SaturationTable::SaturationTable(const ReferenceFluid& fluid)
    : name_(fluid.name()),
      range_(saturationTableRange(fluid)),
      criticalTemperatureK_(fluid.criticalTemperatureK()) {
    firstCoordinate_ = gridCoordinate(range_.highK);
    spacing_ = (gridCoordinate(range_.lowK) - firstCoordinate_) / kIntervals;
}

namespace {

// A mixture's node, traced from its warmer neighbour, or why there is none.
Result<SaturationState> mixtureNode(const ReferenceFluid& fluid,
                                    const std::optional<SaturationState>& state,
                                    double temperatureK) {
    if (state) return *state;
    return Failure{FailureKind::NotConverged, "no bubble and dew point of " +
                                                  std::string(fluid.name()) + " converged at " +
                                                  kelvinText(temperatureK)};
}

}  // namespace

Result<SaturationTable> SaturationTable::build(const ReferenceFluid& fluid) {
    SaturationTable table(fluid);
    std::array<std::vector<double>, kQuantities> values;
    std::vector<double> nodes;
    for (int i = 0; i <= kIntervals; ++i) {
        nodes.push_back(table.temperatureOf(table.firstCoordinate_ + i * table.spacing_));
    }
    // A mixture's nodes are traced one from the next, downwards from the warmest.
    const std::vector<std::optional<SaturationState>> mixtureStates =
        fluid.mixture() ? mixtureSaturationAlong(fluid, nodes)
                        : std::vector<std::optional<SaturationState>>();
    for (int i = 0; i <= kIntervals; ++i) {
        const Result<SaturationState> state =
            fluid.mixture()
                ? Result<SaturationState>(mixtureNode(fluid, mixtureStates[i], nodes[i]))
                : saturationDirect(fluid, nodes[i]);
        if (!state) {
            return Failure{state.error().kind, "the saturation table of " +
                                                   std::string(fluid.name()) +
                                                   " could not be built: " + state.reason()};
        }
        const auto stored = storedValues(*state);
        for (int q = 0; q < kQuantities; ++q) values[q].push_back(stored[q]);
    }
    table.logBubbleNodes_ = values[0];
    table.logDewNodes_ = values[1];
    table.intervals_.resize(kIntervals);
    for (int q = 0; q < kQuantities; ++q) {
        for (int i = 0; i < kIntervals; ++i) {
            // Hermite cubic through the two node values with the two node slopes.
            const double y0 = values[q][i], y1 = values[q][i + 1];
            const double m0 = nodeSlope(values[q], i), m1 = nodeSlope(values[q], i + 1);
            table.intervals_[i].cubics[q] = {y0, m0, 3 * (y1 - y0) - 2 * m0 - m1,
                                             2 * (y0 - y1) + m0 + m1};
        }
    }
    return table;
}

double SaturationTable::gridCoordinate(double temperatureK) const {
    return std::sqrt(criticalTemperatureK_ - temperatureK);
}

double SaturationTable::temperatureOf(double gridCoordinate) const {
    return criticalTemperatureK_ - gridCoordinate * gridCoordinate;
}

SaturationState SaturationTable::stateAt(int interval, double s, double temperatureK) const {
    const std::array<Cubic, kQuantities>& c = intervals_[interval].cubics;
    SaturationState state{};
    state.temperatureK = temperatureK;
    state.bubblePressurePa = std::exp(evaluate(c[0], s));
    state.dewPressurePa = std::exp(evaluate(c[1], s));
    state.liquidDensityKgPerM3 = evaluate(c[2], s);
    state.vaporDensityKgPerM3 = std::exp(evaluate(c[3], s));
    state.liquidEnthalpyJPerKg = evaluate(c[4], s);
    state.vaporEnthalpyJPerKg = evaluate(c[5], s);
    state.liquidViscosityPaS = std::exp(evaluate(c[6], s));
    state.vaporViscosityPaS = std::exp(evaluate(c[7], s));
    return state;
}

Result<SaturationState> SaturationTable::at(double temperatureK) const {
    if (!(temperatureK >= range_.lowK && temperatureK <= range_.highK)) {
        return Failure{FailureKind::OutOfRange,
                       "the saturation table of " + std::string(name_) + " runs from " +
                           kelvinRangeText(range_.lowK, range_.highK) + " only"};
    }
    const double u = (gridCoordinate(temperatureK) - firstCoordinate_) / spacing_;
    const int interval = std::clamp(static_cast<int>(u), 0, kIntervals - 1);
    return stateAt(interval, u - interval, temperatureK);
}

Result<double> SaturationTable::temperatureAtPressure(double pressurePa, bool bubble) const {
    const std::vector<double>& nodes = bubble ? logBubbleNodes_ : logDewNodes_;
    const double target = std::log(pressurePa);
    // ln p falls as x grows (temperature falls): nodes are in decreasing order.
    if (!(target <= nodes.front() && target >= nodes.back())) {
        return Failure{FailureKind::OutOfRange,
                       "the saturation table of " + std::string(name_) + " holds " +
                           (bubble ? "bubble" : "dew") + " pressures from " +
                           kiloPascalRangeText(std::exp(nodes.back()), std::exp(nodes.front())) +
                           " only"};
    }
    const auto it = std::lower_bound(nodes.begin(), nodes.end(), target, std::greater<double>());
    const int interval = std::clamp(static_cast<int>(it - nodes.begin()) - 1, 0, kIntervals - 1);
    const Cubic& c = intervals_[interval].cubics[bubble ? 0 : 1];
    // Newton on the cubic, started by linear interpolation between the nodes.
    double s = (target - nodes[interval]) / (nodes[interval + 1] - nodes[interval]);
    for (int i = 0; i < 20; ++i) {
        const double slope = c[1] + s * (2 * c[2] + s * 3 * c[3]);
        const double step = (evaluate(c, s) - target) / slope;
        s = std::clamp(s - step, 0.0, 1.0);
        if (std::abs(step) < 1e-14) break;
    }
    return temperatureOf(firstCoordinate_ + (interval + s) * spacing_);
}

const Result<SaturationTable>& saturationTable(const ReferenceFluid& fluid) {
    static std::vector<std::once_flag> built(referenceFluids().size());
    static std::vector<std::unique_ptr<const Result<SaturationTable>>> tables(
        referenceFluids().size());
    const std::size_t index = referenceFluidIndex(fluid);
    std::call_once(built[index], [&] {
        tables[index] =
            std::make_unique<const Result<SaturationTable>>(SaturationTable::build(fluid));
    });
    return *tables[index];
}

TemperatureRange saturationTableRange(const ReferenceFluid& fluid) {
    return {kLowestTemperatureK, fluid.criticalTemperatureK() - kTableCriticalMarginK};
}

Result<SaturationState> saturation(const ReferenceFluid& fluid, double temperatureK) {
    const Result<SaturationTable>& table = saturationTable(fluid);
    if (!table) return table.error();
    return table->at(temperatureK);
}

Result<double> bubbleTemperature(const ReferenceFluid& fluid, double pressurePa) {
    const Result<SaturationTable>& table = saturationTable(fluid);
    if (!table) return table.error();
    return table->temperatureAtPressure(pressurePa, true);
}

Result<double> dewTemperature(const ReferenceFluid& fluid, double pressurePa) {
    const Result<SaturationTable>& table = saturationTable(fluid);
    if (!table) return table.error();
    return table->temperatureAtPressure(pressurePa, false);
}

}  // namespace capillary::reference
