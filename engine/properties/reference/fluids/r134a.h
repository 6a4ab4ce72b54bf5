// R134a: written by tools/convert-fluid from R134a.json; convert again rather than edit.
#pragma once

#include "engine/properties/reference/fluid_coefficients.h"

namespace capillary::reference::fluids::r134a {

using Quantity = CheckPoint::Quantity;
constexpr std::string_view kStateSource = "the equation's own reference state (CoolProp)";
constexpr std::string_view kSaturationSource = "extended-precision saturation (CoolProp)";

// n·τ^t: Tillner-Roth & Baehr, J. Phys. Chem. Ref. Data 23 (1994)
constexpr IdealPowerTerm kIdealPower[] = {
    {-9.723916, -0.5},
    {-3.92717, -0.75},
};
// n·τ^t·δ^d·exp(−δ^l), l = 0 for none: Tillner-Roth & Baehr, J. Phys. Chem. Ref. Data 23 (1994)
constexpr ResidualPowerTerm kResidualPower[] = {
    {0.05586817, -0.5, 2, 0}, {0.498223, 0, 1, 0},       {0.02458698, 0, 3, 0},
    {0.0008570145, 0, 6, 0},  {0.0004788584, 1.5, 6, 0}, {-1.800808, 1.5, 1, 0},
    {0.2671641, 2, 1, 0},     {-0.04781652, 2, 2, 0},    {0.01423987, 1, 5, 1},
    {0.3324062, 3, 2, 1},     {-0.007485907, 5, 2, 1},   {0.0001017263, 1, 4, 2},
    {-0.5184567, 5, 1, 2},    {-0.08692288, 5, 4, 2},    {0.2057144, 6, 1, 2},
    {-0.005000457, 10, 2, 2}, {0.0004603262, 10, 4, 2},  {-0.003497836, 10, 1, 3},
    {0.006995038, 18, 5, 3},  {-0.01452184, 22, 3, 3},   {-0.0001285458, 50, 10, 4},
};
// saturated liquid, ρ = ρ_r·(1 + Σ n·θ^t): starting values (CoolProp)
constexpr AncillaryTerm kLiquidDensityTerms[] = {
    {18.77273194093002, 0.673},  {-51.49939472178225, 0.994}, {40.7935364405961, 1.257},
    {-1481.650047153897, 5.783}, {1600.534434298925, 5.943},  {-67338.5242373256, 19.94},
};
// saturated vapour, ρ = ρ_r·exp([T_r/T]·Σ n·θ^t): starting values (CoolProp)
constexpr AncillaryTerm kVaporDensityTerms[] = {
    {-5.147386240766544, 0.476}, {5.34618043286371, 0.966},   {-7.611015272838434, 1.321},
    {-28.85436432788653, 8.491}, {54.92069393286926, 13.463},
};
// ln S* = Σ a·(ln T*)^t: Huber, Laesecke & Perkins, Ind. Eng. Chem. Res. 42 (2003)
constexpr AncillaryTerm kDilute[] = {
    {0.355404, 0},
    {-0.464337, 1},
    {0.0257353, 2},
};
// B* = Σ b·T*^t (Rainwater–Friend, Vogel et al. 1999)
constexpr AncillaryTerm kInitialDensity[] = {
    {-19.572881, 0},     {219.73999, -0.25}, {-1015.3226, -0.5},
    {2471.01251, -0.75}, {-3375.1717, -1},   {2491.6597, -1.25},
    {-787.26086, -1.5},  {14.085455, -2.5},  {-0.34664158, -5.5},
};
// a·δ^d·τ^t·exp(γ·δ^l) in Pa·s: Huber, Laesecke & Perkins, Ind. Eng. Chem. Res. 42 (2003)
constexpr ViscosityDensityTerm kHigherOrder[] = {
    {-2.06900719e-5, 1, 0, 0, 1},  {3.56029549e-7, 2, 6, 0, 1},  {2.11101816e-6, 2, 2, 0, 1},
    {1.39601415e-5, 2, 0.5, 0, 1}, {-4.5643502e-6, 2, -2, 0, 1}, {-3.51593275e-6, 3, 0, 0, 1},
};
// δ0 numerator Σ g·τ^h: Huber, Laesecke & Perkins, Ind. Eng. Chem. Res. 42 (2003)
constexpr AncillaryTerm kFreeVolumeNumerator[] = {
    {3.163695636, 0},
};
// δ0 denominator Σ p·τ^q: Huber, Laesecke & Perkins, Ind. Eng. Chem. Res. 42 (2003)
constexpr AncillaryTerm kFreeVolumeDenominator[] = {
    {1, 0},
    {-0.0890173375, -1},
    {0.100035295, -2},
};
// Σ f·δ^d·τ^t times 1/(δ0 − δ) − 1/δ0: Huber, Laesecke & Perkins, Ind. Eng. Chem. Res. 42 (2003)
constexpr ViscosityFreeVolumeTerm kFreeVolumeFactor[] = {
    {0.00021476332, 0, 0},
};
// dilute gas Σ a·(T/T_r)^t in W/(m·K): McLinden, Klein & Perkins, Int. J. Refrig. 23 (2000)
constexpr AncillaryTerm kConductivityDiluteNumerator[] = {
    {-0.0105248, 0},
    {8.00982e-5, 1},
};
// dilute gas divided by Σ b·(T/T_r)^t: McLinden, Klein & Perkins, Int. J. Refrig. 23 (2000)
constexpr AncillaryTerm kConductivityDiluteDenominator[] = {
    {1, 0},
};
// c·(T/T_r)^t·(ρ/ρ_r)^d in W/(m·K): McLinden, Klein & Perkins, Int. J. Refrig. 23 (2000)
constexpr ConductivityResidualTerm kConductivityResidual[] = {
    {0.00377406093, 0, 1},
    {0.010534223865, 0, 2},
    {-0.002952794565, 0, 3},
    {0.00128672592, 0, 4},
};
// values the equations must meet: quantity, T (K), molar density (mol/m³; 0 on saturation), value
// (SI, molar; µPa·s; mW/(m·K)), relative tolerance, source
constexpr CheckPoint kCheckPoints[] = {
    {Quantity::Pressure, 411.598, 4480.9471539000015, 6858750.808053112, 1e-10, kStateSource},
    {Quantity::Enthalpy, 411.598, 4480.9471539000015, 45468.086192270304, 2e-11, kStateSource},
    {Quantity::Entropy, 411.598, 4480.9471539000015, 172.44139866136513, 5e-9, kStateSource},
    {Quantity::SaturationPressure, 187.08995701147285, 0, 2184.3131622269716, 1e-8,
     kSaturationSource},
    {Quantity::SaturatedLiquidDensity, 187.08995701147285, 0, 15145.340812927274, 1e-8,
     kSaturationSource},
    {Quantity::SaturatedVaporDensity, 187.08995701147285, 0, 1.4084057090794975, 1e-8,
     kSaturationSource},
    {Quantity::SaturationPressure, 261.45365494384043, 0, 187515.12228242107, 1e-8,
     kSaturationSource},
    {Quantity::SaturatedLiquidDensity, 261.45365494384043, 0, 13059.504879947277, 1e-8,
     kSaturationSource},
    {Quantity::SaturatedVaporDensity, 261.45365494384043, 0, 92.28481473186737, 1e-8,
     kSaturationSource},
    {Quantity::SaturationPressure, 336.7431693675315, 0, 1829423.321351521, 1e-8,
     kSaturationSource},
    {Quantity::SaturatedLiquidDensity, 336.7431693675315, 0, 10129.180371772683, 1e-8,
     kSaturationSource},
    {Quantity::SaturatedVaporDensity, 336.7431693675315, 0, 946.1497038684471, 1e-8,
     kSaturationSource},
    {Quantity::SaturatedLiquidViscosity, 185, 0, 1269.8376398294413, 1e-4, "REFPROP 9.1"},
    {Quantity::SaturatedVaporViscosity, 185, 0, 7.429082140017087, 1e-4, "REFPROP 9.1"},
    {Quantity::SaturatedLiquidViscosity, 360, 0, 78.14631997898213, 1e-4, "REFPROP 9.1"},
    {Quantity::SaturatedVaporViscosity, 360, 0, 17.140264998576107, 1e-4, "REFPROP 9.1"},
};

constexpr FluidCoefficients kFluid{
    .name = "R134a",
    .source = "Tillner-Roth & Baehr (1994) equation of state; Huber et al. (2003) viscosity",
    .criticalPressurePa = 4059280,
    .equationOfState =
        {
            .molarMassKgPerMol = 0.102032,
            .gasConstant = 8.314471,
            .reducingTemperatureK = 374.18,
            .reducingMolarDensity = 4978.830171,
            .ideal =
                {
                    .leadA1 = -1.019535,
                    .leadA2 = 9.047135,
                    .logTau = -1.629789,
                    .power = kIdealPower,
                },
            .residualPower = kResidualPower,
        },
    .liquidDensity = {.form = Form::LiquidDensity,
                      .reducingTemperatureK = 374.21,
                      .reducingValue = 5017.053,
                      .terms = kLiquidDensityTerms},
    .vaporDensity = {.form = Form::VaporDensity,
                     .reducingTemperatureK = 374.21,
                     .reducingValue = 5017.053,
                     .multiplyByReducedInverse = true,
                     .terms = kVaporDensityTerms},
    .viscosity =
        VogelViscosityCoefficients{
            .molarMassGPerMol = 102.031,
            .sigmaNm = 0.468932,
            .epsilonOverKK = 299.363,
            .diluteConstant = 0.021357,
            .dilute = kDilute,
            .initialDensity = kInitialDensity,
            .reducingTemperatureK = 374.21,
            .reducingMolarDensity = 5017.053,
            .higherOrder = kHigherOrder,
            .freeVolumeNumerator = kFreeVolumeNumerator,
            .freeVolumeDenominator = kFreeVolumeDenominator,
            .freeVolumeFactor = kFreeVolumeFactor,
        },
    .conductivity =
        PolynomialConductivityCoefficients{
            .diluteReducingTemperatureK = 1,
            .diluteNumerator = kConductivityDiluteNumerator,
            .diluteDenominator = kConductivityDiluteDenominator,
            .residualReducingTemperatureK = 1,
            .residualReducingDensityKgPerM3 = 515.249968352,
            .residual = kConductivityResidual,
            .critical = ConductivityCriticalEnhancement{0.0496, 1.03, 1.239, 1892020000, 1.94e-10},
        },
    .checkPoints = kCheckPoints,
};

}  // namespace capillary::reference::fluids::r134a
