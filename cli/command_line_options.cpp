#include "command_line_options.h"

#include "engine/input/refrigerant_choices.h"
#include "product.h"

namespace capillary::cli {
namespace {

// What each design option takes; the option names come from the table of the window's inputs.
std::string designOptionHelp(InputField field) {
    switch (field) {
        case InputField::Cmbrt:
            return refrigerantNamesText();
        case InputField::Txtcapacity:
            return "system capacity (tons, or kW with --units si)";
        case InputField::Txtet:
            return "evaporating temperature (F or C)";
        case InputField::Txtct:
            return "condensing temperature (F or C)";
        case InputField::Txtsh:
            return "superheat (F or K); no effect on the result";
        case InputField::Txtsc:
            return "subcooling (F or K)";
        case InputField::Cmbdpd:
            return "maximum pressure drop per length (psi/ft, or bar/m with --units si)";
        case InputField::Txtcircuit:
            return "number of parallel circuits";
    }
    return "";
}

}  // namespace

void declareOptions(CLI::App& app, Options& o) {
    // A repeated option takes its last value, so a script can override what it built up.
    app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    app.add_option(std::string(kProjectFileArgument), o.projectFile,
                   "a saved project file to size, in its own unit system, instead of the "
                   "design options");
    for (const InputFieldInfo& info : kInputFields) {
        CLI::Option* option = app.add_option(std::string(info.option), o.texts.*info.text,
                                             designOptionHelp(info.field));
        if (info.field == InputField::Txtsh) option->default_str("0");
    }
    app.add_option("--units", o.units, "unit system of the inputs and results")
        ->transform(CLI::IsMember({"ip", "si"}, CLI::ignore_case))
        ->default_str("ip");
    app.add_flag("--json", o.json, "print one JSON object instead of text");
    app.add_flag("--bores", o.bores, "also list every standard bore with its figures");
    app.add_flag("--check", o.check,
                 "also the sized tube by the homogeneous model and, for R22, the ASHRAE chart");
    app.add_flag("--profile", o.profile,
                 "also the homogeneous model's march along the sized tube, as CSV");
    app.add_flag("--tubes", o.tubes,
                 "also every catalogue bore at the design's flow by the homogeneous model, with "
                 "the length band of the bore tolerance and a suggested tube");
    app.add_option("--bore-tolerance", o.boreTolerance,
                   "with --tubes: the bore's tolerance either way (in, or mm with --units si; "
                   "0.0008 in, or 0.02 mm, when not given)");
    app.add_flag("--rate", o.rate,
                 "rate a given tube instead: the flow and capacity it passes by each model");
    app.add_option("--bore", o.bore, "with --rate: the tube's bore (in, or mm with --units si)");
    app.add_option("--tube-length", o.tubeLength,
                   "with --rate: the tube's length (ft, or m with --units si)");
    app.add_option("--suction-hx", o.suctionHx,
                   "with --rate or --tubes: the capillary exchanges heat with the suction line, "
                   "soldered along it (lateral) or threaded inside it (concentric)")
        ->transform(CLI::IsMember({"lateral", "concentric"}, CLI::ignore_case));
    app.add_option("--hx-length", o.hxLength,
                   "with --suction-hx: the exchanger's length (ft, or m with --units si)");
    app.add_option("--hx-inlet", o.hxInlet,
                   "with --suction-hx: the adiabatic length from the capillary's inlet to the "
                   "exchanger (ft, or m with --units si)");
    app.add_option("--suction-bore", o.suctionBore,
                   "with --suction-hx: the suction line's bore (in, or mm with --units si)");
    app.add_option("--capillary-od", o.capillaryOd,
                   "with --suction-hx concentric: the capillary's outer diameter (in, or mm; "
                   "the bore plus 0.05 in when not given)");
    app.add_flag("--validate", o.validate,
                 "print the models set against the handbook and each other, as Markdown");
    app.add_flag("--properties", o.properties,
                 "print the saturated properties of --refrigerant, at each --temperature or "
                 "from -40 to 150 F (-40 to 65 C)");
    app.add_option("--temperature", o.temperatures,
                   "with --properties: a saturation temperature (F or C); may be repeated")
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll)
        ->expected(1);
    app.add_flag("--fits", o.fits,
                 "with --properties: the sizing's polynomial fits (R22, R134a, R407C, R404A) "
                 "instead of the reference equations");
    app.add_option("--batch", o.batch,
                   "size every row of a CSV file (- for standard input) and print CSV");
    app.add_option("--jobs", o.jobs,
                   "with --batch: threads that size rows (default: one per hardware thread)");
#ifdef CAPILLARY_SIZE_REPORTS
    app.add_option("--report", o.report,
                   "with FILE.cqz: also write the design's one-page report to this PDF");
    app.add_option("--customer", o.customer, "the report's customer, instead of the file's");
    app.add_option("--project", o.project, "the report's project, instead of the file's");
    app.add_option("--note", o.note, "the report's note, instead of the file's");
#endif
    app.set_version_flag("--version", "capillary-size " + std::string(kProductVersion) + "\n" +
                                          std::string(kProductLicenceNotice));
    app.footer(
        "Each value is the text you would type into the window's field; it passes the same\n"
        "checks. Exit codes: 0 sized (or rated), 1 an input was rejected, 2 no bore meets the\n"
        "limit (with --rate: the homogeneous model cannot rate the tube), 64 usage error.");
}

void noteGivenOptions(const CLI::App& app, Options& options) {
    for (const CLI::Option* option : app.get_options()) {
        if (option->count() > 0) options.given.insert(option->get_name());
    }
}

}  // namespace capillary::cli
