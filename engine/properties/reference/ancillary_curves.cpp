#include "engine/properties/reference/ancillary_curves.h"

#include <cmath>

namespace capillary::reference {
namespace {

double sumOfPowers(const AncillaryCoefficients& curve, double theta) {
    double sum = 0.0;
    for (const AncillaryTerm& term : curve.terms) sum += term.n * std::pow(theta, term.t);
    return sum;
}

double sumOfPowersSlope(const AncillaryCoefficients& curve, double theta) {
    double sum = 0.0;
    for (const AncillaryTerm& term : curve.terms)
        sum += term.n * term.t * std::pow(theta, term.t - 1.0);
    return sum;
}

}  // namespace

double ancillaryValue(const AncillaryCoefficients& curve, double temperatureK) {
    const double theta = 1.0 - temperatureK / curve.reducingTemperatureK;
    const double sum = sumOfPowers(curve, theta);
    if (curve.form == Form::LiquidDensity) return curve.reducingValue * (1.0 + sum);
    const double factor =
        curve.multiplyByReducedInverse ? curve.reducingTemperatureK / temperatureK : 1.0;
    return curve.reducingValue * std::exp(factor * sum);
}

double ancillaryLogSlope(const AncillaryCoefficients& curve, double temperatureK) {
    const double tr = curve.reducingTemperatureK;
    const double theta = 1.0 - temperatureK / tr;
    const double sum = sumOfPowers(curve, theta);
    const double slope = -sumOfPowersSlope(curve, theta) / tr;  // d(sum)/dT
    if (!curve.multiplyByReducedInverse) return slope;
    return tr / temperatureK * slope - tr / (temperatureK * temperatureK) * sum;
}

}  // namespace capillary::reference
