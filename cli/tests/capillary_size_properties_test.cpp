// Runs the built capillary-size --properties as a script would: saturated properties on the
// reference equations or the sizing's fits, as CSV or JSON.
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "shell_run.h"

namespace {

using capillary::test_support::capillarySize;
using capillary::test_support::ProcessResult;

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) result.push_back(line);
    return result;
}

// One point each, against published saturation pressures (R22 83.2 psia and R134a 49.7 psia at
// 40 F, R600a 1.863 bar at 5 C), the sizing's fit, and the rule that the fits of R407C follow
// its dew pressure, the bubble pressure lying 10 to 35 psi above.
TEST(CapillarySizeProperties, JsonPointsInEnglishUnits) {
    const struct {
        std::string arguments;
        double temperatureF, pressurePsia, tolerance, bubbleAboveDewAtLeast;
    } cases[] = {
        {"--refrigerant R22 --temperature 40", 40, 83.2, 0.3, 0},
        {"--refrigerant R134a --temperature 40", 40, 49.7, 0.2, 0},
        {"--refrigerant R600a --units si --temperature 5", 41, 27.02, 0.15, 0},
        {"--refrigerant R22 --fits --temperature 40", 40, 83.0667, 1e-4, 0},
        {"--refrigerant R407C --temperature 40", 40, 77.6287, 0.3, 10},
        {"--refrigerant R407C --temperature 110", 110, 243.76, 0.3, 10},
    };
    for (const auto& c : cases) {
        const ProcessResult run = capillarySize("--properties --json " + c.arguments);
        ASSERT_EQ(run.code, 0) << c.arguments << "\n" << run.out;
        const auto json = nlohmann::json::parse(run.out);
        ASSERT_EQ(json["points"].size(), 1u) << c.arguments;
        const auto& point = json["points"][0];
        EXPECT_NEAR(point["temperatureF"].get<double>(), c.temperatureF, 1e-9) << c.arguments;
        const double dew = point["dewPressurePsia"], bubble = point["pressurePsia"];
        EXPECT_NEAR(dew, c.pressurePsia, c.tolerance) << c.arguments;
        if (c.bubbleAboveDewAtLeast > 0) {
            EXPECT_GT(bubble - dew, c.bubbleAboveDewAtLeast) << c.arguments;
            EXPECT_LT(bubble - dew, 35) << c.arguments;
        } else {
            EXPECT_EQ(bubble, dew) << c.arguments;
        }
        const double liquid = point["liquidEnthalpyBtuPerLb"],
                     vapor = point["vaporEnthalpyBtuPerLb"];
        EXPECT_GT(vapor, liquid) << c.arguments;
        EXPECT_GT(point["liquidDensityLbPerFt3"].get<double>(),
                  point["vaporDensityLbPerFt3"].get<double>())
            << c.arguments;
        EXPECT_GT(point["liquidViscosityLbPerFtH"].get<double>(),
                  point["vaporViscosityLbPerFtH"].get<double>())
            << c.arguments;
    }
}

