// capillary-size: sizes a capillary tube from the command line with the desktop program's
// engine, one design from options or a CSV batch; checks a sized tube, or rates a given one,
// with the second-opinion models.
#include <csignal>
#include <cstdio>
#include <sstream>

#include <CLI/CLI.hpp>

#include "command_line_options.h"
#include "commands.h"
#include "exit_codes.h"
#include "option_rules.h"
#include "properties_run.h"
#include "standard_streams.h"

namespace {

using namespace capillary::cli;

int run(const Options& options) {
    const Mode mode = modeOf(options);
    // A batch writes its rows as they are sized; every other run is written whole at its end.
    if (mode != Mode::Batch) holdStandardOutput();
    switch (mode) {
        case Mode::Validate:
            return printValidation();
        case Mode::Properties:
            return printProperties({options.texts.refrigerant, options.temperatures, options.unit(),
                                    options.json, options.fits},
                                   stdout);
        case Mode::Rate:
            return rateTube(options);
        case Mode::ProjectFile:
            return sizeProjectFile(options);
        case Mode::Batch:
            return sizeBatch(options);
        case Mode::Single:
            break;
    }
    return sizeOne(options);
}

// Help and version, printed as every other output so that a failure to write them is seen.
int printAnswer(const CLI::App& app, const CLI::Error& call) {
    holdStandardOutput();
    std::ostringstream answer;
    const int code = app.exit(call, answer, answer);
    std::fputs(answer.str().c_str(), stdout);
    return exitAfterOutput(code);
}

}  // namespace

int main(int argc, char** argv) {
    occupyClosedStandardStreams();
    // A file-size limit reached while writing must fail the write, not end the program.
    std::signal(SIGXFSZ, SIG_IGN);
    CLI::App app{"Sizes the capillary tube of a refrigeration circuit.", "capillary-size"};
    Options options;
    declareOptions(app, options);
    // Nothing to do: a script that lost its arguments must not pass for one that sized.
    if (argc <= 1) {
        std::fprintf(stderr, "%s", app.help().c_str());
        return kUsage;
    }
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return printAnswer(app, e);
    } catch (const CLI::CallForVersion& e) {
        return printAnswer(app, e);
    } catch (const CLI::ParseError& e) {
        std::fprintf(stderr,
                     "capillary-size: %s\nUsage: capillary-size [OPTIONS] (--help lists them)\n",
                     e.what());
        return kUsage;
    }
    noteGivenOptions(app, options);
    if (const auto problem = usageProblem(options)) {
        std::fprintf(stderr, "capillary-size: %s\n", problem->c_str());
        return kUsage;
    }
    return exitAfterOutput(run(options));
}
