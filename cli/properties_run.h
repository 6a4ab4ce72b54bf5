#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/units.h"
#include "exit_codes.h"

namespace capillary::cli {

// capillary-size --properties: the saturated properties of one refrigerant.
struct PropertiesRequest {
    std::string refrigerant;
    std::vector<std::string> temperatures;  // as typed, in the unit system; none: the whole table
    UnitSystem unit = UnitSystem::English;
    bool json = false;
    bool fits = false;  // the sizing's polynomial fits instead of the reference equations
};

// Prints the table as CSV after a line naming the refrigerant and the source, or as JSON in
// English units; or the first input that is wrong, with exit code 1.
ExitCode printProperties(const PropertiesRequest& request, std::FILE* out);

}  // namespace capillary::cli
