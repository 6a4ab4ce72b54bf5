#include "engine/flow/homogeneous_flow.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <variant>

#include "engine/core/units.h"
#include "engine/flow/reference_states.h"
#include "engine/wall/darcy_friction.h"
#include "engine/wall/tube_wall.h"

namespace capillary {
namespace {

constexpr double kGc = 32.174;      // lbm·ft/(lbf·s²)
constexpr double kJoule = 778.169;  // ft·lbf/Btu
constexpr double kSecondsPerHour = 3600.0;
constexpr double kPressureForce = kSquareInchesPerSquareFoot * kGc;  // psi to lbm/(ft·s²)
constexpr long kMaxSteps = 100000;    // a temperature span no real tube needs
constexpr double kSlopeSpanF = 1e-4;  // half the span the local drive is taken over
constexpr double kChokeToleranceF = 1e-6;
constexpr double kPressureTolerance = 1e-9;  // relative, of a round trip through the table

// What every point of one march shares. The march runs in the dew-point temperature of the
// pressure (a pure refrigerant's saturation temperature).
struct Duct {
    Refrigerant refrigerant;
    double diameterFt;
    double inletF;         // the dew-point temperature of the flashing pressure
    double massFluxPerS;   // lb/(s·ft²)
    double kineticFactor;  // V²/(2·gc·J) in Btu/lb is this times v², v in ft³/lb
    double inletEnergy;    // enthalpy plus kinetic energy at the inlet, Btu/lb
};

// Saturated mixture at one pressure, with the quality the inlet energy leaves.
struct FlashState {
    double saturationF;   // the dew-point temperature of the pressure, where the march stands
    double temperatureF;  // the mixture's: a blend's lies between its bubble and dew points
    double pressurePsia;
    double quality;
    double specificVolume;  // ft³/lb
    double reynolds;
    double friction;
};

struct MarchPoint {
    FlashState state;
    double lengthFt;
};

// Both phases at the pressure whose dew-point temperature is `t`: the vapour at its dew point,
// the liquid at its bubble point (the same point for a pure refrigerant).
struct PhasePair {
    double pressurePsia;
    double bubbleF;
    SaturatedProperties liquid;
    SaturatedProperties vapor;
};

constexpr std::string_view kAlongTheTube = "the flow along the tube";

Failure outOfRange(std::string reason) { return {FailureKind::OutOfRange, std::move(reason)}; }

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

Result<FlashState> flashAt(const Duct& duct, double t) {
    const auto phases = phasesAt(duct.refrigerant, t);
    if (!phases) return phases.error();
    const double p = phases->pressurePsia;
    const double hf = phases->liquid.liquidEnthalpy;
    const double hfg = phases->vapor.vaporEnthalpy - hf;
    const double rhoF = phases->liquid.liquidDensity;
    const double rhoG = phases->vapor.vaporDensity;
    const double muF = phases->liquid.liquidViscosity;
    const double muG = phases->vapor.vaporViscosity;
    if (!(p > 0 && hfg > 0 && rhoG > 0 && rhoF > rhoG && muF > 0 && muG > 0)) {
        return outOfRange("the reference equations give no two phases for the flow along the tube");
    }
    const double vf = 1.0 / rhoF;
    const double vfg = 1.0 / rhoG - vf;
    // hf + x·hfg + k·(vf + x·vfg)² = inlet energy, solved for its positive root in the form
    // that does not cancel when the kinetic term is small.
    const double k = duct.kineticFactor;
    const double a = k * vfg * vfg;
    const double b = hfg + 2 * k * vf * vfg;
    const double c = hf + k * vf * vf - duct.inletEnergy;
    if (!(c <= 0)) return outOfRange("the flow along the tube would be warmer than at the inlet");
    const double x = c < 0 ? -2 * c / (b + std::sqrt(b * b - 4 * a * c)) : 0.0;
    if (!(x <= 1)) {
        return outOfRange("the liquid evaporates completely before the evaporating temperature");
    }
    // McAdams' two-phase viscosity: the mixture's fluidity 1/μ is the quality-weighted mean of
    // the phases' fluidities.
    const double mu = 1.0 / (x / muG + (1 - x) / muF);
    const double reynolds = duct.massFluxPerS * kSecondsPerHour * duct.diameterFt / mu;
    const double f = darcyFriction(kCopperRoughnessFt / duct.diameterFt, reynolds);
    if (!std::isfinite(f) || !std::isfinite(reynolds)) {
        return outOfRange("the wall friction of the flow along the tube has no figure");
    }
    // A blend's mixture temperature taken linear in the quality across its glide.
    const double temperature =
        duct.refrigerant.isBlend() ? phases->bubbleF + x * (t - phases->bubbleF) : t;
    return FlashState{t, temperature, p, x, vf + x * vfg, reynolds, f};
}

// The momentum balance's pressure force less the acceleration, lbm/(ft·s²), between two states.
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

// The drive over a small span about `t`, none outside the properties. It falls as the
// temperature falls and its zero is the choke point, where the steps shrink to no length.
Result<double> driveAround(const Duct& duct, double t) {
    const auto upper = flashAt(duct, std::min(t + kSlopeSpanF, duct.inletF));
    if (!upper) return upper.error();
    const auto lower = flashAt(duct, t - kSlopeSpanF);
    if (!lower) return lower.error();
    return drive(duct, *upper, *lower);
}

Failure noStepLength() { return outOfRange("a step of the march along the tube has no length"); }

// The subcooled liquid keeps the inlet's properties, those of the flashing point, until its
// pressure falls to saturation; friction alone takes that fall.
double liquidRegionLength(const Duct& duct, double condensingPsia, const FlashState& flash) {
    const double g2 = duct.massFluxPerS * duct.massFluxPerS;
    return kPressureForce * (condensingPsia - flash.pressurePsia) * 2 * duct.diameterFt /
           (flash.friction * g2 * flash.specificVolume);
}

FlowProfilePoint profilePoint(const Duct& duct, const FlashState& s, double lengthFt) {
    const double velocity = duct.massFluxPerS * s.specificVolume;
    return {s.temperatureF, s.pressurePsia, s.quality, velocity, s.reynolds, lengthFt};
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
Result<std::monostate> endAtChoke(const Duct& duct, double lowF, std::vector<MarchPoint>& points) {
    for (;;) {
        const auto d = driveAround(duct, points.back().state.saturationF);
        if (!d) return d.error();
        if (*d > 0) break;
        if (points.size() == 1) return std::monostate{};  // choked as soon as it flashes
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

// Why the inputs lie outside the model, empty when they do not.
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
    if (!r.isBlend()) return Inlet{liquid->condensingPsia, liquid->subcooledF};
    const auto subcooled = saturationAt(r, liquid->subcooledF, "the liquid's inlet temperature");
    if (!subcooled) return subcooled.error();
    const auto flashF =
        dewTemperatureAt(r, subcooled->bubblePressurePsia, "the liquid's flashing pressure");
    if (!flashF) return flashF.error();
    return Inlet{liquid->condensingPsia, *flashF};
}

HomogeneousFlow toResult(const Duct& duct, double condensingPsia,
                         const std::vector<MarchPoint>& points, bool choked) {
    HomogeneousFlow flow;
    const MarchPoint& flash = points.front();
    const MarchPoint& outlet = points.back();
    flow.liquidLengthFt = flash.lengthFt;
    flow.totalLengthFt = outlet.lengthFt;
    if (choked) flow.choke = ChokePoint{outlet.state.temperatureF, outlet.state.pressurePsia};
    flow.exitQuality = outlet.state.quality;
    flow.profile.reserve(points.size() + 1);
    FlowProfilePoint inlet = profilePoint(duct, flash.state, 0.0);
    inlet.pressurePsia = condensingPsia;
    flow.profile.push_back(inlet);
    for (std::size_t k = flash.lengthFt > 0 ? 0 : 1; k < points.size(); ++k) {
        flow.profile.push_back(profilePoint(duct, points[k].state, points[k].lengthFt));
    }
    flow.exitVelocityFtPerS = flow.profile.back().velocityFtPerS;
    return flow;
}

}  // namespace

Result<double> HomogeneousFlow::tubeLengthFt() const {
    if (totalLengthFt > 0) return totalLengthFt;
    return Failure{FailureKind::ChokedAtInlet,
                   "the flow chokes at the inlet, so no length of this bore carries it"};
}

Result<HomogeneousFlow> marchHomogeneous(const TubeConditions& conditions, double diameterFt,
                                         double massFlowLbPerH, double stepF) {
    if (std::string why = invalidInputs(conditions, diameterFt, massFlowLbPerH, stepF);
        !why.empty()) {
        return outOfRange(std::move(why));
    }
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
    const double area = std::numbers::pi * diameterFt * diameterFt / 4;
    Duct duct{r, diameterFt, inletF, massFlowLbPerH / kSecondsPerHour / area, 0.0, 0.0};
    duct.kineticFactor = duct.massFluxPerS * duct.massFluxPerS / (2 * kGc * kJoule);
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

    std::vector<MarchPoint> points{{*flash, liquidLength}};
    // A last step left over from rounding alone joins the one before it.
    const double span = (inletF - conditions.evaporatingF) / stepF;
    const long steps = std::max(1L, static_cast<long>(std::ceil(span - 1e-9)));
    double failedF = conditions.evaporatingF;
    const auto end = marchSteps(duct, stepF, conditions.evaporatingF, steps, points, failedF);
    if (!end) return end.error();
    bool choked = *end == MarchEnd::NoLength;
    if (!choked) {
        // Every step had length, yet the flow may pass its critical point inside the last one.
        const auto d = driveAround(duct, conditions.evaporatingF);
        if (!d) return d.error();
        choked = *d <= 0;
        if (choked) points.pop_back();
    }
    if (choked) {
        if (const auto ended = endAtChoke(duct, failedF, points); !ended) return ended.error();
    }
    return toResult(duct, condensingPsia, points, choked);
}

}  // namespace capillary
