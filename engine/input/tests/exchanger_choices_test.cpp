#include "engine/input/exchanger_choices.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace capillary {
namespace {

const SuctionLineSize& line(std::string_view label) {
    for (const SuctionLineSize& size : suctionLineSizes()) {
        if (size.label == label) return size;
    }
    throw std::invalid_argument("no such suction line");
}

// The domestic exchanger in each unit system's own figures, and back to the same exchanger.
TEST(ExchangerTexts, DomesticExchangerInTheDesignsUnitsAndBack) {
    const struct {
        UnitSystem unit;
        const char* suction;
        ExchangerTexts texts;
    } cases[] = {
        {UnitSystem::English, "5/16 in", {"1.5", "4", "", "0"}},
        {UnitSystem::Metric, "8 mm", {"0.45", "1.2", "", "0"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.suction);
        const SuctionExchanger start = domesticExchanger(c.unit);
        const ExchangerTexts texts = exchangerTexts(start, c.unit);
        EXPECT_EQ(texts.inletLength, c.texts.inletLength);
        EXPECT_EQ(texts.length, c.texts.length);
        EXPECT_EQ(texts.capillaryOuter, c.texts.capillaryOuter);
        EXPECT_EQ(texts.superheat, c.texts.superheat);
        const ExchangerEntry entry =
            exchangerFromTexts(ExchangerKind::Lateral, line(c.suction), texts, c.unit);
        ASSERT_FALSE(entry.problem) << entry.problem->reason;
        EXPECT_NEAR(entry.exchanger.inletLengthFt, start.inletLengthFt, 1e-9);
        EXPECT_NEAR(entry.exchanger.lengthFt, start.lengthFt, 1e-9);
        EXPECT_NEAR(entry.exchanger.suctionBoreFt, start.suctionBoreFt, 1e-12);
        EXPECT_FALSE(entry.exchanger.capillaryOuterFt);
    }
}

TEST(ExchangerTexts, ConcentricOuterDiameterAndSuperheatInMetric) {
    const ExchangerEntry entry = exchangerFromTexts(ExchangerKind::Concentric, line("10 mm"),
                                                    {"0.3", "1", "2.54", "5"}, UnitSystem::Metric);
    ASSERT_FALSE(entry.problem) << entry.problem->reason;
    ASSERT_TRUE(entry.exchanger.capillaryOuterFt);
    EXPECT_NEAR(*entry.exchanger.capillaryOuterFt * kInchesPerFoot, 0.1, 1e-12);
    EXPECT_NEAR(entry.exchanger.superheatF, 9, 1e-12);  // 5 K
}

// The first refused input and why; the outer diameter counts only inside the suction line.
TEST(ExchangerTexts, RefusedInputsAreNamed) {
    const struct {
        ExchangerKind kind;
        ExchangerTexts texts;
        ExchangerInput input;
        const char* reason;
    } cases[] = {
        {ExchangerKind::Lateral,
         {"1,5", "4", "", "0"},
         ExchangerInput::InletLength,
         "the inlet section's length is not a number"},
        {ExchangerKind::Lateral,
         {"-1", "4", "", "0"},
         ExchangerInput::InletLength,
         "the inlet section's length is negative or not a number"},
        {ExchangerKind::Lateral,
         {"1.5", "", "", "0"},
         ExchangerInput::Length,
         "the exchanger's length is not a number"},
        {ExchangerKind::Lateral,
         {"1.5", "4", "", "hot"},
         ExchangerInput::Superheat,
         "the superheat is not a number"},
        {ExchangerKind::Concentric,
         {"1.5", "4", "thin", "0"},
         ExchangerInput::CapillaryOuter,
         "the capillary's outer diameter is not a number"},
        {ExchangerKind::Concentric,
         {"1.5", "4", "0", "0"},
         ExchangerInput::CapillaryOuter,
         "the capillary's outer diameter is not larger than its bore"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        const ExchangerEntry entry =
            exchangerFromTexts(c.kind, line("5/16 in"), c.texts, UnitSystem::English);
        ASSERT_TRUE(entry.problem);
        EXPECT_EQ(entry.problem->input, c.input);
        EXPECT_EQ(entry.problem->reason, c.reason);
    }
    // A lateral exchanger leaves the outer diameter alone, whatever the field holds.
    EXPECT_FALSE(exchangerFromTexts(ExchangerKind::Lateral, line("5/16 in"),
                                    {"1.5", "4", "thin", "0"}, UnitSystem::English)
                     .problem);
}

}  // namespace
}  // namespace capillary
