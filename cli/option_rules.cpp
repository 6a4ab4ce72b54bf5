#include "option_rules.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <filesystem>
#include <string_view>
#include <thread>
#include <vector>

#include <fmt/core.h>

#include "engine/analysis/catalogue_tubes.h"
#include "engine/core/fixed_point.h"
#include "engine/core/numeric_text.h"
#include "exchanger_options.h"

namespace capillary::cli {
namespace {

constexpr std::string_view kDesignOptions = "<the design options>";
constexpr std::string_view kAnyOtherOption = "<any other option>";
constexpr std::string_view kBesidesProperties = "<any option but those of --properties>";

// In the runs `applies` picks, none of `options` may be given; `reason` follows the name.
struct Refusal {
    bool (*applies)(const Options&);
    std::vector<std::string_view> options;
    std::string_view reason;
};

bool isMode(const Options& o, Mode mode) { return modeOf(o) == mode; }

// Checked in this order; the first option given against a rule is named.
const std::array<Refusal, 15> kRefusals{{
    {[](const Options& o) { return isMode(o, Mode::Validate); },
     {kAnyOtherOption},
     "cannot be combined with --validate"},
    {[](const Options& o) { return isMode(o, Mode::Properties); },
     {kBesidesProperties},
     "cannot be combined with --properties"},
    {[](const Options& o) { return !isMode(o, Mode::Properties); },
     {"--temperature", "--fits"},
     "needs --properties"},
    {[](const Options& o) { return !isMode(o, Mode::Batch); }, {"--jobs"}, "needs --batch"},
    {[](const Options& o) { return isMode(o, Mode::Rate); },
     {kProjectFileArgument, "--capacity", "--max-dp", "--bores", "--check", "--profile", "--tubes",
      "--batch", "--report", "--customer", "--project", "--note"},
     "cannot be combined with --rate"},
    {[](const Options& o) { return !isMode(o, Mode::Rate); },
     {"--bore", "--tube-length"},
     "needs --rate"},
    {[](const Options& o) { return !o.tubes; }, {"--bore-tolerance"}, "needs --tubes"},
    {[](const Options& o) { return isMode(o, Mode::Rate) && !o.has("--suction-hx"); },
     {"--superheat"},
     "cannot be combined with --rate without --suction-hx"},
    {[](const Options& o) { return !o.has("--suction-hx"); },
     {"--hx-length", "--hx-inlet", "--suction-bore", "--capillary-od"},
     "needs --suction-hx"},
    {[](const Options& o) { return !isMode(o, Mode::Rate) && !o.tubes; },
     {"--suction-hx"},
     "needs --rate or --tubes"},
    {[](const Options& o) { return o.suctionHx != "concentric"; },
     {"--capillary-od"},
     "needs --suction-hx concentric"},
    {[](const Options& o) { return isMode(o, Mode::ProjectFile); },
     {kDesignOptions, "--units", "--batch"},
     "cannot be combined with a project file"},
    {[](const Options& o) { return isMode(o, Mode::ProjectFile) && !o.has("--report"); },
     {"--customer", "--project", "--note"},
     "needs --report"},
    {[](const Options& o) { return !isMode(o, Mode::ProjectFile); },
     {"--report", "--customer", "--project", "--note"},
     "needs a project file"},
    {[](const Options& o) { return isMode(o, Mode::Batch); },
     {kDesignOptions, "--json", "--bores", "--check", "--profile", "--tubes"},
     "cannot be combined with --batch"},
}};

// The options a rule names, with its placeholders spelt out for these options.
std::vector<std::string> optionsOf(const Refusal& refusal, const Options& o) {
    std::vector<std::string> names;
    for (std::string_view name : refusal.options) {
        if (name == kDesignOptions) {
            for (const InputFieldInfo& info : kInputFields) names.emplace_back(info.option);
        } else if (name == kBesidesProperties) {
            constexpr std::array<std::string_view, 6> allowed{
                "--properties", "--refrigerant", "--temperature", "--units", "--json", "--fits"};
            std::copy_if(o.given.begin(), o.given.end(), std::back_inserter(names),
                         [&](const std::string& given) {
                             return std::find(allowed.begin(), allowed.end(), given) ==
                                    allowed.end();
                         });
        } else if (name == kAnyOtherOption) {
            std::copy_if(o.given.begin(), o.given.end(), std::back_inserter(names),
                         [](const std::string& given) { return given != "--validate"; });
        } else {
            names.emplace_back(name);
        }
    }
    return names;
}

std::optional<std::string> refusalOf(const Options& o) {
    for (const Refusal& refusal : kRefusals) {
        if (!refusal.applies(o)) continue;
        for (const std::string& name : optionsOf(refusal, o)) {
            if (o.has(name)) return fmt::format("{} {}", name, refusal.reason);
        }
    }
    return std::nullopt;
}

// The options whose value names something, which an empty text cannot; what each takes.
struct Named {
    std::string_view option;
    std::string_view takes;
};

const std::array<Named, 3> kNamingOptions{{
    {kProjectFileArgument, "a project file name"},
    {"--batch", "a file name, or - for standard input"},
    {"--report", "a file name"},
}};

std::optional<std::string> emptyValue(const Options& o) {
    const auto valueOf = [&](std::string_view option) -> const std::string& {
        if (option == kProjectFileArgument) return o.projectFile;
        return option == "--batch" ? o.batch : o.report;
    };
    for (const Named& named : kNamingOptions) {
        if (o.has(named.option) && valueOf(named.option).empty()) {
            return fmt::format("{} is empty; it takes {}", named.option, named.takes);
        }
    }
    return std::nullopt;
}

// The report is written over its file whole; that file must not be the design it is read from,
// under its own name or through a link.
std::optional<std::string> reportReplacesProject(const Options& o) {
    if (!o.has("--report") || !o.has(kProjectFileArgument)) return std::nullopt;
    std::error_code error;
    if (!std::filesystem::equivalent(o.projectFile, o.report, error)) return std::nullopt;
    return fmt::format("--report {} would replace the project file {}", o.report, o.projectFile);
}

std::optional<int> wholeNumber(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

std::optional<double> boreToleranceIn(const Options& o, UnitSystem unit) {
    if (!o.has("--bore-tolerance")) return defaultBoreToleranceIn(unit);
    const std::optional<double> value = parseNumericText(o.boreTolerance);
    if (!value) return std::nullopt;
    const double inches = unit == UnitSystem::Metric ? *value / kMillimetresPerInch : *value;
    if (inches < 0 || inches > kMaxBoreToleranceIn) return std::nullopt;
    return inches;
}

std::string boreToleranceRule() {
    return fmt::format("not a number from 0 to {} in ({} mm in Metric units)",
                       formatHighestEnd(kMaxBoreToleranceIn, 4),
                       formatPlainDecimal(kMaxBoreToleranceMm));
}

Mode modeOf(const Options& o) {
    if (o.validate) return Mode::Validate;
    if (o.properties) return Mode::Properties;
    if (o.rate) return Mode::Rate;
    if (o.has(kProjectFileArgument)) return Mode::ProjectFile;
    if (o.has("--batch")) return Mode::Batch;
    return Mode::Single;
}

int batchJobs(const Options& o) {
    if (const std::optional<int> jobs = wholeNumber(o.jobs)) return *jobs;
    return std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, kMaxJobs);
}

std::optional<std::string> usageProblem(const Options& o) {
    if (std::optional<std::string> refusal = refusalOf(o)) return refusal;
    if (std::optional<std::string> empty = emptyValue(o)) return empty;
    if (std::optional<std::string> replaced = reportReplacesProject(o)) return replaced;
    if (std::optional<std::string> exchanger = exchangerUsageProblem(o)) return exchanger;
    if (o.has("--jobs")) {
        const std::optional<int> jobs = wholeNumber(o.jobs);
        if (!jobs || *jobs < 1 || *jobs > kMaxJobs) {
            return fmt::format("--jobs must be a whole number from 1 to {}", kMaxJobs);
        }
    }
    return std::nullopt;
}

}  // namespace capillary::cli
