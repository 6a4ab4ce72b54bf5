#include "engine/analysis/sized_design.h"

#include <gtest/gtest.h>

#include "testing/worked_examples.h"

namespace capillary {
namespace {

using test_support::WorkedExample;

class SizedDesignTest : public ::testing::TestWithParam<WorkedExample> {};

// Every front end shows these texts, so they must be the worked examples' results, and the
// design the analysis follows must be the one that was sized.
TEST_P(SizedDesignTest, GivesTheResultTextsAndTheSizedDesign) {
    const WorkedExample& e = GetParam();
    const CalculationRequest request = checkCalculationRequest(e.texts, e.unit);
    ASSERT_TRUE(request.ok());

    const SizedDesign sized = sizeDesign(request, e.unit);

    ASSERT_TRUE(sized.outputs.has_value());
    EXPECT_EQ(sized.outputs->lineSize, e.lineSize);
    EXPECT_EQ(sized.outputs->velocity, e.velocity);
    EXPECT_EQ(sized.outputs->length, e.length);
    EXPECT_EQ(sized.outputs->totalPressureDrop, e.totalPressureDrop);
    EXPECT_EQ(sized.outputs->actualPressureDrop, e.actualPressureDrop);
    EXPECT_EQ(sized.calculated.refrigerant.name(), e.texts.refrigerant);
    EXPECT_EQ(sized.calculated.unit, e.unit);
    EXPECT_EQ(sized.calculated.circuits, request.circuits);
    // The survey of the bores chooses the bore the sizing chose.
    const auto survey = boreSurvey(sized.calculated);
    const BoreEvaluation* chosen = chosenBore(survey);
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(chosen->index, sized.sizing->chosen.index);
}

INSTANTIATE_TEST_SUITE_P(WorkedExamples, SizedDesignTest,
                         ::testing::ValuesIn(test_support::workedExamples()),
                         [](const auto& row) { return std::string(row.param.name); });

// A design no bore serves still names its design for the analysis, with neither sizing nor texts.
TEST(SizedDesign, NoBoreKeepsTheDesignWithoutTexts) {
    InputTexts texts = test_support::firstExample().texts;
    texts.capacity = "10";
    texts.condensing = "120";
    texts.maxPressureDrop = "1";
    const CalculationRequest request = checkCalculationRequest(texts, UnitSystem::English);
    ASSERT_TRUE(request.ok());

    const SizedDesign sized = sizeDesign(request, UnitSystem::English);

    EXPECT_FALSE(sized.sizing.has_value());
    EXPECT_FALSE(sized.outputs.has_value());
    EXPECT_EQ(sized.calculated.design.CAPACITY, request.designCase.CAPACITY);
    EXPECT_EQ(chosenBore(boreSurvey(sized.calculated)), nullptr);
}

}  // namespace
}  // namespace capillary