// The JSON carries every figure of the CSV: each key has its column, with the same value.
TEST(CapillarySizeProperties, JsonCarriesEveryColumnOfTheCsv) {
    const std::pair<const char*, const char*> columns[] = {
        {"temperature_F", "temperatureF"},
        {"pressure_psia", "pressurePsia"},
        {"liquid_density_lb_per_ft3", "liquidDensityLbPerFt3"},
        {"vapor_density_lb_per_ft3", "vaporDensityLbPerFt3"},
        {"liquid_enthalpy_Btu_per_lb", "liquidEnthalpyBtuPerLb"},
        {"vapor_enthalpy_Btu_per_lb", "vaporEnthalpyBtuPerLb"},
        {"latent_heat_Btu_per_lb", "latentHeatBtuPerLb"},
        {"liquid_viscosity_lb_per_ft_h", "liquidViscosityLbPerFtH"},
        {"vapor_viscosity_lb_per_ft_h", "vaporViscosityLbPerFtH"},
        {"liquid_conductivity_Btu_per_h_ft_F", "liquidConductivityBtuPerHFtF"},
        {"vapor_conductivity_Btu_per_h_ft_F", "vaporConductivityBtuPerHFtF"},
        {"liquid_cp_Btu_per_lb_F", "liquidCpBtuPerLbF"},
        {"vapor_cp_Btu_per_lb_F", "vaporCpBtuPerLbF"},
    };
    for (const std::string arguments :
         {"--refrigerant R22 --temperature 40", "--refrigerant R134a --fits --temperature 100"}) {
        const std::vector<std::string> csv = lines(capillarySize("--properties " + arguments).out);
        ASSERT_EQ(csv.size(), 4u);
        const auto split = [](const std::string& line) {
            std::vector<std::string> cells;
            std::istringstream in(line);
            for (std::string cell; std::getline(in, cell, ',');) cells.push_back(cell);
            return cells;
        };
        const std::vector<std::string> heading = split(csv[2]), row = split(csv[3]);
        const auto point = nlohmann::json::parse(
            capillarySize("--properties --json " + arguments).out)["points"][0];
        ASSERT_EQ(heading.size(), std::size(columns)) << csv[2];
        for (std::size_t i = 0; i < heading.size(); ++i) {
            EXPECT_EQ(heading[i], columns[i].first);
            ASSERT_TRUE(point.contains(columns[i].second)) << columns[i].second;
            const std::string& shown = row[i];
            const std::size_t decimals = shown.size() - shown.find('.') - 1;
            EXPECT_NEAR(point[columns[i].second].get<double>(), std::stod(shown),
                        0.5 * std::pow(10.0, -static_cast<int>(decimals)) + 1e-12)
                << arguments << " " << heading[i];
        }
    }
}

// The SI columns of the heat-transfer properties: the saturated conductivities and heat capacities
// of R134a and R22 near the values commonly tabulated for them (a check of the columns' units and
// order, not a validation of the correlations).
TEST(CapillarySizeProperties, HeatTransferColumnsInSiUnits) {
    const struct {
        std::string arguments;
        double liquidK, vaporK, liquidCp, vaporCp, tolerance;
    } cases[] = {
        {"--refrigerant R134a --temperature 0", 0.0920, 0.0115, 1.341, 0.897, 0.01},
        {"--refrigerant R134a --temperature 25", 0.0811, 0.0138, 1.425, 1.032, 0.01},
        {"--refrigerant R22 --temperature 25", 0.0834, 0.0111, 1.24, 0.87, 0.04},
    };
    for (const auto& c : cases) {
        const std::vector<std::string> csv =
            lines(capillarySize("--properties --units si " + c.arguments).out);
        ASSERT_EQ(csv.size(), 4u) << c.arguments;
        std::vector<double> row;
        std::istringstream in(csv[3]);
        for (std::string cell; std::getline(in, cell, ',');) row.push_back(std::stod(cell));
        ASSERT_GE(row.size(), 4u);
        const double expected[] = {c.liquidK, c.vaporK, c.liquidCp, c.vaporCp};
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_NEAR(row[row.size() - 4 + i] / expected[i], 1.0, c.tolerance)
                << c.arguments << " column " << i;
        }
    }
}

// Without --temperature, the whole table in the unit system; a blend shows its dew pressure too.
TEST(CapillarySizeProperties, TablesSpanTheWindowsTemperatures) {
    const struct {
        std::string arguments, title, heading, first, last;
        std::size_t rows;
    } cases[] = {
        {"--refrigerant R290", "R290: Lemmon", "temperature_F,pressure_psia,liquid_density",
         "-40.00,", "150.00,", 20},
        {"--refrigerant R410A --units si", "R410A: Lemmon",
         "temperature_C,pressure_bar,dew_pressure_bar,liquid_density", "-40.00,", "65.00,", 22},
        {"--refrigerant R404A --fits", "R404A: the sizing's polynomial fits",
         "temperature_F,pressure_psia,liquid_density", "-40.00,18.7147,", "150.00,466.9373,", 20},
    };
    for (const auto& c : cases) {
        const ProcessResult run = capillarySize("--properties " + c.arguments);
        ASSERT_EQ(run.code, 0) << c.arguments;
        const std::vector<std::string> text = lines(run.out);
        ASSERT_EQ(text.size(), c.rows + 3) << run.out;
        EXPECT_EQ(text[0].rfind(c.title, 0), 0u) << text[0];
        EXPECT_EQ(text[1], "");
        EXPECT_EQ(text[2].rfind(c.heading, 0), 0u) << text[2];
        EXPECT_EQ(text[3].rfind(c.first, 0), 0u) << text[3];
        EXPECT_EQ(text.back().rfind(c.last, 0), 0u) << text.back();
    }
}

