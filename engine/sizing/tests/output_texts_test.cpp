#include "engine/sizing/output_texts.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/input/calculation_request.h"
#include "testing/worked_examples.h"

namespace capillary {
namespace {

using test_support::WorkedExample;
using test_support::workedExamples;

class WorkedExamples : public testing::TestWithParam<WorkedExample> {};

// From typed texts to the five result texts, as the Calculate command shows them.
TEST_P(WorkedExamples, ShowTheExpectedResults) {
    const WorkedExample& e = GetParam();
    const CalculationRequest request = checkCalculationRequest(e.texts, e.unit);
    ASSERT_TRUE(request.ok());
    const auto sizing = SizeCapillary(request.designCase, e.texts.refrigerant, request.circuits);
    ASSERT_TRUE(sizing);
    const OutputTexts out = formatOutputs(*sizing, e.unit);
    EXPECT_EQ(out.lineSize, e.lineSize);
    EXPECT_EQ(out.velocity, e.velocity);
    EXPECT_EQ(out.length, e.length);
    EXPECT_EQ(out.totalPressureDrop, e.totalPressureDrop);
    EXPECT_EQ(out.actualPressureDrop, e.actualPressureDrop);
    EXPECT_EQ(out.lineSizeCaption, "Inch Copper Tube Inside diameter");
}

INSTANTIATE_TEST_SUITE_P(Readme, WorkedExamples, testing::ValuesIn(workedExamples()),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(OutputTexts, NoBoreForTenTonsAtOnePsiPerFoot) {
    const InputTexts texts{.refrigerant = "R22",
                           .capacity = "10",
                           .evaporating = "40",
                           .condensing = "120",
                           .superheat = "0",
                           .subcooling = "10",
                           .maxPressureDrop = "1",
                           .circuits = "1"};
    const CalculationRequest request = checkCalculationRequest(texts, UnitSystem::English);
    ASSERT_TRUE(request.ok());
    EXPECT_FALSE(SizeCapillary(request.designCase, texts.refrigerant, request.circuits));
}

}  // namespace
}  // namespace capillary
