#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/core/result.h"
#include "engine/properties/refrigerant.h"

#include "engine/sizing/Mdlfitting.h"
#include "engine/sizing/design_case.h"

namespace capillary {

inline constexpr int kMarchSteps = 4;

// What the march computes once per design, before trying any bore. Index 0 of the step arrays
// is the inlet; 1 … 4 are the ends of the four temperature steps.
struct March {
    std::array<double, kMarchSteps + 1> temperatureF{};
    std::array<double, kMarchSteps + 1> pressureDropPsi{};  // [k]: drop over step k
    std::array<double, kMarchSteps + 1> quality{};          // [k]: vapour flashed in step k
    std::array<double, kMarchSteps + 1> density{};          // [k]: mixture lb/ft³ at step end
    std::array<double, kMarchSteps + 1> viscosity{};        // [k]: mixture lb/(ft·h) at step end
    double refrigeratingEffect = 0.0;                       // Btu/lb
    double massFlowLbPerH = 0.0;                            // per circuit
    double totalPressureDropPsi = 0.0;
    double condensingF = 0.0;
    double liquidInletF = 0.0;  // the liquid reaching the tube: condensing less subcooling

    // Whether every step can happen in a real tube: the liquid enters warmer than the evaporator
    // and no warmer than the condenser, the pressure falls, the flashed fraction lies between 0
    // and 1, the mixture has a positive density and viscosity, and refrigerant flows.
    // Polynomials taken far outside their range, a temperature outside the reference
    // equations' table, or an unknown refrigerant break this.
    bool isPhysical() const { return whyNotPhysical().empty(); }
    // The first of those that fails, in words; empty when all hold.
    std::string whyNotPhysical() const;
};

// The tubes a capillary can be: figures beyond these come from designs no tube serves (a
// capacity near zero, a million circuits, no real limit on the gradient).
struct SizedTubeLimits {
    double shortestFt;
    double longestFt;
    double fastestMeanVelocityFtPerS;  // above any refrigerant's speed of sound
};
inline constexpr SizedTubeLimits kSizedTubeLimits{0.05, 1000.0, 1000.0};  // 15 mm, 300 m

// One bore tried against the design.
struct BoreEvaluation {
    int index = 0;  // 1 … 14
    Bore bore;
    double meanVelocityFtPerS = 0.0;
    double lengthFt = 0.0;
    double gradientPsiPerFt = 0.0;
    double totalPressureDropPsi = 0.0;  // the same for every bore of a design
    // A physical march with a positive velocity and a finite, positive length in every step,
    // a tube that could be: from 0.05 ft to 1,000 ft long, its mean velocity below 1,000 ft/s
    // (above any refrigerant's speed of sound); and a gradient below the maximum.
    bool accepted = false;
};

struct Sizing {
    BoreEvaluation chosen;
    double massFlowLbPerH = 0.0;
    double totalPressureDropPsi = 0.0;
};

March prepareMarch(const DesignCase& design, Refrigerant refrigerant, double circuits);
BoreEvaluation evaluateBore(const March& march, int index, double maxGradientPsiPerFt);

// The smallest bore, in table order, that meets the design's gradient limit; none when no bore
// of the table does, with the march's reason when no real tube could follow it.
Result<Sizing> SizeCapillary(const DesignCase& design, Refrigerant refrigerant, double circuits);

// Every bore of the table tried against the design, so the alternatives can be compared.
std::array<BoreEvaluation, kBoreCount> surveyBores(const DesignCase& design,
                                                   Refrigerant refrigerant, double circuits);
std::array<BoreEvaluation, kBoreCount> surveyBores(const March& march, double maxGradientPsiPerFt);

// The bore SizeCapillary chooses among surveyed ones: the first that qualifies; none when none
// does.
const BoreEvaluation* chosenBore(const std::array<BoreEvaluation, kBoreCount>& bores);

}  // namespace capillary
