// Coefficients of R600a, transcribed from the published papers named beside each table.
#include "engine/properties/reference/fluid_coefficients.h"

namespace capillary::reference {
namespace {

// Residual part, power terms n·τ^t·δ^d·exp(−δ^l) (l = 0: no exponential): Bücker & Wagner, J. Phys.
// Chem. Ref. Data 35 (2006).
constexpr ResidualPowerTerm kResidualPower[] = {
    {2.0686820727966, 0.5, 1.0, 0.0},      {-3.6400098615204, 1.0, 1.0, 0.0},
    {0.51968754427244, 1.5, 1.0, 0.0},     {0.17745845870123, 0.0, 2.0, 0.0},
    {-0.12361807851599, 0.5, 3.0, 0.0},    {0.045145314010528, 0.5, 4.0, 0.0},
    {0.03047647996598, 0.75, 4.0, 0.0},    {0.75508387706302, 2.0, 1.0, 1.0},
    {-0.85885381015629, 2.5, 1.0, 1.0},    {0.036324009830684, 2.5, 2.0, 1.0},
    {-0.01954879945055, 1.5, 7.0, 1.0},    {-0.004445239290496, 1.0, 8.0, 1.0},
    {0.004641076366646, 1.5, 8.0, 1.0},    {-0.071444097992825, 4.0, 1.0, 2.0},
    {-0.080765060030713, 7.0, 2.0, 2.0},   {0.15560460945053, 3.0, 3.0, 2.0},
    {0.0020318752160332, 7.0, 3.0, 2.0},   {-0.10624883571689, 3.0, 4.0, 2.0},
    {0.039807690546305, 1.0, 5.0, 2.0},    {0.016371431292386, 6.0, 5.0, 2.0},
    {0.00053212200682628, 0.0, 10.0, 2.0}, {-0.0078681561156387, 6.0, 2.0, 3.0},
    {-0.0030981191888963, 13.0, 6.0, 3.0},
};
// Residual part, Gaussian bell-shaped terms n, t, d, η, ε, β, γ: Bücker & Wagner, J. Phys. Chem.
// Ref. Data 35 (2006).
constexpr ResidualGaussianTerm kResidualGaussian[] = {
    {-0.042276036810382, 2.0, 1.0, 10.0, 0.85, 150.0, 1.16},
    {-0.0053001044558079, 0.0, 2.0, 10.0, 1.0, 200.0, 1.13},
};
// Ideal-gas part, Planck–Einstein terms n·ln(1 − exp(−θ·τ)), θ reduced by T_r: Bücker & Wagner, J.
// Phys. Chem. Ref. Data 35 (2006).
constexpr PlanckEinsteinTerm kPlanckEinstein[] = {
    {4.94641014, 0.951277902},
    {4.09475197, 2.387895885},
    {15.6632824, 4.346904269},
    {9.73918122, 10.36885864},
};
// Saturation pressure starting value, p = p_r·exp(T_r/T·Σ n·θ^t): ancillary fit to the equation of
// state (CoolProp fluid library).
constexpr AncillaryTerm kSaturationPressureTerms[] = {
    {-48.02915589537987, 1.082},  {43.34653680580028, 1.108},  {-1.4421317283854331, 1.463},
    {-3.1322275225078413, 4.045}, {5.203481182010376, 13.157}, {-6.173022897817098, 14.042},
};
constexpr AncillaryCoefficients kSaturationPressure{Form::Pressure, 407.817, 3629000.0, true,
                                                    kSaturationPressureTerms};
// Saturated liquid molar density starting value, ρ = ρ_r·(1 + Σ n·θ^t): ancillary fit to the
// equation of state (CoolProp fluid library).
constexpr AncillaryTerm kLiquidDensityTerms[] = {
    {2.0418147224188545, 0.356},  {0.4363922893974425, 0.824}, {1.915261424521202, 3.142},
    {-2.1807762762122045, 3.696}, {1.068664850362356, 6.863},  {-6.816247938174933, 18.441},
};
constexpr AncillaryCoefficients kLiquidDensity{Form::LiquidDensity, 407.817, 3879.756788283995,
                                               false, kLiquidDensityTerms};
// Saturated vapour molar density starting value, ρ = ρ_r·exp([T_r/T]·Σ n·θ^t): ancillary fit to the
// equation of state (CoolProp fluid library).
constexpr AncillaryTerm kVaporDensityTerms[] = {
    {-2.8656855559386294, 0.37}, {0.7330458189287201, 0.502}, {-4.254613288675131, 1.021},
    {2.9956235180226516, 2.003}, {-5.671641417558254, 3.403}, {0.14361022568133902, 10.717},
};
constexpr AncillaryCoefficients kVaporDensity{Form::VaporDensity, 407.817, 3879.756788283995, true,
                                              kVaporDensityTerms};
// Surface tension σ = Σ a·(1 − T/T_c)^n in N/m: Mulero, Cachadiña & Parra, J. Phys. Chem. Ref. Data
// 41 (2012).
constexpr SurfaceTensionTerm kSurfaceTensionTerms[] = {
    {-0.01639, 2.102},
    {0.06121, 1.304},
};
// Dilute gas: ln S*(T*) = Σ a·(ln T*)^i: Vogel, Küchenmeister & Bich, Int. J. Thermophys. 21
// (2000).
constexpr AncillaryTerm kDiluteTerms[] = {
    {0.53583008, 0.0},
    {-0.4562963, 1.0},
    {0.049911282, 2.0},
};
// Second viscosity virial coefficient B*(T*) = Σ b·T*^t: Vogel, Küchenmeister & Bich, High
// Temp.–High Press. 31 (1999) (Rainwater–Friend theory).
constexpr AncillaryTerm kInitialDensityTerms[] = {
    {-19.572881, 0.0},   {219.73999, -0.25}, {-1015.3226, -0.5},
    {2471.01251, -0.75}, {-3375.1717, -1.0}, {2491.6597, -1.25},
    {-787.26086, -1.5},  {14.085455, -2.5},  {-0.34664158, -5.5},
};
// Higher-density terms a·δ^d·τ^t·exp(γ·δ^l) in Pa·s, τ = T_r/T: Vogel, Küchenmeister & Bich, Int.
// J. Thermophys. 21 (2000).
constexpr ViscosityDensityTerm kHigherOrderTerms[] = {
    {0.000103511763411, 2.0, 0.0, 0.0, 1.0}, {-0.000312670896234, 2.0, 1.0, 0.0, 1.0},
    {0.000145253750239, 2.0, 2.0, 0.0, 1.0}, {-0.000210649894193, 3.0, 0.0, 0.0, 1.0},
    {0.000386269696509, 3.0, 1.0, 0.0, 1.0}, {-0.000214963015527, 3.0, 2.0, 0.0, 1.0},
    {0.00011258036092, 4.0, 0.0, 0.0, 1.0},  {-0.000223242033154, 4.0, 1.0, 0.0, 1.0},
    {0.000119114788598, 4.0, 2.0, 0.0, 1.0}, {-1.819097459e-05, 5.0, 0.0, 0.0, 1.0},
    {3.60438957232e-05, 5.0, 1.0, 0.0, 1.0}, {-2.1396018405e-05, 5.0, 2.0, 0.0, 1.0},
};
// Close-packed density δ0(τ): numerator Σ g·τ^h: Vogel, Küchenmeister & Bich, Int. J. Thermophys.
// 21 (2000).
constexpr AncillaryTerm kFreeVolumeNumerator[] = {
    {2.33859774637, 0.0},
    {2.352551508384381, -0.5},
};
// Close-packed density δ0(τ): denominator Σ p·τ^q: Vogel, Küchenmeister & Bich, Int. J. Thermophys.
// 21 (2000).
constexpr AncillaryTerm kFreeVolumeDenominator[] = {
    {1.0, 0.0},
};
// Free-volume factor Σ f·δ^d·τ^t multiplying 1/(δ0 − δ) − 1/δ0: Vogel, Küchenmeister & Bich, Int.
// J. Thermophys. 21 (2000).
constexpr ViscosityFreeVolumeTerm kFreeVolumeFactor[] = {
    {0.0019403760699, 1.0, 0.0},
};
constexpr VogelViscosityCoefficients kViscosity{.molarMassGPerMol = 58.1222,
                                                .sigmaNm = 0.46445,
                                                .epsilonOverKK = 307.55,
                                                .diluteConstant = 0.021357,
                                                .dilute = kDiluteTerms,
                                                .initialDensity = kInitialDensityTerms,
                                                .reducingTemperatureK = 407.817,
                                                .reducingMolarDensity = 3860.0,
                                                .higherOrder = kHigherOrderTerms,
                                                .freeVolumeNumerator = kFreeVolumeNumerator,
                                                .freeVolumeDenominator = kFreeVolumeDenominator,
                                                .freeVolumeFactor = kFreeVolumeFactor};
// Equation of state (Bücker & Wagner, J. Phys. Chem. Ref. Data 35 (2006)); reducing state and gas
// constant as published.
constexpr EquationOfStateCoefficients kEquationOfState{.molarMassKgPerMol = 0.0581222,
                                                       .gasConstant = 8.314472,
                                                       .reducingTemperatureK = 407.81,
                                                       .reducingMolarDensity = 3879.756788283995,
                                                       .ideal = {.leadA1 = 11.60865546,
                                                                 .leadA2 = -5.29450411,
                                                                 .logTau = 3.05956619,
                                                                 .power = {},
                                                                 .planckEinstein = kPlanckEinstein,
                                                                 .cp0Constant = 0.0,
                                                                 .cp0Polynomial = {},
                                                                 .cp0T0 = 0.0,
                                                                 .cp0Tc = 0.0,
                                                                 .offsetA1 = -17.6081648486994,
                                                                 .offsetA2 = 10.3134499204439},
                                                       .residualPower = kResidualPower,
                                                       .residualGaussian = kResidualGaussian};

}  // namespace

const FluidCoefficients& r600aCoefficients() {
    static constexpr FluidCoefficients coefficients{
        .name = "R600a",
        .source = "Bücker & Wagner (2006) equation of state; Vogel et al. (2000) viscosity",
        .isBlend = false,
        .criticalTemperatureK = 407.81,
        .criticalPressurePa = 3629000.0,
        .equationOfState = kEquationOfState,
        .bubblePressure = kSaturationPressure,
        .dewPressure = kSaturationPressure,
        .liquidDensity = kLiquidDensity,
        .vaporDensity = kVaporDensity,
        .surfaceTension = {407.81, kSurfaceTensionTerms},
        .viscosity = ViscosityModel{.vogel = &kViscosity},
    };
    return coefficients;
}

}  // namespace capillary::reference
