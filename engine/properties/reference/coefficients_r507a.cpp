// Coefficients of R507A, transcribed from the published papers named beside each table.
#include "engine/properties/reference/fluid_coefficients.h"

namespace capillary::reference {
namespace {

// Residual part, power terms n·τ^t·δ^d·exp(−δ^l) (l = 0: no exponential): Lemmon, Int. J.
// Thermophys. 24 (2003).
constexpr ResidualPowerTerm kResidualPower[] = {
    {6.24982, 0.692, 1.0, 0.0},   {-8.07855, 0.943, 1.0, 0.0},   {0.0264843, 5.8, 1.0, 0.0},
    {0.286215, 0.77, 2.0, 0.0},   {-0.00507076, 5.84, 2.0, 0.0}, {0.0109552, 0.24, 4.0, 0.0},
    {0.00116124, 0.69, 6.0, 0.0}, {1.38469, 2.0, 1.0, 1.0},      {-0.922473, 3.0, 1.0, 1.0},
    {-0.0503562, 7.0, 1.0, 1.0},  {0.822098, 2.2, 2.0, 1.0},     {-0.277727, 4.3, 2.0, 1.0},
    {0.358172, 2.7, 3.0, 1.0},    {-0.0126426, 1.2, 4.0, 1.0},   {-0.0060701, 1.23, 7.0, 1.0},
    {-0.0815653, 12.0, 2.0, 2.0}, {-0.0233323, 6.0, 3.0, 2.0},   {0.0352952, 8.5, 4.0, 2.0},
    {0.0159566, 11.5, 4.0, 2.0},  {0.0755927, 13.0, 2.0, 3.0},   {-0.0542007, 17.0, 3.0, 3.0},
    {0.0170451, 16.2, 5.0, 3.0},
};
// Ideal-gas part, power terms n·τ^t: Lemmon, Int. J. Thermophys. 24 (2003).
constexpr IdealPowerTerm kIdealPower[] = {
    {-21.6054, -0.25},
};
// Ideal-gas part, Planck–Einstein terms n·ln(1 − exp(−θ·τ)), θ reduced by T_r: Lemmon, Int. J.
// Thermophys. 24 (2003).
constexpr PlanckEinsteinTerm kPlanckEinstein[] = {
    {0.95006, 1.05886},
    {4.1887, 2.37081},
    {5.5184, 5.14305},
};
// Bubble-point pressure, p = p_r·exp(T_r/T·Σ n·θ^t), θ = 1 − T/T_r: Lemmon, Int. J. Thermophys. 24
// (2003).
constexpr AncillaryTerm kBubblePressureTerms[] = {
    {-7.4853, 1.0},
    {2.0115, 1.5},
    {-2.0141, 2.2},
    {-3.7763, 4.6},
};
constexpr AncillaryCoefficients kBubblePressure{Form::Pressure, 343.765, 3704900.0, true,
                                                kBubblePressureTerms};
// Dew-point pressure, same form: Lemmon, Int. J. Thermophys. 24 (2003).
constexpr AncillaryTerm kDewPressureTerms[] = {
    {-7.5459, 1.0},
    {2.338, 1.5},
    {-2.237, 2.1},
    {-4.1535, 4.7},
};
constexpr AncillaryCoefficients kDewPressure{Form::Pressure, 343.765, 3704900.0, true,
                                             kDewPressureTerms};
// Saturated liquid molar density starting value, ρ = ρ_r·(1 + Σ n·θ^t): ancillary fit to the
// equation of state (CoolProp fluid library).
constexpr AncillaryTerm kLiquidDensityTerms[] = {
    {-1.1909272837212852, 0.093}, {2.4301888224201074, 0.162}, {3.512171521080571, 0.914},
    {-3.7013727137258634, 1.425}, {2.358426436855713, 2.269},  {-3.9469718132522256, 7.339},
};
constexpr AncillaryCoefficients kLiquidDensity{Form::LiquidDensity, 343.765, 4964.029650250053,
                                               false, kLiquidDensityTerms};
// Saturated vapour molar density starting value, ρ = ρ_r·exp([T_r/T]·Σ n·θ^t): ancillary fit to the
// equation of state (CoolProp fluid library).
constexpr AncillaryTerm kVaporDensityTerms[] = {
    {3.975317800427674, 0.11},   {-74.1368924572824, 0.26}, {75.98726158051952, 0.286},
    {-11.56733447604713, 0.563}, {3.084500064878586, 2.03}, {-6.722628041295302, 2.811},
};
constexpr AncillaryCoefficients kVaporDensity{Form::VaporDensity, 343.765, 4964.029650250053, true,
                                              kVaporDensityTerms};
// Surface tension σ = Σ a·(1 − T/T_c)^n in N/m: Okada, Higashi et al., Int. J. Thermophys. 20
// (1999).
constexpr SurfaceTensionTerm kSurfaceTensionTerms[] = {
    {0.05344, 1.25},
};
// Dilute gas η0 = Σ a·T^t in µPa·s: Geller, Bivens & Yokozeki, Purdue Refrigeration Conference
// (2000).
constexpr AncillaryTerm kDiluteTerms[] = {
    {-2.53, 0.0},
    {0.056260000000000004, 1.0},
    {-2.323e-05, 2.0},
};
// Residual η − η0 = Σ a·δ^d in µPa·s, δ = ρ/ρ_r: Geller, Bivens & Yokozeki, Purdue Refrigeration
// Conference (2000).
constexpr AncillaryTerm kResidualTerms[] = {
    {0.26048479199999997, 1.0}, {53.80047201384, 2.0},     {-79.67886221772443, 3.0},
    {81.83382443771656, 4.0},   {-39.50451724616318, 5.0}, {7.366291094257731, 6.0},
};
constexpr GellerViscosityCoefficients kViscosity{kDiluteTerms, 4964.029650250053, kResidualTerms};
// Equation of state (Lemmon, Int. J. Thermophys. 24 (2003)); reducing state and gas constant as
// published.
constexpr EquationOfStateCoefficients kEquationOfState{.molarMassKgPerMol = 0.09885920000000001,
                                                       .gasConstant = 8.314472,
                                                       .reducingTemperatureK = 343.765,
                                                       .reducingMolarDensity = 4964.029650250053,
                                                       .ideal = {.leadA1 = 9.93541,
                                                                 .leadA2 = 7.9985,
                                                                 .logTau = -1.0,
                                                                 .power = kIdealPower,
                                                                 .planckEinstein = kPlanckEinstein,
                                                                 .cp0Constant = 0.0,
                                                                 .cp0Polynomial = {},
                                                                 .cp0T0 = 0.0,
                                                                 .cp0Tc = 0.0,
                                                                 .offsetA1 = -0.000171976752843711,
                                                                 .offsetA2 = -1.94367029874932e-05},
                                                       .residualPower = kResidualPower,
                                                       .residualGaussian = {}};

}  // namespace

const FluidCoefficients& r507aCoefficients() {
    static constexpr FluidCoefficients coefficients{
        .name = "R507A",
        .source = "Lemmon (2003) pseudo-pure equation of state; Geller et al. (2000) viscosity",
        .isBlend = true,
        .criticalTemperatureK = 343.765,
        .criticalPressurePa = 3704900.0,
        .equationOfState = kEquationOfState,
        .bubblePressure = kBubblePressure,
        .dewPressure = kDewPressure,
        .liquidDensity = kLiquidDensity,
        .vaporDensity = kVaporDensity,
        .surfaceTension = {343.76, kSurfaceTensionTerms},
        .viscosity = ViscosityModel{.geller = &kViscosity},
    };
    return coefficients;
}

}  // namespace capillary::reference
