// Runs the built capillary-size's second opinions as a script would: a sized tube checked and
// its march printed, a given tube rated, the validation table.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "shell_run.h"
#include "worked_examples.h"

namespace {

using capillary::test_support::capillarySize;
using capillary::test_support::kFirstExample;
using capillary::test_support::kMetricExample;
using capillary::test_support::kRating;
using capillary::test_support::ProcessResult;

const std::string kFirstResults =
    "Line Size : 0.09 Inch Copper Tube Inside diameter\n"
    "Velocity : 15.86 FPS\n"
    "Length : 22.1 Ft\n"
    "Total Pressure Drop : 130 Psi\n"
    "Actual Pressure Drop : 5.9 Psi / Ft\n";

nlohmann::json jsonOf(const std::string& arguments) {
    const ProcessResult run = capillarySize(arguments + " --json");
    EXPECT_EQ(run.code, 0) << arguments << "\n" << run.out;
    return nlohmann::json::parse(run.out);
}

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) result.push_back(line);
    return result;
}

TEST(CapillarySizeCheck, FollowsTheResultLines) {
    const ProcessResult run = capillarySize(kFirstExample + " --check");
    EXPECT_EQ(run.code, 0);
    EXPECT_EQ(run.out,
              kFirstResults +
                  "\nSecond opinion on the 0.09 in tube at 182.19 lb/h per circuit:\n"
                  "Homogeneous Model : 12.3 Ft, not choked (liquid 5.4 Ft; exit quality 0.200 at "
                  "162.08 FPS)\n"
                  "ASHRAE Chart : 14.0 Ft for this flow; the sized 22.1 Ft gets no flow on the "
                  "chart, as it covers tubes 20 to 200 in long only\n");
    const ProcessResult metric = capillarySize(kMetricExample + " --check");
    EXPECT_NE(metric.out.find(
                  "\nSecond opinion on the 0.09 in tube at 83.30 kg/h per circuit:\n"
                  "Homogeneous Model : 3742 mm, not choked (liquid 1494 mm; exit quality 0.211 at "
                  "51.54 m/s)\n"
                  "ASHRAE Chart : 4281 mm for this flow; the sized 7137 mm gets no flow on the "
                  "chart, as it covers tubes 0.51 to 5.08 m long only\n"),
              std::string::npos)
        << metric.out;
}

// A tube whose flow chokes at the inlet, or that would be under 100 bores, has no length; the
// chart gives no figure off its charts. Each says why.
TEST(CapillarySizeCheck, SaysWhyAModelGivesNoFigure) {
    const struct {
        std::string arguments;
        const char* line;
    } cases[] = {
        {kFirstExample + " --refrigerant R134a --evaporating 55 --condensing 80 --subcooling 0 "
                         "--max-dp 66.57",
         "Homogeneous Model : gives no length for this tube: the flow chokes at the inlet, so no "
         "length of this bore carries it\n"},
        {kFirstExample + " --refrigerant R507A --evaporating 55 --condensing 80 --subcooling 0 "
                         "--max-dp 66.57",
         "Homogeneous Model : gives no length for this tube: no capillary of this bore carries "
         "the flow, as the tube that does is shorter than 100 times its bore\n"},
        {kFirstExample + " --max-dp 5",
         "ASHRAE Chart : no figures for this tube, as it covers bores of 0.026 to 0.090 in "
         "only\n"},
        {kFirstExample + " --max-dp 6",
         "ASHRAE Chart : 14.0 Ft for this flow; the sized 22.1 Ft gets no flow on the chart, as "
         "it covers tubes 20 to 200 in long only\n"},
    };
    for (const auto& c : cases) {
        const ProcessResult run = capillarySize(c.arguments + " --check");
        EXPECT_EQ(run.code, 0) << c.arguments;
        EXPECT_NE(run.out.find(c.line), std::string::npos) << run.out;
    }
    EXPECT_TRUE(
        jsonOf(cases[0].arguments + " --check")["check"]["homogeneous"]["lengthFt"].is_null());
}

TEST(CapillarySizeCheck, TheChartHoldsForR22Only) {
    const std::string design = kFirstExample + " --refrigerant R134a --check";
    const ProcessResult run = capillarySize(design);
    EXPECT_EQ(run.code, 0);
    EXPECT_NE(run.out.find("Homogeneous Model : 5.2 Ft, choked at 63.1 F"), std::string::npos);
    EXPECT_NE(run.out.find("\nASHRAE Chart : holds for R22 only\n"), std::string::npos);
    const auto check = jsonOf(design)["check"];
    EXPECT_TRUE(check["chart"].is_null());
    EXPECT_EQ(check["homogeneous"]["choked"], true);
    EXPECT_NEAR(check["homogeneous"]["chokeTemperatureF"].get<double>(), 63.1, 0.05);
}

