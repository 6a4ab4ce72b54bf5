#include "engine/properties/reference/solver_failure.h"

#include <cmath>
#include <cstdio>

#include "engine/core/fixed_point.h"

namespace capillary::reference {

// Temperatures and pressures reach these words only from inside a solver's range, so fixed-point
// text stays short; anything else is shown in exponent form rather than hundreds of digits.
std::string kelvinText(double temperatureK) {
    if (!(std::abs(temperatureK) < 1e6)) return residualText(temperatureK) + " K";
    return formatFixed(temperatureK, 2) + " K";
}

std::string kiloPascalText(double pressurePa) {
    if (!(std::abs(pressurePa) < 1e12)) return residualText(pressurePa / 1e3) + " kPa";
    return formatFixed(pressurePa / 1e3, 3) + " kPa";
}

std::string residualText(double relativeValue) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2g", relativeValue);
    return text;
}

std::string kelvinRangeText(double lowK, double highK) {
    return formatLowestEnd(lowK, 2) + " K to " + formatHighestEnd(highK, 2) + " K";
}

std::string kiloPascalRangeText(double lowPa, double highPa) {
    return formatLowestEnd(lowPa / 1e3, 3) + " kPa to " + formatHighestEnd(highPa / 1e3, 3) +
           " kPa";
}

Failure notConverged(const std::string& solver, const std::string& where, int iterations,
                     double lastRelativeStep, const std::string& ofWhat) {
    return {FailureKind::NotConverged, solver + " did not converge at " + where + ": " +
                                           std::to_string(iterations) + " iterations, last step " +
                                           residualText(lastRelativeStep) + " of " + ofWhat};
}

}  // namespace capillary::reference