TEST(CapillarySizeProperties, RefusesWhatItCannotShow) {
    const struct {
        std::string arguments;
        int code;
        std::string out;
    } cases[] = {
        {"--properties", 1, "error: --refrigerant: missing; the properties need a refrigerant\n"},
        {"--properties --refrigerant R12", 1,
         "error: --refrigerant R12: not a known refrigerant; choose R22, R134a, R407C, R404A, "
         "R600a, R290, R32, R1234yf, R410A, R507A, R454B, R454C, R513A or R452B\n"},
        {"--properties --refrigerant R600a --fits", 1,
         "error: --fits: R600a has no fits; the sizing's fits are those of R22, R134a, R407C and "
         "R404A\n"},
        {"--properties --refrigerant R410A --temperature 160", 1,
         "error: --temperature 160: outside the reference equations of R410A, -63.6 F to "
         "158.6 F\n"},
        // The fits have a range too: beyond it they run to a negative liquid density, a liquid
        // lighter than its vapour, and at last to infinities.
        {"--properties --refrigerant R22 --fits --temperature 1e308", 1,
         "error: --temperature 1e308: outside the sizing's fits of R22, -40.0 F to 150.0 F\n"},
        {"--properties --refrigerant R22 --fits --temperature 300", 1,
         "error: --temperature 300: outside the sizing's fits of R22, -40.0 F to 150.0 F\n"},
        {"--properties --refrigerant R407C --fits --units si --temperature 150", 1,
         "error: --temperature 150: outside the sizing's fits of R407C, -40.0 C to 65.5 C\n"},
        {"--properties --refrigerant R134a --fits --json --temperature -273.15", 1,
         "{\n  \"error\": \"--temperature -273.15: outside the sizing's fits of R134a, -40.0 F to "
         "150.0 F\",\n  \"option\": \"--temperature\"\n}\n"},
        {"--properties --refrigerant R22 --temperature warm", 1,
         "error: --temperature warm: not a number\n"},
        {"--properties --refrigerant R22 --capacity 1", 64,
         "capillary-size: --capacity cannot be combined with --properties\n"},
        {"--refrigerant R22 --temperature 40", 64,
         "capillary-size: --temperature needs --properties\n"},
    };
    for (const auto& c : cases) {
        const ProcessResult run = capillarySize(c.arguments);
        EXPECT_EQ(run.code, c.code) << c.arguments;
        EXPECT_EQ(run.out, c.out) << c.arguments;
    }
}

// A range the refusal states is one the program accepts: both ends, typed back as shown, give
// their points (the ends are rounded inward, not to the nearest tenth).
TEST(CapillarySizeProperties, StatedRangesAreAccepted) {
    for (const std::string arguments :
         {"--refrigerant R22", "--refrigerant R410A --units si", "--refrigerant R507A",
          "--refrigerant R404A --fits --units si", "--refrigerant R134a --fits",
          "--refrigerant R600a --units si"}) {
        const ProcessResult refused =
            capillarySize("--properties " + arguments + " --temperature 1000");
        ASSERT_EQ(refused.code, 1) << arguments;
        const std::size_t comma = refused.out.rfind(", ");
        std::istringstream range(refused.out.substr(comma + 2));
        std::string low, lowUnit, to, high;
        range >> low >> lowUnit >> to >> high;
        ASSERT_EQ(to, "to") << refused.out;
        for (const std::string& end : {low, high}) {
            const ProcessResult run =
                capillarySize("--properties " + arguments + " --temperature " + end);
            EXPECT_EQ(run.code, 0) << arguments << " at " << end << "\n" << run.out;
            EXPECT_EQ(run.out.find("nan"), std::string::npos) << run.out;
        }
    }
}

}  // namespace
