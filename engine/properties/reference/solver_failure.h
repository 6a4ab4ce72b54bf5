#pragma once

// The words a reference solver gives up with: temperatures in kelvin, pressures in kPa, a
// residual in two significant figures, so that a front end can show the reason as it stands.

#include <string>

#include "engine/core/result.h"

namespace capillary::reference {

std::string kelvinText(double temperatureK);     // "203.00 K"
std::string kiloPascalText(double pressurePa);   // "101.325 kPa"
std::string residualText(double relativeValue);  // "3.1e-12"

// "170.00 K to 368.29 K", "1.489 kPa to 4895.851 kPa": each end rounded inward, so that the range
// stated is one the solver accepts.
std::string kelvinRangeText(double lowK, double highK);
std::string kiloPascalRangeText(double lowPa, double highPa);

// "<solver> did not converge at <where>: <iterations> iterations, last step <step> of <what>".
Failure notConverged(const std::string& solver, const std::string& where, int iterations,
                     double lastRelativeStep, const std::string& ofWhat);

}  // namespace capillary::reference
