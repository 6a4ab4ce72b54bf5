#include "engine/properties/reference/mixture_saturation.h"

#include "engine/properties/reference/mixture_equilibrium.h"
#include "engine/properties/reference/viscosity.h"

namespace capillary::reference {
namespace {

std::optional<SaturationState> stateOf(const ReferenceFluid& fluid,
                                       const MixtureEquilibrium& bubble,
                                       const MixtureEquilibrium& dew) {
    const double molarMass = fluid.molarMassKgPerMol();
    const double t = bubble.temperatureK;
    const EquationOfState& eos = fluid.equationOfState();
    SaturationState s{};
    s.temperatureK = t;
    s.bubblePressurePa = bubble.pressurePa;
    s.dewPressurePa = dew.pressurePa;
    s.liquidDensityKgPerM3 = bubble.liquidMolarDensity * molarMass;
    s.vaporDensityKgPerM3 = dew.vaporMolarDensity * molarMass;
    s.liquidEnthalpyJPerKg = eos.enthalpy(t, s.liquidDensityKgPerM3);
    s.vaporEnthalpyJPerKg = eos.enthalpy(t, s.vaporDensityKgPerM3);
    const Result<double> liquid = viscosity(fluid.coefficients(), t, s.liquidDensityKgPerM3);
    const Result<double> vapor = viscosity(fluid.coefficients(), t, s.vaporDensityKgPerM3);
    if (!liquid || !vapor) return std::nullopt;
    s.liquidViscosityPaS = *liquid;
    s.vaporViscosityPaS = *vapor;
    return s;
}

}  // namespace

std::vector<std::optional<SaturationState>> mixtureSaturationAlong(
    const ReferenceFluid& fluid, std::span<const double> temperaturesK) {
    std::vector<std::optional<SaturationState>> states(temperaturesK.size());
    if (temperaturesK.empty()) return states;
    const MixtureModel& model = *fluid.mixture();
    auto bubble = mixtureEquilibrium(model, MixturePoint::Bubble, temperaturesK.front());
    auto dew = mixtureEquilibrium(model, MixturePoint::Dew, temperaturesK.front());
    for (std::size_t i = 0; i < temperaturesK.size() && bubble && dew; ++i) {
        bubble = traceMixture(model, MixturePoint::Bubble, *bubble, temperaturesK[i]);
        dew = traceMixture(model, MixturePoint::Dew, *dew, temperaturesK[i]);
        if (bubble && dew) states[i] = stateOf(fluid, *bubble, *dew);
    }
    return states;
}

std::optional<SaturationState> mixtureSaturationDirect(const ReferenceFluid& fluid,
                                                       double temperatureK) {
    const double only[] = {temperatureK};
    return mixtureSaturationAlong(fluid, only).front();
}

std::optional<double> mixtureSaturationTemperature(const ReferenceFluid& fluid, double pressurePa,
                                                   bool bubble) {
    const auto e = mixtureEquilibriumAtPressure(
        *fluid.mixture(), bubble ? MixturePoint::Bubble : MixturePoint::Dew, pressurePa);
    if (!e) return std::nullopt;
    // The solve lands within rounding of a range end when the pressure is that end's own.
    constexpr double kEndSlackK = 1e-6;
    const TemperatureRange range = saturationDirectRange(fluid);
    if (!(e->temperatureK >= range.lowK - kEndSlackK &&
          e->temperatureK <= range.highK + kEndSlackK)) {
        return std::nullopt;
    }
    return e->temperatureK;
}

}  // namespace capillary::reference
