// Runs the built capillary-size as a script would and checks what it prints and returns.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "shell_run.h"
#include "testing/golden_projects.h"
#include "worked_examples.h"

namespace {

using capillary::test_support::capillarySize;
using capillary::test_support::kFirstExample;
using capillary::test_support::kMetricExample;
using capillary::test_support::kRating;
using capillary::test_support::ProcessResult;
using capillary::test_support::runShell;

TEST(CapillarySize, PrintsTheFiveResultLines) {
    const ProcessResult run = capillarySize(kFirstExample);
    EXPECT_EQ(run.code, 0);
    EXPECT_EQ(run.out,
              "Line Size : 0.09 Inch Copper Tube Inside diameter\n"
              "Velocity : 15.86 FPS\n"
              "Length : 22.1 Ft\n"
              "Total Pressure Drop : 130 Psi\n"
              "Actual Pressure Drop : 5.9 Psi / Ft\n");
}

TEST(CapillarySize, PrintsMetricResults) {
    const ProcessResult run = capillarySize(kMetricExample);
    EXPECT_EQ(run.code, 0);
    EXPECT_EQ(run.out,
              "Line Size : 0.09 Inch Copper Tube Inside diameter\n"
              "Velocity : 4.91 m/s\n"
              "Length : 7137 mm\n"
              "Total Pressure Drop : 10 bar\n"
              "Actual Pressure Drop : 1.4 Bar / Meter\n");
}

// The unit system is named in any letter case, as a batch's units column takes it.
TEST(CapillarySize, UnitsInAnyCase) {
    const std::string metric = kMetricExample.substr(std::string("--units si ").size());
    for (const char* units : {"SI", "Si", "si"}) {
        const ProcessResult run = capillarySize(metric + " --units " + units);
        EXPECT_EQ(run.code, 0) << units;
        EXPECT_NE(run.out.find("Length : 7137 mm\n"), std::string::npos) << units;
    }
    EXPECT_EQ(capillarySize(kFirstExample + " --units IP").code, 0);
}

// A value that names a file cannot be empty: nothing would be read or written.
TEST(CapillarySize, EmptyFileNamesAreUsageErrors) {
    const struct {
        std::string arguments, message;
    } cases[] = {
        {"--batch ''",
         "capillary-size: --batch is empty; it takes a file name, or - for standard "
         "input\n"},
        {"''", "capillary-size: FILE.cqz is empty; it takes a project file name\n"},
        {"'' --json", "capillary-size: FILE.cqz is empty; it takes a project file name\n"},
    };
    for (const auto& c : cases) {
        const ProcessResult run = capillarySize(c.arguments + " </dev/null");
        EXPECT_EQ(run.code, 64) << c.arguments;
        EXPECT_EQ(run.out, c.message) << c.arguments;
    }
}

TEST(CapillarySize, JsonCarriesTextsAndRawValues) {
    const ProcessResult run = capillarySize(kFirstExample + " --json --bores");
    ASSERT_EQ(run.code, 0);
    const auto json = nlohmann::json::parse(run.out);
    EXPECT_EQ(json["lineSize"], "0.09");
    EXPECT_EQ(json["lineSizeCaption"], "Inch Copper Tube Inside diameter");
    EXPECT_EQ(json["velocity"], "15.86");
    EXPECT_EQ(json["length"], "22.1");
    EXPECT_EQ(json["totalPressureDrop"], "130");
    EXPECT_EQ(json["actualPressureDrop"], "5.9");
    EXPECT_EQ(json["units"], "ip");
    EXPECT_EQ(json["inputs"]["superheat"], "0");  // the hidden field's start
    EXPECT_EQ(json["inputs"]["max_dp"], "10");
    EXPECT_EQ(json["raw"]["condensingF"], 110);
    EXPECT_EQ(json["raw"]["circuits"], 1);
    EXPECT_EQ(json["raw"]["boreIndex"], 8);
    EXPECT_EQ(json["raw"]["diameterFt"], 0.0075);
    EXPECT_NEAR(json["raw"]["massFlowLbPerH"].get<double>(), 182.19, 0.005);
    EXPECT_NEAR(json["raw"]["lengthFt"].get<double>(), 22.11, 0.005);
    ASSERT_EQ(json["bores"].size(), 14u);
    EXPECT_EQ(json["bores"][6]["accepted"], false);
    EXPECT_EQ(json["bores"][7]["accepted"], true);
    EXPECT_EQ(json["bores"][13]["label"], "0.2");
}

struct FailureCase {
    std::string arguments;
    int code;
    const char* error;  // the JSON error
    const char* field;  // the control, or nullptr
    const char* option;
};

void expectFailure(const FailureCase& c) {
    const ProcessResult run = capillarySize(c.arguments + " --json");
    EXPECT_EQ(run.code, c.code) << c.arguments;
    const auto json = nlohmann::json::parse(run.out);
    const auto orNull = [](const char* text) {
        return text ? nlohmann::json(text) : nlohmann::json();
    };
    EXPECT_EQ(json["error"], c.error) << c.arguments;
    EXPECT_EQ(json["field"], orNull(c.field)) << c.arguments;
    EXPECT_EQ(json["option"], orNull(c.option)) << c.arguments;
}

// What the Calculate command finds keeps its own message.
TEST(CapillarySize, CalculateChecksKeepTheirMessages) {
    const FailureCase cases[] = {
        {"--capacity 1", 1, "Data is not complete. ", "Cmbrt", "--refrigerant"},
        {kFirstExample + " --capacity ''", 1, "Data is not complete. ", "Txtcapacity",
         "--capacity"},
        {kMetricExample + " --condensing 24.9", 1,
         "Valid Range Is 25 to 65 C.please insert correct data. ", "Txtct", "--condensing"},
        {kFirstExample + " --max-dp .", 1, "Data is not complete. ", "Cmbdpd", "--max-dp"},
        {kFirstExample + " --evaporating -", 1, "Data is not complete. ", "Txtet", "--evaporating"},
        {kFirstExample + " --capacity 10 --condensing 120 --max-dp 1", 2,
         "There is not any pipe size with this data.", nullptr, nullptr},
    };
    for (const FailureCase& c : cases) expectFailure(c);
}

// A value given but refused by the Calculate command as incomplete is named with its rule, not
// called missing.
TEST(CapillarySize, AValueGivenIsNotCalledIncomplete) {
    const FailureCase cases[] = {
        {kFirstExample + " --capacity 0", 1, "--capacity 0: the capacity must be above 0",
         "Txtcapacity", "--capacity"},
        {kMetricExample + " --capacity 0.00", 1, "--capacity 0.00: the capacity must be above 0",
         "Txtcapacity", "--capacity"},
        {kFirstExample + " --circuits 0", 1, "--circuits 0: the number of circuits must be above 0",
         "Txtcircuit", "--circuits"},
    };
    for (const FailureCase& c : cases) expectFailure(c);
    const ProcessResult text = capillarySize(kFirstExample + " --circuits 0");
    EXPECT_EQ(text.out,
              "error: --circuits 0: the number of circuits must be above 0\n"
              "field: Txtcircuit (--circuits)\n");
}

// What the window's typing checks would empty or change is refused before any sizing.
TEST(CapillarySize, RejectsWhatTheWindowCouldNotHold) {
    const FailureCase cases[] = {
        {kFirstExample + " --capacity 12", 1,
         "--capacity 12: above 10 tons, the largest capacity (Valid Range Is 1 to 10 Ton)",
         "Txtcapacity", "--capacity"},
        {kMetricExample + " --capacity 36", 1,
         "--capacity 36: above 35 kW, the largest capacity (Valid Range Is 1 to 35 KW)",
         "Txtcapacity", "--capacity"},
        {kFirstExample + " --subcooling '10 F'", 1,
         "--subcooling 10 F: not a number (Valid Range Is 0 to 20 F)", "Txtsc", "--subcooling"},
        {kFirstExample + " --evaporating -40.5", 1,
         "--evaporating -40.5: below -40 F, the lowest evaporating temperature "
         "(Valid Range Is -40 to 55 F)",
         "Txtet", "--evaporating"},
        {kMetricExample + " --evaporating 13", 1,
         "--evaporating 13: above 12 C, the highest evaporating temperature "
         "(Valid Range Is -40 to 12 C)",
         "Txtet", "--evaporating"},
        {kFirstExample + " --condensing 151", 1,
         "--condensing 151: above 150 F, the highest condensing temperature "
         "(Valid Range Is 80 to 150 F)",
         "Txtct", "--condensing"},
        {kMetricExample + " --subcooling 11", 1,
         "--subcooling 11: above 10 K, the largest subcooling (Valid Range Is 0 to 10 C)", "Txtsc",
         "--subcooling"},
        {kFirstExample + " --capacity -1", 1,
         "--capacity -1: the capacity field takes no minus sign (Valid Range Is 1 to 10 Ton)",
         "Txtcapacity", "--capacity"},
        {kFirstExample + " --max-dp -3", 1,
         "--max-dp -3: the pressure drop field takes no minus sign", "Cmbdpd", "--max-dp"},
        {kFirstExample + " --circuits 1.5", 1, "--circuits 1.5: not a whole number of circuits",
         "Txtcircuit", "--circuits"},
        {kFirstExample + " --circuits -1", 1,
         "--circuits -1: the number of circuits field takes no minus sign", "Txtcircuit",
         "--circuits"},
        {kFirstExample + " --superheat warm", 1, "--superheat warm: not a number", "Txtsh",
         "--superheat"},
        {kFirstExample + " --refrigerant R12", 1,
         "--refrigerant R12: not a known refrigerant; choose R22, R134a, R407C, R404A, R600a, "
         "R290, R32, R1234yf, R410A, R507A, R454B, R454C, R513A or R452B",
         "Cmbrt", "--refrigerant"},
        {kFirstExample + " --refrigerant r22", 1,
         "--refrigerant r22: not a known refrigerant; choose R22, R134a, R407C, R404A, R600a, "
         "R290, R32, R1234yf, R410A, R507A, R454B, R454C, R513A or R452B",
         "Cmbrt", "--refrigerant"},
        {kFirstExample + " --refrigerant 'R22 '", 1,
         "--refrigerant \"R22 \": not a known refrigerant; choose R22, R134a, R407C, R404A, "
         "R600a, R290, R32, R1234yf, R410A, R507A, R454B, R454C, R513A or R452B",
         "Cmbrt", "--refrigerant"},
    };
    for (const FailureCase& c : cases) expectFailure(c);
    // The limits themselves and a whole count written with a point stand.
    EXPECT_EQ(capillarySize(kFirstExample + " --capacity 10 --circuits 2.").code, 0);
}

// A rating option has no window control: the error names the option alone.
TEST(CapillarySize, RejectsRatingOptions) {
    const FailureCase cases[] = {
        {"--rate --refrigerant R22", 1, "--bore \"\": missing; a rating needs the bore", nullptr,
         "--bore"},
        {kRating + " --tube-length 0", 1, "--tube-length 0: the tube length must be above zero",
         nullptr, "--tube-length"},
        {kRating + " --condensing 79", 1,
         "--condensing 79: below 80 F, the lowest condensing temperature "
         "(Valid Range Is 80 to 150 F)",
         nullptr, "--condensing"},
        {kRating + " --units si --bore 2.3 --tube-length 6.7 --evaporating 5 --condensing 45 "
                   "--subcooling 23",
         1, "--subcooling 23: above 22 K, the largest subcooling (Valid Range Is 0 to 22 K)",
         nullptr, "--subcooling"},
        {kRating + " --circuits ''", 1,
         "--circuits \"\": missing; a rating needs the number of "
         "circuits",
         nullptr, "--circuits"},
    };
    for (const FailureCase& c : cases) expectFailure(c);
    const ProcessResult text = capillarySize(kRating + " --refrigerant r22");
    EXPECT_EQ(text.code, 1);
    EXPECT_EQ(text.out,
              "error: --refrigerant r22: not a known refrigerant; choose R22, R134a, R407C, R404A, "
              "R600a, R290, R32, R1234yf, R410A, R507A, R454B, R454C, R513A or R452B\n");
}

// A byte that is not UTF-8, in any option, is refused as any other bad text: JSON still comes
// out, valid, with the byte replaced.
TEST(CapillarySize, BytesThatAreNotUtf8ComeOutAsValidJson) {
    struct Case {
        std::string arguments;
        const char* error;  // with U+FFFD where the byte was
    };
    const std::string bad = "\"$(printf 'R\\377')\"";  // R and the byte 0xFF
    const Case cases[] = {
        {kFirstExample + " --refrigerant " + bad + "22",
         "--refrigerant R\uFFFD22: not a known refrigerant; choose R22, R134a, R407C, R404A, "
         "R600a, R290, R32, R1234yf, R410A, R507A, R454B, R454C, R513A or R452B"},
        {kFirstExample + " --capacity " + bad,
         "--capacity R\uFFFD: not a number (Valid Range Is 1 "
         "to 10 Ton)"},
        {kFirstExample + " --circuits " + bad, "--circuits R\uFFFD: not a number"},
        {kRating + " --bore " + bad, "--bore R\uFFFD: not a number"},
    };
    for (const Case& c : cases) {
        const ProcessResult run = capillarySize(c.arguments + " --json");
        EXPECT_EQ(run.code, 1) << c.arguments;
        ASSERT_TRUE(nlohmann::json::accept(run.out)) << run.out;
        EXPECT_EQ(nlohmann::json::parse(run.out)["error"],
                  nlohmann::json::parse(std::string("\"") + c.error + "\""))
            << c.arguments;
    }
}

TEST(CapillarySize, UsageErrors) {
    for (const std::string& arguments : {kFirstExample + " --units kelvin",
                                         kFirstExample + " --colour",
                                         kFirstExample + " --jobs 2",
                                         std::string("--batch - --json"),
                                         std::string("--batch - --bores"),
                                         std::string("--batch - --capacity 1"),
                                         std::string("--batch - --jobs 0"),
                                         std::string("--batch - --check"),
                                         std::string("--batch - --profile"),
                                         std::string("--batch - --rate"),
                                         kFirstExample + " --bore 0.09",
                                         std::string("--tube-length 1 saved.cqz"),
                                         kRating + " --capacity 1",
                                         kRating + " --max-dp 10",
                                         kRating + " --superheat 0",
                                         kRating + " --check",
                                         kRating + " --profile",
                                         kRating + " --bores",
                                         kRating + " saved.cqz",
                                         std::string("--validate --json"),
                                         std::string("--validate --units ip"),
                                         std::string("--validate saved.cqz")}) {
        const ProcessResult run = capillarySize(arguments + " </dev/null");
        EXPECT_EQ(run.code, 64) << arguments;
        EXPECT_EQ(run.out.find("rows:"), std::string::npos) << arguments;  // nothing was sized
    }
}

// --jobs takes a whole number of threads within reach of any machine; the message says which.
TEST(CapillarySize, JobsOutsideTheirRangeAreAUsageError) {
    for (const char* jobs : {"0", "257", "100000", "-1", "2.5", "two", "''"}) {
        const ProcessResult run =
            capillarySize(std::string("--batch - --jobs ") + jobs + " </dev/null");
        EXPECT_EQ(run.code, 64) << jobs;
        EXPECT_EQ(run.out, "capillary-size: --jobs must be a whole number from 1 to 256\n") << jobs;
    }
    const ProcessResult most = capillarySize("--batch - --jobs 256 </dev/null");
    EXPECT_EQ(most.code, 1) << most.out;  // sound options: the empty input has no header
}

// Output that cannot be written is a failure, whatever was asked for.
TEST(CapillarySize, OutputThatCannotBeWrittenIsAFailure) {
    const auto project = std::filesystem::path(testing::TempDir()) / "full-output.cqz";
    std::ofstream(project, std::ios::binary)
        << capillary::test_support::goldenProject("english.cqz");
    for (const std::string& arguments :
         {kFirstExample, kFirstExample + " --json", kFirstExample + " --profile", kRating,
          kRating + " --json", std::string("--validate"), "'" + project.string() + "'",
          std::string("--help"), std::string("--version")}) {
        const ProcessResult run =
            runShell("{ " + std::string(CAPILLARY_SIZE_PATH) + " " + arguments + " >/dev/full; }");
        EXPECT_EQ(run.code, 1) << arguments;
        EXPECT_EQ(run.out, "capillary-size: cannot write the output: No space left on device\n")
            << arguments;
    }
    std::filesystem::remove(project);
}

// Standard error closed or full loses the messages, not the exit code: a rejected design, a
// refused rating and a batch whose rows all reach their file.
TEST(CapillarySize, StandardErrorThatCannotBeWrittenKeepsTheExitCode) {
    const auto rows = std::filesystem::path(testing::TempDir()) / "stderr-rows.csv";
    const auto sized = std::filesystem::path(testing::TempDir()) / "stderr-sized.csv";
    std::ofstream(rows)
        << "refrigerant,capacity,evaporating,condensing,subcooling,max_dp,circuits\n"
           "R22,1,40,110,10,10,1\nR22,1,40,110,10,10,2\n";
    const std::string sizer = CAPILLARY_SIZE_PATH;
    const struct {
        std::string command;
        int code;
    } cases[] = {
        {sizer + " " + kFirstExample + " --capacity 99 2>&-", 1},
        {sizer + " " + kFirstExample + " --capacity 99 2>/dev/full", 1},
        {sizer + " " + kRating + " --bore 10 2>/dev/full", 1},
        {sizer + " " + kRating + " --bore 10 2>&-", 1},
        {sizer + " --batch '" + rows.string() + "' >'" + sized.string() + "' 2>&-", 0},
        {sizer + " --batch '" + rows.string() + "' >'" + sized.string() + "' 2>/dev/full", 0},
        {sizer + " 2>&-", 64},
    };
    for (const auto& c : cases) {
        const ProcessResult run = runShell("{ " + c.command + "; }");
        EXPECT_EQ(run.code, c.code) << c.command << "\n" << run.out;
    }
    std::ifstream in(sized);
    const std::string written{std::istreambuf_iterator<char>(in), {}};
    EXPECT_NE(written.find("R22,1,40,110,10,10,2,"), std::string::npos) << written;
    std::filesystem::remove(rows);
    std::filesystem::remove(sized);
}

// Without arguments there is nothing to size: the usage, as for any other wrong command line.
TEST(CapillarySize, NoArgumentsPrintTheUsage) {
    const ProcessResult run = capillarySize("</dev/null");
    EXPECT_EQ(run.code, 64);
    EXPECT_NE(run.out.find("Usage: capillary-size [OPTIONS]"), std::string::npos) << run.out;
}

TEST(CapillarySize, TextModeNamesTheFieldOnError) {
    const ProcessResult run = capillarySize(kFirstExample + " --circuits x");
    EXPECT_EQ(run.code, 1);
    EXPECT_EQ(run.out, "error: --circuits x: not a number\nfield: Txtcircuit (--circuits)\n");
}

TEST(CapillarySize, HelpAndVersion) {
    EXPECT_EQ(
        capillarySize("--version").out,
        "capillary-size 1.0.0\nCopyright (c) 2026 Tolmerk\nReleased under the MIT licence.\n");
    const ProcessResult help = capillarySize("--help");
    EXPECT_EQ(help.code, 0);
    for (const char* option :
         {"--batch", "--check", "--profile", "--rate", "--bore", "--tube-length", "--validate"}) {
        EXPECT_NE(help.out.find(option), std::string::npos) << option;
    }
}

// The refrigerants on reference equations only, the true mixtures among them, sized as the first
// worked design, from the options and as rows of a batch, which size alike.
TEST(CapillarySize, SizesTheNewRefrigerants) {
    const struct {
        const char *refrigerant, *lineSize, *length;
    } cases[] = {
        {"R600a", "0.08", "5.3"},   {"R290", "0.08", "12.8"},  {"R32", "0.08", "36.9"},
        {"R1234yf", "0.1", "11.6"}, {"R410A", "0.09", "30.5"}, {"R507A", "0.1", "17.4"},
        {"R454B", "0.08", "22.1"},  {"R454C", "0.09", "13.3"}, {"R513A", "0.1", "15.4"},
        {"R452B", "0.08", "21.7"},
    };
    std::string rows;
    for (const auto& c : cases) {
        const ProcessResult run =
            capillarySize(kFirstExample + " --refrigerant " + c.refrigerant + " --json");
        EXPECT_EQ(run.code, 0) << c.refrigerant;
        const auto json = nlohmann::json::parse(run.out);
        EXPECT_EQ(json["lineSize"], c.lineSize) << c.refrigerant;
        EXPECT_EQ(json["length"], c.length) << c.refrigerant;
        rows += std::string(c.refrigerant) + ",1,40,110,10,10,1\\n";
    }
    const ProcessResult batch = runShell(
        "printf 'refrigerant,capacity,evaporating,condensing,subcooling,max_dp,circuits\\n" + rows +
        "' | " CAPILLARY_SIZE_PATH " --batch -");
    EXPECT_EQ(batch.code, 0);
    for (const auto& c : cases) {
        const std::string sized =
            std::string(c.refrigerant) + ",1,40,110,10,10,1," + c.lineSize + ",";
        EXPECT_NE(batch.out.find("\n" + sized), std::string::npos) << batch.out;
    }
}

TEST(CapillarySize, BatchFromStandardInput) {
    const ProcessResult run = runShell(
        "printf 'refrigerant,capacity,evaporating,condensing,subcooling,max_dp,circuits\\n"
        "R22,1,40,110,10,10,2\\n' | " CAPILLARY_SIZE_PATH " --batch -");
    EXPECT_EQ(run.code, 0);
    EXPECT_EQ(run.out,
              "refrigerant,capacity,evaporating,condensing,subcooling,max_dp,circuits,line_size,"
              "velocity,length,total_pressure_drop,actual_pressure_drop,error\n"
              "R22,1,40,110,10,10,2,0.07,13.11,23.0,130,5.6,\n"
              "1 row: 1 sized, 0 no bore, 0 rejected\n");
}

// An input that cannot be read, or an output that cannot be written, is named with the reason.
TEST(CapillarySize, BatchSaysWhatItCannotReadOrWrite) {
    const std::string header =
        "refrigerant,capacity,evaporating,condensing,subcooling,max_dp,"
        "circuits\nR22,1,40,110,10,10,2\n";
    const std::string folder = testing::TempDir();
    const struct {
        std::string command, message;
    } cases[] = {
        {std::string(CAPILLARY_SIZE_PATH) + " --batch /nonexistent/designs.csv",
         "capillary-size: cannot read /nonexistent/designs.csv: No such file or directory\n"
         "0 rows: 0 sized, 0 no bore, 0 rejected\n"},
        {std::string(CAPILLARY_SIZE_PATH) + " --batch '" + folder + "'",
         "capillary-size: cannot read " + folder +
             ": Is a directory\n"
             "0 rows: 0 sized, 0 no bore, 0 rejected\n"},
        {"{ printf '" + header + "' | " + CAPILLARY_SIZE_PATH + " --batch - >/dev/full; }",
         "capillary-size: cannot write the output: No space left on device\n"
         "0 rows: 0 sized, 0 no bore, 0 rejected\n"},
    };
    for (const auto& c : cases) {
        const ProcessResult run = runShell(c.command);
        EXPECT_EQ(run.code, 1) << c.command;
        EXPECT_EQ(run.out, c.message) << c.command;
    }
}

// A reader that closes the pipe early stops the batch as a failed write does, with the
// summary of the rows it took.
TEST(CapillarySize, BatchIntoAClosedPipeEndsWithItsSummary) {
    const ProcessResult run = runShell(
        "{ { printf 'refrigerant,capacity,evaporating,condensing,subcooling,max_dp,circuits\\n'; "
        "yes R22,1,40,110,10,10,1 | head -n 100000; } | { " CAPILLARY_SIZE_PATH
        " --batch -; echo \"exit $?\" >&2; } | head -c 1 >/dev/null; } 2>&1");
    // How many rows it took depends on the pipe; the words around the counts do not.
    const std::string first = "capillary-size: cannot write the output: Broken pipe\n";
    const std::string last = " sized, 0 no bore, 0 rejected\nexit 1\n";
    ASSERT_GT(run.out.size(), first.size() + last.size()) << run.out;
    EXPECT_EQ(run.out.substr(0, first.size()), first) << run.out;
    EXPECT_EQ(run.out.substr(run.out.size() - last.size()), last) << run.out;
    const std::string summary =
        run.out.substr(first.size(), run.out.size() - first.size() - last.size());
    EXPECT_EQ(summary.find_first_not_of("0123456789rows: "), std::string::npos) << run.out;
}

// A consumer reading a live pipe sees each row as soon as it is sized, while the batch's input
// is still open.
TEST(CapillarySize, BatchRowsReachALivePipeAtOnce) {
    int toSizer[2], fromSizer[2];
    ASSERT_EQ(pipe(toSizer), 0);
    ASSERT_EQ(pipe(fromSizer), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        dup2(toSizer[0], STDIN_FILENO);
        dup2(fromSizer[1], STDOUT_FILENO);
        for (int fd : {toSizer[0], toSizer[1], fromSizer[0], fromSizer[1]}) close(fd);
        execl(CAPILLARY_SIZE_PATH, CAPILLARY_SIZE_PATH, "--batch", "-",
              static_cast<char*>(nullptr));
        _exit(127);
    }
    close(toSizer[0]);
    close(fromSizer[1]);
    std::string seen;
    // Waits up to a second for `text` to arrive on the sizer's output.
    const auto arrives = [&](const std::string& text) {
        for (pollfd ready{fromSizer[0], POLLIN, 0}; seen.find(text) == std::string::npos;) {
            if (poll(&ready, 1, 1000) <= 0) return false;
            char buffer[4096];
            const ssize_t n = read(fromSizer[0], buffer, sizeof buffer);
            if (n <= 0) return false;
            seen.append(buffer, static_cast<std::size_t>(n));
        }
        return true;
    };
    const std::string header =
        "refrigerant,capacity,evaporating,condensing,subcooling,max_dp,circuits\n";
    ASSERT_EQ(write(toSizer[1], header.data(), header.size()), ssize_t(header.size()));
    EXPECT_TRUE(arrives("actual_pressure_drop,error\n")) << seen;
    for (const std::string row : {"R22,1,40,110,10,10,1\n", "R22,1,40,110,10,10,2\n"}) {
        ASSERT_EQ(write(toSizer[1], row.data(), row.size()), ssize_t(row.size()));
        EXPECT_TRUE(arrives(row.substr(0, row.size() - 1) + ",0.0")) << seen;
    }
    close(toSizer[1]);
    int status = 0;
    waitpid(child, &status, 0);
    close(fromSizer[0]);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

// The Metric golden design: 3.5 kW, 5 °C, 45 °C, 5 K, 2.004 bar/m (shown as 2), one circuit.
const std::string kMetricProject = capillary::test_support::goldenProject("metric.cqz");

class CapillarySizeProjectFile : public testing::Test {
  protected:
    std::filesystem::path write(const std::string& name, const std::string& bytes) {
        const auto path = std::filesystem::path(testing::TempDir()) / name;
        std::ofstream(path, std::ios::binary) << bytes;
        written_.push_back(path);
        return path;
    }
    void TearDown() override {
        for (const auto& path : written_) std::filesystem::remove(path);
    }

  private:
    std::vector<std::filesystem::path> written_;
};

TEST_F(CapillarySizeProjectFile, SizesASavedDesignInItsOwnUnits) {
    const auto path = write("metric design.cqz", kMetricProject);
    // The saved 2.004 bar/m opens as 2, as the window shows it, and sizes the Metric example.
    const ProcessResult run = capillarySize("'" + path.string() + "' --json");
    EXPECT_EQ(run.code, 0);
    const auto json = nlohmann::json::parse(run.out);
    EXPECT_EQ(json["units"], "si");
    EXPECT_EQ(json["lineSize"], "0.09");
    EXPECT_EQ(json["velocity"], "4.91");
    EXPECT_EQ(json["length"], "7137");
    EXPECT_EQ(json["actualPressureDrop"], "1.4");
}

TEST_F(CapillarySizeProjectFile, RefusesFilesItCannotOpen) {
    const auto path = write("pump.cqz", "\"R12\"\r\n");
    const ProcessResult bad = capillarySize("'" + path.string() + "'");
    EXPECT_EQ(bad.code, 1);
    EXPECT_EQ(bad.out, "capillary-size: Cannot open " + path.string() +
                           ": line 1 names no known refrigerant (\"R12\").\n");
    // The whole path as given, and why it cannot be read.
    const struct {
        std::string path;
        const char* reason;
    } cases[] = {
        {"/nonexistent/cold.cqz", "the file does not exist"},
        {"/dev/null", "not a regular file"},
        {path.parent_path().string(), "not a regular file"},
    };
    for (const auto& c : cases) {
        const ProcessResult run = capillarySize("'" + c.path + "' --json");
        EXPECT_EQ(run.code, 1) << c.path;
        EXPECT_EQ(nlohmann::json::parse(run.out)["error"],
                  "Cannot open " + c.path + ": " + c.reason + ".");
    }
}

// A saved design has no options: what the Calculate command refuses is named by its line.
TEST_F(CapillarySizeProjectFile, ARefusedDesignNamesItsLine) {
    using capillary::test_support::quotedValue;
    using capillary::test_support::withValue;
    const auto path = write("refused.cqz", withValue(kMetricProject, 2, quotedValue("0")));
    const ProcessResult text = capillarySize("'" + path.string() + "'");
    EXPECT_EQ(text.code, 1);
    EXPECT_EQ(text.out,
              "error: Data is not complete. \nfield: Txtcapacity (line 2 of the project file)\n");
    const ProcessResult json = capillarySize("'" + path.string() + "' --json");
    const auto parsed = nlohmann::json::parse(json.out);
    EXPECT_EQ(parsed["error"], "Data is not complete. ");
    EXPECT_EQ(parsed["field"], "Txtcapacity");
    EXPECT_TRUE(parsed["option"].is_null());
    EXPECT_EQ(parsed["line"], 2);
}

// A saved value the window's fields could never hold is refused as typed options are, named by
// its line; the unit line is one of the two systems, and a file cut short is no design.
TEST_F(CapillarySizeProjectFile, ValuesNoFieldHoldsAreRefusedByTheirLine) {
    using capillary::test_support::quotedValue;
    using capillary::test_support::withValue;
    const std::string english = capillary::test_support::goldenProject("english.cqz");
    struct Case {
        int line;
        std::string value, out;
    };
    const Case cases[] = {
        {4, quotedValue("230"),
         "error: condensing 230: above 150 F, the highest condensing temperature (Valid Range Is "
         "80 to 150 F)\nfield: Txtct (line 4 of the project file)\n"},
        {4, quotedValue("151"),
         "error: condensing 151: above 150 F, the highest condensing temperature (Valid Range Is "
         "80 to 150 F)\nfield: Txtct (line 4 of the project file)\n"},
        {2, quotedValue("11"),
         "error: capacity 11: above 10 tons, the largest capacity (Valid Range Is 1 to 10 Ton)\n"
         "field: Txtcapacity (line 2 of the project file)\n"},
        {2, quotedValue("-5"),
         "error: capacity -5: the capacity field takes no minus sign (Valid Range Is 1 to 10 "
         "Ton)\nfield: Txtcapacity (line 2 of the project file)\n"},
        {2, quotedValue("inf"),
         "error: capacity inf: not a number (Valid Range Is 1 to 10 Ton)\nfield: Txtcapacity "
         "(line 2 of the project file)\n"},
        {2, quotedValue("0x5"),
         "error: capacity 0x5: not a number (Valid Range Is 1 to 10 Ton)\nfield: Txtcapacity "
         "(line 2 of the project file)\n"},
        {6, quotedValue("-50"),
         "error: subcooling -50: the subcooling field takes no minus sign (Valid Range Is 0 to 20 "
         "F)\nfield: Txtsc (line 6 of the project file)\n"},
        // 40 and 110 read as Celsius: the unit line decides the design.
        {23, "1",
         "error: evaporating 40: above 12 C, the highest evaporating temperature (Valid Range Is "
         "-40 to 12 C)\nfield: Txtet (line 3 of the project file)\n"},
    };
    for (const Case& c : cases) {
        const auto path = write("out of range.cqz", withValue(english, c.line, c.value));
        const ProcessResult run = capillarySize("'" + path.string() + "'");
        EXPECT_EQ(run.code, 1) << c.value;
        EXPECT_EQ(run.out, c.out) << c.value;
    }
    const auto hot = write("hot.cqz", withValue(english, 4, quotedValue("230")));
    const auto json = nlohmann::json::parse(capillarySize("'" + hot.string() + "' --json").out);
    EXPECT_EQ(json["field"], "Txtct");
    EXPECT_EQ(json["line"], 4);

    for (const auto& [file, reason] :
         {std::pair{english.substr(0, english.find("\r\n\r\n") + 2),
                    "the file ends after line 8 of 23; it was cut short"},
          {withValue(english, 23, "2147483647"),
           "line 23 is no unit system, 0 or 1 (\"2147483647\")"},
          {withValue(english, 23, "-1"), "line 23 is no unit system, 0 or 1 (\"-1\")"}}) {
        const auto path = write("unopened.cqz", file);
        const ProcessResult run = capillarySize("'" + path.string() + "'");
        EXPECT_EQ(run.code, 1) << reason;
        EXPECT_EQ(run.out, "capillary-size: Cannot open " + path.string() + ": " + reason + ".\n");
    }
}

// Inside the fields' ranges a saved design that no bore meets keeps exit code 2.
TEST_F(CapillarySizeProjectFile, ADesignWithoutABoreKeepsItsCode) {
    using capillary::test_support::quotedValue;
    using capillary::test_support::withValue;
    std::string design = capillary::test_support::goldenProject("english.cqz");
    design = withValue(design, 2, quotedValue("10"));
    design = withValue(design, 4, quotedValue("120"));
    design = withValue(design, 7, quotedValue("1"));
    const auto path = write("no bore.cqz", design);
    const ProcessResult run = capillarySize("'" + path.string() + "'");
    EXPECT_EQ(run.code, 2);
    EXPECT_EQ(run.out, "error: There is not any pipe size with this data.\n");
}

TEST_F(CapillarySizeProjectFile, DesignOptionsDoNotMixWithAFile) {
    const auto path = write("mixed.cqz", kMetricProject);
    EXPECT_EQ(capillarySize("'" + path.string() + "' --units ip").code, 64);
    EXPECT_EQ(capillarySize("'" + path.string() + "' --circuits 2").code, 64);
}

}  // namespace
