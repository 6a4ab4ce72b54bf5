#include "engine/analysis/exchanger_tubes.h"

#include <gtest/gtest.h>

#include "engine/input/exchanger_choices.h"

namespace capillary {
namespace {

// The household refrigerator of the worked example: R600a, 0.05 ton, -10 °F / 110 °F, 5 °F
// subcooling, one circuit.
TubeAnalysis fridge() {
    DesignCase d;
    d.CAPACITY = 0.05;
    d.et = -10;
    d.ct = 110;
    d.sc = 5;
    d.dpd = 100;
    return analyseTube({Refrigerant("R600a"), d, 1.0, UnitSystem::English});
}

TEST(ExchangerTubes, EveryBoreBesideItsAdiabaticLengthAndTheSuggestedOnesStreams) {
    const auto tubes = exchangerTubes(fridge(), domesticExchanger(UnitSystem::English));
    ASSERT_TRUE(tubes) << tubes.reason();
    const auto& with = tubes->withExchanger.tubes;
    const auto& without = tubes->adiabatic.tubes;
    ASSERT_EQ(with.size(), without.size());
    ASSERT_EQ(tubes->reasons.size(), with.size());
    int longer = 0;
    for (std::size_t i = 0; i < with.size(); ++i) {
        SCOPED_TRACE(with[i].boreIn);
        EXPECT_EQ(with[i].boreIn, without[i].boreIn);
        EXPECT_EQ(with[i].lengthFt.has_value(), tubes->reasons[i].empty());
        if (with[i].lengthFt && without[i].lengthFt) {
            // Cooled, the liquid flashes later: the same flow takes a longer tube.
            EXPECT_GT(*with[i].lengthFt, *without[i].lengthFt);
            EXPECT_GE(*with[i].lengthFt, 5.5);  // the inlet section and the exchanger
            ++longer;
        }
        EXPECT_FALSE(with[i].chartLengthFt);
    }
    EXPECT_GT(longer, 3);
    ASSERT_TRUE(tubes->withExchanger.suggestedIndex) << tubes->withExchanger.suggestionReason;
    ASSERT_TRUE(tubes->shown);
    EXPECT_GT(tubes->heatDutyBtuPerH, 0);
    EXPECT_FALSE(tubes->shown->exchanger.empty());
}

TEST(ExchangerTubes, ABoreTheExchangerDoesNotFitSaysSo) {
    SuctionExchanger x = domesticExchanger(UnitSystem::English);
    x.kind = ExchangerKind::Concentric;
    x.suctionBoreFt = 0.13 / kInchesPerFoot;  // fits around the narrow bores' 0.05 in walls only
    const auto tubes = exchangerTubes(fridge(), x);
    ASSERT_TRUE(tubes) << tubes.reason();
    EXPECT_EQ(tubes->reasons.back(),
              "the suction line's bore is not larger than the capillary's outer diameter");
}

}  // namespace
}  // namespace capillary
