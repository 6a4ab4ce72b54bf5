// Coefficients of R404A, transcribed from the published papers named beside each table.
#include "engine/properties/reference/fluid_coefficients.h"

namespace capillary::reference {
namespace {

// Residual part, power terms n·τ^t·δ^d·exp(−δ^l) (l = 0: no exponential): Lemmon, Int. J.
// Thermophys. 24 (2003).
constexpr ResidualPowerTerm kResidualPower[] = {
    {6.10984, 0.67, 1.0, 0.0},    {-7.79453, 0.91, 1.0, 0.0},   {0.0183377, 5.96, 1.0, 0.0},
    {0.26227, 0.7, 2.0, 0.0},     {-0.00351688, 6.0, 2.0, 0.0}, {0.0116181, 0.3, 4.0, 0.0},
    {0.00105992, 0.7, 6.0, 0.0},  {0.850922, 1.7, 1.0, 1.0},    {-0.520084, 3.3, 1.0, 1.0},
    {-0.0464225, 7.0, 1.0, 1.0},  {0.62119, 2.05, 2.0, 1.0},    {-0.195505, 4.3, 2.0, 1.0},
    {0.336159, 2.7, 3.0, 1.0},    {-0.0376062, 1.8, 4.0, 1.0},  {-0.00636579, 1.25, 7.0, 1.0},
    {-0.0758262, 12.0, 2.0, 2.0}, {-0.0221041, 6.0, 3.0, 2.0},  {0.0310441, 8.7, 4.0, 2.0},
    {0.0132798, 11.6, 4.0, 2.0},  {0.0689437, 13.0, 2.0, 3.0},  {-0.0507525, 17.0, 3.0, 3.0},
    {0.0161382, 16.0, 5.0, 3.0},
};
// Ideal-gas part, power terms n·τ^t: Lemmon, Int. J. Thermophys. 24 (2003).
constexpr IdealPowerTerm kIdealPower[] = {
    {-18.8664, -0.3},
};
// Ideal-gas part, Planck–Einstein terms n·ln(1 − exp(−θ·τ)), θ reduced by T_r: Lemmon, Int. J.
// Thermophys. 24 (2003).
constexpr PlanckEinsteinTerm kPlanckEinstein[] = {
    {0.63078, 1.19617},
    {3.5979, 2.32861},
    {5.0335, 5.00188},
};
// Bubble-point pressure, p = p_r·exp(T_r/T·Σ n·θ^t), θ = 1 − T/T_r: Lemmon, Int. J. Thermophys. 24
// (2003).
constexpr AncillaryTerm kBubblePressureTerms[] = {
    {0.061067, 0.54},
    {-6.5646, 0.965},
    {-3.6162, 3.7},
    {-3.9771, 9.0},
};
constexpr AncillaryCoefficients kBubblePressure{Form::Pressure, 345.27, 3734800.0, true,
                                                kBubblePressureTerms};
// Dew-point pressure, same form: Lemmon, Int. J. Thermophys. 24 (2003).
constexpr AncillaryTerm kDewPressureTerms[] = {
    {-0.00026863, 0.1},
    {-6.5757, 0.972},
    {-4.1802, 3.8},
    {-7.9102, 9.0},
};
constexpr AncillaryCoefficients kDewPressure{Form::Pressure, 345.27, 3734800.0, true,
                                             kDewPressureTerms};
// Saturated liquid molar density starting value, ρ = ρ_r·(1 + Σ n·θ^t): ancillary fit to the
// equation of state (CoolProp fluid library).
constexpr AncillaryTerm kLiquidDensityTerms[] = {
    {-0.011777381218307114, 0.066}, {2.4984547682678704, 0.377},  {5367.932468376006, 8.99},
    {-3732982.2139762687, 13.98},   {33474569.015986394, 15.982}, {-80262239.93679684, 17.954},
};
constexpr AncillaryCoefficients kLiquidDensity{Form::LiquidDensity, 345.27, 4939.999999999999,
                                               false, kLiquidDensityTerms};
// Saturated vapour molar density starting value, ρ = ρ_r·exp([T_r/T]·Σ n·θ^t): ancillary fit to the
// equation of state (CoolProp fluid library).
constexpr AncillaryTerm kVaporDensityTerms[] = {
    {-5.211849919504925, 0.485}, {6.798109425092868, 0.989},   {-13.038945243933242, 1.431},
    {9.654798311425768, 2.495},  {-320.35292894913766, 7.812}, {80023.04183470446, 15.329},
};
constexpr AncillaryCoefficients kVaporDensity{Form::VaporDensity, 345.27, 4939.999999999999, true,
                                              kVaporDensityTerms};
// Surface tension σ = Σ a·(1 − T/T_c)^n in N/m: Okada, Higashi et al., Int. J. Thermophys. 20
// (1999).
constexpr SurfaceTensionTerm kSurfaceTensionTerms[] = {
    {0.0536, 1.249},
};
// Dilute gas η0 = Σ a·T^t in µPa·s: Geller, Bivens & Yokozeki, Purdue Refrigeration Conference
// (2000).
constexpr AncillaryTerm kDiluteTerms[] = {
    {0.9766000000000001, 0.0},
    {0.03676, 1.0},
    {2.9379999999999997e-06, 2.0},
};
// Residual η − η0 = Σ a·δ^d in µPa·s, δ = ρ/ρ_r: Geller, Bivens & Yokozeki, Purdue Refrigeration
// Conference (2000).
constexpr AncillaryTerm kResidualTerms[] = {
    {1.08968786472, 1.0},     {41.52109565230651, 2.0},   {-47.10175334443676, 3.0},
    {45.88082670553865, 4.0}, {-22.593706031401723, 5.0}, {4.480674446811829, 6.0},
};
constexpr GellerViscosityCoefficients kViscosity{kDiluteTerms, 4939.999999999999, kResidualTerms};
// Equation of state (Lemmon, Int. J. Thermophys. 24 (2003)); reducing state and gas constant as
// published.
constexpr EquationOfStateCoefficients kEquationOfState{.molarMassKgPerMol = 0.0976038,
                                                       .gasConstant = 8.314472,
                                                       .reducingTemperatureK = 345.27,
                                                       .reducingMolarDensity = 4939.999999999999,
                                                       .ideal = {.leadA1 = 7.00407,
                                                                 .leadA2 = 7.98695,
                                                                 .logTau = -1.0,
                                                                 .power = kIdealPower,
                                                                 .planckEinstein = kPlanckEinstein,
                                                                 .cp0Constant = 0.0,
                                                                 .cp0Polynomial = {},
                                                                 .cp0T0 = 0.0,
                                                                 .cp0Tc = 0.0,
                                                                 .offsetA1 = 0.0,
                                                                 .offsetA2 = 0.0},
                                                       .residualPower = kResidualPower,
                                                       .residualGaussian = {}};

}  // namespace

const FluidCoefficients& r404aCoefficients() {
    static constexpr FluidCoefficients coefficients{
        .name = "R404A",
        .source = "Lemmon (2003) pseudo-pure equation of state; Geller et al. (2000) viscosity",
        .isBlend = true,
        .criticalTemperatureK = 345.27,
        .criticalPressurePa = 3734800.0,
        .equationOfState = kEquationOfState,
        .bubblePressure = kBubblePressure,
        .dewPressure = kDewPressure,
        .liquidDensity = kLiquidDensity,
        .vaporDensity = kVaporDensity,
        .surfaceTension = {345.18, kSurfaceTensionTerms},
        .viscosity = ViscosityModel{.geller = &kViscosity},
    };
    return coefficients;
}

}  // namespace capillary::reference
