#include "engine/properties/Mdlproperties.h"

#include <gtest/gtest.h>

#include <array>
#include <string_view>

namespace capillary {
namespace {

using Property = double (*)(const PropertyFits&, double);

struct ReferenceRow {
    std::string_view correlation;
    Property property;
    std::string_view refrigerant;
    std::array<double, 4> values;  // at −40, 40, 100 and 150 °F, to four decimals
};

constexpr std::array<double, 4> kTemperatures{-40, 40, 100, 150};

// Published reference values of the correlations; an error in any coefficient or power shows.
const ReferenceRow kReference[] = {
    {"saturationPressure", saturationPressure, "R22", {14.9230, 83.0667, 209.8719, 393.3114}},
    {"saturationPressure", saturationPressure, "R134a", {7.0752, 49.6265, 138.9785, 276.6601}},
    {"saturationPressure", saturationPressure, "R407C", {11.8614, 77.6287, 210.8186, 414.1114}},
    {"saturationPressure", saturationPressure, "R404A", {18.7147, 100.4695, 250.1766, 466.9373}},
    {"liquidEnthalpy", liquidEnthalpy, "R22", {59.9241, 87.9543, 105.8502, 121.7065}},
    {"liquidEnthalpy", liquidEnthalpy, "R134a", {63.6935, 88.5640, 108.8601, 127.2557}},
    {"liquidEnthalpy", liquidEnthalpy, "R407C", {62.4618, 88.6174, 110.1699, 130.7650}},
    {"liquidEnthalpy", liquidEnthalpy, "R404A", {63.1956, 88.6149, 110.2424, 132.3387}},
    {"vaporEnthalpy", vaporEnthalpy, "R22", {166.7781, 174.7391, 178.4076, 179.3075}},
    {"vaporEnthalpy", vaporEnthalpy, "R134a", {160.1083, 171.5676, 179.1997, 185.3534}},
    {"vaporEnthalpy", vaporEnthalpy, "R407C", {166.3301, 176.7296, 182.0219, 182.6455}},
    {"vaporEnthalpy", vaporEnthalpy, "R404A", {147.4134, 157.9961, 163.2803, 160.9392}},
    {"liquidDensity", liquidDensity, "R22", {93.7156, 79.6070, 71.3373, 62.5111}},
    {"liquidDensity", liquidDensity, "R134a", {88.3914, 79.9841, 72.2128, 64.0247}},
    {"liquidDensity", liquidDensity, "R407C", {85.7343, 76.2228, 67.1020, 57.1866}},
    {"liquidDensity", liquidDensity, "R404A", {80.6064, 70.8379, 61.0098, 48.4334}},
    {"vaporDensity", vaporDensity, "R22", {0.3023, 1.5189, 3.7844, 7.0458}},
    {"vaporDensity", vaporDensity, "R134a", {0.1734, 1.0580, 2.9548, 6.3699}},
    {"vaporDensity", vaporDensity, "R407C", {0.2487, 1.4273, 3.9846, 9.0663}},
    {"vaporDensity", vaporDensity, "R404A", {0.4496, 2.1955, 5.9133, 14.7290}},
    {"liquidViscosity", liquidViscosity, "R22", {0.9210, 0.4943, 0.3375, 0.2482}},
    {"liquidViscosity", liquidViscosity, "R134a", {1.1277, 0.6222, 0.4046, 0.2573}},
    {"liquidViscosity", liquidViscosity, "R407C", {1.0936, 0.5928, 0.3761, 0.2288}},
    {"liquidViscosity", liquidViscosity, "R404A", {1.0265, 0.5506, 0.3421, 0.1936}},
    {"vaporViscosity", vaporViscosity, "R22", {0.0238, 0.0286, 0.0336, 0.0392}},
    {"vaporViscosity", vaporViscosity, "R134a", {0.0223, 0.0266, 0.0309, 0.0362}},
    {"vaporViscosity", vaporViscosity, "R407C", {0.0317, 0.0359, 0.0417, 0.0507}},
    {"vaporViscosity", vaporViscosity, "R404A", {0.0556, 0.0553, 0.0620, 0.0780}},
};

TEST(Mdlproperties, MatchesTheReferenceTableToFourDecimals) {
    for (const ReferenceRow& row : kReference) {
        for (std::size_t i = 0; i < kTemperatures.size(); ++i) {
            const PropertyFits& fits = *Refrigerant(row.refrigerant).fits();
            EXPECT_NEAR(row.property(fits, kTemperatures[i]), row.values[i], 0.00005)
                << row.correlation << ' ' << row.refrigerant << " at " << kTemperatures[i] << " F";
        }
    }
}

struct DerivedRow {
    std::string_view refrigerant;
    double latentHeatAt40;
    double refrigeratingEffect100To40;
};

TEST(Mdlproperties, EnthalpyDifferences) {
    const DerivedRow rows[] = {{"R22", 86.7849, 68.8889},
                               {"R134a", 83.0036, 62.7075},
                               {"R407C", 88.1122, 66.5597},
                               {"R404A", 69.3811, 47.7537}};
    for (const auto& [name, latent, effect] : rows) {
        const PropertyFits& fits = *Refrigerant(name).fits();
        EXPECT_NEAR(vaporEnthalpy(fits, 40) - liquidEnthalpy(fits, 40), latent, 0.00005) << name;
        EXPECT_NEAR(vaporEnthalpy(fits, 40) - liquidEnthalpy(fits, 100), effect, 0.00005) << name;
    }
    // R404A's vapour enthalpy peaks near 120 °F and falls beyond; nothing corrects it.
    const PropertyFits& r404a = *Refrigerant("R404A").fits();
    EXPECT_NEAR(vaporEnthalpy(r404a, 120), 163.77, 0.005);
    EXPECT_NEAR(vaporEnthalpy(r404a, 150) - liquidEnthalpy(r404a, 150), 28.60, 0.005);
}

// All seven at once are the functions one by one, to the last bit, wherever the sizing may take
// them.
TEST(Mdlproperties, AllAtOnceAreTheFunctionsOneByOne) {
    for (std::string_view name : kFittedRefrigerantNames) {
        const PropertyFits& fits = *findPropertyFits(name);
        for (double t : {-41.3, -40.0, 0.0, 1.0 / 3, 40.0, 101.0, 149.99, 150.0, 160.25}) {
            const FittedProperties all = fittedProperties(fits, t);
            EXPECT_EQ(all.saturationPressure, saturationPressure(fits, t)) << name << ' ' << t;
            EXPECT_EQ(all.liquidEnthalpy, liquidEnthalpy(fits, t)) << name << ' ' << t;
            EXPECT_EQ(all.vaporEnthalpy, vaporEnthalpy(fits, t)) << name << ' ' << t;
            EXPECT_EQ(all.liquidDensity, liquidDensity(fits, t)) << name << ' ' << t;
            EXPECT_EQ(all.vaporDensity, vaporDensity(fits, t)) << name << ' ' << t;
            EXPECT_EQ(all.liquidViscosity, liquidViscosity(fits, t)) << name << ' ' << t;
            EXPECT_EQ(all.vaporViscosity, vaporViscosity(fits, t)) << name << ' ' << t;
        }
    }
    EXPECT_EQ(findPropertyFits("R600a"), nullptr);
}

// Only the exact name of one of the four has fits; the other refrigerants have none.
TEST(Mdlproperties, OnlyTheExactNameSelectsARefrigerant) {
    for (std::string_view name :
         {"", "r22", "R22 ", " R22", "R134A", "R12", "R 22", "R600a", "R410A"}) {
        EXPECT_EQ(findPropertyFits(name), nullptr) << '\'' << name << '\'';
        EXPECT_EQ(Refrigerant(name).fits(), nullptr) << '\'' << name << '\'';
    }
}

}  // namespace
}  // namespace capillary
