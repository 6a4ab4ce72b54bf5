#include "engine/flow/homogeneous_flow.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <string>

#include "engine/properties/saturated_properties.h"
#include "testing/worked_examples.h"

namespace capillary {
namespace {

// The first worked design: R22, 110 °F condensing, 10 °F subcooling, 40 °F evaporating,
// the 0.09 in bore at the sizing engine's 182.19 lb/h.
const TubeConditions kFirstExample = test_support::kFirstConditions;
constexpr double kBoreFt = 0.0075;
constexpr double kFlow = 182.19;

struct Case {
    const char* what;
    TubeConditions conditions;
    double diameterFt;
    double massFlowLbPerH;
};

// Both phases at a point's pressure on the reference equations: the liquid at its bubble point,
// the vapour at its dew point.
struct Phases {
    SaturatedProperties liquid, vapor;
};

Phases phasesAtPressure(Refrigerant r, double psia) {
    const double bubbleF = referenceBubbleTemperatureF(r, psia).value();
    const double dewF = referenceDewTemperatureF(r, psia).value();
    return {referenceSaturation(r, bubbleF).value(), referenceSaturation(r, dewF).value()};
}

const Case kCases[] = {
    {"first example", kFirstExample, kBoreFt, kFlow},
    {"no subcooling", {"R22", 110, 0, 40}, kBoreFt, kFlow},
    {"choked, low evaporating", {"R22", 110, 10, -20}, kBoreFt, kFlow},
    {"R134a, small bore, choked", {"R134a", 126, 27, -10}, 1.1 / 304.8, 32},
    {"R407C", {"R407C", 120, 5, 20}, 0.06 / 12, 60},
    {"R404A", {"R404A", 100, 15, -10}, 0.05 / 12, 40},
    {"R600a", {"R600a", 110, 10, 0}, 0.04 / 12, 12},
    {"R410A, near its critical point", {"R410A", 149, 5, 40}, 0.07 / 12, 150},
    {"R32", {"R32", 120, 10, 30}, 0.05 / 12, 60},
};

TEST(HomogeneousFlow, FirstExampleIsAboutTwelveAndAHalfFeet) {
    const auto flow = marchHomogeneous(kFirstExample, kBoreFt, kFlow);
    ASSERT_TRUE(flow);
    EXPECT_NEAR(flow->totalLengthFt, 12.4, 0.25);
    EXPECT_FALSE(flow->choked());
    EXPECT_EQ(flow->profile.back().temperatureF, 40);
    EXPECT_GT(flow->liquidLengthFt, 0);
    EXPECT_LT(flow->liquidLengthFt, flow->totalLengthFt);
}

// Stagnation enthalpy at every point equals the inlet's, and the reported velocity is the mass
// flux times the homogeneous specific volume at the reported quality.
TEST(HomogeneousFlow, ConservesEnergyAlongTheProfile) {
    constexpr double kineticBtuPerLb = 1 / (2 * 32.174 * 778.169);  // per (ft/s)²
    for (const Case& c : kCases) {
        const auto flow = marchHomogeneous(c.conditions, c.diameterFt, c.massFlowLbPerH);
        ASSERT_TRUE(flow) << c.what;
        const Refrigerant r = c.conditions.refrigerant;
        const double massFlux =
            c.massFlowLbPerH / 3600 / (std::numbers::pi * c.diameterFt * c.diameterFt / 4);
        const FlowProfilePoint& flashing = flow->profile[c.conditions.subcoolingF > 0 ? 1 : 0];
        const SaturatedProperties in = phasesAtPressure(r, flashing.pressurePsia).liquid;
        const double inletVelocity = massFlux / in.liquidDensity;
        const double inletEnergy =
            in.liquidEnthalpy + kineticBtuPerLb * inletVelocity * inletVelocity;
        for (std::size_t k = 1; k < flow->profile.size(); ++k) {
            const FlowProfilePoint& p = flow->profile[k];
            const Phases phases = phasesAtPressure(r, p.pressurePsia);
            const double vf = 1 / phases.liquid.liquidDensity;
            const double vg = 1 / phases.vapor.vaporDensity;
            EXPECT_NEAR(p.velocityFtPerS, massFlux * (vf + p.quality * (vg - vf)),
                        1e-6 * p.velocityFtPerS)
                << c.what << " at " << p.temperatureF;
            const double hf = phases.liquid.liquidEnthalpy;
            const double energy = hf + p.quality * (phases.vapor.vaporEnthalpy - hf) +
                                  kineticBtuPerLb * p.velocityFtPerS * p.velocityFtPerS;
            EXPECT_NEAR(energy, inletEnergy, 1e-6 * inletEnergy)
                << c.what << " at " << p.temperatureF;
        }
        EXPECT_EQ(flow->exitQuality, flow->profile.back().quality) << c.what;
        EXPECT_EQ(flow->exitVelocityFtPerS, flow->profile.back().velocityFtPerS) << c.what;
    }
}

TEST(HomogeneousFlow, ProfileRunsFromTheInletDownhill) {
    for (const Case& c : kCases) {
        const auto flow = marchHomogeneous(c.conditions, c.diameterFt, c.massFlowLbPerH);
        ASSERT_TRUE(flow) << c.what;
        const auto& profile = flow->profile;
        const FlowProfilePoint& inlet = profile.front();
        EXPECT_EQ(inlet.lengthFt, 0) << c.what;
        EXPECT_EQ(inlet.quality, 0) << c.what;
        EXPECT_EQ(inlet.pressurePsia,
                  referenceSaturation(c.conditions.refrigerant, c.conditions.condensingF)
                      ->dewPressurePsia)
            << c.what;
        for (std::size_t k = 1; k < profile.size(); ++k) {
            EXPECT_GT(profile[k].lengthFt, profile[k - 1].lengthFt) << c.what << " " << k;
            EXPECT_LT(profile[k].pressurePsia, profile[k - 1].pressurePsia) << c.what << " " << k;
            EXPECT_GE(profile[k].quality, profile[k - 1].quality) << c.what << " " << k;
        }
        EXPECT_EQ(profile.back().lengthFt, flow->totalLengthFt) << c.what;
        if (c.conditions.subcoolingF > 0) {
            const FlowProfilePoint& flashing = profile[1];
            EXPECT_EQ(flashing.temperatureF, inlet.temperatureF) << c.what;
            EXPECT_EQ(flashing.quality, 0) << c.what;
            EXPECT_EQ(flashing.lengthFt, flow->liquidLengthFt) << c.what;
        }
    }
    const auto saturated = marchHomogeneous({"R22", 110, 0, 40}, kBoreFt, kFlow);
    ASSERT_TRUE(saturated);
    EXPECT_EQ(saturated->liquidLengthFt, 0);
}

// A blend condenses and evaporates at its dew points; its subcooling counts from the bubble
// point of the condensing pressure, and it flashes at the bubble pressure of its inlet.
TEST(HomogeneousFlow, BlendsCondenseAndEvaporateAtTheirDewPoints) {
    const struct {
        TubeConditions conditions;
        double diameterFt, massFlowLbPerH, glideAtLeastF;
    } cases[] = {
        {{"R407C", 110, 10, 40}, 0.07 / 12, 100, 7},
        {{"R404A", 110, 10, 40}, 0.07 / 12, 100, 0.5},
        {{"R410A", 110, 10, 40}, 0.07 / 12, 100, 0},
    };
    for (const auto& c : cases) {
        const Refrigerant r = c.conditions.refrigerant;
        const auto flow = marchHomogeneous(c.conditions, c.diameterFt, c.massFlowLbPerH);
        ASSERT_TRUE(flow && !flow->choked()) << r.name();
        const FlowProfilePoint& inlet = flow->profile.front();
        const double condensingPsia = referenceSaturation(r, 110)->dewPressurePsia;
        EXPECT_EQ(inlet.pressurePsia, condensingPsia) << r.name();
        const double bubbleF = *referenceBubbleTemperatureF(r, condensingPsia);
        EXPECT_NEAR(inlet.temperatureF, bubbleF - 10, 1e-6) << r.name();
        EXPECT_LE(inlet.temperatureF, 100 - c.glideAtLeastF) << r.name();
        const FlowProfilePoint& flashing = flow->profile[1];
        EXPECT_NEAR(flashing.pressurePsia,
                    referenceSaturation(r, inlet.temperatureF)->bubblePressurePsia,
                    1e-7 * flashing.pressurePsia)
            << r.name();
        const FlowProfilePoint& outlet = flow->profile.back();
        EXPECT_EQ(outlet.pressurePsia, referenceSaturation(r, 40)->dewPressurePsia) << r.name();
        EXPECT_LE(outlet.temperatureF, 40) << r.name();
        EXPECT_GE(outlet.temperatureF, *referenceBubbleTemperatureF(r, outlet.pressurePsia))
            << r.name();
        // The mixture's temperature falls with its pressure all along.
        for (std::size_t k = 2; k < flow->profile.size(); ++k) {
            EXPECT_LT(flow->profile[k].temperatureF, flow->profile[k - 1].temperatureF)
                << r.name() << " " << k;
        }
    }
}

TEST(HomogeneousFlow, HalvingTheStepChangesTheLengthByUnderHalfAPercent) {
    for (const Case& c : kCases) {
        const auto coarse = marchHomogeneous(c.conditions, c.diameterFt, c.massFlowLbPerH);
        const auto fine =
            marchHomogeneous(c.conditions, c.diameterFt, c.massFlowLbPerH, kHomogeneousStepF / 2);
        ASSERT_TRUE(coarse && fine) << c.what;
        EXPECT_LT(std::fabs(coarse->totalLengthFt / fine->totalLengthFt - 1), 0.005) << c.what;
        EXPECT_EQ(coarse->choked(), fine->choked()) << c.what;
    }
}

TEST(HomogeneousFlow, ChokesOnlyWhenTheEvaporatorIsPastTheCriticalPoint) {
    const auto open = marchHomogeneous(kFirstExample, kBoreFt, kFlow);
    const auto choked = marchHomogeneous({"R22", 110, 10, 0}, kBoreFt, kFlow);
    const auto colder = marchHomogeneous({"R22", 110, 10, -40}, kBoreFt, kFlow);
    const auto smaller = marchHomogeneous(kFirstExample, 0.06 / 12, kFlow);
    ASSERT_TRUE(open && choked && colder && smaller);
    EXPECT_FALSE(open->choked());
    ASSERT_TRUE(choked->choked() && colder->choked() && smaller->choked());
    // Below the critical point the evaporator no longer matters.
    EXPECT_NEAR(colder->totalLengthFt, choked->totalLengthFt, 1e-9);
    EXPECT_NEAR(colder->choke->temperatureF, choked->choke->temperatureF, 1e-5);
    const ChokePoint point = *choked->choke;
    EXPECT_GT(point.temperatureF, 0);
    EXPECT_LT(point.temperatureF, 40);
    EXPECT_EQ(point.pressurePsia, referenceSaturation("R22", point.temperatureF)->dewPressurePsia);
    EXPECT_EQ(point.temperatureF, choked->profile.back().temperatureF);
    // The critical length is the longest the flow can reach: stopping just above the choke
    // point gives an open tube a little shorter.
    const auto justAbove =
        marchHomogeneous({"R22", 110, 10, point.temperatureF + 0.5}, kBoreFt, kFlow);
    ASSERT_TRUE(justAbove);
    EXPECT_FALSE(justAbove->choked());
    EXPECT_LT(justAbove->totalLengthFt, choked->totalLengthFt);
    EXPECT_GT(justAbove->totalLengthFt, choked->totalLengthFt * 0.999);
}

// An evaporator a hair below the critical point: the last step still has length, yet the flow
// chokes inside it.
TEST(HomogeneousFlow, ChokesInsideTheLastStep) {
    const auto choked = marchHomogeneous({"R22", 110, 10, -20}, kBoreFt, kFlow);
    ASSERT_TRUE(choked && choked->choked());
    const double criticalF = choked->choke->temperatureF;
    for (double step : {1.0, 5.0}) {
        const auto flow =
            marchHomogeneous({"R22", 110, 10, criticalF - 0.01}, kBoreFt, kFlow, step);
        ASSERT_TRUE(flow) << step;
        ASSERT_TRUE(flow->choked()) << step;
        EXPECT_NEAR(flow->choke->temperatureF, criticalF, 1e-3) << step;
        EXPECT_NEAR(flow->totalLengthFt, choked->totalLengthFt, 0.005 * choked->totalLengthFt)
            << step;
    }
}

TEST(HomogeneousFlow, ChokePointDoesNotFollowTheStep) {
    const TubeConditions cold{"R22", 110, 10, -20};
    const auto steps = {1.0, 0.7, 0.3, 0.1};
    const auto reference = marchHomogeneous(cold, kBoreFt, kFlow, 0.05);
    ASSERT_TRUE(reference && reference->choked());
    for (double step : steps) {
        const auto flow = marchHomogeneous(cold, kBoreFt, kFlow, step);
        ASSERT_TRUE(flow && flow->choked()) << step;
        EXPECT_NEAR(flow->choke->temperatureF, reference->choke->temperatureF, 1e-3) << step;
    }
}

TEST(HomogeneousFlow, InputsOutsideTheModelGiveNoFlowAndSayWhy) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const std::string bore = "the bore is not a finite length above zero";
    const std::string flow = "the flow is not a finite rate above zero";
    const std::string warm =
        "the evaporating temperature is not below the liquid's inlet temperature (condensing "
        "less subcooling)";
    const std::string unknown = "the refrigerant is none of the ten";
    const std::string temperature = "a temperature is not a finite number";
    const std::string condensingR22 =
        "the condensing temperature lies outside the range of R22's reference equations";
    const struct {
        const char* what;
        TubeConditions conditions;
        double diameterFt, massFlowLbPerH, stepF;
        std::string reason;
    } cases[] = {
        {"zero bore", kFirstExample, 0, kFlow, 1, bore},
        {"negative bore", kFirstExample, -kBoreFt, kFlow, 1, bore},
        {"zero flow", kFirstExample, kBoreFt, 0, 1, flow},
        {"negative flow", kFirstExample, kBoreFt, -kFlow, 1, flow},
        {"NaN flow", kFirstExample, kBoreFt, nan, 1, flow},
        {"infinite bore", kFirstExample, inf, kFlow, 1, bore},
        {"zero step", kFirstExample, kBoreFt, kFlow, 0,
         "the temperature step is not finite and above zero"},
        {"evaporating at the inlet", {"R22", 110, 10, 100}, kBoreFt, kFlow, 1, warm},
        {"evaporating above the inlet", {"R22", 110, 10, 105}, kBoreFt, kFlow, 1, warm},
        {"negative subcooling",
         {"R22", 110, -5, 40},
         kBoreFt,
         kFlow,
         1,
         "the subcooling is below zero"},
        {"unknown refrigerant", {"R12", 110, 10, 40}, kBoreFt, kFlow, 1, unknown},
        {"lower-case name", {"r22", 110, 10, 40}, kBoreFt, kFlow, 1, unknown},
        {"NaN condensing", {"R22", nan, 10, 40}, kBoreFt, kFlow, 1, temperature},
        {"infinite evaporating", {"R22", 110, 10, -inf}, kBoreFt, kFlow, 1, temperature},
        {"evaporating below the reference table",
         {"R22", 110, 10, -250},
         0.02,
         1,
         1,
         "the flow along the tube lies outside the range of R22's reference equations"},
        {"condensing above the critical point",
         {"R22", 400, 10, 40},
         kBoreFt,
         kFlow,
         1,
         condensingR22},
        {"R410A condensing within 1 K of its critical point",
         {"R410A", 159, 0, 40},
         kBoreFt,
         kFlow,
         1,
         "the condensing temperature lies outside the range of R410A's reference equations"},
        {"overflowing span", {"R22", 1e300, 0, -1e300}, kBoreFt, kFlow, 1, condensingR22},
    };
    for (const auto& c : cases) {
        const auto march = marchHomogeneous(c.conditions, c.diameterFt, c.massFlowLbPerH, c.stepF);
        ASSERT_FALSE(march) << c.what;
        EXPECT_EQ(march.error(), (Failure{FailureKind::OutOfRange, c.reason})) << c.what;
    }
}

// A flow that chokes as soon as it flashes, with no subcooled liquid ahead of it, is a march
// (its one point is the choke) but gives no tube: no length of the bore carries it. With
// subcooling the liquid's own length is the tube.
TEST(HomogeneousFlow, AFlowChokedAtTheInletHasNoTube) {
    const auto saturated = marchHomogeneous({"R22", 80, 0, 40}, 0.0025, 60);
    ASSERT_TRUE(saturated && saturated->choked());
    EXPECT_EQ(saturated->totalLengthFt, 0);
    EXPECT_EQ(saturated->tubeLengthFt().error(),
              (Failure{FailureKind::ChokedAtInlet,
                       "the flow chokes at the inlet, so no length of this bore carries it"}));
    const auto open = marchHomogeneous(kFirstExample, kBoreFt, kFlow);
    ASSERT_TRUE(open);
    EXPECT_EQ(open->tubeLengthFt().value(), open->totalLengthFt);
}

}  // namespace
}  // namespace capillary
