// R507A: written by tools/convert-fluid from R507A.json; convert again rather than edit.
#pragma once

#include "engine/properties/reference/fluid_coefficients.h"

namespace capillary::reference::fluids::r507a {

using Quantity = CheckPoint::Quantity;
constexpr std::string_view kStateSource = "the equation's own reference state (CoolProp)";
constexpr std::string_view kSaturationSource = "extended-precision saturation (CoolProp)";

// n·τ^t: Lemmon, Int. J. Thermophys. 24 (2003)
constexpr IdealPowerTerm kIdealPower[] = {
    {-21.6054, -0.25},
};
// n·ln(1 − exp(−θ·τ)), θ reduced by T_r: Lemmon, Int. J. Thermophys. 24 (2003)
constexpr PlanckEinsteinTerm kPlanckEinstein[] = {
    {0.95006, 1.05886},
    {4.1887, 2.37081},
    {5.5184, 5.14305},
};
// n·τ^t·δ^d·exp(−δ^l), l = 0 for none: Lemmon, Int. J. Thermophys. 24 (2003)
constexpr ResidualPowerTerm kResidualPower[] = {
    {6.24982, 0.692, 1, 0},   {-8.07855, 0.943, 1, 0},   {0.0264843, 5.8, 1, 0},
    {0.286215, 0.77, 2, 0},   {-0.00507076, 5.84, 2, 0}, {0.0109552, 0.24, 4, 0},
    {0.00116124, 0.69, 6, 0}, {1.38469, 2, 1, 1},        {-0.922473, 3, 1, 1},
    {-0.0503562, 7, 1, 1},    {0.822098, 2.2, 2, 1},     {-0.277727, 4.3, 2, 1},
    {0.358172, 2.7, 3, 1},    {-0.0126426, 1.2, 4, 1},   {-0.0060701, 1.23, 7, 1},
    {-0.0815653, 12, 2, 2},   {-0.0233323, 6, 3, 2},     {0.0352952, 8.5, 4, 2},
    {0.0159566, 11.5, 4, 2},  {0.0755927, 13, 2, 3},     {-0.0542007, 17, 3, 3},
    {0.0170451, 16.2, 5, 3},
};
// saturated liquid, ρ = ρ_r·(1 + Σ n·θ^t): starting values (CoolProp)
constexpr AncillaryTerm kLiquidDensityTerms[] = {
    {-1.190927283721285, 0.093}, {2.430188822420107, 0.162}, {3.51217152108057, 0.914},
    {-3.701372713725863, 1.425}, {2.358426436855713, 2.269}, {-3.946971813252226, 7.339},
};
// saturated vapour, ρ = ρ_r·exp([T_r/T]·Σ n·θ^t): starting values (CoolProp)
constexpr AncillaryTerm kVaporDensityTerms[] = {
    {3.975317800427674, 0.11},   {-74.1368924572824, 0.26}, {75.9872615805195, 0.286},
    {-11.56733447604713, 0.563}, {3.084500064878586, 2.03}, {-6.7226280412953, 2.811},
};
// bubble pressure, p = p_r·exp(T_r/T·Σ n·θ^t): Lemmon, Int. J. Thermophys. 24 (2003)
constexpr AncillaryTerm kBubblePressureTerms[] = {
    {-7.4853, 1},
    {2.0115, 1.5},
    {-2.0141, 2.2},
    {-3.7763, 4.6},
};
// dew pressure: Lemmon, Int. J. Thermophys. 24 (2003)
constexpr AncillaryTerm kDewPressureTerms[] = {
    {-7.5459, 1},
    {2.338, 1.5},
    {-2.237, 2.1},
    {-4.1535, 4.7},
};
// η0 = Σ a·T^t in µPa·s: Geller, Bivens & Yokozeki, Purdue Refrigeration Conference (2000)
constexpr AncillaryTerm kDilute[] = {
    {-2.53, 0},
    {0.05626, 1},
    {-2.323e-5, 2},
};
// η − η0 = Σ a·δ^d in µPa·s: Geller, Bivens & Yokozeki, Purdue Refrigeration Conference (2000)
constexpr AncillaryTerm kResidual[] = {
    {0.260484792, 1},       {53.80047201384, 2},     {-79.6788622177244, 3},
    {81.83382443771656, 4}, {-39.50451724616318, 5}, {7.36629109425773, 6},
};
// dilute gas Σ a·(T/T_r)^t in W/(m·K): Geller, Nemzer & Cheremnykh, Int. J. Thermophys. 22 (2001)
constexpr AncillaryTerm kConductivityDiluteNumerator[] = {
    {-0.008656, 0},
    {7.383e-5, 1},
};
// dilute gas divided by Σ b·(T/T_r)^t: Geller, Nemzer & Cheremnykh, Int. J. Thermophys. 22 (2001)
constexpr AncillaryTerm kConductivityDiluteDenominator[] = {
    {1, 0},
};
// c·(T/T_r)^t·(ρ/ρ_r)^d in W/(m·K): Geller, Nemzer & Cheremnykh, Int. J. Thermophys. 22 (2001)
constexpr ConductivityResidualTerm kConductivityResidual[] = {
    {0.0137358126, 0, 1},
    {0.00738130916394, 0, 2},
    {-0.004306582229626043, 0, 3},
    {0.00151314279204821, 0, 4},
};
// values the equations must meet: quantity, T (K), molar density (mol/m³; 0 on saturation), value
// (SI, molar; µPa·s; mW/(m·K)), relative tolerance, source
constexpr CheckPoint kCheckPoints[] = {
    {Quantity::Pressure, 378.1415, 4467.626685225048, 6205991.073617177, 1e-10, kStateSource},
    {Quantity::Enthalpy, 378.1415, 4467.626685225048, 38603.6621816942, 2e-11, kStateSource},
    {Quantity::Entropy, 378.1415, 4467.626685225048, 154.19725729401733, 5e-9, kStateSource},
    {Quantity::SaturatedLiquidViscosity, 243.15, 0, 284.59, 2e-2, "Geller et al. (2000)"},
    {Quantity::SaturatedVaporViscosity, 243.15, 0, 9.83, 2e-2, "Geller et al. (2000)"},
    {Quantity::SaturatedLiquidViscosity, 333.15, 0, 74.37, 2e-2, "Geller et al. (2000)"},
    {Quantity::SaturatedVaporViscosity, 333.15, 0, 19.35, 2e-2, "Geller et al. (2000)"},
};

constexpr FluidCoefficients kFluid{
    .name = "R507A",
    .source = "Lemmon (2003) pseudo-pure equation of state; Geller et al. (2000) viscosity",
    .criticalPressurePa = 3704900,
    .equationOfState =
        {
            .molarMassKgPerMol = 0.0988592,
            .gasConstant = 8.314472,
            .reducingTemperatureK = 343.765,
            .reducingMolarDensity = 4964.029650250053,
            .ideal =
                {
                    .leadA1 = 9.93541,
                    .leadA2 = 7.9985,
                    .logTau = -1,
                    .power = kIdealPower,
                    .planckEinstein = kPlanckEinstein,
                    .offsetA1 = -0.000171976752843711,
                    .offsetA2 = -1.94367029874932e-5,
                },
            .residualPower = kResidualPower,
        },
    .liquidDensity = {.form = Form::LiquidDensity, .terms = kLiquidDensityTerms},
    .vaporDensity = {.form = Form::VaporDensity,
                     .multiplyByReducedInverse = true,
                     .terms = kVaporDensityTerms},
    .blend =
        BlendPressures{
            .bubblePressure = {.multiplyByReducedInverse = true, .terms = kBubblePressureTerms},
            .dewPressure = {.multiplyByReducedInverse = true, .terms = kDewPressureTerms}},
    .viscosity =
        GellerViscosityCoefficients{
            .dilute = kDilute,
            .residual = kResidual,
        },
    .conductivity =
        PolynomialConductivityCoefficients{
            .diluteReducingTemperatureK = 1,
            .diluteNumerator = kConductivityDiluteNumerator,
            .diluteDenominator = kConductivityDiluteDenominator,
            .residualReducingTemperatureK = 343.765,
            .residualReducingDensityKgPerM3 = 490.74,
            .residual = kConductivityResidual,
        },
    .checkPoints = kCheckPoints,
};

}  // namespace capillary::reference::fluids::r507a
