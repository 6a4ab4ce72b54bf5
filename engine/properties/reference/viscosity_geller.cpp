// Viscosity of the pseudo-pure blends, Geller, Bivens & Yokozeki, Purdue Refrigeration Conference
// (2000): a polynomial dilute-gas part in T and a polynomial residual part in δ = ρ/ρ_r.
#include <cmath>

#include "engine/properties/reference/viscosity_models.h"

namespace capillary::reference {

double gellerViscosity(const GellerViscosityCoefficients& model, double temperatureK,
                       double molarDensity) {
    double dilute = 0.0;
    for (const AncillaryTerm& term : model.dilute)
        dilute += term.n * std::pow(temperatureK, term.t);
    const double delta = molarDensity / model.reducingMolarDensity;
    double residual = 0.0;
    for (const AncillaryTerm& term : model.residual) residual += term.n * std::pow(delta, term.t);
    return dilute + residual;
}

}  // namespace capillary::reference