// Each model's length for the design's flow is the length at which it rates the bore at that
// flow: the check and the rating read the same conditions in the same units.
TEST(CapillarySizeCheck, RatingTheCheckedLengthsGivesBackTheDesignFlow) {
    const auto sized = jsonOf(kFirstExample + " --check");
    const double designFlow = sized["raw"]["massFlowLbPerH"];
    const auto& check = sized["check"];
    EXPECT_EQ(check["homogeneous"]["choked"], false);
    EXPECT_TRUE(check["homogeneous"]["chokeTemperatureF"].is_null());
    const auto rateAt = [](const nlohmann::json& lengthFt) {
        return jsonOf(kRating + " --tube-length " + lengthFt.dump());
    };
    EXPECT_NEAR(rateAt(check["homogeneous"]["lengthFt"])["homogeneous"]["massFlowLbPerH"],
                designFlow, 0.01);
    EXPECT_NEAR(rateAt(check["chart"]["lengthFt"])["chart"]["massFlowLbPerH"], designFlow, 0.01);
    // The sized tube itself is longer than the handbook's chart reaches: the rating says so.
    const auto sizedTube = rateAt(sized["raw"]["lengthFt"]);
    EXPECT_TRUE(sizedTube["chart"].is_null());
    EXPECT_EQ(sizedTube["chartNote"], "covers tubes 20 to 200 in long only");
}

TEST(CapillarySizeCheck, NoBoreNoSecondOpinion) {
    const std::string design = kFirstExample + " --capacity 10 --condensing 120 --max-dp 1";
    const ProcessResult run = capillarySize(design + " --check --profile");
    EXPECT_EQ(run.code, 2);
    EXPECT_EQ(run.out, "error: There is not any pipe size with this data.\n");
    const ProcessResult json = capillarySize(design + " --check --profile --json");
    EXPECT_EQ(json.code, 2);
    const auto parsed = nlohmann::json::parse(json.out);
    EXPECT_FALSE(parsed.contains("check"));
    EXPECT_FALSE(parsed.contains("profile"));
}

// The march from the liquid inlet (condensing less subcooling) to the evaporating temperature,
// after a blank line, ending where the check's length does.
TEST(CapillarySizeProfile, FollowsTheResultsAsCsv) {
    const ProcessResult run = capillarySize(kFirstExample + " --profile");
    EXPECT_EQ(run.code, 0);
    ASSERT_EQ(run.out.rfind(kFirstResults + "\n", 0), 0u) << run.out;
    const std::vector<std::string> csv = lines(run.out.substr(kFirstResults.size() + 1));
    ASSERT_GT(csv.size(), 3u);
    EXPECT_EQ(csv[0], "temperature_F,pressure_psia,quality,velocity_ft_per_s,reynolds,length_ft");
    EXPECT_EQ(csv[1].rfind("100.00,", 0), 0u) << csv[1];
    EXPECT_EQ(csv[1].substr(csv[1].rfind(',')), ",0.0000");
    EXPECT_EQ(csv.back().rfind("40.00,", 0), 0u) << csv.back();
    EXPECT_EQ(csv.back().substr(csv.back().rfind(',')), ",12.2671");

    const auto json = jsonOf(kFirstExample + " --check --profile");
    const auto& steps = json["profile"]["steps"];
    EXPECT_EQ(steps.size(), csv.size() - 1);
    EXPECT_EQ(steps.back()["lengthFt"], json["check"]["homogeneous"]["lengthFt"]);
    EXPECT_EQ(steps.back()["quality"], json["check"]["homogeneous"]["exitQuality"]);

    const ProcessResult metric = capillarySize(kMetricExample + " --profile");
    EXPECT_NE(metric.out.find("\n\ntemperature_C,pressure_bar,quality,velocity_m_per_s,reynolds,"
                              "length_m\n40.00,"),
              std::string::npos)
        << metric.out;
}

