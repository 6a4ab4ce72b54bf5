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
    Duct duct = ductFor(conditions.refrigerant, diameterFt, massFlowLbPerH);
    const auto inlet = enterLiquid(conditions, stepF, duct);
    if (!inlet) return inlet.error();
    std::vector<MarchPoint> points{{inlet->flash, inlet->liquidLengthFt}};
    const auto choked = marchToEnd(duct, conditions.evaporatingF, stepF, points);
    if (!choked) return choked.error();
    return toResult(duct, inlet->condensingPsia, points, *choked);
}

}  // namespace capillary
