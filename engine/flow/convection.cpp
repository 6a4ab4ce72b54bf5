#include "engine/flow/convection.h"

#include <cmath>

namespace capillary {
namespace {

constexpr double kLaminarNusselt = 3.66;
constexpr double kLaminarEnd = 2300.0;
constexpr double kTurbulentStart = 3000.0;

double gnielinski(double reynolds, double prandtl) {
    const double root = 0.790 * std::log(reynolds) - 1.64;
    const double f8 = 1.0 / (root * root) / 8;
    return f8 * (reynolds - 1000) * prandtl /
           (1 + 12.7 * std::sqrt(f8) * (std::pow(prandtl, 2.0 / 3.0) - 1));
}

}  // namespace

double nusseltNumber(double reynolds, double prandtl) {
    if (reynolds <= kLaminarEnd) return kLaminarNusselt;
    if (reynolds >= kTurbulentStart) return gnielinski(reynolds, prandtl);
    const double share = (reynolds - kLaminarEnd) / (kTurbulentStart - kLaminarEnd);
    return kLaminarNusselt + share * (gnielinski(kTurbulentStart, prandtl) - kLaminarNusselt);
}

double filmCoefficient(double massFlowLbPerH, double areaFt2, double hydraulicDiameterFt,
                       const FilmProperties& p) {
    const double reynolds = massFlowLbPerH / areaFt2 * hydraulicDiameterFt / p.viscosity;
    const double prandtl = p.cp * p.viscosity / p.conductivity;
    return nusseltNumber(reynolds, prandtl) * p.conductivity / hydraulicDiameterFt;
}

}  // namespace capillary
