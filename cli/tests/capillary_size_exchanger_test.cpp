// Runs the built capillary-size with a suction-line exchanger as a script would: a given tube
// rated with it, the catalogue sized with it, and the command lines that cannot be.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "shell_run.h"

namespace {

using capillary::test_support::capillarySize;
using capillary::test_support::ProcessResult;

// A household refrigerator's R600a capillary, 0.031 in x 10.6 ft, and its design.
const std::string kFridgeTube =
    "--rate --refrigerant R600a --bore 0.031 --tube-length 10.6 --evaporating -10 "
    "--condensing 110 --subcooling 5";
const std::string kFridgeDesign =
    "--refrigerant R600a --capacity 0.05 --evaporating -10 --condensing 110 --subcooling 5 "
    "--max-dp 100 --circuits 1 --tubes";
const std::string kLateral =
    " --suction-hx lateral --hx-length 4 --hx-inlet 1.5 --suction-bore 0.2485";

nlohmann::json jsonOf(const std::string& arguments) {
    const ProcessResult run = capillarySize(arguments + " --json");
    EXPECT_EQ(run.code, 0) << arguments << "\n" << run.out;
    return nlohmann::json::parse(run.out);
}

TEST(CapillarySizeExchanger, RatesTheTubeWithTheAdiabaticFlowBeside) {
    const auto json = jsonOf(kFridgeTube + kLateral + " --superheat 5");
    const auto& hx = json["suctionHx"];
    const double adiabatic = json["homogeneous"]["massFlowLbPerH"].get<double>();
    EXPECT_EQ(hx["adiabaticMassFlowLbPerH"].get<double>(), adiabatic);
    // Cooled by the suction gas, the liquid flashes near the end: far more flow.
    EXPECT_GT(hx["massFlowLbPerH"].get<double>(), 1.5 * adiabatic);
    EXPECT_GT(hx["flashPointFt"].get<double>(), 5.5);
    EXPECT_LT(hx["flashPointFt"].get<double>(), 10.6);
    EXPECT_GT(hx["heatDutyBtuPerH"].get<double>(), 0);
    EXPECT_GT(hx["suctionOutletF"].get<double>(), 5);    // warmer than it entered
    EXPECT_LT(hx["suctionOutletF"].get<double>(), 105);  // and than the liquid
    EXPECT_TRUE(hx["choked"].get<bool>());
    EXPECT_EQ(json["suctionHxInputs"]["superheatF"], 5.0);

    const ProcessResult text = capillarySize(kFridgeTube + kLateral);
    EXPECT_EQ(text.code, 0);
    EXPECT_NE(text.out.find("\nSuction-Line Exchanger : "), std::string::npos) << text.out;

    // In Metric units the same tube and exchanger give the same flow.
    const auto metric = jsonOf(
        "--rate --units si --refrigerant R600a --bore 0.7874 --tube-length 3.23088 "
        "--evaporating -23.3333333 --condensing 43.3333333 --subcooling 2.7777778 --suction-hx "
        "lateral --hx-length 1.2192 --hx-inlet 0.4572 --suction-bore 6.3119 --superheat "
        "2.7777778");
    EXPECT_NEAR(metric["suctionHx"]["massFlowLbPerH"].get<double>(),
                hx["massFlowLbPerH"].get<double>(), 1e-4);
}

TEST(CapillarySizeExchanger, AZeroLengthExchangerRatesAsTheAdiabaticTube) {
    const auto json = jsonOf(kFridgeTube +
                             " --suction-hx lateral --hx-length 0 --hx-inlet 1.5 "
                             "--suction-bore 0.2485");
    EXPECT_EQ(json["suctionHx"]["massFlowLbPerH"], json["homogeneous"]["massFlowLbPerH"]);
    EXPECT_EQ(json["suctionHx"]["heatDutyBtuPerH"], 0.0);
}

TEST(CapillarySizeExchanger, SizesTheCatalogueBesideTheAdiabaticLengths) {
    const auto json = jsonOf(kFridgeDesign + kLateral);
    EXPECT_EQ(json["suctionHx"]["kind"], "lateral");
    EXPECT_EQ(json["suctionHx"]["lengthFt"], 4.0);
    const auto& rows = json["tubes"];
    ASSERT_EQ(rows.size(), 17u);
    // The narrowest bore's flow ends before the exchanger; the row says so instead of a length.
    EXPECT_TRUE(rows[0]["lengthFt"].is_null());
    EXPECT_EQ(rows[0]["lengthNote"],
              "the flow ends inside the inlet section, before the exchanger");
    EXPECT_GT(rows[1]["lengthFt"].get<double>(), 2 * rows[1]["adiabaticLengthFt"].get<double>());
    EXPECT_TRUE(rows[1]["suggested"].get<bool>());
    EXPECT_FALSE(rows[1].contains("chartLengthFt"));

    const ProcessResult text = capillarySize(kFridgeDesign + kLateral);
    EXPECT_EQ(text.code, 0);
    for (const char* part :
         {"with a lateral suction-line exchanger of 4.000 ft, 1.500 ft from the inlet",
          "Adiabatic  Note",
          "Perfect contact with the suction line's whole bore is the upper bound of a soldered "
          "joint.\n"}) {
        EXPECT_NE(text.out.find(part), std::string::npos) << part << "\n" << text.out;
    }
}

TEST(CapillarySizeExchanger, ACommandLineThatCannotBeNamesTheOption) {
    const struct {
        std::string arguments, error;
    } cases[] = {
        {kFridgeTube + " --suction-hx lateral --hx-length 4 --hx-inlet 1.5",
         "--suction-hx needs --suction-bore"},
        {kFridgeTube + " --hx-length 4", "--hx-length needs --suction-hx"},
        {"--refrigerant R600a --capacity 1" + kLateral, "--suction-hx needs --rate or --tubes"},
        {kFridgeTube + " --superheat 5",
         "--superheat cannot be combined with --rate without "
         "--suction-hx"},
        {kFridgeTube + " --suction-hx lateral --hx-length 10 --hx-inlet 1.5 --suction-bore 0.25",
         "--hx-length: the inlet section and the exchanger are longer than the tube"},
        {kFridgeTube + " --suction-hx lateral --hx-length 4 --hx-inlet -1 --suction-bore 0.25",
         "--hx-inlet -1 must be zero or more"},
        {kFridgeTube + " --suction-hx lateral --hx-length x --hx-inlet 1 --suction-bore 0.25",
         "--hx-length x is not a number"},
        {kFridgeTube + " --suction-hx lateral --hx-length 4 --hx-inlet 1 --suction-bore 0.03",
         "--suction-bore: the suction line's bore is not larger than the capillary's"},
        {kFridgeTube + " --suction-hx concentric --hx-length 4 --hx-inlet 1 --suction-bore 0.07",
         "--suction-bore: the suction line's bore is not larger than the capillary's outer "
         "diameter"},
        {kFridgeTube + kLateral + " --capillary-od 0.08",
         "--capillary-od needs --suction-hx concentric"},
    };
    for (const auto& c : cases) {
        const ProcessResult run = capillarySize(c.arguments);
        EXPECT_EQ(run.code, 64) << c.arguments;
        EXPECT_EQ(run.out, "capillary-size: " + c.error + "\n") << c.arguments;
    }
}

}  // namespace
