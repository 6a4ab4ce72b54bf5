#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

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

// The same from the command line, which may give --properties only with --refrigerant,
// --temperature, --units, --json and --fits: any other option is named on `err`, exit code 64.
ExitCode printProperties(const CLI::App& app, const PropertiesRequest& request, std::FILE* out,
                         std::FILE* err);

}  // namespace capillary::cli
