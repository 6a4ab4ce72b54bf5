// Extended corresponding states for viscosity (Klein, McLinden & Laesecke, Int. J. Refrig. 20
// (1997); Huber, Laesecke & Perkins, Ind. Eng. Chem. Res. 42 (2003)):
//   η(T, ρ) = η*(T) + Δη_0(T0, ρ0·ψ)·F_η,   F_η = √f·h^(−2/3)·√(M/M0),
// where η* is the fluid's own Chapman–Enskog dilute gas, Δη_0 the reference fluid's residual
// viscosity, and the conformal state T0 = T/f, ρ0 = ρ·h of the reference fluid has the same
// residual Helmholtz energy and compressibility factor as the fluid (the "exact" shape factors).
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "engine/core/fixed_point.h"
#include "engine/properties/reference/helmholtz_energy.h"
#include "engine/properties/reference/phase_equilibrium.h"
#include "engine/properties/reference/reference_fluid.h"
#include "engine/properties/reference/viscosity_models.h"

namespace capillary::reference {
namespace {

// µPa·s: (5/16)·√(π·m·k·T)/(π·σ²·Ω) with M in g/mol and σ in nm.
double chapmanEnskog(const EcsViscosityCoefficients& model, double temperatureK) {
    return 0.0266958 * std::sqrt(model.molarMassGPerMol * temperatureK) /
           (model.sigmaNm * model.sigmaNm *
            lennardJonesCollisionIntegral(temperatureK / model.epsilonOverKK));
}

struct ConformalState {
    double temperatureK;
    double molarDensity;
};

// Newton in (ln τ0, ln δ0) on αr0 = αr and δ0·∂αr0/∂δ0 = δ·∂αr/∂δ, started from the ratio of the
// two fluids' reducing (critical) parameters.
bool solveConformalState(const EquationOfStateCoefficients& fluid,
                         const EquationOfStateCoefficients& reference, double temperatureK,
                         double molarDensity, ConformalState& state) {
    const ResidualHelmholtz target =
        residualHelmholtzDensityOnly(fluid, fluid.reducingTemperatureK / temperatureK,
                                     molarDensity / fluid.reducingMolarDensity);
    double logTau = std::log(fluid.reducingTemperatureK / temperatureK);
    double logDelta = std::log(molarDensity / fluid.reducingMolarDensity);
    for (int i = 0; i < 50; ++i) {
        const ResidualHelmholtz r =
            residualHelmholtz(reference, std::exp(logTau), std::exp(logDelta));
        const double f1 = r.a - target.a;
        const double f2 = r.aD - target.aD;
        const double j11 = r.aT, j12 = r.aD, j21 = r.aDT, j22 = r.aD + r.aDD;
        const double det = j11 * j22 - j12 * j21;
        if (!(std::abs(det) > 0.0)) return false;
        double stepTau = (f1 * j22 - f2 * j12) / det;
        double stepDelta = (f2 * j11 - f1 * j21) / det;
        // Damp large steps: far from the solution the linearisation overshoots into the other
        // phase.
        const double largest = std::max(std::abs(stepTau), std::abs(stepDelta));
        if (largest > 0.25) {
            stepTau *= 0.25 / largest;
            stepDelta *= 0.25 / largest;
        }
        logTau -= stepTau;
        logDelta -= stepDelta;
        if (largest < 1e-11) {
            state = {reference.reducingTemperatureK / std::exp(logTau),
                     std::exp(logDelta) * reference.reducingMolarDensity};
            return true;
        }
    }
    return false;
}

// Reference temperature T0 of the saturation-boundary mapping at T; returns h (ratio of the
// saturated liquid densities) through `densityRatio`.
bool solveSaturationBoundary(const FluidCoefficients& fluid, const FluidCoefficients& reference,
                             double temperatureK, double& referenceTemperatureK,
                             double& densityRatio) {
    const auto own = solvePhaseEquilibrium(fluid, temperatureK);
    if (!own) return false;
    // g(T0) = ln p0(T0) − ln(p(T)·h·T0/T) with h = ρL0(T0)/ρL(T): zero on the mapping.
    auto mismatch = [&](double t0, double& h) {
        const auto ref = solvePhaseEquilibrium(reference, t0);
        if (!ref) return std::numeric_limits<double>::quiet_NaN();
        h = ref->liquidMolarDensity / own->liquidMolarDensity;
        return std::log(ref->pressurePa) - std::log(own->pressurePa * h * t0 / temperatureK);
    };
    double t0 = temperatureK * reference.criticalTemperatureK / fluid.criticalTemperatureK;
    double h = 1.0;
    double g = mismatch(t0, h);
    double previousT0 = t0 * 0.999;
    double previousH = 1.0;
    double previousG = mismatch(previousT0, previousH);
    for (int i = 0; i < 40 && std::isfinite(g) && std::isfinite(previousG); ++i) {
        if (std::abs(g) < 1e-12) {
            referenceTemperatureK = t0;
            densityRatio = h;
            return true;
        }
        const double next = t0 - g * (t0 - previousT0) / (g - previousG);  // secant
        previousT0 = t0;
        previousG = g;
        t0 = next;
        g = mismatch(t0, h);
    }
    return false;
}

bool isSubcriticalVapour(const EquationOfStateCoefficients& fluid, double temperatureK,
                         double molarDensity) {
    return temperatureK < fluid.reducingTemperatureK && molarDensity < fluid.reducingMolarDensity;
}

}  // namespace

Result<double> ecsViscosity(const EcsViscosityCoefficients& model,
                            const FluidCoefficients& fluidCoefficients, double temperatureK,
                            double molarDensity) {
    const EquationOfStateCoefficients& fluid = fluidCoefficients.equationOfState;
    const ReferenceFluid* referenceFluid = findReferenceFluid(model.referenceFluid);
    const auto* referenceModel =
        referenceFluid
            ? std::get_if<VogelViscosityCoefficients>(&referenceFluid->coefficients().viscosity)
            : nullptr;
    if (!referenceModel) {
        return Failure{FailureKind::OutOfRange, "the reference fluid " +
                                                    std::string(model.referenceFluid) +
                                                    " has no viscosity of Vogel's form"};
    }
    const FluidCoefficients& reference = referenceFluid->coefficients();
    const double dilute = chapmanEnskog(model, temperatureK);
    if (molarDensity <= 0.0) return dilute;
    ConformalState conformal{};
    if (isSubcriticalVapour(fluid, temperatureK, molarDensity)) {
        double h = 0.0;
        if (!solveSaturationBoundary(fluidCoefficients, reference, temperatureK,
                                     conformal.temperatureK, h)) {
            return Failure{FailureKind::NotConverged,
                           "no saturated state of " + std::string(model.referenceFluid) +
                               " corresponds to " + formatFixed(temperatureK, 2) + " K"};
        }
        conformal.molarDensity = molarDensity * h;
    } else if (!solveConformalState(fluid, reference.equationOfState, temperatureK, molarDensity,
                                    conformal)) {
        return Failure{FailureKind::NotConverged, "no conformal state of " +
                                                      std::string(model.referenceFluid) + " at " +
                                                      formatFixed(temperatureK, 2) + " K"};
    }
    double psi = 0.0;
    for (const AncillaryTerm& term : model.psi) {
        psi += term.n * std::pow(molarDensity / model.psiReducingMolarDensity, term.t);
    }
    const double f = temperatureK / conformal.temperatureK;
    const double h = conformal.molarDensity / molarDensity;
    const double factor =
        std::sqrt(f) * std::pow(h, -2.0 / 3.0) *
        std::sqrt(fluid.molarMassKgPerMol / reference.equationOfState.molarMassKgPerMol);
    const double residual = vogelResidualViscosity(*referenceModel, conformal.temperatureK,
                                                   conformal.molarDensity * psi);
    return dilute + residual * factor;
}

// Ω(2,2)* of the Lennard-Jones potential, Neufeld, Janzen & Aziz, J. Chem. Phys. 57 (1972).
double lennardJonesCollisionIntegral(double reducedT) {
    return 1.16145 * std::pow(reducedT, -0.14874) + 0.52487 * std::exp(-0.77320 * reducedT) +
           2.16178 * std::exp(-2.43787 * reducedT) -
           6.435e-4 * std::pow(reducedT, 0.14874) *
               std::sin(18.0323 * std::pow(reducedT, -0.76830) - 7.27371);
}

}  // namespace capillary::reference