// Every catalogue bore carries the flow of the design's raw figures, in the design's series; a
// design with no bore still lists its tubes and keeps its exit code.
TEST(CapillarySizeTubes, ListsTheCatalogueAtTheDesignFlow) {
    struct Case {
        std::string arguments;
        int code;
        std::size_t tubes;
        double firstBoreIn;
        double toleranceIn;  // the default of the unit system, as the analysis window's
        int suggested;       // none where no tube of the series has a usual length
    };
    const Case cases[] = {
        {kFirstExample, 0, 17, 0.026, 0.0008, 1},
        {kMetricExample, 0, 16, 0.5 / 25.4, 0.02 / 25.4, 1},
        {"--refrigerant R22 --capacity 10 --evaporating 40 --condensing 120 --subcooling 10 "
         "--max-dp 1 --circuits 1",
         2, 17, 0.026, 0.0008, 0},
    };
    for (const Case& c : cases) {
        const ProcessResult run = capillarySize(c.arguments + " --tubes --json");
        EXPECT_EQ(run.code, c.code) << c.arguments;
        const auto json = nlohmann::json::parse(run.out);
        ASSERT_TRUE(json["raw"].contains("massFlowLbPerH")) << c.arguments;
        ASSERT_EQ(json["tubes"].size(), c.tubes) << c.arguments;
        EXPECT_NEAR(json["tubes"][0]["boreIn"].get<double>(), c.firstBoreIn, 1e-12);
        EXPECT_NEAR(json["boreToleranceIn"].get<double>(), c.toleranceIn, 1e-12);
        int suggested = 0;
        for (const auto& tube : json["tubes"]) suggested += tube["suggested"].get<bool>();
        EXPECT_EQ(suggested, c.suggested) << c.arguments;
    }
    const ProcessResult text = capillarySize(kFirstExample + " --tubes");
    EXPECT_NE(
        text.out.find("\nCatalogue tubes at 182.2 lb/h per circuit, bore tolerance ±0.0008 in\n"),
        std::string::npos)
        << text.out;
    EXPECT_NE(text.out.find("0.075      4.230     3.959     4.514     yes     4.609  <- suggested"),
              std::string::npos)
        << text.out;
    // Below 100 bores, or choked at the inlet, a row has no length; off the charts the chart
    // column is empty, and the lines under the table say why.
    EXPECT_NE(text.out.find("0.026          —         —         —       —         —  no capillary "
                            "of this bore carries the flow\n"),
              std::string::npos)
        << text.out;
    EXPECT_NE(text.out.find("0.100      21.75     20.84     22.69      no         —  too long\n"),
              std::string::npos)
        << text.out;
    EXPECT_NE(text.out.find("\nThe ASHRAE chart gives no length for the 0.100 in bore: it covers "
                            "bores of 0.026 to 0.090 in only.\n"),
              std::string::npos)
        << text.out;
    const ProcessResult none = capillarySize(kFirstExample + " --capacity 10 --max-dp 1 --tubes");
    EXPECT_EQ(none.out.find("<- suggested"), std::string::npos) << none.out;
    EXPECT_NE(none.out.find("\nNo catalogue bore is suggested: "), std::string::npos) << none.out;
}

TEST(CapillarySizeTubes, TheToleranceIsTheTubesOwnOption) {
    struct Case {
        std::string arguments;
        int code;
        std::string error;
    };
    const std::string range = "not a number from 0 to 0.0098 in (0.25 mm in Metric units)";
    const Case cases[] = {
        {kFirstExample + " --bore-tolerance 0.001", 64,
         "capillary-size: --bore-tolerance needs --tubes"},
        {kRating + " --tubes", 64, "capillary-size: --tubes cannot be combined with --rate"},
        // A value outside the range is refused as any other value, not as a usage error.
        {kFirstExample + " --tubes --bore-tolerance 0.01", 1,
         "error: --bore-tolerance 0.01: " + range},
        {kFirstExample + " --tubes --bore-tolerance wide", 1,
         "error: --bore-tolerance wide: " + range},
        {kMetricExample + " --tubes --bore-tolerance 0.26", 1,
         "error: --bore-tolerance 0.26: " + range},
    };
    for (const Case& c : cases) {
        const ProcessResult run = capillarySize(c.arguments);
        EXPECT_EQ(run.code, c.code) << c.arguments;
        EXPECT_EQ(run.out, c.error + "\n") << c.arguments;
    }
    const ProcessResult json =
        capillarySize(kFirstExample + " --tubes --bore-tolerance 0.5 --json");
    EXPECT_EQ(json.code, 1);
    EXPECT_EQ(nlohmann::json::parse(json.out)["option"], "--bore-tolerance");

    const auto wider = jsonOf(kMetricExample + " --tubes --bore-tolerance 0.05");
    EXPECT_NEAR(wider["boreToleranceIn"].get<double>(), 0.05 / 25.4, 1e-12);
    // The heading shows a tolerance finer than its usual decimals, and both ends of the range.
    for (const auto& [tolerance, shown] :
         {std::pair{"0.001", "±0.001 mm"}, {"0.25", "±0.25 mm"}, {"0", "±0.00 mm"}}) {
        const ProcessResult run =
            capillarySize(kMetricExample + " --tubes --bore-tolerance " + tolerance);
        EXPECT_EQ(run.code, 0) << tolerance;
        EXPECT_NE(run.out.find(std::string("bore tolerance ") + shown + "\n"), std::string::npos)
            << run.out;
    }
}

