#include "engine/properties/refrigerant.h"

#include <gtest/gtest.h>

#include "engine/properties/Mdlproperties.h"
#include "engine/properties/reference/reference_fluid.h"

namespace capillary {
namespace {

// The fourteen in the list's order, each with the fits it has and its own reference fluid.
TEST(Refrigerant, TheFourteenInTheirOrder) {
    const struct {
        const char* name;
        bool fits, blend;
    } expected[] = {
        {"R22", true, false},   {"R134a", true, false},    {"R407C", true, true},
        {"R404A", true, true},  {"R600a", false, false},   {"R290", false, false},
        {"R32", false, false},  {"R1234yf", false, false}, {"R410A", false, true},
        {"R507A", false, true}, {"R454B", false, true},    {"R454C", false, true},
        {"R513A", false, true}, {"R452B", false, true},
    };
    ASSERT_EQ(refrigerants().size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const Refrigerant r = refrigerants()[i];
        const auto& e = expected[i];
        EXPECT_EQ(r.name(), e.name);
        EXPECT_EQ(r.fits() != nullptr, e.fits) << e.name;
        EXPECT_EQ(r.fits(), findPropertyFits(e.name)) << e.name;
        ASSERT_NE(r.reference(), nullptr) << e.name;
        EXPECT_EQ(r.reference()->name(), e.name);
        EXPECT_EQ(r.isBlend(), e.blend) << e.name;
        EXPECT_EQ(findRefrigerant(e.name), r) << e.name;
        EXPECT_EQ(Refrigerant(e.name), r) << e.name;
    }
}

// The lists of the window, the command line and the typing checks name them in this order.
TEST(Refrigerant, TheChoicesAsASentence) {
    EXPECT_EQ(refrigerantChoices(),
              "R22, R134a, R407C, R404A, R600a, R290, R32, R1234yf, R410A, R507A, R454B, R454C, "
              "R513A or R452B");
}

TEST(Refrigerant, OnlyTheExactNameResolves) {
    for (const char* text : {"", "r22", "R22 ", " R22", "R134A", "R12", "R 22", "R1234YF"}) {
        const Refrigerant r = findRefrigerant(text);
        EXPECT_FALSE(r.known()) << '"' << text << '"';
        EXPECT_EQ(r.name(), "");
        EXPECT_EQ(r.fits(), nullptr);
        EXPECT_EQ(r.reference(), nullptr);
        EXPECT_FALSE(r.isBlend());
        EXPECT_EQ(r, Refrigerant());
    }
    EXPECT_FALSE(Refrigerant(static_cast<const char*>(nullptr)).known());
}

}  // namespace
}  // namespace capillary
