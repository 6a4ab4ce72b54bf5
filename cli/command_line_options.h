#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <CLI/CLI.hpp>

#include "engine/core/units.h"
#include "engine/input/input_fields.h"

namespace capillary::cli {

// The name under which the project file, the one positional argument, is given.
inline constexpr std::string_view kProjectFileArgument = "FILE.cqz";

// Everything capillary-size was told on its command line, as given.
struct Options {
    std::string projectFile;
    InputTexts texts;
    std::string units = "ip";
    bool json = false;
    bool bores = false;
    bool check = false;
    bool profile = false;
    bool tubes = false;
    std::string boreTolerance;  // with --tubes: in inches, or mm with --units si
    bool rate = false;
    std::string bore, tubeLength;
    // The suction-line exchanger, with --rate or --tubes: lateral or concentric, its lengths (ft,
    // or m with --units si) and bores (in, or mm).
    std::string suctionHx, hxLength, hxInlet, suctionBore, capillaryOd;
    bool validate = false;
    bool properties = false;
    std::vector<std::string> temperatures;  // with --properties, as typed
    bool fits = false;
    std::string batch;
    std::string jobs;    // empty: one per hardware thread
    std::string report;  // the PDF to write the saved design's report to
    std::string customer, project, note;
    // Every option that was given, by its long name ("FILE.cqz" for the project file).
    std::set<std::string, std::less<>> given;

    bool has(std::string_view name) const { return given.contains(name); }
    UnitSystem unit() const { return units == "si" ? UnitSystem::Metric : UnitSystem::English; }
};

// Declares every option of capillary-size on `app`, each writing into `options`.
void declareOptions(CLI::App& app, Options& options);

// After parsing: records which options were given.
void noteGivenOptions(const CLI::App& app, Options& options);

}  // namespace capillary::cli
