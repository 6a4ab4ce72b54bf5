#pragma once

// A fluid's saturation states tabulated once along temperature and interpolated: cubic Hermite
// pieces on a grid uniform in x = √(T_c − T), which crowds the nodes towards the critical point
// where the curves steepen. Node slopes come from fourth-order differences of the node values, so
// the interpolation error falls as the fourth power of the spacing. Pressures and viscosities are
// interpolated as logarithms, in which they are nearly straight.

#include <array>
#include <string_view>
#include <vector>

#include "engine/properties/reference/saturation.h"

namespace capillary::reference {

class SaturationTable {
  public:
    // Solves saturationDirect() at every node; fails with the first node's reason if one fails.
    static Result<SaturationTable> build(const ReferenceFluid& fluid);

    TemperatureRange range() const { return range_; }
    Result<SaturationState> at(double temperatureK) const;
    // The temperature where the bubble (or dew) pressure equals `pressurePa`.
    Result<double> temperatureAtPressure(double pressurePa, bool bubble) const;

    static constexpr int kQuantities = 8;

  private:
    // Cubic c0 + s·(c1 + s·(c2 + s·c3)) in the local coordinate s ∈ [0, 1] of one interval.
    using Cubic = std::array<double, 4>;
    struct Interval {
        std::array<Cubic, kQuantities> cubics;
    };

    explicit SaturationTable(const ReferenceFluid& fluid);

    double gridCoordinate(double temperatureK) const;
    double temperatureOf(double gridCoordinate) const;
    SaturationState stateAt(int interval, double s, double temperatureK) const;

    std::string_view name_;
    TemperatureRange range_;
    double criticalTemperatureK_;
    double firstCoordinate_;  // x at the high-temperature end (smallest x)
    double spacing_;
    std::vector<Interval> intervals_;
    std::vector<double> logBubbleNodes_;  // ln p at the nodes, by increasing x
    std::vector<double> logDewNodes_;
};

// The fluid's table, built on first use (thread-safe) and immutable afterwards; or why it could not
// be built.
const Result<SaturationTable>& saturationTable(const ReferenceFluid& fluid);

}  // namespace capillary::reference
