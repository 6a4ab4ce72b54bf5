// Viscosity in the form of Vogel et al. (J. Phys. Chem. Ref. Data 27 (1998); Int. J. Thermophys. 21
// (2000)) and Huber et al. (Ind. Eng. Chem. Res. 42 (2003)):
//   η = η0(T)·[1 + B_η(T)·ρ] + Δη_h(τ, δ),
// η0 from the reduced effective cross section S*, B_η from Rainwater–Friend theory and Δη_h a
// density series plus a free-volume term that diverges at the close-packed density δ0(τ).
#include <cmath>

#include "engine/properties/reference/viscosity_models.h"

namespace capillary::reference {
namespace {

constexpr double kAvogadro = 6.02214076e23;

double diluteGas(const VogelViscosityCoefficients& model, double temperatureK) {
    if (model.dilute.empty()) {
        // Chapman–Enskog, µPa·s: (5/16)·√(π·m·k·T)/(π·σ²·Ω) with M in g/mol and σ in nm.
        return 0.0266958 * std::sqrt(model.molarMassGPerMol * temperatureK) /
               (model.sigmaNm * model.sigmaNm *
                lennardJonesCollisionIntegral(temperatureK / model.epsilonOverKK));
    }
    const double logReducedT = std::log(temperatureK / model.epsilonOverKK);
    double logCrossSection = 0.0;
    for (const AncillaryTerm& term : model.dilute) {
        logCrossSection += term.n * std::pow(logReducedT, term.t);
    }
    return model.diluteConstant * std::sqrt(model.molarMassGPerMol * temperatureK) /
           (model.sigmaNm * model.sigmaNm * std::exp(logCrossSection));
}

// B_η in m³/mol.
double secondViscosityVirial(const VogelViscosityCoefficients& model, double temperatureK) {
    const double reducedT = temperatureK / model.epsilonOverKK;
    double reducedVirial = 0.0;
    for (const AncillaryTerm& term : model.initialDensity) {
        reducedVirial += term.n * std::pow(reducedT, term.t);
    }
    const double sigmaM = model.sigmaNm * 1e-9;
    return kAvogadro * sigmaM * sigmaM * sigmaM * reducedVirial;
}

// µPa·s.
double higherDensity(const VogelViscosityCoefficients& model, double temperatureK,
                     double molarDensity) {
    const double tau = model.reducingTemperatureK / temperatureK;
    const double delta = molarDensity / model.reducingMolarDensity;
    double series = 0.0;
    for (const ViscosityDensityTerm& term : model.higherOrder) {
        series += term.a * std::pow(delta, term.d) * std::pow(tau, term.t) *
                  std::exp(term.gamma * std::pow(delta, term.l));
    }
    double numerator = 0.0;
    for (const AncillaryTerm& term : model.freeVolumeNumerator) {
        numerator += term.n * std::pow(tau, term.t);
    }
    double denominator = 0.0;
    for (const AncillaryTerm& term : model.freeVolumeDenominator) {
        denominator += term.n * std::pow(tau, term.t);
    }
    const double closePacked = numerator / denominator;
    double factor = 0.0;
    for (const ViscosityFreeVolumeTerm& term : model.freeVolumeFactor) {
        factor += term.f * std::pow(delta, term.d) * std::pow(tau, term.t);
    }
    const double freeVolume = factor * (1.0 / (closePacked - delta) - 1.0 / closePacked);
    return (series + freeVolume) * 1e6;  // the published coefficients give Pa·s
}

}  // namespace

double vogelResidualViscosity(const VogelViscosityCoefficients& model, double temperatureK,
                              double molarDensity) {
    const double initialDensity =
        diluteGas(model, temperatureK) * secondViscosityVirial(model, temperatureK) * molarDensity;
    return initialDensity + higherDensity(model, temperatureK, molarDensity);
}

double vogelViscosity(const VogelViscosityCoefficients& model, double temperatureK,
                      double molarDensity) {
    return diluteGas(model, temperatureK) +
           vogelResidualViscosity(model, temperatureK, molarDensity);
}

}  // namespace capillary::reference
