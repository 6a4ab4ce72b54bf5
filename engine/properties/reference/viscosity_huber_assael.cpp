// Viscosity of R1234yf, Huber & Assael, Int. J. Refrig. 71 (2016), as NIST's fluid file writes it:
//   η = η0(T)·[1 + B_η(T)·ρ] + Δη(T_r, δ),
// with a rational dilute-gas function of T, the Rainwater–Friend second viscosity virial
// coefficient and a residual ratio whose numerator runs in powers of δ^(1/3) (the ρ^(2/3) scaling
// of the paper).
#include <cmath>

#include "engine/properties/reference/viscosity_models.h"

namespace capillary::reference {
namespace {

double powerSum(std::span<const AncillaryTerm> terms, double x) {
    double sum = 0.0;
    for (const AncillaryTerm& term : terms) sum += term.n * std::pow(x, term.t);
    return sum;
}

double rationalSum(std::span<const RationalViscosityTerm> terms, double reducedT,
                   double deltaPower) {
    double sum = 0.0;
    for (const RationalViscosityTerm& term : terms) {
        sum += term.c * std::pow(reducedT, term.t) * std::pow(deltaPower, term.d);
    }
    return sum;
}

}  // namespace

double huberAssaelViscosity(const HuberAssaelViscosityCoefficients& model, double temperatureK,
                            double molarDensity) {
    const double dilute = powerSum(model.diluteNumerator, temperatureK) /
                          powerSum(model.diluteDenominator, temperatureK);
    const double virialLPerMol =
        model.virialVolumeLPerMol * powerSum(model.virial, temperatureK / model.epsilonOverKK);
    const double initialDensity = dilute * virialLPerMol * molarDensity * 1e-3;  // ρ in mol/L
    const double reducedT = temperatureK / model.reducingTemperatureK;
    const double delta = molarDensity / model.reducingMolarDensity;
    const double residual = rationalSum(model.residualNumerator, reducedT, std::cbrt(delta)) /
                            rationalSum(model.residualDenominator, reducedT, delta);
    return dilute + initialDensity + residual;
}

}  // namespace capillary::reference
