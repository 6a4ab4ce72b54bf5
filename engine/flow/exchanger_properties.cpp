#include "engine/flow/exchanger_properties.h"

#include <algorithm>
#include <cmath>

#include "engine/core/fixed_point.h"
#include "engine/flow/reference_states.h"
#include "engine/properties/saturated_properties.h"
#include "engine/properties/vapor_state.h"

namespace capillary {
namespace {

constexpr double kSpacingF = 5.0;
// The suction gas never leaves the exchanger warmer than the capillary's inlet; the table runs
// on past it so that trial duties beyond the consistent one still read a figure.
constexpr double kSuctionMarginF = 20.0;
constexpr double kLiquidMarginF = 4.0;

using Node = ExchangerProperties::Node;

template <class Fill>
Result<std::vector<Node>> tabulate(double lowF, double highF, Fill&& fill) {
    const int count = std::max(2, static_cast<int>(std::ceil((highF - lowF) / kSpacingF)) + 1);
    std::vector<Node> nodes;
    nodes.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const double tF = lowF + (highF - lowF) * i / (count - 1);
        const auto node = fill(tF);
        if (!node) return node.error();
        nodes.push_back(*node);
    }
    return nodes;
}

Result<Node> suctionNode(Refrigerant r, double tF, double psia) {
    const auto gas = vaporStateAt(r, tF, psia);
    if (!gas) {
        return Failure{gas.error().kind, "the suction gas at " + formatFixed(tF, 1) +
                                             " °F has no properties: " + gas.reason()};
    }
    return Node{tF, gas->enthalpy, {gas->viscosity, gas->conductivity, gas->cp}};
}

Result<Node> liquidNode(Refrigerant r, double tF) {
    const auto saturated = saturationAt(r, tF, "the capillary's liquid");
    if (!saturated) return saturated.error();
    const auto full = withHeatTransfer(r, *saturated);
    if (!full) return full.error();
    return Node{tF,
                full->liquidEnthalpy,
                {full->liquidViscosity, full->liquidConductivity, full->liquidCp}};
}

double lerp(double a, double b, double share) { return a + share * (b - a); }

}  // namespace

Result<ExchangerProperties> ExchangerProperties::build(const TubeConditions& c, double superheatF) {
    const Refrigerant r = c.refrigerant;
    const auto evaporating = saturationAt(r, c.evaporatingF, "the evaporating temperature");
    if (!evaporating) return evaporating.error();
    ExchangerProperties p;
    p.suctionPsia_ = evaporating->dewPressurePsia;
    p.suctionInletF_ = c.evaporatingF + superheatF;
    const double topF = std::max(c.condensingF, p.suctionInletF_) + kSuctionMarginF;
    auto suction = tabulate(c.evaporatingF, topF,
                            [&](double tF) { return suctionNode(r, tF, p.suctionPsia_); });
    if (!suction) return suction.error();
    p.suction_ = std::move(*suction);
    const auto bubbleF = bubbleTemperatureAt(r, p.suctionPsia_, "the evaporating pressure");
    if (!bubbleF) return bubbleF.error();
    const TemperatureSpanF span = referenceSaturationSpanF(r);
    const double lowF = std::max(span.lowF, *bubbleF - kLiquidMarginF);
    const double highF = std::min(span.highF, c.condensingF + kLiquidMarginF);
    auto liquid = tabulate(lowF, highF, [&](double tF) { return liquidNode(r, tF); });
    if (!liquid) return liquid.error();
    p.liquid_ = std::move(*liquid);
    p.suctionInletEnthalpy_ = between(p.suction_, p.suctionInletF_).enthalpy;
    return p;
}

Node ExchangerProperties::between(const std::vector<Node>& nodes, double tF) {
    const double spacing = nodes[1].tF - nodes[0].tF;
    const double at = (tF - nodes.front().tF) / spacing;
    const auto i = static_cast<std::size_t>(
        std::clamp(std::floor(at), 0.0, static_cast<double>(nodes.size() - 2)));
    const double share = at - static_cast<double>(i);  // beyond [0, 1] at the ends: extrapolated
    const Node& a = nodes[i];
    const Node& b = nodes[i + 1];
    return {
        tF,
        lerp(a.enthalpy, b.enthalpy, share),
        {lerp(a.film.viscosity, b.film.viscosity, share),
         lerp(a.film.conductivity, b.film.conductivity, share), lerp(a.film.cp, b.film.cp, share)}};
}

double ExchangerProperties::temperatureOf(const std::vector<Node>& nodes, double enthalpy) {
    const auto above = std::upper_bound(nodes.begin() + 1, nodes.end() - 1, enthalpy,
                                        [](double h, const Node& n) { return h < n.enthalpy; });
    const Node& a = *(above - 1);
    const Node& b = *above;
    return lerp(a.tF, b.tF, (enthalpy - a.enthalpy) / (b.enthalpy - a.enthalpy));
}

double ExchangerProperties::suctionTemperatureF(double enthalpy) const {
    return temperatureOf(suction_, enthalpy);
}

double ExchangerProperties::suctionEnthalpy(double tF) const {
    return between(suction_, tF).enthalpy;
}

FilmProperties ExchangerProperties::suctionFilm(double tF) const {
    return between(suction_, tF).film;
}

FilmProperties ExchangerProperties::liquidFilm(double tF) const {
    return between(liquid_, tF).film;
}

double ExchangerProperties::liquidTemperatureF(double enthalpy) const {
    return temperatureOf(liquid_, enthalpy);
}

}  // namespace capillary
