// R404A: written by tools/convert-fluid from R404A.json; convert again rather than edit.
#pragma once

#include "engine/properties/reference/fluid_coefficients.h"

namespace capillary::reference::fluids::r404a {

using Quantity = CheckPoint::Quantity;
constexpr std::string_view kStateSource = "the equation's own reference state (CoolProp)";
constexpr std::string_view kSaturationSource = "extended-precision saturation (CoolProp)";

// n·τ^t: Lemmon, Int. J. Thermophys. 24 (2003)
constexpr IdealPowerTerm kIdealPower[] = {
    {-18.8664, -0.3},
};
// n·ln(1 − exp(−θ·τ)), θ reduced by T_r: Lemmon, Int. J. Thermophys. 24 (2003)
constexpr PlanckEinsteinTerm kPlanckEinstein[] = {
    {0.63078, 1.19617},
    {3.5979, 2.32861},
    {5.0335, 5.00188},
};
// n·τ^t·δ^d·exp(−δ^l), l = 0 for none: Lemmon, Int. J. Thermophys. 24 (2003)
constexpr ResidualPowerTerm kResidualPower[] = {
    {6.10984, 0.67, 1, 0},   {-7.79453, 0.91, 1, 0},  {0.0183377, 5.96, 1, 0},
    {0.26227, 0.7, 2, 0},    {-0.00351688, 6, 2, 0},  {0.0116181, 0.3, 4, 0},
    {0.00105992, 0.7, 6, 0}, {0.850922, 1.7, 1, 1},   {-0.520084, 3.3, 1, 1},
    {-0.0464225, 7, 1, 1},   {0.62119, 2.05, 2, 1},   {-0.195505, 4.3, 2, 1},
    {0.336159, 2.7, 3, 1},   {-0.0376062, 1.8, 4, 1}, {-0.00636579, 1.25, 7, 1},
    {-0.0758262, 12, 2, 2},  {-0.0221041, 6, 3, 2},   {0.0310441, 8.7, 4, 2},
    {0.0132798, 11.6, 4, 2}, {0.0689437, 13, 2, 3},   {-0.0507525, 17, 3, 3},
    {0.0161382, 16, 5, 3},
};
// saturated liquid, ρ = ρ_r·(1 + Σ n·θ^t): starting values (CoolProp)
constexpr AncillaryTerm kLiquidDensityTerms[] = {
    {-0.01177738121830711, 0.066}, {2.49845476826787, 0.377},  {5367.932468376006, 8.99},
    {-3732982.213976269, 13.98},   {33474569.0159864, 15.982}, {-80262239.93679684, 17.954},
};
// saturated vapour, ρ = ρ_r·exp([T_r/T]·Σ n·θ^t): starting values (CoolProp)
constexpr AncillaryTerm kVaporDensityTerms[] = {
    {-5.211849919504925, 0.485}, {6.798109425092868, 0.989},  {-13.03894524393324, 1.431},
    {9.65479831142577, 2.495},   {-320.3529289491377, 7.812}, {80023.04183470446, 15.329},
};
// bubble pressure, p = p_r·exp(T_r/T·Σ n·θ^t): Lemmon, Int. J. Thermophys. 24 (2003)
constexpr AncillaryTerm kBubblePressureTerms[] = {
    {0.061067, 0.54},
    {-6.5646, 0.965},
    {-3.6162, 3.7},
    {-3.9771, 9},
};
// dew pressure: Lemmon, Int. J. Thermophys. 24 (2003)
constexpr AncillaryTerm kDewPressureTerms[] = {
    {-0.00026863, 0.1},
    {-6.5757, 0.972},
    {-4.1802, 3.8},
    {-7.9102, 9},
};
// η0 = Σ a·T^t in µPa·s: Geller, Bivens & Yokozeki, Purdue Refrigeration Conference (2000)
constexpr AncillaryTerm kDilute[] = {
    {0.9766, 0},
    {0.03676, 1},
    {2.938e-6, 2},
};
// η − η0 = Σ a·δ^d in µPa·s: Geller, Bivens & Yokozeki, Purdue Refrigeration Conference (2000)
constexpr AncillaryTerm kResidual[] = {
    {1.08968786472, 1},     {41.5210956523065, 2},   {-47.10175334443676, 3},
    {45.88082670553865, 4}, {-22.59370603140172, 5}, {4.48067444681183, 6},
};
// dilute gas Σ a·(T/T_r)^t in W/(m·K): Geller, Nemzer & Cheremnykh, Int. J. Thermophys. 22 (2001)
constexpr AncillaryTerm kConductivityDiluteNumerator[] = {
    {-0.008624, 0},
    {7.36e-5, 1},
};
// dilute gas divided by Σ b·(T/T_r)^t: Geller, Nemzer & Cheremnykh, Int. J. Thermophys. 22 (2001)
constexpr AncillaryTerm kConductivityDiluteDenominator[] = {
    {1, 0},
};
// c·(T/T_r)^t·(ρ/ρ_r)^d in W/(m·K): Geller, Nemzer & Cheremnykh, Int. J. Thermophys. 22 (2001)
constexpr ConductivityResidualTerm kConductivityResidual[] = {
    {0.01553528451384, 0, 1},
    {0.00597243531527298, 0, 2},
    {-0.003018682097966878, 0, 3},
    {0.001084731054282201, 0, 4},
};
// values the equations must meet: quantity, T (K), molar density (mol/m³; 0 on saturation), value
// (SI, molar; µPa·s; mW/(m·K)), relative tolerance, source
constexpr CheckPoint kCheckPoints[] = {
    {Quantity::Pressure, 379.797, 4445.999999999999, 6226559.494469155, 1e-10, kStateSource},
    {Quantity::Enthalpy, 379.797, 4445.999999999999, 38578.34134643394, 2e-11, kStateSource},
    {Quantity::Entropy, 379.797, 4445.999999999999, 153.46743148019652, 5e-9, kStateSource},
    {Quantity::SaturatedLiquidViscosity, 243.15, 0, 264.67, 2e-2, "Geller et al. (2000)"},
    {Quantity::SaturatedVaporViscosity, 243.15, 0, 10.13, 2e-2, "Geller et al. (2000)"},
    {Quantity::SaturatedLiquidViscosity, 333.15, 0, 73.92, 2e-2, "Geller et al. (2000)"},
    {Quantity::SaturatedVaporViscosity, 333.15, 0, 18.56, 2e-2, "Geller et al. (2000)"},
};

constexpr FluidCoefficients kFluid{
    .name = "R404A",
    .source = "Lemmon (2003) pseudo-pure equation of state; Geller et al. (2000) viscosity",
    .criticalPressurePa = 3734800,
    .equationOfState =
        {
            .molarMassKgPerMol = 0.0976038,
            .gasConstant = 8.314472,
            .reducingTemperatureK = 345.27,
            .reducingMolarDensity = 4940,
            .ideal =
                {
                    .leadA1 = 7.00407,
                    .leadA2 = 7.98695,
                    .logTau = -1,
                    .power = kIdealPower,
                    .planckEinstein = kPlanckEinstein,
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
            .residualReducingTemperatureK = 345.27,
            .residualReducingDensityKgPerM3 = 482.162772,
            .residual = kConductivityResidual,
        },
    .checkPoints = kCheckPoints,
};

}  // namespace capillary::reference::fluids::r404a
