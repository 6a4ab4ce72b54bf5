#include "engine/flow/homogeneous_flow.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <variant>

#include "engine/core/units.h"
#include "engine/flow/flash_steps.h"
#include "engine/flow/reference_states.h"

namespace capillary {
namespace {

using namespace flash;

constexpr double kPressureTolerance = 1e-9;  // relative, of a round trip through the table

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

FlowProfilePoint profilePoint(const Duct& duct, const FlashState& s, double lengthFt) {
    const double velocity = duct.massFluxPerS * s.specificVolume;
    return {s.temperatureF, s.pressurePsia, s.quality, velocity, s.reynolds, lengthFt};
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
    Duct duct = ductFor(r, diameterFt, massFlowLbPerH);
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

    std::vector<MarchPoint> points{{*flash, liquidLength}};
    const auto choked = marchToEnd(duct, conditions.evaporatingF, stepF, points);
    if (!choked) return choked.error();
    return toResult(duct, condensingPsia, points, *choked);
}

}  // namespace capillary
