// capillary-size: sizes a capillary tube from the command line with the desktop program's
// engine, one design from options or a CSV batch; checks a sized tube, or rates a given one,
// with the second-opinion models.
#include <csignal>
#include <cstdio>

#include <CLI/CLI.hpp>

#include "command_line_options.h"
#include "commands.h"
#include "exit_codes.h"
#include "option_rules.h"

namespace {

using namespace capillary::cli;

int run(const Options& options) {
    switch (modeOf(options)) {
        case Mode::Validate:
            return printValidation();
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

}  // namespace

int main(int argc, char** argv) {
    // A file-size limit reached while writing must fail the write, not end the program.
    std::signal(SIGXFSZ, SIG_IGN);
    CLI::App app{"Sizes the capillary tube of a refrigeration circuit.", "capillary-size"};
    Options options;
    declareOptions(app, options);
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e);
    } catch (const CLI::CallForVersion& e) {
        return app.exit(e);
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
    return run(options);
}
