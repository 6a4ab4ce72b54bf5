#pragma once

#include <optional>
#include <string>

#include "command_line_options.h"

namespace capillary::cli {

// What a run of capillary-size does, decided by the options given, in this order of precedence.
enum class Mode { Validate, Properties, Rate, ProjectFile, Batch, Single };

Mode modeOf(const Options& options);

// The most threads --jobs may ask for: more only cost memory and start-up time.
inline constexpr int kMaxJobs = 256;

// The threads a batch sizes rows on: --jobs, or one per hardware thread. Only for options that
// passed usageProblem.
int batchJobs(const Options& options);

// --bore-tolerance in inches, read in `unit`: the default of `unit` when not given, none when
// its text is not a number from 0 to the widest tolerance; and the reason that says so, a value
// refused as any other (exit 1), not a usage error.
std::optional<double> boreToleranceIn(const Options& options, UnitSystem unit);
std::string boreToleranceRule();

// Why the options cannot run together or a value cannot stand, naming the option at fault
// ("--jobs needs --batch"); none when the command line is sound.
std::optional<std::string> usageProblem(const Options& options);

}  // namespace capillary::cli
