#include "engine/sizing/MdlLiquid.h"

#include <cmath>

#include "engine/core/units.h"
#include "engine/properties/saturated_properties.h"
#include "engine/wall/Mdlfrictionfactor.h"
#include "engine/wall/tube_wall.h"

namespace capillary {
namespace {

constexpr double kInletOffsetF = 1.0;
constexpr double kPiSecondsPerHour = 11304.0;  // 3.14 × 3600
constexpr double kGravity = 32.2;              // lbm·ft/(lbf·s²)

double frictionFactor(double reynolds, double diameterFt) {
    if (reynolds > kLaminarReynoldsLimit) {
        return static_cast<double>(FrictionFactor(kCopperRoughnessFt / diameterFt, reynolds));
    }
    return 64.0 / reynolds;
}

bool positiveAndFinite(double value) { return std::isfinite(value) && value > 0; }

}  // namespace

std::string March::whyNotPhysical() const {
    if (!(liquidInletF <= condensingF)) {
        return "the subcooling is below zero, so the liquid enters warmer than the condenser";
    }
    if (!(liquidInletF > temperatureF[kMarchSteps])) {
        return "the evaporating temperature is not below the liquid's inlet temperature "
               "(condensing less subcooling)";
    }
    for (int k = 1; k <= kMarchSteps; ++k) {
        if (!positiveAndFinite(pressureDropPsi[k])) {
            return "the pressure does not fall in every step of the march";
        }
        if (!(quality[k] >= 0 && quality[k] <= 1)) {
            return "the flashed fraction of a step of the march lies outside 0 to 1";
        }
        if (!positiveAndFinite(density[k]) || !positiveAndFinite(viscosity[k])) {
            return "the mixture has no positive density or viscosity in a step of the march";
        }
    }
    if (!positiveAndFinite(massFlowLbPerH)) return "the design's flow is not finite and above zero";
    return {};
}

March prepareMarch(const DesignCase& design, Refrigerant refrigerant, double circuits) {
    March m;
    auto& t = m.temperatureF;
    m.condensingF = design.ct;
    m.liquidInletF = design.ct - design.sc;
    t[0] = (design.ct + kInletOffsetF) - design.sc;
    const double step = (t[0] - design.et) / kMarchSteps;
    for (int k = 1; k < kMarchSteps; ++k) t[k] = t[k - 1] - step;
    t[kMarchSteps] = design.et;  // taken directly, so rounding cannot miss the evaporator

    // The four original refrigerants take their polynomial fits, the others the reference
    // equations; the handle decides once, no name is compared here.
    std::array<SaturatedProperties, kMarchSteps + 1> s{};
    s[0].dewPressurePsia = sizingSaturationPressure(refrigerant, t[0]);
    s[0].liquidEnthalpy = sizingLiquidEnthalpy(refrigerant, t[0]);
    for (int k = 1; k <= kMarchSteps; ++k) s[k] = sizingSaturation(refrigerant, t[k]);
    for (int k = 1; k <= kMarchSteps; ++k) {
        m.pressureDropPsi[k] = s[k - 1].dewPressurePsia - s[k].dewPressurePsia;
        // Each step flashes from its own liquid enthalpy; fractions are not accumulated.
        const double x = (s[k - 1].liquidEnthalpy - s[k].liquidEnthalpy) / s[k].latentHeat();
        m.quality[k] = x;
        m.density[k] = (1 - x) * s[k].liquidDensity + x * s[k].vaporDensity;
        m.viscosity[k] = (1 - x) * s[k].liquidViscosity + x * s[k].vaporViscosity;
        m.totalPressureDropPsi += m.pressureDropPsi[k];
    }
    // Liquid at the condensing temperature evaporated to vapour at the evaporating one, which
    // is the march's last temperature.
    m.refrigeratingEffect =
        s[kMarchSteps].vaporEnthalpy - sizingLiquidEnthalpy(refrigerant, design.ct);
    m.massFlowLbPerH = kBtuPerHourPerTon * design.CAPACITY / (circuits * m.refrigeratingEffect);
    return m;
}

namespace {

bool isCapillary(const BoreEvaluation& bore) {
    const SizedTubeLimits& limits = kSizedTubeLimits;
    return bore.lengthFt >= limits.shortestFt && bore.lengthFt <= limits.longestFt &&
           bore.meanVelocityFtPerS < limits.fastestMeanVelocityFtPerS;
}

}  // namespace

BoreEvaluation evaluateBore(const March& m, int index, double maxGradientPsiPerFt) {
    BoreEvaluation result{index, BoreTable[index - 1]};
    const double d = result.bore.diameterFt;
    double velocitySum = 0.0;
    bool physical = m.isPhysical();
    for (int k = 1; k <= kMarchSteps; ++k) {
        const double reynolds = m.massFlowLbPerH / (m.viscosity[k] * d);
        const double f = frictionFactor(reynolds, d);
        const double v = 4 * m.massFlowLbPerH / (d * d * m.density[k] * kPiSecondsPerHour);
        velocitySum += v;
        // Darcy–Weisbach solved for the length over which this step's pressure drop occurs.
        const double stepLength = m.pressureDropPsi[k] * kSquareInchesPerSquareFoot * 2 * kGravity *
                                  d / (f * m.density[k] * v * v);
        result.lengthFt += stepLength;
        physical = physical && positiveAndFinite(v) && positiveAndFinite(stepLength);
    }
    result.meanVelocityFtPerS = velocitySum / kMarchSteps;
    result.totalPressureDropPsi = m.totalPressureDropPsi;
    result.gradientPsiPerFt = m.totalPressureDropPsi / result.lengthFt;
    // A march no real tube could follow (no temperature fall, an unknown refrigerant, a
    // polynomial past its range, overflow) never qualifies, whatever its figures say.
    result.accepted =
        physical && isCapillary(result) && result.gradientPsiPerFt < maxGradientPsiPerFt;
    return result;
}

Result<Sizing> SizeCapillary(const DesignCase& design, Refrigerant refrigerant, double circuits) {
    const March march = prepareMarch(design, refrigerant, circuits);
    if (std::string why = march.whyNotPhysical(); !why.empty()) {
        return Failure{FailureKind::OutOfRange, std::move(why)};
    }
    for (int index = 1; index <= kBoreCount; ++index) {
        BoreEvaluation bore = evaluateBore(march, index, design.dpd);
        if (bore.accepted) return Sizing{bore, march.massFlowLbPerH, march.totalPressureDropPsi};
    }
    return Failure{FailureKind::NotACapillary, "no standard bore meets the limit"};
}

std::array<BoreEvaluation, kBoreCount> surveyBores(const DesignCase& design,
                                                   Refrigerant refrigerant, double circuits) {
    return surveyBores(prepareMarch(design, refrigerant, circuits), design.dpd);
}

std::array<BoreEvaluation, kBoreCount> surveyBores(const March& march, double maxGradientPsiPerFt) {
    std::array<BoreEvaluation, kBoreCount> bores;
    for (int index = 1; index <= kBoreCount; ++index) {
        bores[index - 1] = evaluateBore(march, index, maxGradientPsiPerFt);
    }
    return bores;
}

const BoreEvaluation* chosenBore(const std::array<BoreEvaluation, kBoreCount>& bores) {
    for (const BoreEvaluation& bore : bores) {
        if (bore.accepted) return &bore;
    }
    return nullptr;
}

}  // namespace capillary
