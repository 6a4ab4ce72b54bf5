// R32: written by tools/convert-fluid from R32.json; convert again rather than edit.
#pragma once

#include "engine/properties/reference/fluid_coefficients.h"

namespace capillary::reference::fluids::r32 {

using Quantity = CheckPoint::Quantity;
constexpr std::string_view kStateSource = "the equation's own reference state (CoolProp)";
constexpr std::string_view kSaturationSource = "extended-precision saturation (CoolProp)";

// n·ln(1 − exp(−θ·τ)), θ reduced by T_r: Tillner-Roth & Yokozeki, J. Phys. Chem. Ref. Data 26
// (1997)
constexpr PlanckEinsteinTerm kPlanckEinstein[] = {
    {1.160761, 2.2718538},
    {2.645151, 11.914421},
    {5.794987, 5.1415638},
    {1.129475, 32.768217},
};
// n·τ^t·δ^d·exp(−δ^l), l = 0 for none: Tillner-Roth & Yokozeki, J. Phys. Chem. Ref. Data 26 (1997)
constexpr ResidualPowerTerm kResidualPower[] = {
    {1.046634, 0.25, 1, 0},    {-0.5451165, 1, 2, 0},    {-0.002448595, -0.25, 5, 0},
    {-0.04877002, -1, 1, 0},   {0.03520158, 2, 1, 0},    {0.00162275, 2, 3, 0},
    {2.377225e-5, 0.75, 8, 0}, {0.029149, 0.25, 4, 0},   {0.003386203, 18, 4, 4},
    {-0.004202444, 26, 4, 3},  {0.0004782025, -1, 8, 1}, {-0.005504323, 25, 3, 4},
    {-0.02418396, 1.75, 5, 1}, {0.4209034, 4, 1, 2},     {-0.4616537, 5, 1, 2},
    {-1.200513, 1, 3, 1},      {-2.59155, 1.5, 1, 1},    {-1.400145, 1, 2, 1},
    {0.8263017, 0.5, 3, 1},
};
// saturated liquid, ρ = ρ_r·(1 + Σ n·θ^t): starting values (CoolProp)
constexpr AncillaryTerm kLiquidDensityTerms[] = {
    {3.028336855722706, 0.358}, {-13.30754793568124, 0.676}, {53.97035773548243, 0.831},
    {-41.10515088784585, 0.88}, {0.6410010855629815, 2.592}, {-18.75765244391863, 16.556},
};
// saturated vapour, ρ = ρ_r·exp([T_r/T]·Σ n·θ^t): starting values (CoolProp)
constexpr AncillaryTerm kVaporDensityTerms[] = {
    {-0.0652252285257717, 0.069}, {-3.357764369860746, 0.425}, {-2.746299718061842, 1.18},
    {-64.7728901365766, 8.115},   {511.334928685585, 12.06},   {-1525.315265366156, 16.085},
};
// ψ = Σ a·(ρ/ρ_ψ)^t: Huber, Laesecke & Perkins, Ind. Eng. Chem. Res. 42 (2003)
constexpr AncillaryTerm kPsi[] = {
    {0.7954, 0},
    {0.0542658, 1},
};
// f_int = Σ a·T^t: Huber, Laesecke & Perkins, Ind. Eng. Chem. Res. 42 (2003)
constexpr AncillaryTerm kConductivityInternal[] = {
    {0.000436654, 0},
    {1.78134e-6, 1},
};
// χ = Σ a·(ρ/ρ_χ)^t: Huber, Laesecke & Perkins, Ind. Eng. Chem. Res. 42 (2003)
constexpr AncillaryTerm kConductivityChi[] = {
    {1.2942, 0},
    {-0.0924549, 1},
};
// values the equations must meet: quantity, T (K), molar density (mol/m³; 0 on saturation), value
// (SI, molar; µPa·s; mW/(m·K)), relative tolerance, source
constexpr CheckPoint kCheckPoints[] = {
    {Quantity::Pressure, 386.38050000000004, 7335.076139999999, 9738718.54768962, 1e-10,
     kStateSource},
    {Quantity::Enthalpy, 386.38050000000004, 7335.076139999999, 24892.092827460936, 2e-11,
     kStateSource},
    {Quantity::Entropy, 386.38050000000004, 7335.076139999999, 93.47416059796902, 5e-9,
     kStateSource},
    {Quantity::SaturationPressure, 175.4443464604371, 0, 4673.806632811589, 1e-8,
     kSaturationSource},
    {Quantity::SaturatedLiquidDensity, 175.4443464604371, 0, 25628.484705701307, 1e-8,
     kSaturationSource},
    {Quantity::SaturatedVaporDensity, 175.4443464604371, 0, 3.2220601957355197, 1e-8,
     kSaturationSource},
    {Quantity::SaturationPressure, 246.35460385257335, 0, 311509.70512753684, 1e-8,
     kSaturationSource},
    {Quantity::SaturatedLiquidDensity, 246.35460385257335, 0, 21938.92312870638, 1e-8,
     kSaturationSource},
    {Quantity::SaturatedVaporDensity, 246.35460385257335, 0, 166.32068984432516, 1e-8,
     kSaturationSource},
    {Quantity::SaturationPressure, 316.2754378438596, 0, 2672731.0657111993, 1e-8,
     kSaturationSource},
    {Quantity::SaturatedLiquidDensity, 316.2754378438596, 0, 16860.686515435496, 1e-8,
     kSaturationSource},
    {Quantity::SaturatedVaporDensity, 316.2754378438596, 0, 1543.4005830789615, 1e-8,
     kSaturationSource},
};

constexpr FluidCoefficients kFluid{
    .name = "R32",
    .source =
        "Tillner-Roth & Yokozeki (1997) equation of state; Huber et al. (2003) extended "
        "corresponding states viscosity, reference fluid propane",
    .criticalPressurePa = 5782000,
    .equationOfState =
        {
            .molarMassKgPerMol = 0.052024,
            .gasConstant = 8.314471,
            .reducingTemperatureK = 351.255,
            .reducingMolarDensity = 8150.0846,
            .ideal =
                {
                    .leadA1 = -8.258096,
                    .leadA2 = 6.353098,
                    .logTau = 3.004486,
                    .planckEinstein = kPlanckEinstein,
                },
            .residualPower = kResidualPower,
        },
    .liquidDensity = {.form = Form::LiquidDensity, .terms = kLiquidDensityTerms},
    .vaporDensity = {.form = Form::VaporDensity,
                     .multiplyByReducedInverse = true,
                     .terms = kVaporDensityTerms},
    .viscosity =
        EcsViscosityCoefficients{
            .molarMassGPerMol = 52.024,
            .sigmaNm = 0.4098,
            .epsilonOverKK = 289.65,
            .psi = kPsi,
            .psiReducingMolarDensity = 8150,
            .referenceFluid = "R290",
        },
    .conductivity =
        EcsConductivityCoefficients{
            .internalFactor = kConductivityInternal,
            .chi = kConductivityChi,
            .chiReducingMolarDensity = 8150,
            .qDPerM = 2000000000,
            .referenceFluid = "R290",
        },
    .checkPoints = kCheckPoints,
};

}  // namespace capillary::reference::fluids::r32
