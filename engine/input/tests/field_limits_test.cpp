#include "engine/input/field_limits.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/input/unit_labels.h"

namespace capillary {
namespace {

// The tooltips are written from the table of limits; these are the window's texts.
TEST(FieldLimits, TooltipsSayTheRanges) {
    struct Case {
        UnitSystem unit;
        std::string_view UnitLabels::*tip;
        std::string_view text;
    };
    const Case cases[] = {
        {UnitSystem::English, &UnitLabels::capacityTip, "Valid Range Is 1 to 10 Ton"},
        {UnitSystem::English, &UnitLabels::evaporatingTip, "Valid Range Is -40 to 55 F"},
        {UnitSystem::English, &UnitLabels::condensingTip, "Valid Range Is 80 to 150 F"},
        {UnitSystem::English, &UnitLabels::superheatTip, "Valid Range Is 0 to 50 F"},
        {UnitSystem::English, &UnitLabels::subcoolingTip, "Valid Range Is 0 to 20 F"},
        {UnitSystem::Metric, &UnitLabels::capacityTip, "Valid Range Is 1 to 35 KW"},
        {UnitSystem::Metric, &UnitLabels::evaporatingTip, "Valid Range Is -40 to 12 C"},
        {UnitSystem::Metric, &UnitLabels::condensingTip, "Valid Range Is 25 to 65 C"},
        {UnitSystem::Metric, &UnitLabels::superheatTip, "Valid Range Is 0 to 25 C"},
        {UnitSystem::Metric, &UnitLabels::subcoolingTip, "Valid Range Is 0 to 10 C"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(unitLabels(c.unit).*c.tip, c.text);
    }
}

// The Calculate command's range messages begin with the range the tooltip shows, so the two
// can never disagree.
TEST(FieldLimits, RangeMessagesRepeatTheTooltip) {
    int messages = 0;
    for (const FieldLimits& limits : fieldLimitsTable()) {
        for (UnitSystem unit : {UnitSystem::English, UnitSystem::Metric}) {
            const FieldRange& range = limits.in(unit);
            if (range.belowLowestMessage.empty()) continue;
            ++messages;
            EXPECT_TRUE(range.belowLowestMessage.starts_with(validRangeText(range) + ".please"))
                << range.belowLowestMessage;
        }
    }
    EXPECT_EQ(messages, 4);  // the evaporating and condensing temperatures in both systems
}

TEST(FieldLimits, ReasonsNameTheLimitCrossed) {
    const FieldRange& condensing = fieldLimits(InputField::Txtct)->in(UnitSystem::Metric);
    EXPECT_EQ(outOfRangeReason("condensing temperature", "highest", condensing, 66),
              "above 65 C, the highest condensing temperature");
    EXPECT_EQ(outOfRangeReason("condensing temperature", "highest", condensing, 24.5),
              "below 25 C, the lowest condensing temperature");
    EXPECT_FALSE(outOfRangeReason("condensing temperature", "highest", condensing, 25));
}

}  // namespace
}  // namespace capillary
