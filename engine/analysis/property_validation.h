#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace capillary {

// How one refrigerant's reference equations meet the check points published with them.
struct CheckPointSummary {
    std::string_view refrigerant;
    std::string source;  // the equation-of-state and viscosity papers
    int checkPoints = 0;
    double worstDeviationPercent = 0.0;  // the largest |relative deviation|, signed
    std::string worstAt;                 // which quantity, where
};

std::vector<CheckPointSummary> checkPointSummaries();

// One of the sizing's fits against the reference equations over −40 to 150 °F, by 1 °F.
struct FitDeviation {
    std::string_view refrigerant;
    std::string_view function;
    double worstDeviationPercent = 0.0;  // (fit − reference) / reference, the largest in size
    double atF = 0.0;
};

// The eight functions of each of the four refrigerants with fits, the pressure against the dew
// pressure.
std::vector<FitDeviation> fitDeviations();

// R410A computed as the mixture of R32 and R125 (50/50 by mass) on the multi-fluid model against
// its pseudo-pure equation's bubble and dew pressures: a consistency check of the mixture model.
struct MixtureConsistency {
    double temperatureK = 0.0;
    bool bubble = true;
    double pseudoPurePa = 0.0;
    double mixturePa = 0.0;  // NaN where the mixture gives none
};

std::vector<MixtureConsistency> r410aAsMixture();

// All three as Markdown, the section `capillary-size --validate` prints after the flow models'
// table.
std::string formatPropertyValidation();

}  // namespace capillary
