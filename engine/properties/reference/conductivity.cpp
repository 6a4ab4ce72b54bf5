#include "engine/properties/reference/conductivity.h"

#include <cmath>
#include <numbers>
#include <string>

#include "engine/core/fixed_point.h"
#include "engine/properties/reference/equation_of_state.h"
#include "engine/properties/reference/mixing_rule.h"
#include "engine/properties/reference/reference_fluid.h"
#include "engine/properties/reference/viscosity.h"
#include "engine/properties/reference/viscosity_models.h"

namespace capillary::reference {
namespace {

constexpr double kBoltzmann = 1.380649e-23;  // J/K
constexpr double kCriticalNu = 0.63;
// The simplified Olchowy–Sengers model's values shared by fluids without their own: Γ, R0, γ, ξ0
// (m).
constexpr double kUniversalGamma = 0.0496;
constexpr double kUniversalR0 = 1.03;
constexpr double kUniversalExponent = 1.239;
constexpr double kUniversalXi0 = 1.94e-10;

std::string stateText(double temperatureK, double densityKgPerM3) {
    return formatFixed(temperatureK, 2) + " K and " + formatFixed(densityKgPerM3, 1) + " kg/m³";
}

double powerSum(std::span<const AncillaryTerm> terms, double x) {
    double sum = 0.0;
    for (const AncillaryTerm& term : terms) sum += term.n * std::pow(x, term.t);
    return sum;
}

// The fluid's reduced susceptibility χ* = p_c·ρ/ρ_c²·(∂ρ/∂p)_T.
double susceptibility(const EquationOfState& eos, double criticalPressurePa, double temperatureK,
                      double densityKgPerM3) {
    const double criticalDensity = eos.reducingDensityKgPerM3();
    return criticalPressurePa * densityKgPerM3 / (criticalDensity * criticalDensity) /
           eos.pressureDensityDerivative(temperatureK, densityKgPerM3);
}

Result<double> criticalEnhancement(const ConductivityCriticalEnhancement& c,
                                   const FluidCoefficients& fluid, double temperatureK,
                                   double densityKgPerM3) {
    const EquationOfState eos(fluid.equationOfState);
    const double criticalTemperature = eos.reducingTemperatureK();
    const double referenceTemperature = 1.5 * criticalTemperature;
    const double excess =
        susceptibility(eos, fluid.criticalPressurePa, temperatureK, densityKgPerM3) -
        susceptibility(eos, fluid.criticalPressurePa, referenceTemperature, densityKgPerM3) *
            referenceTemperature / temperatureK;
    if (!(excess > 0.0)) return 0.0;
    const double xi = c.xi0M * std::pow(excess / c.bigGamma, kCriticalNu / c.gamma);
    const Result<double> eta = viscosity(fluid, temperatureK, densityKgPerM3);
    if (!eta) return eta;
    const ThermodynamicPoint point = eos.point(temperatureK, densityKgPerM3);
    const double cp = point.isobaricHeatCapacityJPerKgK;
    const double cv = point.isochoricHeatCapacityJPerKgK;
    const double qxi = c.qDPerM * xi;
    const double omega = 2.0 / std::numbers::pi * ((cp - cv) / cp * std::atan(qxi) + cv / cp * qxi);
    const double ratio = eos.reducingDensityKgPerM3() / densityKgPerM3;
    const double omega0 = 2.0 / std::numbers::pi *
                          (1.0 - std::exp(-1.0 / (1.0 / qxi + qxi * qxi * ratio * ratio / 3.0)));
    return densityKgPerM3 * cp * c.r0 * kBoltzmann * temperatureK /
           (6.0 * std::numbers::pi * *eta * xi) * (omega - omega0);
}

double residualPolynomial(const PolynomialConductivityCoefficients& c, double temperatureK,
                          double densityKgPerM3) {
    const double residualT = temperatureK / c.residualReducingTemperatureK;
    const double residualD = densityKgPerM3 / c.residualReducingDensityKgPerM3;
    double residual = 0.0;
    for (const ConductivityResidualTerm& term : c.residual) {
        residual += term.c * std::pow(residualT, term.t) * std::pow(residualD, term.d);
    }
    return residual;
}

Result<double> polynomialConductivity(const PolynomialConductivityCoefficients& c,
                                      const FluidCoefficients& fluid, double temperatureK,
                                      double densityKgPerM3) {
    const double diluteT = temperatureK / c.diluteReducingTemperatureK;
    const double dilute =
        powerSum(c.diluteNumerator, diluteT) / powerSum(c.diluteDenominator, diluteT);
    const double residual = residualPolynomial(c, temperatureK, densityKgPerM3);
    double critical = 0.0;
    if (c.critical && densityKgPerM3 > 0.0) {
        const Result<double> enhancement =
            criticalEnhancement(*c.critical, fluid, temperatureK, densityKgPerM3);
        if (!enhancement) return enhancement;
        critical = *enhancement;
    }
    return dilute + residual + critical;
}

Result<double> ecsConductivity(const EcsConductivityCoefficients& c, const FluidCoefficients& fluid,
                               double temperatureK, double densityKgPerM3) {
    const ReferenceFluid* referenceFluid = findReferenceFluid(c.referenceFluid);
    const auto* referenceModel = referenceFluid ? std::get_if<PolynomialConductivityCoefficients>(
                                                      &referenceFluid->coefficients().conductivity)
                                                : nullptr;
    if (!referenceModel) {
        return Failure{FailureKind::OutOfRange, "the reference fluid " +
                                                    std::string(c.referenceFluid) +
                                                    " has no conductivity of the polynomial form"};
    }
    const FluidCoefficients& reference = referenceFluid->coefficients();
    const EquationOfStateCoefficients& own = fluid.equationOfState;
    const Result<double> diluteViscosity = viscosity(fluid, temperatureK, 0.0);
    if (!diluteViscosity) return diluteViscosity;
    const EquationOfState eos(own);
    const double gasConstant = own.gasConstant;
    const double idealCp =
        eos.point(temperatureK, 1e-9).isobaricHeatCapacityJPerKgK * own.molarMassKgPerMol;
    // f_int is published for η in µPa·s and M in g/mol, giving W/(m·K).
    const double internal = 1e3 * powerSum(c.internalFactor, temperatureK);
    const double dilute = *diluteViscosity / own.molarMassKgPerMol *
                          (internal * (idealCp - 2.5 * gasConstant) + 3.75 * gasConstant);
    if (!(densityKgPerM3 > 0.0)) return dilute;
    const double molarDensity = densityKgPerM3 / own.molarMassKgPerMol;
    const Result<ConformalState> conformal =
        conformalState(fluid, reference, temperatureK, molarDensity);
    if (!conformal) return conformal.error();
    const double chiDensity =
        c.chiReducingMolarDensity > 0.0 ? c.chiReducingMolarDensity : own.reducingMolarDensity;
    const double chi = powerSum(c.chi, molarDensity / chiDensity);
    const double f = temperatureK / conformal->temperatureK;
    const double h = conformal->molarDensity / molarDensity;
    const double referenceMolarMass = reference.equationOfState.molarMassKgPerMol;
    const double factor = std::sqrt(f) * std::pow(h, -2.0 / 3.0) *
                          std::sqrt(referenceMolarMass / own.molarMassKgPerMol);
    const double residual = residualPolynomial(*referenceModel, conformal->temperatureK,
                                               conformal->molarDensity * chi * referenceMolarMass) *
                            factor;
    const Result<double> critical = criticalEnhancement(
        {kUniversalGamma, kUniversalR0, kUniversalExponent, c.qDPerM, kUniversalXi0}, fluid,
        temperatureK, densityKgPerM3);
    if (!critical) return critical;
    return dilute + residual + *critical;
}

Result<double> mixtureConductivity(const FluidCoefficients& fluid, double temperatureK,
                                   double molarDensity) {
    return logarithmicMixingRule(
        *fluid.equationOfState.mixture, temperatureK, molarDensity,
        [](const FluidCoefficients& component, double t, double densityKgPerM3) {
            return thermalConductivity(component, t, densityKgPerM3);
        });
}

}  // namespace

Result<double> thermalConductivity(const FluidCoefficients& fluid, double temperatureK,
                                   double densityKgPerM3) {
    if (!(temperatureK > 0.0) || !(densityKgPerM3 >= 0.0) || !std::isfinite(densityKgPerM3)) {
        return Failure{FailureKind::OutOfRange,
                       "the state at " + stateText(temperatureK, densityKgPerM3) +
                           " is outside the thermal conductivity correlation's range"};
    }
    const Result<double> value = std::visit(
        [&](const auto& model) -> Result<double> {
            using Model = std::decay_t<decltype(model)>;
            if constexpr (std::is_same_v<Model, PolynomialConductivityCoefficients>) {
                return polynomialConductivity(model, fluid, temperatureK, densityKgPerM3);
            } else if constexpr (std::is_same_v<Model, EcsConductivityCoefficients>) {
                return ecsConductivity(model, fluid, temperatureK, densityKgPerM3);
            } else if constexpr (std::is_same_v<Model, LogarithmicMixingConductivity>) {
                return mixtureConductivity(
                    fluid, temperatureK, densityKgPerM3 / fluid.equationOfState.molarMassKgPerMol);
            } else {
                return Failure{FailureKind::OutOfRange,
                               "no thermal conductivity correlation is in " +
                                   std::string(fluid.name) + "'s data"};
            }
        },
        fluid.conductivity);
    if (!value) return value;
    if (!std::isfinite(*value) || !(*value > 0.0)) {
        return Failure{FailureKind::OutOfRange,
                       "the thermal conductivity correlation gives no finite positive value at " +
                           stateText(temperatureK, densityKgPerM3)};
    }
    return value;
}

}  // namespace capillary::reference
