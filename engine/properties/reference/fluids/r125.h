// R125: written by tools/convert-fluid from R125.json; convert again rather than edit.
#pragma once

#include "engine/properties/reference/fluid_coefficients.h"

namespace capillary::reference::fluids::r125 {

using Quantity = CheckPoint::Quantity;
constexpr std::string_view kStateSource = "the equation's own reference state (CoolProp)";
constexpr std::string_view kSaturationSource = "extended-precision saturation (CoolProp)";

// n·τ^t: Lemmon & Jacobsen, J. Phys. Chem. Ref. Data 34 (2005)
constexpr IdealPowerTerm kIdealPower[] = {
    {-49.8651, -0.1},
};
// n·ln(1 − exp(−θ·τ)), θ reduced by T_r: Lemmon & Jacobsen, J. Phys. Chem. Ref. Data 34 (2005)
constexpr PlanckEinsteinTerm kPlanckEinstein[] = {
    {2.303, 0.92578},
    {5.086, 2.22895},
    {7.3, 5.03283},
};
// n·τ^t·δ^d·exp(−δ^l), l = 0 for none: Lemmon & Jacobsen, J. Phys. Chem. Ref. Data 34 (2005)
constexpr ResidualPowerTerm kResidualPower[] = {
    {5.28076, 0.669, 1, 0},    {-8.67658, 1.05, 1, 0},   {0.7501127, 2.75, 1, 0},
    {0.7590023, 0.956, 2, 0},  {0.01451899, 1, 4, 0},    {4.777189, 2, 1, 1},
    {-3.330988, 2.75, 1, 1},   {3.775673, 2.38, 2, 1},   {-2.290919, 3.37, 2, 1},
    {0.8888268, 3.47, 3, 1},   {-0.6234864, 2.63, 4, 1}, {-0.04127263, 3.45, 5, 1},
    {-0.08455389, 0.72, 1, 2}, {-0.1308752, 4.23, 5, 2}, {0.008344962, 0.2, 1, 3},
};
// n·τ^t·δ^d·exp(−δ^l)·exp(−τ^m): Lemmon & Jacobsen, J. Phys. Chem. Ref. Data 34 (2005)
constexpr ResidualTauExponentialTerm kResidualTauExponential[] = {
    {-1.532005, 4.5, 2, 2, 1.7},
    {-0.05883649, 29, 3, 3, 7},
    {0.02296658, 24, 5, 3, 6},
};
// saturated liquid, ρ = ρ_r·(1 + Σ n·θ^t): starting values (CoolProp)
constexpr AncillaryTerm kLiquidDensityTerms[] = {
    {2.201601610121816, 0.356}, {9.66884730895765, 2.347},  {-38.74092529625786, 3.224},
    {45.90185095955414, 4.03},  {-68.7747102916736, 7.525}, {3782.012676140688, 16.03},
};
// saturated vapour, ρ = ρ_r·exp([T_r/T]·Σ n·θ^t): starting values (CoolProp)
constexpr AncillaryTerm kVaporDensityTerms[] = {
    {-2.030140826755525, 0.352}, {-1.7694859385413, 0.604},   {-2.66520428063493, 1.327},
    {-2012.38029282603, 9.866},  {4435.166819598504, 10.986}, {-67300.5672048697, 18.158},
};
// B* = Σ b·T*^t (Rainwater–Friend, Vogel et al. 1999)
constexpr AncillaryTerm kInitialDensity[] = {
    {-19.572881, 0},     {219.73999, -0.25}, {-1015.3226, -0.5},
    {2471.01251, -0.75}, {-3375.1717, -1},   {2491.6597, -1.25},
    {-787.26086, -1.5},  {14.085455, -2.5},  {-0.34664158, -5.5},
};
// a·δ^d·τ^t·exp(γ·δ^l) in Pa·s: Huber & Laesecke, Ind. Eng. Chem. Res. 45 (2006)
constexpr ViscosityDensityTerm kHigherOrder[] = {
    {5.677448e-6, 2, 2, 0, 1},
    {-5.096662e-6, 3, 1, 0, 1},
};
// δ0 numerator Σ g·τ^h: Huber & Laesecke, Ind. Eng. Chem. Res. 45 (2006)
constexpr AncillaryTerm kFreeVolumeNumerator[] = {
    {3.033797, 0},
    {0.2992464, -0.5},
};
// δ0 denominator Σ p·τ^q: Huber & Laesecke, Ind. Eng. Chem. Res. 45 (2006)
constexpr AncillaryTerm kFreeVolumeDenominator[] = {
    {1, 0},
};
// Σ f·δ^d·τ^t times 1/(δ0 − δ) − 1/δ0: Huber & Laesecke, Ind. Eng. Chem. Res. 45 (2006)
constexpr ViscosityFreeVolumeTerm kFreeVolumeFactor[] = {
    {0.0001412564, 1, 0},
};
// values the equations must meet: quantity, T (K), molar density (mol/m³; 0 on saturation), value
// (SI, molar; µPa·s), relative tolerance, source
constexpr CheckPoint kCheckPoints[] = {
    {Quantity::Pressure, 373.0903, 4301.1, 6085149.715805702, 1e-10, kStateSource},
    {Quantity::Enthalpy, 373.0903, 4301.1, 43435.09263379187, 2e-11, kStateSource},
    {Quantity::Entropy, 373.0903, 4301.1, 177.65127886561268, 5e-9, kStateSource},
    {Quantity::SaturationPressure, 172.52, 0, 2914.046009088553, 1e-8, kSaturationSource},
    {Quantity::SaturatedLiquidDensity, 172.52, 0, 14086.490950189835, 1e-8, kSaturationSource},
    {Quantity::SaturatedVaporDensity, 172.52, 0, 2.0381054660331386, 1e-8, kSaturationSource},
    {Quantity::SaturationPressure, 237.40321263268595, 0, 179005.17334601245, 1e-8,
     kSaturationSource},
    {Quantity::SaturatedLiquidDensity, 237.40321263268595, 0, 12232.049467456396, 1e-8,
     kSaturationSource},
    {Quantity::SaturatedVaporDensity, 237.40321263268595, 0, 96.8454645920597, 1e-8,
     kSaturationSource},
    {Quantity::SaturationPressure, 305.4659854400457, 0, 1663221.200987694, 1e-8,
     kSaturationSource},
    {Quantity::SaturatedLiquidDensity, 305.4659854400457, 0, 9525.407405959946, 1e-8,
     kSaturationSource},
    {Quantity::SaturatedVaporDensity, 305.4659854400457, 0, 939.3923577983741, 1e-8,
     kSaturationSource},
};

constexpr FluidCoefficients kFluid{
    .name = "R125",
    .source = "Lemmon & Jacobsen (2005) equation of state; Huber & Laesecke (2006) viscosity",
    .criticalPressurePa = 3617700,
    .equationOfState =
        {
            .molarMassKgPerMol = 0.1200214,
            .gasConstant = 8.314472,
            .reducingTemperatureK = 339.173,
            .reducingMolarDensity = 4779,
            .ideal =
                {
                    .leadA1 = 37.2674,
                    .leadA2 = 8.88404,
                    .logTau = -1,
                    .power = kIdealPower,
                    .planckEinstein = kPlanckEinstein,
                },
            .residualPower = kResidualPower,
            .residualTauExponential = kResidualTauExponential,
        },
    .liquidDensity = {.form = Form::LiquidDensity, .terms = kLiquidDensityTerms},
    .vaporDensity = {.form = Form::VaporDensity,
                     .multiplyByReducedInverse = true,
                     .terms = kVaporDensityTerms},
    .viscosity =
        VogelViscosityCoefficients{
            .molarMassGPerMol = 120.0214,
            .sigmaNm = 0.5235,
            .epsilonOverKK = 237.077,
            .diluteConstant = 0,
            .initialDensity = kInitialDensity,
            .higherOrder = kHigherOrder,
            .freeVolumeNumerator = kFreeVolumeNumerator,
            .freeVolumeDenominator = kFreeVolumeDenominator,
            .freeVolumeFactor = kFreeVolumeFactor,
        },
    .checkPoints = kCheckPoints,
};

}  // namespace capillary::reference::fluids::r125
