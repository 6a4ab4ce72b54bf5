#include "engine/analysis/analysis_rows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "testing/worked_examples.h"

namespace capillary {
namespace {

const CalculatedDesign kFirstExample{"R22", test_support::kFirstDesign, 1, UnitSystem::English};
// R22, 10 tons, 40 °F, 80 °F, no subcooling, 100 psi/ft, one circuit: the 0.12 in line size
// chokes at its inlet.
const CalculatedDesign kChokesAtInlet{"R22", {10, 40, 80, 0, 0, 100}, 1, UnitSystem::English};

TEST(ProfileRows, AChokeAtTheInletIsSaidInWordsAndMarked) {
    const TubeAnalysis analysis = analyseTube(kChokesAtInlet);
    ASSERT_TRUE(analysis.chosenIndex);
    const auto flow = flowAlongBore(analysis, *analysis.chosenIndex);
    ASSERT_TRUE(flow && flow->choked());
    const std::string sentence = profileSentence(analysis, *analysis.chosenIndex, false, flow);
    EXPECT_NE(sentence.find("chokes at the tube's inlet"), std::string::npos) << sentence;
    const auto rows =
        profileRowTexts(*flow, analysis.bore(*analysis.chosenIndex).lengthFt, UnitSystem::English);
    EXPECT_TRUE(rows.back().choke);
    EXPECT_NE(rows.back().note.find("choke"), std::string::npos);
}

// A flow that chokes on the way is said to choke before the evaporating pressure, which a
// blend's choke temperature (a dew point along a gliding mixture) cannot be set against.
TEST(ProfileRows, AChokeOnTheWayIsBeforeTheEvaporatingPressure) {
    for (const char* refrigerant : {"R22", "R407C"}) {
        const CalculatedDesign design{refrigerant, {1, 0, 110, 0, 10, 10}, 1, UnitSystem::English};
        const TubeAnalysis analysis = analyseTube(design);
        ASSERT_TRUE(analysis.chosenIndex) << refrigerant;
        const auto flow = flowAlongBore(analysis, *analysis.chosenIndex);
        ASSERT_TRUE(flow && flow->choked() && flow->tubeLengthFt()) << refrigerant;
        const std::string sentence = profileSentence(analysis, *analysis.chosenIndex, false, flow);
        EXPECT_NE(sentence.find(", before it reaches the evaporating pressure."), std::string::npos)
            << sentence;
    }
}

// Where the model gives no flow along a bore, the sentence carries the model's own reason.
TEST(ProfileRows, AFlowTheModelCannotFollowSaysWhy) {
    const CalculatedDesign warm{"R22", {1, 55, 80, 0, 30, 10}, 1, UnitSystem::English};
    const TubeAnalysis analysis = analyseTube(warm);
    ASSERT_FALSE(analysis.chosenIndex);
    const auto flow = flowAlongBore(analysis, 14);
    ASSERT_FALSE(flow);
    EXPECT_EQ(profileSentence(analysis, 14, false, flow),
              "The homogeneous model cannot follow the flow along the widest bore, 0.2 in, shown "
              "as no standard bore meets the limit: the evaporating temperature is not below the "
              "liquid's inlet temperature (condensing less subcooling).");
}

// Where the homogeneous model ends before the sized tube does, both ends are named; the sized
// tube's end is marked on the step at or past it when the flow gets that far.
TEST(ProfileRows, TheSizedTubesEndAgainstTheFlow) {
    const TubeAnalysis analysis = analyseTube(kFirstExample);
    const auto flow = flowAlongBore(analysis, 8);
    ASSERT_TRUE(flow);
    EXPECT_NE(profileSentence(analysis, 8, false, flow)
                  .find("at 12.27 ft, before the end of the sized tube at 22.11 ft"),
              std::string::npos);
    const auto rows = profileRowTexts(*flow, 10.0, UnitSystem::English);
    const auto marked = std::find_if(rows.begin(), rows.end(), [](auto& r) { return r.sizedEnd; });
    ASSERT_NE(marked, rows.end());
    EXPECT_GE(std::stod(marked->figures[5]), 10.0);
    EXPECT_LT(std::stod(std::prev(marked)->figures[5]), 10.0);
}

TEST(OpinionTexts, EveryMissingFigureHasItsReason) {
    const OpinionTexts first = opinionTexts(analyseTube(kFirstExample));
    // The sized 22.1 ft tube is longer than the chart's 200 in: the chart rates no flow for it.
    ASSERT_EQ(first.reasons.size(), 1u);
    EXPECT_NE(first.reasons.front().find("ASHRAE chart"), std::string::npos);
    EXPECT_EQ(first.rows[3][4], "—");
    // The homogeneous length against the sized one, as the engine tests of the models give them.
    EXPECT_EQ(first.rows[1][3], "55");

    CalculatedDesign other = kFirstExample;
    other.refrigerant = "R134a";
    const OpinionTexts r134a = opinionTexts(analyseTube(other));
    ASSERT_FALSE(r134a.reasons.empty());
    EXPECT_NE(r134a.reasons.back().find("hold for R22 only"), std::string::npos);
    EXPECT_EQ(r134a.rows[0][4], "—");

    const OpinionTexts choked = opinionTexts(analyseTube(kChokesAtInlet));
    ASSERT_FALSE(choked.reasons.empty());
    EXPECT_NE(choked.reasons.front().find("chokes at the inlet"), std::string::npos);
}

// The catalogue rows name each bore as the catalogue does, in the design's series.
TEST(CatalogueRows, BoresReadAsTheCatalogue) {
    CalculatedDesign metric = kFirstExample;
    metric.unit = UnitSystem::Metric;
    const auto rows = catalogueRowTexts(catalogueTubes(analyseTube(metric)), UnitSystem::Metric);
    EXPECT_EQ(rows.front().bore, "0.5");
    EXPECT_EQ(rows.back().bore, "2.5");
    const auto english =
        catalogueRowTexts(catalogueTubes(analyseTube(kFirstExample)), UnitSystem::English);
    EXPECT_EQ(english.front().bore, "0.026");
}

// The refrigerant's saturated properties from the evaporating to the condensing temperature, in
// the design's units: a blend's bubble pressure above its dew pressure, a pure fluid's one, and
// the conductivities and heat capacities at every temperature.
TEST(RefrigerantRows, FromTheEvaporatingToTheCondensingTemperature) {
    struct Case {
        const char* refrigerant;
        double evaporatingF, condensingF;
        UnitSystem unit;
        std::array<const char*, 3> temperatures;  // first, second and last row
        const char* firstPressure;                // at the evaporating temperature
    };
    const Case cases[] = {
        // R134a at 0 °C: 2.9280 bar (IIR tables); at 30 °F, 40.784 psia.
        {"R134a", 32, 113, UnitSystem::Metric, {"0.0", "2.5", "45.0"}, "2.9280"},
        {"R134a", 30, 110, UnitSystem::English, {"30.0", "35.0", "110.0"}, "40.784"},
        {"R22", 40, 110, UnitSystem::English, {"40.0", "45.0", "110.0"}, nullptr},
        {"R404A", -22, 104, UnitSystem::Metric, {"-30.0", "-27.5", "40.0"}, nullptr},
        {"R407C", 41, 113, UnitSystem::Metric, {"5.0", "7.5", "45.0"}, nullptr},
        {"R410A", 41.5, 108.3, UnitSystem::English, {"41.5", "45.0", "108.3"}, nullptr},
        {"R507A", -10, 120, UnitSystem::English, {"-10.0", "-5.0", "120.0"}, nullptr},
        {"R454B", 40, 110, UnitSystem::English, {"40.0", "45.0", "110.0"}, nullptr},
        // R513A is an azeotrope near 30 °C: its glide shows in the cold.
        {"R513A", -22, 32, UnitSystem::Metric, {"-30.0", "-27.5", "0.0"}, nullptr},
        {"R452B", -10, 120, UnitSystem::English, {"-10.0", "-5.0", "120.0"}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.refrigerant);
        const CalculatedDesign design{
            c.refrigerant, {1, c.evaporatingF, c.condensingF, 0, 10, 10}, 1, c.unit};
        const RefrigerantTableTexts table = refrigerantTableTexts(design);
        ASSERT_GE(table.rows.size(), 3U);
        const auto& first = table.rows.front();
        const auto& last = table.rows.back();
        EXPECT_EQ(first.figures[0], c.temperatures[0]);
        EXPECT_EQ(table.rows[1].figures[0], c.temperatures[1]);
        EXPECT_EQ(last.figures[0], c.temperatures[2]);
        EXPECT_EQ(first.note, "evaporating");
        EXPECT_EQ(last.note, "condensing");
        EXPECT_EQ(table.rows[1].note, "");
        if (c.firstPressure) {
            EXPECT_EQ(first.figures[1], c.firstPressure);
        }
        const Refrigerant refrigerant(c.refrigerant);
        EXPECT_EQ(table.blend, refrigerant.isBlend());
        EXPECT_NE(table.sourceLine.find(propertySource(refrigerant, PropertyBasis::Reference)),
                  std::string::npos);
        for (const RefrigerantRowTexts& row : table.rows) {
            const double bubble = std::stod(row.figures[1]);
            const double dew = std::stod(row.figures[kDewPressureColumn]);
            if (table.blend) {
                EXPECT_GT(bubble, dew) << row.figures[0];
            } else {
                EXPECT_EQ(bubble, dew) << row.figures[0];
            }
            // Every refrigerant has its conductivities and heat capacities at each temperature.
            for (std::size_t column = kHeatTransferColumn; column < kPropertyColumns; ++column) {
                EXPECT_GT(std::stod(row.figures[column]), 0)
                    << row.figures[0] << ", column " << column;
            }
        }
    }
}

}  // namespace
}  // namespace capillary
