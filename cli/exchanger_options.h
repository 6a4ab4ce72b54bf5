#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "command_line_options.h"
#include "engine/analysis/exchanger_tubes.h"

namespace capillary::cli {

// Why the exchanger's options cannot stand, naming the option: one missing beside --suction-hx
// (--hx-length, --hx-inlet and --suction-bore are needed), a value that is not a number, a
// negative length or a bore not above zero, a superheat that is not a number from 0 up.
std::optional<std::string> exchangerUsageProblem(const Options& options);

// The exchanger the options describe, in English units; only for options that passed
// exchangerUsageProblem. The superheat is the design's --superheat (0 when not given).
SuctionExchanger exchangerOf(const Options& options, UnitSystem unit);

// The exchanger against a tube of the bore (and length): "--hx-length: the inlet section and the
// exchanger are longer than the tube"; none when it fits.
std::optional<std::string> exchangerFitProblem(const SuctionExchanger& exchanger, double boreFt,
                                               std::optional<double> tubeLengthFt);

// The exchanger as the JSON outputs echo it, in English units.
nlohmann::ordered_json exchangerJson(const SuctionExchanger& exchanger);

// "a lateral suction-line exchanger of 4.00 ft, 1.50 ft from the inlet, on a 0.2485 in suction
// bore, the gas leaving the evaporator 0.0 °F superheated", in the chosen units.
std::string exchangerWords(const SuctionExchanger& exchanger, UnitSystem unit);

}  // namespace capillary::cli
