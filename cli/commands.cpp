#include "commands.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "batch.h"
#include "engine/analysis/property_validation.h"
#include "engine/analysis/validation_table.h"
#include "engine/core/fixed_point.h"
#include "engine/core/numeric_text.h"
#include "exchanger_options.h"
#include "exit_codes.h"
#include "flow_profile_output.h"
#include "io/project_design.h"
#include "io/project_file_reader.h"
#include "json_output.h"
#include "option_rules.h"
#include "rating_output.h"
#include "second_opinion_output.h"
#include "sizing_output.h"
#include "sizing_run.h"
#include "standard_streams.h"
#include "stream_print.h"
#include "tubes_output.h"
#ifdef CAPILLARY_SIZE_REPORTS
#include "report_pdf_output.h"
#endif

namespace capillary::cli {
namespace {

// A run that sized no tube has nothing for the second opinions to look at; the catalogue
// tubes need only a design that passed its checks.
int print(const SizingRun& run, const Options& o) {
    const std::optional<SecondOpinion> opinion =
        o.check || o.profile ? secondOpinionOf(run) : std::nullopt;
    std::optional<CatalogueTubes> tubes;
    std::optional<Result<ExchangerTubes>> hxTubes;
    if (o.tubes) {
        const std::optional<double> tolerance = boreToleranceIn(o, run.unit);
        if (!tolerance) {
            const std::string message =
                describeRejection("--bore-tolerance", o.boreTolerance, boreToleranceRule());
            if (o.json) {
                printJson({{"error", message}, {"field", nullptr}, {"option", "--bore-tolerance"}},
                          stdout);
            } else {
                printTo(stderr, "error: {}\n", message);
            }
            return kInputRejected;
        }
        if (o.has("--suction-hx")) {
            hxTubes = exchangerTubesOf(run, exchangerOf(o, run.unit), *tolerance);
        } else {
            tubes = catalogueTubesOf(run, *tolerance);
        }
    }
    if (o.json) {
        nlohmann::ordered_json json = toJson(run);
        if (opinion && o.check) json["check"] = secondOpinionJson(*opinion);
        if (opinion && o.profile) json["profile"] = flowProfileJson(opinion->homogeneous);
        if (tubes) {
            json["raw"]["massFlowLbPerH"] = tubes->massFlowLbPerH;
            json["boreToleranceIn"] = tubes->boreToleranceIn;
            json["tubes"] = catalogueTubesJson(*tubes);
        }
        if (hxTubes) {
            json["suctionHx"] = exchangerJson(exchangerOf(o, run.unit));
            if (*hxTubes) {
                const ExchangerTubes& t = **hxTubes;
                json["raw"]["massFlowLbPerH"] = t.withExchanger.massFlowLbPerH;
                json["boreToleranceIn"] = t.withExchanger.boreToleranceIn;
                json["tubes"] = exchangerTubesJson(t);
            } else {
                json["tubes"] = nullptr;
                json["tubesNote"] = hxTubes->reason();
            }
        }
        printJson(json, stdout);
        return run.exitCode();
    }
    printText(run, stdout, stderr);
    if (opinion && o.check) printSecondOpinion(*opinion, run.unit, stdout);
    if (opinion && o.profile) printFlowProfile(opinion->homogeneous, run.unit, stdout);
    if (tubes) printCatalogueTubes(*tubes, run.unit, stdout);
    if (hxTubes && *hxTubes) printExchangerTubes(**hxTubes, run.unit, stdout);
    if (hxTubes && !*hxTubes) {
        printTo(stderr, "error: the suction-line exchanger gives no lengths for this design: {}.\n",
                hxTubes->reason());
        return kNoBore;
    }
    return run.exitCode();
}

// The rating shares the design's temperature options; left out, the circuits are one.
RatingTexts ratingTexts(const Options& o) {
    RatingTexts texts{.refrigerant = o.texts.refrigerant,
                      .bore = o.bore,
                      .tubeLength = o.tubeLength,
                      .evaporating = o.texts.evaporating,
                      .condensing = o.texts.condensing,
                      .subcooling = o.texts.subcooling};
    if (o.has("--circuits")) texts.circuits = o.texts.circuits;
    return texts;
}

#ifdef CAPILLARY_SIZE_REPORTS
// A rejected design gets no report, as it has no sound results to show; one without a bore
// gets its report with empty results and keeps its exit code.
int writeReport(const Options& o, const ProjectRecord& record, const OpenedDesign& design,
                const SizingRun& run) {
    if (run.exitCode() == kInputRejected) {
        std::fprintf(stderr, "capillary-size: no report written, as the design was rejected\n");
        return kInputRejected;
    }
    ReportRequest request{o.report, {}, {}, {}};
    if (o.has("--customer")) request.customer = o.customer;
    if (o.has("--project")) request.project = o.project;
    if (o.has("--note")) request.note = o.note;
    if (!writeReport(request, record, design, run, stderr)) return kInputRejected;
    return run.exitCode();
}
#endif

}  // namespace

int printValidation() {
    std::fputs(formatValidationTable(validationRows()).c_str(), stdout);
    std::fputs(formatPropertyValidation().c_str(), stdout);
    return EXIT_SUCCESS;
}

int rateTube(const Options& o) {
    std::optional<SuctionExchanger> exchanger;
    if (o.has("--suction-hx")) {
        exchanger = exchangerOf(o, o.unit());
        // An exchanger that cannot belong to the tube is a command line that cannot be.
        const RatingRequest request = checkRatingRequest(ratingTexts(o), o.unit());
        if (request.ok()) {
            if (auto problem =
                    exchangerFitProblem(*exchanger, request.diameterFt, request.lengthFt)) {
                printTo(stderr, "capillary-size: {}\n", *problem);
                return kUsage;
            }
        }
    }
    const RatingRun run = runRating(ratingTexts(o), o.unit(), exchanger);
    if (o.json) {
        printJson(toJson(run), stdout);
    } else {
        printText(run, stdout, stderr);
    }
    return run.exitCode();
}

int sizeOne(const Options& o) {
    const SizingRun run = runSizing(o.texts, o.unit(), InputSource::Options, o.bores);
    return print(run, o);
}

// Sizes a saved design exactly as the window would after opening it.
int sizeProjectFile(const Options& o) {
    const ProjectReadResult read = readProjectFile(o.projectFile);
    if (!read.ok()) {
        const std::string message = openFailureMessage(o.projectFile, read.reason);
        if (o.json) {
            printJson({{"error", message}, {"field", nullptr}, {"option", nullptr}}, stdout);
        } else {
            std::fprintf(stderr, "capillary-size: %s\n", message.c_str());
        }
        return kInputRejected;
    }
    const OpenedDesign design = openedDesign(*read.record);
    const SizingRun run = runSizing(design.texts, design.unit, InputSource::ProjectFile, o.bores);
    const int printed = print(run, o);
#ifdef CAPILLARY_SIZE_REPORTS
    if (o.has("--report")) return writeReport(o, *read.record, design, run);
#endif
    return printed;
}

int sizeBatch(const Options& o) {
    const bool standardInput = o.batch == "-";
    const int fd = standardInput ? STDIN_FILENO : ::open(o.batch.c_str(), O_RDONLY | O_CLOEXEC);
    const int openError = errno;
    // A reader that goes away (`| head`) is a failed write like any other, with its summary,
    // not a silent end by SIGPIPE.
    std::signal(SIGPIPE, SIG_IGN);
    BatchSettings settings;
    settings.defaultUnit = o.unit();
    settings.jobs = batchJobs(o);
    settings.inputName = standardInput ? "standard input" : o.batch;
    // Into a file the output is written in large blocks; a reader on a pipe or a person at a
    // terminal sees each row as soon as it is sized.
    settings.flushAsSized = !isRegularFile(STDOUT_FILENO);
    struct stat input {};
    if (showsProgress(STDOUT_FILENO, STDERR_FILENO) && ::fstat(fd, &input) == 0 &&
        S_ISREG(input.st_mode)) {
        settings.progressOfBytes = static_cast<std::uintmax_t>(input.st_size);
    }
    // An input that cannot be opened is one that cannot be read: said so, with the summary.
    const ByteSource unopened = [openError](char*, std::size_t) -> std::ptrdiff_t {
        errno = openError;
        return -1;
    };
    const int code =
        runBatch(fd < 0 ? unopened : readerOf(fd), writerOf(STDOUT_FILENO), stderr, settings);
    if (!standardInput && fd >= 0) ::close(fd);
    return code;
}

}  // namespace capillary::cli
