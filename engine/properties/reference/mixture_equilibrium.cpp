#include "engine/properties/reference/mixture_equilibrium.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/properties/reference/phase_equilibrium.h"
#include "engine/properties/reference/reference_fluid.h"

namespace capillary::reference {
namespace {

constexpr std::size_t kMaxUnknowns = kMaxMixtureComponents + 2;
constexpr int kMaximumIterations = 60;
constexpr double kLargestStepK = 2.0;
constexpr double kSmallestStepK = 0.01;

using Vector = std::array<double, kMaxUnknowns + 1>;

// The unknowns: ln T (free at a given pressure only), ln ρ′, ln ρ″ and the incipient phase's mole
// fractions but the last.
struct Layout {
    const MixtureModel& model;
    MixturePoint point;
    bool temperatureFree;
    double target;  // the given temperature (K) or pressure (Pa)

    std::size_t unknowns() const { return model.size() + (temperatureFree ? 2 : 1); }
    std::size_t firstFraction() const { return temperatureFree ? 3 : 2; }
};

Vector pack(const Layout& layout, const MixtureEquilibrium& e) {
    Vector v{};
    std::size_t k = 0;
    if (layout.temperatureFree) v[k++] = std::log(e.temperatureK);
    v[k++] = std::log(e.liquidMolarDensity);
    v[k++] = std::log(e.vaporMolarDensity);
    const Composition& incipient = layout.point == MixturePoint::Bubble ? e.vapor : e.liquid;
    for (std::size_t i = 0; i + 1 < layout.model.size(); ++i) v[k++] = incipient[i];
    return v;
}

// The state the unknowns describe; nothing where a mole fraction leaves (0, 1).
std::optional<MixtureEquilibrium> unpack(const Layout& layout, const Vector& v) {
    MixtureEquilibrium e{};
    std::size_t k = 0;
    e.temperatureK = layout.temperatureFree ? std::exp(v[k++]) : layout.target;
    e.liquidMolarDensity = std::exp(v[k++]);
    e.vaporMolarDensity = std::exp(v[k++]);
    Composition incipient{};
    double last = 1.0;
    for (std::size_t i = 0; i + 1 < layout.model.size(); ++i) {
        incipient[i] = v[k++];
        if (!(incipient[i] > 0.0 && incipient[i] < 1.0)) return std::nullopt;
        last -= incipient[i];
    }
    if (!(last > 0.0)) return std::nullopt;
    incipient[layout.model.size() - 1] = last;
    if (layout.point == MixturePoint::Bubble) {
        e.liquid = layout.model.moleFractions();
        e.vapor = incipient;
    } else {
        e.liquid = incipient;
        e.vapor = layout.model.moleFractions();
    }
    return e;
}

// Pressure equality (or both pressures at the target) and ln f′ − ln f″ of every component.
std::optional<Vector> residuals(const Layout& layout, const Vector& v) {
    const auto e = unpack(layout, v);
    if (!e) return std::nullopt;
    const MixturePhase liquid =
        layout.model.phase(e->temperatureK, e->liquidMolarDensity, e->liquid);
    const MixturePhase vapor = layout.model.phase(e->temperatureK, e->vaporMolarDensity, e->vapor);
    Vector r{};
    std::size_t k = 0;
    if (layout.temperatureFree) {
        r[k++] = liquid.pressurePa / layout.target - 1.0;
        r[k++] = vapor.pressurePa / layout.target - 1.0;
    } else {
        if (!(vapor.pressurePa > 0.0)) return std::nullopt;
        r[k++] = liquid.pressurePa / vapor.pressurePa - 1.0;
    }
    for (std::size_t i = 0; i < layout.model.size(); ++i) {
        r[k++] = liquid.logFugacity[i] - vapor.logFugacity[i];
    }
    for (std::size_t i = 0; i < k; ++i) {
        if (!std::isfinite(r[i])) return std::nullopt;
    }
    return r;
}

// Solves J·x = b in place by Gaussian elimination with partial pivoting; false when singular.
bool solveLinear(std::array<Vector, kMaxUnknowns + 1>& j, Vector& b, std::size_t n) {
    for (std::size_t c = 0; c < n; ++c) {
        std::size_t pivot = c;
        for (std::size_t r = c + 1; r < n; ++r) {
            if (std::abs(j[r][c]) > std::abs(j[pivot][c])) pivot = r;
        }
        if (!(std::abs(j[pivot][c]) > 0.0)) return false;
        std::swap(j[c], j[pivot]);
        std::swap(b[c], b[pivot]);
        for (std::size_t r = c + 1; r < n; ++r) {
            const double f = j[r][c] / j[c][c];
            for (std::size_t k = c; k < n; ++k) j[r][k] -= f * j[c][k];
            b[r] -= f * b[c];
        }
    }
    for (std::size_t c = n; c-- > 0;) {
        for (std::size_t k = c + 1; k < n; ++k) b[c] -= j[c][k] * b[k];
        b[c] /= j[c][c];
    }
    return true;
}

std::optional<MixtureEquilibrium> newton(const Layout& layout, Vector v) {
    const std::size_t n = layout.unknowns();
    for (int iteration = 0; iteration < kMaximumIterations; ++iteration) {
        const auto r = residuals(layout, v);
        if (!r) return std::nullopt;
        // The Jacobian by forward differences: the residuals stay exact, so the solution does.
        std::array<Vector, kMaxUnknowns + 1> jacobian{};
        for (std::size_t c = 0; c < n; ++c) {
            constexpr double h = 1e-7;
            Vector shifted = v;
            shifted[c] += h;
            const auto rs = residuals(layout, shifted);
            if (!rs) return std::nullopt;
            for (std::size_t row = 0; row < n; ++row)
                jacobian[row][c] = ((*rs)[row] - (*r)[row]) / h;
        }
        Vector step = *r;
        if (!solveLinear(jacobian, step, n)) return std::nullopt;
        // Limit the step: densities and temperature by a fraction, mole fractions inside (0, 1).
        double scale = 1.0;
        for (std::size_t c = 0; c < n; ++c) {
            const double limit = c < layout.firstFraction() ? 0.25 : 0.1;
            if (std::abs(step[c]) * scale > limit) scale = limit / std::abs(step[c]);
        }
        Vector next = v;
        double largest = 0.0;
        for (int tries = 0; tries < 30; ++tries) {
            largest = 0.0;
            for (std::size_t c = 0; c < n; ++c) {
                next[c] = v[c] - scale * step[c];
                largest = std::max(largest, std::abs(scale * step[c]));
            }
            if (unpack(layout, next)) break;
            scale *= 0.5;
        }
        v = next;
        if (largest < 1e-12) {
            const auto e = unpack(layout, v);
            if (!e) return std::nullopt;
            // The trivial solution, both phases alike, is no equilibrium.
            if (!(e->liquidMolarDensity > 1.001 * e->vaporMolarDensity)) return std::nullopt;
            MixtureEquilibrium out = *e;
            out.pressurePa =
                layout.model.phase(out.temperatureK, out.vaporMolarDensity, out.vapor).pressurePa;
            return out;
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<MixtureEquilibrium> solveMixtureAtTemperature(const MixtureModel& model,
                                                            MixturePoint point, double temperatureK,
                                                            const MixtureEquilibrium& start) {
    const Layout layout{model, point, false, temperatureK};
    return newton(layout, pack(layout, start));
}

std::optional<MixtureEquilibrium> solveMixtureAtPressure(const MixtureModel& model,
                                                         MixturePoint point, double pressurePa,
                                                         const MixtureEquilibrium& start) {
    const Layout layout{model, point, true, pressurePa};
    return newton(layout, pack(layout, start));
}

std::optional<MixtureEquilibrium> traceMixture(const MixtureModel& model, MixturePoint point,
                                               const MixtureEquilibrium& from,
                                               double temperatureK) {
    MixtureEquilibrium current = from;
    double step = kLargestStepK;
    while (current.temperatureK != temperatureK) {
        const double remaining = temperatureK - current.temperatureK;
        const double next = std::abs(remaining) <= step
                                ? temperatureK
                                : current.temperatureK + std::copysign(step, remaining);
        if (const auto solved = solveMixtureAtTemperature(model, point, next, current)) {
            current = *solved;
            step = std::min(kLargestStepK, 2.0 * step);
        } else {
            step *= 0.5;
            if (step < kSmallestStepK) return std::nullopt;
        }
    }
    return current;
}

std::optional<MixtureEquilibrium> warmMixtureEquilibrium(const MixtureModel& model,
                                                         MixturePoint point) {
    const double t = kWarmTemperatureK;
    const Composition& z = model.moleFractions();
    Composition pressure{}, liquid{}, vapor{};
    for (std::size_t i = 0; i < model.size(); ++i) {
        const auto own = solvePhaseEquilibrium(withDefaults(model.component(i)), t);
        if (!own) return std::nullopt;
        pressure[i] = own->pressurePa;
        liquid[i] = own->liquidMolarDensity;
        vapor[i] = own->vaporMolarDensity;
    }
    MixtureEquilibrium e{};
    e.temperatureK = t;
    double sum = 0.0;
    for (std::size_t i = 0; i < model.size(); ++i) {
        sum += point == MixturePoint::Bubble ? z[i] * pressure[i] : z[i] / pressure[i];
    }
    e.pressurePa = point == MixturePoint::Bubble ? sum : 1.0 / sum;
    double liquidVolume = 0.0, vaporVolume = 0.0;
    for (std::size_t i = 0; i < model.size(); ++i) {
        e.liquid[i] = point == MixturePoint::Bubble ? z[i] : z[i] * e.pressurePa / pressure[i];
        e.vapor[i] = point == MixturePoint::Bubble ? z[i] * pressure[i] / e.pressurePa : z[i];
        liquidVolume += e.liquid[i] / liquid[i];
        // Each component's vapour compressibility at its own saturation pressure.
        vaporVolume += e.vapor[i] * pressure[i] / (vapor[i] * e.pressurePa);
    }
    e.liquidMolarDensity = 1.0 / liquidVolume;
    e.vaporMolarDensity = 1.0 / vaporVolume;
    return solveMixtureAtTemperature(model, point, t, e);
}

std::optional<MixtureEquilibrium> mixtureEquilibrium(const MixtureModel& model, MixturePoint point,
                                                     double temperatureK) {
    const auto warm = warmMixtureEquilibrium(model, point);
    if (!warm) return std::nullopt;
    return traceMixture(model, point, *warm, temperatureK);
}

std::optional<MixtureEquilibrium> mixtureEquilibriumAtPressure(const MixtureModel& model,
                                                               MixturePoint point,
                                                               double pressurePa) {
    auto current = warmMixtureEquilibrium(model, point);
    // ln p is nearly straight in 1/T: step along temperature towards the pressure, from
    // neighbour to neighbour, until a solve at the pressure itself can start.
    for (int i = 0; i < 40 && current; ++i) {
        const double logRatio = std::log(pressurePa / current->pressurePa);
        if (std::abs(logRatio) < 0.05) break;
        const double step = std::clamp(logRatio * 20.0, -10.0, 10.0);
        current = traceMixture(model, point, *current, current->temperatureK + step);
    }
    if (!current) return std::nullopt;
    return solveMixtureAtPressure(model, point, pressurePa, *current);
}

}  // namespace capillary::reference
