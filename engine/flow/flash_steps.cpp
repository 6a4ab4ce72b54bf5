#include "engine/flow/flash_steps.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <variant>

#include "engine/flow/reference_states.h"
#include "engine/wall/darcy_friction.h"
#include "engine/wall/tube_wall.h"

namespace capillary::flash {
namespace {

constexpr double kSlopeSpanF = 1e-4;  // half the span the local drive is taken over
constexpr double kChokeToleranceF = 1e-6;

constexpr std::string_view kAlongTheTube = "the flow along the tube";
constexpr double kPressureTolerance = 1e-9;  // relative, of a round trip through the table

// Where the liquid enters and where it starts to flash: the condensing pressure is the dew
// pressure of the condensing temperature; the subcooling counts from its bubble point; the
// liquid flashes at the bubble pressure of its own temperature, whose dew-point temperature
// the march starts from.
struct Inlet {
    double condensingPsia;
    double flashF;  // the dew-point temperature of the flashing pressure
};

Result<Inlet> inletOf(const TubeConditions& c) {
    const Refrigerant r = c.refrigerant;
    const auto liquid = condenserLiquid(c);
    if (!liquid) return liquid.error();
    const auto flashF = flashingPointF(r, liquid->subcooledF, "the liquid's inlet temperature");
    if (!flashF) return flashF.error();
    return Inlet{liquid->condensingPsia, *flashF};
}

// The drive over a small span about `t`, none outside the properties. It falls as the
// temperature falls and its zero is the choke point, where the steps shrink to no length.
Result<double> driveAround(const Duct& duct, double t) {
    const auto upper = flashAt(duct, std::min(t + kSlopeSpanF, duct.inletF));
    if (!upper) return upper.error();
    const auto lower = flashAt(duct, t - kSlopeSpanF);
    if (!lower) return lower.error();
    return drive(duct, *upper, *lower);
}

enum class MarchEnd { Evaporator, NoLength };

// Marches from the flashing point to the evaporating temperature; stops at the first step
// whose length is not positive and reports its end temperature in `failedF`.
Result<MarchEnd> marchSteps(const Duct& duct, double stepF, double evaporatingF, long steps,
                            std::vector<MarchPoint>& points, double& failedF) {
    for (long k = 1; k <= steps; ++k) {
        const double t = k == steps ? evaporatingF : duct.inletF - static_cast<double>(k) * stepF;
        const auto next = flashAt(duct, t);
        if (!next) return next.error();
        const double length = stepLength(duct, points.back().state, *next);
        if (!std::isfinite(length)) return noStepLength();
        if (length <= 0) {
            failedF = t;
            return MarchEnd::NoLength;
        }
        points.push_back({*next, points.back().lengthFt + length});
    }
    return MarchEnd::Evaporator;
}

// The choke lies above `lowF`: walks back over points the flow has already choked at, then
// bisects for the drive's zero and ends the march there. Fails only outside the properties.
// The march's own first point, at `first`, is never walked back over.
Result<std::monostate> endAtChoke(const Duct& duct, double lowF, std::size_t first,
                                  std::vector<MarchPoint>& points) {
    for (;;) {
        const auto d = driveAround(duct, points.back().state.saturationF);
        if (!d) return d.error();
        if (*d > 0) break;
        if (points.size() == first + 1) return std::monostate{};  // choked as soon as it flashes
        lowF = points.back().state.saturationF;
        points.pop_back();
    }
    double high = points.back().state.saturationF;
    double low = lowF;
    while (high - low > kChokeToleranceF) {
        const double mid = (high + low) / 2;
        const auto d = driveAround(duct, mid);
        if (!d) return d.error();
        (*d > 0 ? high : low) = mid;
    }
    const auto end = flashAt(duct, high);
    if (!end) return end.error();
    const double length = stepLength(duct, points.back().state, *end);
    if (!std::isfinite(length)) return noStepLength();
    if (length > 0) points.push_back({*end, points.back().lengthFt + length});
    return std::monostate{};
}

}  // namespace

std::string invalidInputs(const TubeConditions& c, double diameterFt, double massFlowLbPerH,
                          double stepF) {
    const auto finitePositive = [](double v) { return std::isfinite(v) && v > 0; };
    if (!c.refrigerant.known()) return "the refrigerant is none of the ten";
    if (!finitePositive(diameterFt)) return "the bore is not a finite length above zero";
    if (!finitePositive(massFlowLbPerH)) return "the flow is not a finite rate above zero";
    if (!finitePositive(stepF)) return "the temperature step is not finite and above zero";
    if (!std::isfinite(c.condensingF) || !std::isfinite(c.subcoolingF) ||
        !std::isfinite(c.evaporatingF)) {
        return "a temperature is not a finite number";
    }
    if (!(c.subcoolingF >= 0)) return "the subcooling is below zero";
    return {};
}

Result<double> flashingPointF(Refrigerant r, double liquidF, std::string_view what) {
    if (!r.isBlend()) return liquidF;
    const auto saturated = saturationAt(r, liquidF, what);
    if (!saturated) return saturated.error();
    return dewTemperatureAt(r, saturated->bubblePressurePsia, "the liquid's flashing pressure");
}

Duct ductFor(Refrigerant refrigerant, double diameterFt, double massFlowLbPerH) {
    const double area = std::numbers::pi * diameterFt * diameterFt / 4;
    Duct duct{refrigerant, diameterFt, 0.0, massFlowLbPerH / kSecondsPerHour / area, 0.0, 0.0};
    duct.kineticFactor = duct.massFluxPerS * duct.massFluxPerS / (2 * kGc * kJoule);
    return duct;
}

Failure outOfRange(std::string reason) { return {FailureKind::OutOfRange, std::move(reason)}; }

Failure noStepLength() { return outOfRange("a step of the march along the tube has no length"); }

Result<PhasePair> phasesAt(Refrigerant r, double t) {
    const auto vapor = saturationAt(r, t, kAlongTheTube);
    if (!vapor) return vapor.error();
    if (!r.isBlend()) return PhasePair{vapor->dewPressurePsia, t, *vapor, *vapor};
    const auto bubbleF = bubbleTemperatureAt(r, vapor->dewPressurePsia, kAlongTheTube);
    if (!bubbleF) return bubbleF.error();
    const auto liquid = saturationAt(r, *bubbleF, kAlongTheTube);
    if (!liquid) return liquid.error();
    return PhasePair{vapor->dewPressurePsia, *bubbleF, *liquid, *vapor};
}

double qualityFor(const Duct& duct, const PhasePair& phases, double energy) {
    const double hf = phases.liquid.liquidEnthalpy;
    const double hfg = phases.vapor.vaporEnthalpy - hf;
    const double vf = 1.0 / phases.liquid.liquidDensity;
    const double vfg = 1.0 / phases.vapor.vaporDensity - vf;
    // hf + x·hfg + k·(vf + x·vfg)² = energy, solved for its root near the saturated liquid in
    // the form that does not cancel when the kinetic term is small.
    const double k = duct.kineticFactor;
    const double a = k * vfg * vfg;
    const double b = hfg + 2 * k * vf * vfg;
    const double c = hf + k * vf * vf - energy;
    return c != 0 ? -2 * c / (b + std::sqrt(b * b - 4 * a * c)) : 0.0;
}

Result<FlashState> mixtureState(const Duct& duct, const PhasePair& phases, double t, double x) {
    const double vf = 1.0 / phases.liquid.liquidDensity;
    const double vfg = 1.0 / phases.vapor.vaporDensity - vf;
    // McAdams' two-phase viscosity: the mixture's fluidity 1/μ is the quality-weighted mean of
    // the phases' fluidities.
    const double mu =
        1.0 / (x / phases.vapor.vaporViscosity + (1 - x) / phases.liquid.liquidViscosity);
    const double reynolds = duct.massFluxPerS * kSecondsPerHour * duct.diameterFt / mu;
    const double f = darcyFriction(kCopperRoughnessFt / duct.diameterFt, reynolds);
    if (!std::isfinite(f) || !std::isfinite(reynolds)) {
        return outOfRange("the wall friction of the flow along the tube has no figure");
    }
    // A blend's mixture temperature taken linear in the quality across its glide.
    const double temperature =
        duct.refrigerant.isBlend() ? phases.bubbleF + x * (t - phases.bubbleF) : t;
    return FlashState{t, temperature, phases.pressurePsia, x, vf + x * vfg, reynolds, f};
}

Result<FlashState> flashAt(const Duct& duct, double t) {
    const auto phases = phasesAt(duct.refrigerant, t);
    if (!phases) return phases.error();
    const double hf = phases->liquid.liquidEnthalpy;
    const double hfg = phases->vapor.vaporEnthalpy - hf;
    const double rhoF = phases->liquid.liquidDensity;
    const double rhoG = phases->vapor.vaporDensity;
    if (!(phases->pressurePsia > 0 && hfg > 0 && rhoG > 0 && rhoF > rhoG &&
          phases->liquid.liquidViscosity > 0 && phases->vapor.vaporViscosity > 0)) {
        return outOfRange("the reference equations give no two phases for the flow along the tube");
    }
    const double vf = 1.0 / rhoF;
    if (!(hf + duct.kineticFactor * vf * vf - duct.inletEnergy <= 0)) {
        return outOfRange("the flow along the tube would be warmer than at the inlet");
    }
    const double x = qualityFor(duct, *phases, duct.inletEnergy);
    if (!(x <= 1)) {
        return outOfRange("the liquid evaporates completely before the evaporating temperature");
    }
    return mixtureState(duct, *phases, t, x);
}

double drive(const Duct& duct, const FlashState& from, const FlashState& to) {
    const double g2 = duct.massFluxPerS * duct.massFluxPerS;
    return kPressureForce * (from.pressurePsia - to.pressurePsia) -
           g2 * (to.specificVolume - from.specificVolume);
}

// 144·gc·Δp − G²·Δv = f_m/D·ΔL·G²·v_m/2 (G per second), with the friction factor and specific
// volume taken as the means of the step's ends.
double stepLength(const Duct& duct, const FlashState& from, const FlashState& to) {
    const double g2 = duct.massFluxPerS * duct.massFluxPerS;
    const double f = (from.friction + to.friction) / 2;
    const double v = (from.specificVolume + to.specificVolume) / 2;
    return drive(duct, from, to) * 2 * duct.diameterFt / (f * g2 * v);
}

// The subcooled liquid keeps the properties of the flashing point until its pressure falls to
// saturation; friction alone takes that fall.
double liquidRegionLength(const Duct& duct, double inletPsia, const FlashState& flash) {
    const double g2 = duct.massFluxPerS * duct.massFluxPerS;
    return kPressureForce * (inletPsia - flash.pressurePsia) * 2 * duct.diameterFt /
           (flash.friction * g2 * flash.specificVolume);
}

Result<EnteringLiquid> enterLiquid(const TubeConditions& conditions, double stepF, Duct& duct) {
    const auto inlet = inletOf(conditions);
    if (!inlet) return inlet.error();
    if (!(conditions.evaporatingF < inlet->flashF)) {
        return outOfRange(
            "the evaporating temperature is not below the liquid's inlet temperature "
            "(condensing less subcooling)");
    }
    if ((inlet->flashF - conditions.evaporatingF) / stepF > kMaxSteps) {
        return outOfRange(
            "the march from the inlet to the evaporating temperature takes more than " +
            std::to_string(kMaxSteps) + " steps");
    }
    const Refrigerant r = conditions.refrigerant;
    const double inletF = inlet->flashF;
    duct.inletF = inletF;
    // The liquid enters with the properties of its bubble point, those of the flashing point.
    const auto entering = phasesAt(r, inletF);
    if (!entering) return entering.error();
    const double inletVolume = 1.0 / entering->liquid.liquidDensity;
    duct.inletEnergy =
        entering->liquid.liquidEnthalpy + duct.kineticFactor * inletVolume * inletVolume;

    const auto flash = flashAt(duct, inletF);
    if (!flash) return flash.error();
    // A saturated blend reaches its bubble pressure again only to the table's round trip.
    const double condensingPsia =
        std::max(inlet->condensingPsia,
                 std::min(flash->pressurePsia, inlet->condensingPsia * (1 + kPressureTolerance)));
    if (!std::isfinite(duct.inletEnergy) || !(condensingPsia >= flash->pressurePsia)) {
        return outOfRange("the liquid would flash above the condensing pressure");
    }
    const double liquidLength = liquidRegionLength(duct, condensingPsia, *flash);
    if (!std::isfinite(liquidLength)) return noStepLength();
    return EnteringLiquid{condensingPsia, *flash, liquidLength};
}

FlowProfilePoint profilePoint(const Duct& duct, const FlashState& s, double lengthFt) {
    const double velocity = duct.massFluxPerS * s.specificVolume;
    const double quality = s.quality < 0 ? 0.0 : s.quality;
    return {s.temperatureF, s.pressurePsia, quality, velocity, s.reynolds, lengthFt};
}

Result<bool> marchToEnd(const Duct& duct, double evaporatingF, double stepF,
                        std::vector<MarchPoint>& points) {
    const std::size_t start = points.size();
    // A last step left over from rounding alone joins the one before it.
    const double span = (duct.inletF - evaporatingF) / stepF;
    const long steps = std::max(1L, static_cast<long>(std::ceil(span - 1e-9)));
    double failedF = evaporatingF;
    const auto end = marchSteps(duct, stepF, evaporatingF, steps, points, failedF);
    if (!end) return end.error();
    bool choked = *end == MarchEnd::NoLength;
    if (!choked) {
        // Every step had length, yet the flow may pass its critical point inside the last one.
        const auto d = driveAround(duct, evaporatingF);
        if (!d) return d.error();
        choked = *d <= 0;
        if (choked && points.size() > start) points.pop_back();
    }
    if (choked) {
        if (const auto ended = endAtChoke(duct, failedF, start - 1, points); !ended)
            return ended.error();
    }
    return choked;
}

}  // namespace capillary::flash