TEST(CapillarySizeRate, GivesTheFlowAndCapacityByEachModel) {
    const struct {
        std::string arguments, out;
    } cases[] = {
        {kRating + " --tube-length 13.9",
         "Homogeneous Model : 171.86 lb/h per circuit, 0.94 tons, not choked\n"
         "ASHRAE Chart : 182.50 lb/h per circuit, 1.00 tons\n"},
        {kRating + " --units si --bore 2.286 --tube-length 4.237 --evaporating 5 --condensing 45 "
                   "--subcooling 5 --circuits 2",
         "Homogeneous Model : 78.62 kg/h per circuit, 6.57 kW, not choked\n"
         "ASHRAE Chart : 83.70 kg/h per circuit, 7.00 kW\n"},
        {kRating + " --refrigerant R410A --tube-length 19",
         "Homogeneous Model : 186.69 lb/h per circuit, 1.01 tons, not choked\n"
         "ASHRAE Chart : holds for R22 only\n"},
        {kRating + " --refrigerant R404A --evaporating -20",
         "Homogeneous Model : 144.39 lb/h per circuit, 0.44 tons, choked\n"
         "ASHRAE Chart : holds for R22 only\n"},
    };
    for (const auto& c : cases) {
        const ProcessResult run = capillarySize(c.arguments);
        EXPECT_EQ(run.code, 0) << c.arguments;
        EXPECT_EQ(run.out, c.out) << c.arguments;
    }
}

TEST(CapillarySizeRate, JsonInEnglishUnits) {
    const auto json = jsonOf(kRating + " --circuits 2 --tube-length 13.9");
    EXPECT_NEAR(json["homogeneous"]["massFlowLbPerH"].get<double>(), 171.86, 0.005);
    EXPECT_NEAR(json["homogeneous"]["capacityTons"].get<double>(), 2 * 0.9392, 0.0001);
    EXPECT_EQ(json["homogeneous"]["choked"], false);
    EXPECT_NEAR(json["chart"]["massFlowLbPerH"].get<double>(), 182.50, 0.005);
    EXPECT_FALSE(json.contains("chartNote"));
    EXPECT_EQ(json["units"], "ip");
    EXPECT_EQ(json["inputs"]["tube_length"], "13.9");
    EXPECT_EQ(json["inputs"]["circuits"], "2");
}

// Off the handbook's charts the chart gives no flow and says why, in the rating's units.
TEST(CapillarySizeRate, TheChartSaysWhereItDoesNotReach) {
    const struct {
        std::string arguments;
        const char* note;
    } cases[] = {
        {kRating + " --refrigerant R407C", "holds for R22 only"},
        {kRating + " --bore 0.1 --tube-length 10", "covers bores of 0.026 to 0.090 in only"},
        {kRating + " --units si --bore 2.6 --tube-length 4 --evaporating 5 --condensing 45 "
                   "--subcooling 5",
         "covers bores of 0.67 to 2.28 mm only"},
        {kRating, "covers tubes 20 to 200 in long only"},
        {kRating + " --tube-length 1.6", "covers tubes 20 to 200 in long only"},
        {kRating + " --units si --bore 2 --tube-length 6 --evaporating 5 --condensing 45 "
                   "--subcooling 5",
         "covers tubes 0.51 to 5.08 m long only"},
        {kRating + " --tube-length 13.9 --subcooling 31", "covers subcooling of 0 to 30 F only"},
        {kRating + " --units si --bore 2 --tube-length 4 --evaporating 5 --condensing 45 "
                   "--subcooling 17",
         "covers subcooling of 0.0 to 16.6 K only"},
    };
    for (const auto& c : cases) {
        const auto json = jsonOf(c.arguments);
        EXPECT_TRUE(json["chart"].is_null()) << c.arguments;
        EXPECT_EQ(json["chartNote"], c.note) << c.arguments;
        const ProcessResult text = capillarySize(c.arguments);
        EXPECT_NE(text.out.find(std::string("\nASHRAE Chart : ") + c.note + "\n"),
                  std::string::npos)
            << text.out;
    }
}

