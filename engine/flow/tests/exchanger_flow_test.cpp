#include "engine/flow/exchanger_flow.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/flow/convection.h"
#include "engine/flow/exchanger_rating.h"
#include "engine/flow/tube_rating.h"
#include "engine/properties/saturated_properties.h"
#include "engine/properties/vapor_state.h"

namespace capillary {
namespace {

constexpr double kBoreFt = 0.031 / 12;
constexpr double kFiveSixteenthsBoreFt = 0.245 / 12;  // a 5/16 in suction line

// A household refrigerator's capillary: R600a, 110 °F condensing, 5 °F subcooling, -10 °F
// evaporating, soldered along a 5/16 in suction line over 4 ft, 1 ft from its inlet.
const TubeConditions kFridge{"R600a", 110, 5, -10};

SuctionExchanger lateral(double inletFt, double lengthFt) {
    SuctionExchanger x;
    x.kind = ExchangerKind::Lateral;
    x.inletLengthFt = inletFt;
    x.lengthFt = lengthFt;
    x.suctionBoreFt = kFiveSixteenthsBoreFt;
    x.superheatF = 10;
    return x;
}

ExchangerMarch prepared(const TubeConditions& c, const SuctionExchanger& x) {
    auto march = ExchangerMarch::prepare(c, x);
    EXPECT_TRUE(march) << march.reason();
    return std::move(march).value();
}

TEST(Convection, LaminarTurbulentAndBetween) {
    EXPECT_EQ(nusseltNumber(1000, 4), 3.66);
    EXPECT_EQ(nusseltNumber(2300, 4), 3.66);
    // Gnielinski at Re 10 000, Pr 1: f = (0.790 ln 10⁴ − 1.64)⁻² = 0.031480, Nu = f/8 · 9000.
    EXPECT_NEAR(nusseltNumber(10000, 1), 35.415, 0.002);
    const double at3000 = nusseltNumber(3000, 4);
    EXPECT_NEAR(nusseltNumber(2650, 4), (3.66 + at3000) / 2, 1e-12);
}

TEST(VaporState, AtTheDewPointItIsTheSaturatedVapour) {
    for (const char* name : {"R134a", "R600a", "R290", "R32"}) {
        SCOPED_TRACE(name);
        const Refrigerant r(name);
        const SaturatedProperties saturated = referenceSaturation(r, 0).value();
        const auto gas = vaporStateAt(r, 0, saturated.dewPressurePsia);
        ASSERT_TRUE(gas) << gas.reason();
        EXPECT_NEAR(gas->density / saturated.vaporDensity, 1, 1e-6);
        EXPECT_NEAR(gas->enthalpy, saturated.vaporEnthalpy, 1e-4);
        const auto warmer = vaporStateAt(r, 50, saturated.dewPressurePsia);
        ASSERT_TRUE(warmer);
        EXPECT_LT(warmer->density, gas->density);
        EXPECT_GT(warmer->enthalpy - gas->enthalpy, 50 * 0.15);  // cp above 0.15 Btu/(lb·°F)
    }
    EXPECT_FALSE(vaporStateAt(Refrigerant("R134a"), 300, 100));  // above the critical point
    EXPECT_FALSE(vaporStateAt(Refrigerant("R134a"), 40, -1));
}

// A zero-length exchanger is no exchanger: the adiabatic march's and rating's own figures.
TEST(ExchangerFlow, AZeroLengthExchangerGivesTheAdiabaticFiguresExactly) {
    const struct {
        TubeConditions conditions;
        double flow;
    } cases[] = {{kFridge, 5}, {{"R134a", 110, 5, -10}, 8}, {{"R454B", 110, 5, 20}, 20}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.conditions.refrigerant.name());
        const ExchangerMarch march = prepared(c.conditions, lateral(1, 0));
        const auto with = march.march(kBoreFt, c.flow);
        const auto without = marchHomogeneous(c.conditions, kBoreFt, c.flow);
        ASSERT_TRUE(with && without);
        EXPECT_EQ(with->lengthFt, without->totalLengthFt);
        EXPECT_EQ(with->flashPointFt, without->liquidLengthFt);
        EXPECT_EQ(with->profile.size(), without->profile.size());
        EXPECT_EQ(with->heatDutyBtuPerLb, 0);
        const auto rated = rateWithExchanger(march, kBoreFt, 10, 1);
        const auto adiabatic = rateHomogeneous(c.conditions, kBoreFt, 10, 1);
        ASSERT_TRUE(rated && adiabatic) << rated.reason();
        EXPECT_EQ(rated->massFlowLbPerH, adiabatic->flow.massFlowLbPerH);
    }
}

TEST(ExchangerFlow, TheStreamsAgreeAtBothEndsOfTheExchanger) {
    const ExchangerMarch march = prepared(kFridge, lateral(1, 4));
    const auto flow = march.march(kBoreFt, 5);
    ASSERT_TRUE(flow) << flow.reason();
    ASSERT_EQ(flow->end, ExchangerFlowEnd::Outlet);
    // The gas enters the far end at the evaporator outlet temperature and leaves with the heat.
    ASSERT_FALSE(flow->exchanger.empty());
    EXPECT_NEAR(flow->exchanger.back().suctionF, 0, 0.01);
    EXPECT_NEAR(flow->exchanger.front().suctionF, flow->suctionOutletF, 1e-4);
    const ExchangerProperties& p = march.properties();
    EXPECT_NEAR(p.suctionEnthalpy(flow->suctionOutletF) - p.suctionInletEnthalpy(),
                flow->heatDutyBtuPerLb, 1e-3);
    EXPECT_GT(flow->heatDutyBtuPerLb, 10);
    for (const ExchangerPoint& point : flow->exchanger) {
        EXPECT_GT(point.capillaryF, point.suctionF) << "at " << point.lengthFt << " ft";
    }
    EXPECT_DOUBLE_EQ(flow->exchanger.front().lengthFt, 1);
    EXPECT_DOUBLE_EQ(flow->exchanger.back().lengthFt, 5);
}

// Cooled by the suction gas, the liquid flashes later: the same flow takes a longer tube, and a
// tube of the same length passes more.
TEST(ExchangerFlow, CoolingDelaysTheFlashAndRaisesTheFlow) {
    const ExchangerMarch march = prepared(kFridge, lateral(1, 4));
    const auto cooled = march.march(kBoreFt, 5);
    const auto adiabatic = marchHomogeneous(kFridge, kBoreFt, 5);
    ASSERT_TRUE(cooled && adiabatic);
    EXPECT_GT(cooled->flashPointFt, adiabatic->liquidLengthFt);
    EXPECT_GT(cooled->lengthFt, 1.5 * adiabatic->totalLengthFt);
    const auto rated = rateWithExchanger(march, kBoreFt, 10.6, 1);
    ASSERT_TRUE(rated) << rated.reason();
    ASSERT_TRUE(rated->adiabaticMassFlowLbPerH);
    EXPECT_GT(rated->massFlowLbPerH, 1.2 * *rated->adiabaticMassFlowLbPerH);
    EXPECT_NEAR(rated->flow.lengthFt, 10.6, 0.02);
    EXPECT_NEAR(rated->heatDutyBtuPerH, rated->massFlowLbPerH * rated->flow.heatDutyBtuPerLb, 1e-9);
    // The evaporator's effect: the gas leaving it less what the capillary delivers.
    EXPECT_GT(rated->capacityTons, 0);
}

// Flashed in a long inlet section, the flow condenses again in the exchanger and flashes once
// more after it; the last flash is the flash point.
TEST(ExchangerFlow, AFlashedFlowCondensesAgainInTheExchanger) {
    const ExchangerMarch march = prepared(kFridge, lateral(3, 4));
    const auto flow = march.march(kBoreFt, 5);
    ASSERT_TRUE(flow) << flow.reason();
    ASSERT_EQ(flow->phaseChanges.size(), 3u);
    EXPECT_TRUE(flow->phaseChanges[0].flash);
    EXPECT_LT(flow->phaseChanges[0].lengthFt, 3);
    EXPECT_FALSE(flow->phaseChanges[1].flash);
    EXPECT_GT(flow->phaseChanges[1].lengthFt, 3);
    EXPECT_LT(flow->phaseChanges[1].lengthFt, 7);
    EXPECT_TRUE(flow->phaseChanges[2].flash);
    EXPECT_EQ(flow->flashPointFt, flow->phaseChanges[2].lengthFt);
}

TEST(ExchangerFlow, AFlowThatEndsEarlySaysWhere) {
    const ExchangerMarch march = prepared(kFridge, lateral(1, 4));
    const struct {
        double flow;
        ExchangerFlowEnd end;
        const char* reason;
    } cases[] = {
        {12, ExchangerFlowEnd::InInletSection,
         "the flow ends inside the inlet section, before the exchanger"},
        {10, ExchangerFlowEnd::InExchanger, "the flow ends inside the exchanger"},
        // Just below, the flow only just condenses again inside the exchanger: no trial suction
        // outlet temperature gives back the evaporator's.
        {9, ExchangerFlowEnd::NoConsistentFlow,
         "no suction outlet temperature makes the capillary and the suction gas agree at this "
         "flow: the flow only just condenses again inside the exchanger"},
    };
    for (const auto& c : cases) {
        const auto flow = march.march(kBoreFt, c.flow);
        ASSERT_TRUE(flow) << flow.reason();
        EXPECT_EQ(flow->end, c.end) << c.flow;
        EXPECT_EQ(flow->tubeLengthFt().reason(), c.reason);
    }
}

TEST(ExchangerFlow, ConcentricTakesLessHeatThanLateralOfTheSameLine) {
    SuctionExchanger concentric = lateral(1, 4);
    concentric.kind = ExchangerKind::Concentric;
    concentric.suctionBoreFt = 0.311 / 12;  // a 3/8 in line around a 0.081 in capillary
    const auto inside = prepared(kFridge, concentric).march(kBoreFt, 5);
    const auto along = prepared(kFridge, lateral(1, 4)).march(kBoreFt, 5);
    ASSERT_TRUE(inside && along);
    EXPECT_GT(inside->heatDutyBtuPerLb, 1);
    EXPECT_LT(inside->heatDutyBtuPerLb, along->heatDutyBtuPerLb);
}

TEST(ExchangerProblem, NamesTheInputThatCannotBe) {
    const auto with = [](auto change) {
        SuctionExchanger x = lateral(1, 4);
        change(x);
        return x;
    };
    const struct {
        SuctionExchanger exchanger;
        std::optional<double> tubeFt;
        std::optional<ExchangerInput> input;
    } cases[] = {
        {lateral(1, 4), 10.0, std::nullopt},
        {lateral(-1, 4), 10.0, ExchangerInput::InletLength},
        {lateral(1, -4), 10.0, ExchangerInput::Length},
        {lateral(3, 8), 10.0, ExchangerInput::Length},
        {lateral(3, 8), std::nullopt, std::nullopt},
        {with([](SuctionExchanger& x) { x.suctionBoreFt = kBoreFt; }), 10.0,
         ExchangerInput::SuctionBore},
        {with([](SuctionExchanger& x) { x.superheatF = NAN; }), 10.0, ExchangerInput::Superheat},
        {with([](SuctionExchanger& x) {
             x.kind = ExchangerKind::Concentric;
             x.suctionBoreFt = 0.08 / 12;  // inside the capillary's 0.081 in outside
         }),
         10.0, ExchangerInput::SuctionBore},
        {with([](SuctionExchanger& x) {
             x.kind = ExchangerKind::Concentric;
             x.capillaryOuterFt = 0.03 / 12;
         }),
         10.0, ExchangerInput::CapillaryOuter},
    };
    for (const auto& c : cases) {
        const auto problem = exchangerProblem(c.exchanger, kBoreFt, c.tubeFt);
        EXPECT_EQ(problem.has_value(), c.input.has_value());
        if (problem && c.input) {
            EXPECT_EQ(problem->input, *c.input) << problem->reason;
        }
    }
}

}  // namespace
}  // namespace capillary
