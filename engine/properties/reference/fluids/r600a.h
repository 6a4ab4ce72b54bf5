// R600a: written by tools/convert-fluid from IsoButane.json; convert again rather than edit.
#pragma once

#include "engine/properties/reference/fluid_coefficients.h"

namespace capillary::reference::fluids::r600a {

using Quantity = CheckPoint::Quantity;
constexpr std::string_view kStateSource = "the equation's own reference state (CoolProp)";
constexpr std::string_view kSaturationSource = "extended-precision saturation (CoolProp)";

// n·ln(1 − exp(−θ·τ)), θ reduced by T_r: Bücker & Wagner, J. Phys. Chem. Ref. Data 35 (2006)
constexpr PlanckEinsteinTerm kPlanckEinstein[] = {
    {4.94641014, 0.951277902},
    {4.09475197, 2.387895885},
    {15.6632824, 4.346904269},
    {9.73918122, 10.36885864},
};
// n·τ^t·δ^d·exp(−δ^l), l = 0 for none: Bücker & Wagner, J. Phys. Chem. Ref. Data 35 (2006)
constexpr ResidualPowerTerm kResidualPower[] = {
    {2.0686820727966, 0.5, 1, 0},    {-3.6400098615204, 1, 1, 0},
    {0.51968754427244, 1.5, 1, 0},   {0.17745845870123, 0, 2, 0},
    {-0.12361807851599, 0.5, 3, 0},  {0.045145314010528, 0.5, 4, 0},
    {0.03047647996598, 0.75, 4, 0},  {0.75508387706302, 2, 1, 1},
    {-0.85885381015629, 2.5, 1, 1},  {0.036324009830684, 2.5, 2, 1},
    {-0.01954879945055, 1.5, 7, 1},  {-0.004445239290496, 1, 8, 1},
    {0.004641076366646, 1.5, 8, 1},  {-0.071444097992825, 4, 1, 2},
    {-0.080765060030713, 7, 2, 2},   {0.15560460945053, 3, 3, 2},
    {0.0020318752160332, 7, 3, 2},   {-0.10624883571689, 3, 4, 2},
    {0.039807690546305, 1, 5, 2},    {0.016371431292386, 6, 5, 2},
    {0.00053212200682628, 0, 10, 2}, {-0.0078681561156387, 6, 2, 3},
    {-0.0030981191888963, 13, 6, 3},
};
// n·τ^t·δ^d·exp(−η(δ − ε)² − β(τ − γ)²): Bücker & Wagner, J. Phys. Chem. Ref. Data 35 (2006)
constexpr ResidualGaussianTerm kResidualGaussian[] = {
    {-0.042276036810382, 2, 1, 10, 0.85, 150, 1.16},
    {-0.0053001044558079, 0, 2, 10, 1, 200, 1.13},
};
// saturated liquid, ρ = ρ_r·(1 + Σ n·θ^t): starting values (CoolProp)
constexpr AncillaryTerm kLiquidDensityTerms[] = {
    {2.041814722418855, 0.356},  {0.4363922893974425, 0.824}, {1.915261424521202, 3.142},
    {-2.180776276212204, 3.696}, {1.068664850362356, 6.863},  {-6.816247938174933, 18.441},
};
// saturated vapour, ρ = ρ_r·exp([T_r/T]·Σ n·θ^t): starting values (CoolProp)
constexpr AncillaryTerm kVaporDensityTerms[] = {
    {-2.86568555593863, 0.37},  {0.73304581892872, 0.502},   {-4.25461328867513, 1.021},
    {2.995623518022652, 2.003}, {-5.671641417558254, 3.403}, {0.143610225681339, 10.717},
};
// ln S* = Σ a·(ln T*)^t: Vogel, Küchenmeister & Bich, Int. J. Thermophys. 21 (2000)
constexpr AncillaryTerm kDilute[] = {
    {0.53583008, 0},
    {-0.4562963, 1},
    {0.049911282, 2},
};
// B* = Σ b·T*^t (Rainwater–Friend, Vogel et al. 1999)
constexpr AncillaryTerm kInitialDensity[] = {
    {-19.572881, 0},     {219.73999, -0.25}, {-1015.3226, -0.5},
    {2471.01251, -0.75}, {-3375.1717, -1},   {2491.6597, -1.25},
    {-787.26086, -1.5},  {14.085455, -2.5},  {-0.34664158, -5.5},
};
// a·δ^d·τ^t·exp(γ·δ^l) in Pa·s: Vogel, Küchenmeister & Bich, Int. J. Thermophys. 21 (2000)
constexpr ViscosityDensityTerm kHigherOrder[] = {
    {0.000103511763411, 2, 0, 0, 1}, {-0.000312670896234, 2, 1, 0, 1},
    {0.000145253750239, 2, 2, 0, 1}, {-0.000210649894193, 3, 0, 0, 1},
    {0.000386269696509, 3, 1, 0, 1}, {-0.000214963015527, 3, 2, 0, 1},
    {0.00011258036092, 4, 0, 0, 1},  {-0.000223242033154, 4, 1, 0, 1},
    {0.000119114788598, 4, 2, 0, 1}, {-1.819097459e-5, 5, 0, 0, 1},
    {3.60438957232e-5, 5, 1, 0, 1},  {-2.1396018405e-5, 5, 2, 0, 1},
};
// δ0 numerator Σ g·τ^h: Vogel, Küchenmeister & Bich, Int. J. Thermophys. 21 (2000)
constexpr AncillaryTerm kFreeVolumeNumerator[] = {
    {2.33859774637, 0},
    {2.35255150838438, -0.5},
};
// δ0 denominator Σ p·τ^q: Vogel, Küchenmeister & Bich, Int. J. Thermophys. 21 (2000)
constexpr AncillaryTerm kFreeVolumeDenominator[] = {
    {1, 0},
};
// Σ f·δ^d·τ^t times 1/(δ0 − δ) − 1/δ0: Vogel, Küchenmeister & Bich, Int. J. Thermophys. 21 (2000)
constexpr ViscosityFreeVolumeTerm kFreeVolumeFactor[] = {
    {0.0019403760699, 1, 0},
};
// dilute gas Σ a·(T/T_r)^t in W/(m·K): Perkins, J. Chem. Eng. Data 47 (2002)
constexpr AncillaryTerm kConductivityDiluteNumerator[] = {
    {-0.00237901, 0},
    {0.0106601, 1},
    {0.0215811, 2},
};
// dilute gas divided by Σ b·(T/T_r)^t: Perkins, J. Chem. Eng. Data 47 (2002)
constexpr AncillaryTerm kConductivityDiluteDenominator[] = {
    {1, 0},
};
// c·(T/T_r)^t·(ρ/ρ_r)^d in W/(m·K): Perkins, J. Chem. Eng. Data 47 (2002)
constexpr ConductivityResidualTerm kConductivityResidual[] = {
    {-0.0411789, 0, 1},  {0.146805, 0, 2},    {-0.11919, 0, 3},   {0.0410226, 0, 4},
    {-0.00488704, 0, 5}, {0.0476346, -1, 1},  {-0.128445, -1, 2}, {0.107565, -1, 3},
    {-0.0385968, -1, 4}, {0.00520901, -1, 5},
};
// values the equations must meet: quantity, T (K), molar density (mol/m³; 0 on saturation), value
// (SI, molar; µPa·s; mW/(m·K)), relative tolerance, source
constexpr CheckPoint kCheckPoints[] = {
    {Quantity::Pressure, 448.59100000000007, 3491.7811094555955, 5887949.640936111, 1e-10,
     kStateSource},
    {Quantity::Enthalpy, 448.59100000000007, 3491.7811094555955, 43954.82224114979, 2e-11,
     kStateSource},
    {Quantity::Entropy, 448.59100000000007, 3491.7811094555955, 144.56367156827787, 5e-9,
     kStateSource},
    {Quantity::SaturationPressure, 204.37522332780446, 0, 5200.604417487606, 1e-8,
     kSaturationSource},
    {Quantity::SaturatedLiquidDensity, 204.37522332780446, 0, 11241.231418880436, 1e-8,
     kSaturationSource},
    {Quantity::SaturatedVaporDensity, 204.37522332780446, 0, 3.074735633399264, 1e-8,
     kSaturationSource},
    {Quantity::SaturationPressure, 285.21737666375685, 0, 235918.66457981025, 1e-8,
     kSaturationSource},
    {Quantity::SaturatedLiquidDensity, 285.21737666375685, 0, 9746.103521252493, 1e-8,
     kSaturationSource},
    {Quantity::SaturatedVaporDensity, 285.21737666375685, 0, 107.56213723994, 1e-8,
     kSaturationSource},
    {Quantity::SaturationPressure, 366.82032488300786, 0, 1762782.833157211, 1e-8,
     kSaturationSource},
    {Quantity::SaturatedLiquidDensity, 366.82032488300786, 0, 7631.165618112886, 1e-8,
     kSaturationSource},
    {Quantity::SaturatedVaporDensity, 366.82032488300786, 0, 841.296714805156, 1e-8,
     kSaturationSource},
    {Quantity::SaturatedVaporViscosity, 400, 0, 14.761041187617117, 1e-5, "REFPROP 9.1"},
    {Quantity::SaturatedLiquidViscosity, 120, 0, 6055.8450757844275, 1e-5, "REFPROP 9.1"},
};

constexpr FluidCoefficients kFluid{
    .name = "R600a",
    .source = "Bücker & Wagner (2006) equation of state; Vogel et al. (2000) viscosity",
    .criticalPressurePa = 3629000,
    .equationOfState =
        {
            .molarMassKgPerMol = 0.0581222,
            .gasConstant = 8.314472,
            .reducingTemperatureK = 407.81,
            .reducingMolarDensity = 3879.756788283995,
            .ideal =
                {
                    .leadA1 = 11.60865546,
                    .leadA2 = -5.29450411,
                    .logTau = 3.05956619,
                    .planckEinstein = kPlanckEinstein,
                    .offsetA1 = -17.6081648486994,
                    .offsetA2 = 10.3134499204439,
                },
            .residualPower = kResidualPower,
            .residualGaussian = kResidualGaussian,
        },
    .liquidDensity = {.form = Form::LiquidDensity,
                      .reducingTemperatureK = 407.817,
                      .terms = kLiquidDensityTerms},
    .vaporDensity = {.form = Form::VaporDensity,
                     .reducingTemperatureK = 407.817,
                     .multiplyByReducedInverse = true,
                     .terms = kVaporDensityTerms},
    .viscosity =
        VogelViscosityCoefficients{
            .molarMassGPerMol = 58.1222,
            .sigmaNm = 0.46445,
            .epsilonOverKK = 307.55,
            .diluteConstant = 0.021357,
            .dilute = kDilute,
            .initialDensity = kInitialDensity,
            .reducingTemperatureK = 407.817,
            .reducingMolarDensity = 3860,
            .higherOrder = kHigherOrder,
            .freeVolumeNumerator = kFreeVolumeNumerator,
            .freeVolumeDenominator = kFreeVolumeDenominator,
            .freeVolumeFactor = kFreeVolumeFactor,
        },
    .conductivity =
        PolynomialConductivityCoefficients{
            .diluteReducingTemperatureK = 407.85,
            .diluteNumerator = kConductivityDiluteNumerator,
            .diluteDenominator = kConductivityDiluteDenominator,
            .residualReducingTemperatureK = 407.85,
            .residualReducingDensityKgPerM3 = 224.4,
            .residual = kConductivityResidual,
            .critical =
                ConductivityCriticalEnhancement{0.0496, 1.03, 1.239, 1520540217.5, 1.94e-10},
        },
    .checkPoints = kCheckPoints,
};

}  // namespace capillary::reference::fluids::r600a
