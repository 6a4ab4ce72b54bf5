#include "engine/core/fixed_point.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>

namespace capillary {
namespace {

struct FixedCase {
    double value;
    int decimals;
    std::string_view text;
};

TEST(FixedPoint, FormatsWithTheGivenDecimals) {
    const FixedCase cases[] = {
        {129.70, 0, "130"},
        {15.8555, 2, "15.86"},
        {22.1098, 1, "22.1"},
        {0.04, 1, "0.0"},
        {7137.4, 0, "7137"},
        {5, 2, "5.00"},
        {0.5, 1, "0.5"},
        {1234567.0, 0, "1234567"},
        // Exact ties go away from zero, in both directions.
        {0.5, 0, "1"},
        {2.5, 0, "3"},
        {-2.5, 0, "-3"},
        {0.125, 2, "0.13"},
        {0.25, 1, "0.3"},
        {-0.25, 1, "-0.3"},
        {1.5, 0, "2"},
        // Decimal texts that are not exact ties keep their true side.
        {2.675, 2, "2.67"},
        {1.005, 2, "1.00"},
        // No minus sign on a value that shows as zero.
        {-0.04, 1, "0.0"},
        {-0.4, 0, "0"},
    };
    for (const auto& [value, decimals, text] : cases) {
        EXPECT_EQ(formatFixed(value, decimals), text) << value << " at " << decimals;
    }
}

TEST(FixedPoint, RoundsToTheShownValue) {
    EXPECT_DOUBLE_EQ(roundHalfAway(1.131, 2), 1.13);
    EXPECT_DOUBLE_EQ(roundHalfAway(22.1038, 1), 22.1);
    EXPECT_DOUBLE_EQ(roundHalfAway(-3.5, 0), -4);
}

TEST(FixedPoint, PlainDecimalHasNoTrailingZerosOrExponent) {
    EXPECT_EQ(formatPlainDecimal(2.2), "2.2");
    EXPECT_EQ(formatPlainDecimal(4.0), "4");
    EXPECT_EQ(formatPlainDecimal(0.5), "0.5");
    EXPECT_EQ(formatPlainDecimal(0.0), "0");
    EXPECT_EQ(formatPlainDecimal(-0.0), "0");
    EXPECT_EQ(formatPlainDecimal(1.13), "1.13");
    EXPECT_EQ(formatPlainDecimal(1e20), "100000000000000000000");
    EXPECT_EQ(formatPlainDecimal(0.00001), "0.00001");
}

// A stated range holds the values it shows: its ends round inward, never past the limit.
TEST(FixedPoint, RangeEndsRoundInward) {
    const struct {
        double end;
        int decimals;
        std::string_view lowest, highest;
    } cases[] = {
        {-63.67, 1, "-63.6", "-63.7"},     {203.26, 1, "203.3", "203.2"},
        {0.026 * 25.4, 2, "0.67", "0.66"}, {0.090 * 25.4, 2, "2.29", "2.28"},
        {30.0 / 1.8, 1, "16.7", "16.6"},   {0.0, 1, "0.0", "0.0"},
        {5.08, 2, "5.08", "5.08"},  // a decimal end stays as it is
        {0.25, 2, "0.25", "0.25"},         {65.55555555555556, 1, "65.6", "65.5"},  // 150 F in C
        {-53.15, 1, "-53.1", "-53.2"},  // 220 K in C, not an exact tie
        {-40.0, 1, "-40.0", "-40.0"},      {150.0, 1, "150.0", "150.0"},
        {0.04, 1, "0.1", "0.0"},           {-0.04, 1, "0.0", "-0.1"},
        {0.25, 1, "0.3", "0.2"},  // an exact tie, kept inside
    };
    for (const auto& c : cases) {
        EXPECT_EQ(formatLowestEnd(c.end, c.decimals), c.lowest) << c.end;
        EXPECT_EQ(formatHighestEnd(c.end, c.decimals), c.highest) << c.end;
    }
    // Ends a step of the last decimal apart and one bit off: the text read back never lies
    // outside its end.
    for (int i = -2000; i <= 2000; ++i) {
        for (const double end : {i / 100.0, std::nextafter(i / 100.0, 1e9),
                                 std::nextafter(i / 100.0, -1e9), i * 0.0254}) {
            EXPECT_GE(std::stod(formatLowestEnd(end, 2)), end) << end;
            EXPECT_LE(std::stod(formatHighestEnd(end, 2)), end) << end;
        }
    }
}

}  // namespace
}  // namespace capillary