// The ends the chart's notes state, in Metric units, are ends the chart takes.
TEST(CapillarySizeRate, TheChartTakesTheEndsItsNotesState) {
    const std::string metric =
        kRating + " --units si --evaporating 5 --condensing 45 --subcooling 5 --json";
    for (const char* tube : {"--bore 0.67 --tube-length 0.51", "--bore 2.28 --tube-length 5.08",
                             "--bore 2 --tube-length 4 --subcooling 16.6",
                             "--bore 2 --tube-length 4 --subcooling 0"}) {
        const auto json = jsonOf(metric + " " + tube);
        EXPECT_TRUE(json["chart"].is_object()) << tube << ": " << json.dump();
    }
}

// A rating is of a capillary: nothing wider than a quarter inch or shorter than 100 bores.
TEST(CapillarySizeRate, RatesOnlyACapillary) {
    const struct {
        std::string arguments, error;
    } cases[] = {
        {kRating + " --bore 10 --tube-length 1",
         "--bore 10: above 0.25 in, the widest capillary bore"},
        {kRating + " --bore 1e300", "--bore 1e300: above 0.25 in, the widest capillary bore"},
        {kRating + " --bore 0.064 --tube-length 1e-9",
         "--tube-length 1e-9: below 0.54 ft, 100 times the bore, the shortest capillary of this "
         "bore"},
        {kRating + " --units si --bore 7 --tube-length 2 --evaporating 5 --condensing 45 "
                   "--subcooling 5",
         "--bore 7: above 6.35 mm, the widest capillary bore"},
        {kRating + " --tube-length 1e15",
         "--tube-length 1e15: above 1000 ft, the longest capillary"},
        {kRating + " --circuits 1e300",
         "--circuits 1e300: above 1000, the most circuits a rating takes"},
    };
    for (const auto& c : cases) {
        const ProcessResult run = capillarySize(c.arguments + " --json");
        EXPECT_EQ(run.code, 1) << c.arguments;
        EXPECT_EQ(nlohmann::json::parse(run.out)["error"], c.error) << c.arguments;
    }
    // The shortest length stated is one the rating takes.
    EXPECT_EQ(capillarySize(kRating + " --bore 0.064 --tube-length 0.54").code, 0);
}

// A flow that shows as nothing is no rating.
TEST(CapillarySizeRate, RefusesAFlowThatRoundsToNothing) {
    for (const char* tube : {"--bore 0.001 --tube-length 1", "--bore 0.01 --tube-length 999"}) {
        const ProcessResult run = capillarySize(kRating + " " + tube);
        EXPECT_EQ(run.code, 2) << tube;
        EXPECT_EQ(run.out.find("Homogeneous Model :"), std::string::npos) << run.out;
        EXPECT_NE(run.out.find("error: The homogeneous model cannot rate this tube: the flow it "
                               "passes, "),
                  std::string::npos)
            << run.out;
        EXPECT_NE(run.out.find(" tons, rounds to nothing.\n"), std::string::npos) << run.out;
    }
}

TEST(CapillarySizeRate, SaysWhyTheHomogeneousModelCannotRate) {
    const std::string warm =
        kRating + " --tube-length 13.9 --evaporating 55 --condensing 80 --subcooling 30";
    const std::string why =
        "The homogeneous model cannot rate this tube: the evaporating temperature is not below "
        "the liquid's inlet temperature (condensing less subcooling).";
    const ProcessResult run = capillarySize(warm);
    EXPECT_EQ(run.code, 2);
    EXPECT_EQ(run.out, "ASHRAE Chart : 188.87 lb/h per circuit, 1.20 tons\nerror: " + why + "\n");
    const ProcessResult json = capillarySize(warm + " --json");
    EXPECT_EQ(json.code, 2);
    const auto parsed = nlohmann::json::parse(json.out);
    EXPECT_EQ(parsed["error"], why);
    EXPECT_TRUE(parsed["homogeneous"].is_null());
    EXPECT_FALSE(parsed["chart"].is_null());
}

// The document cannot drift from what the models give.
TEST(CapillarySizeValidate, TheDocumentHoldsTheTable) {
    const ProcessResult run = capillarySize("--validate");
    EXPECT_EQ(run.code, 0);
    EXPECT_EQ(run.out.rfind("| Compared | Reference | Model | Deviation | Note |\n", 0), 0u);
    std::ifstream file(CAPILLARY_VALIDATION_DOC);
    ASSERT_TRUE(file) << CAPILLARY_VALIDATION_DOC;
    const std::string document{std::istreambuf_iterator<char>(file), {}};
    EXPECT_NE(document.find(run.out), std::string::npos)
        << "regenerate docs/validation.md from capillary-size --validate:\n"
        << run.out;
}

}  // namespace
