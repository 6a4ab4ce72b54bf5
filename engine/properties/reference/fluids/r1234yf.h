// R1234yf: written by tools/convert-fluid from R1234yf.json and NEWR1234YF.FLD; convert again
// rather than edit.
#pragma once

#include "engine/properties/reference/fluid_coefficients.h"

namespace capillary::reference::fluids::r1234yf {

using Quantity = CheckPoint::Quantity;
constexpr std::string_view kStateSource = "the equation's own reference state (CoolProp)";
constexpr std::string_view kSaturationSource = "extended-precision saturation (CoolProp)";

// n·ln(1 − exp(−θ·τ)), θ reduced by T_r: Lemmon & Akasaka, Int. J. Thermophys. 43 (2022)
constexpr PlanckEinsteinTerm kPlanckEinstein[] = {
    {8.65, 1.39187168682887},
    {9.75, 4.26804403969009},
    {2.11, 12.23324724751937},
};
// n·τ^t·δ^d·exp(−δ^l), l = 0 for none: Lemmon & Akasaka, Int. J. Thermophys. 43 (2022)
constexpr ResidualPowerTerm kResidualPower[] = {
    {0.0340387, 1, 4, 0},           {1.912859, 0.222, 1, 0},
    {-2.1984719881617, 0.61, 1, 0}, {-0.8147645305033, 1.122, 2, 0},
    {0.2288282, 0.5, 3, 0},         {-1.65436, 2.14, 1, 2},
    {-1.446628, 2.284, 3, 2},       {0.5961722, 1.05, 2, 1},
    {-0.6148209, 2.33, 2, 2},       {-0.0180069, 0.778, 7, 1},
};
// n·τ^t·δ^d·exp(−η(δ − ε)² − β(τ − γ)²): Lemmon & Akasaka, Int. J. Thermophys. 43 (2022)
constexpr ResidualGaussianTerm kResidualGaussian[] = {
    {0.2845275, 1, 1, 28.1, 0.96, 1016, 1.061},    {-0.3050809, 2, 1, 28, 0.96, 1000, 1.062},
    {2.198935, 1.236, 1, 1.307, 0.853, 1.16, 1.3}, {-0.4270329, 1.6, 1, 1.96, 1.15, 1.2, 1.04},
    {-0.4015581, 1.85, 1, 1.25, 1.3, 1.26, 1},     {0.1179587, 0.7, 1, 1, 1.5, 1.6, 1.14},
    {-0.3141002, 1.75, 1, 2.2, 0.762, 0.87, 1.1},
};
// saturated liquid, ρ = ρ_r·(1 + Σ n·θ^t): starting values (CoolProp)
constexpr AncillaryTerm kLiquidDensityTerms[] = {
    {3.392, 0.4}, {-4.119, 0.7}, {8.932, 1.1}, {-8.525, 1.5}, {3.384, 2.1},
};
// saturated vapour, ρ = ρ_r·exp([T_r/T]·Σ n·θ^t): starting values (CoolProp)
constexpr AncillaryTerm kVaporDensityTerms[] = {
    {-3.616, 0.426}, {-74.91, 2}, {197.7, 2.4}, {-152.76, 2.7}, {-61.062, 7.5}, {-115.53, 15},
};
// η0 = Σ a·T^t / Σ b·T^t in µPa·s: Huber & Assael, Int. J. Refrig. 71 (2016), NIST's fluid file
// (#ETA, VS7)
constexpr AncillaryTerm kDiluteNumerator[] = {
    {-836950, 0},
    {6336.28, 1},
    {-2.3547, 2},
    {0.0395563, 3},
};
// the dilute gas's denominator
constexpr AncillaryTerm kDiluteDenominator[] = {
    {39509.1, 0},
    {121.018, 1},
    {1, 2},
};
// B* = Σ b·T*^t (Rainwater–Friend, Vogel et al. 1999)
constexpr AncillaryTerm kVirial[] = {
    {-19.572881, 0},     {219.73999, -0.25}, {-1015.3226, -0.5},
    {2471.01251, -0.75}, {-3375.1717, -1},   {2491.6597, -1.25},
    {-787.26086, -1.5},  {14.085455, -2.5},  {-0.34664158, -5.5},
};
// Σ c·T_r^t·δ^(d/3) over Σ c·T_r^t·δ^d in µPa·s
constexpr RationalViscosityTerm kResidualNumerator[] = {
    {0.68706100665, 1.5, 2},
    {7.1608477411, 1.5, 5},
    {-2.079577245, 1.5, 8},
    {-43.47027288, 0.5, 5},
};
// the residual's denominator
constexpr RationalViscosityTerm kResidualDenominator[] = {
    {-3.53682791, 1, 0},
    {1, 1, 1},
};
// dilute gas Σ a·(T/T_r)^t in W/(m·K): Perkins & Huber, J. Chem. Eng. Data 56 (2011)
constexpr AncillaryTerm kConductivityDiluteNumerator[] = {
    {-0.0102778, 0},
    {0.0291098, 1},
    {0.000860643, 2},
};
// dilute gas divided by Σ b·(T/T_r)^t: Perkins & Huber, J. Chem. Eng. Data 56 (2011)
constexpr AncillaryTerm kConductivityDiluteDenominator[] = {
    {1, 0},
};
// c·(T/T_r)^t·(ρ/ρ_r)^d in W/(m·K): Perkins & Huber, J. Chem. Eng. Data 56 (2011)
constexpr ConductivityResidualTerm kConductivityResidual[] = {
    {-0.0368219, 0, 1},  {0.0883226, 0, 2},   {-0.0705909, 0, 3}, {0.0259026, 0, 4},
    {-0.0032295, 0, 5},  {0.0397166, -1, 1},  {-0.077239, -1, 2}, {0.0664707, -1, 3},
    {-0.0249071, -1, 4}, {0.00336228, -1, 5},
};
// values the equations must meet: quantity, T (K), molar density (mol/m³; 0 on saturation), value
// (SI, molar; µPa·s; mW/(m·K)), relative tolerance, source
constexpr CheckPoint kCheckPoints[] = {
    {Quantity::Pressure, 404.63500000000005, 3762, 5654780.7973, 1e-10, kStateSource},
    {Quantity::Enthalpy, 404.63500000000005, 3762, 48232.770458, 2e-11, kStateSource},
    {Quantity::Entropy, 404.63500000000005, 3762, 186.380279, 5e-9, kStateSource},
    {Quantity::SaturationPressure, 183.84670036455452, 0, 2564.475359986366, 1e-8,
     kSaturationSource},
    {Quantity::SaturatedLiquidDensity, 183.84670036455452, 0, 12447.403794131398, 1e-8,
     kSaturationSource},
    {Quantity::SaturatedVaporDensity, 183.84670036455452, 0, 1.6827674749393673, 1e-8,
     kSaturationSource},
    {Quantity::SaturationPressure, 257.4435003065709, 0, 178747.31971924583, 1e-8,
     kSaturationSource},
    {Quantity::SaturatedLiquidDensity, 257.4435003065709, 0, 10731.034239769708, 1e-8,
     kSaturationSource},
    {Quantity::SaturatedVaporDensity, 257.4435003065709, 0, 89.58375801234789, 1e-8,
     kSaturationSource},
    {Quantity::SaturationPressure, 330.98903933155776, 0, 1563399.4328671035, 1e-8,
     kSaturationSource},
    {Quantity::SaturatedLiquidDensity, 330.98903933155776, 0, 8346.290599967882, 1e-8,
     kSaturationSource},
    {Quantity::SaturatedVaporDensity, 330.98903933155776, 0, 822.5728260645387, 1e-8,
     kSaturationSource},
    {Quantity::Viscosity, 300, 0, 11.579, 5e-5, "Huber & Assael (2016), sec. 2.4"},
    {Quantity::Viscosity, 300, 44, 11.549, 5e-5, "Huber & Assael (2016), sec. 2.4"},
    {Quantity::Viscosity, 300, 10522, 217.97, 5e-5, "Huber & Assael (2016), sec. 2.4"},
};

constexpr FluidCoefficients kFluid{
    .name = "R1234yf",
    .source = "Lemmon & Akasaka (2022) equation of state; Huber & Assael (2016) viscosity",
    .criticalPressurePa = 3384400,
    .equationOfState =
        {
            .molarMassKgPerMol = 0.1140416,
            .gasConstant = 8.314462618,
            .reducingTemperatureK = 367.85,
            .reducingMolarDensity = 4180,
            .ideal =
                {
                    .leadA1 = -12.081525543189,
                    .leadA2 = 8.52896238365,
                    .logTau = 3,
                    .planckEinstein = kPlanckEinstein,
                },
            .residualPower = kResidualPower,
            .residualGaussian = kResidualGaussian,
        },
    .liquidDensity = {.form = Form::LiquidDensity, .terms = kLiquidDensityTerms},
    .vaporDensity = {.form = Form::VaporDensity, .terms = kVaporDensityTerms},
    .viscosity =
        HuberAssaelViscosityCoefficients{
            .diluteNumerator = kDiluteNumerator,
            .diluteDenominator = kDiluteDenominator,
            .virialVolumeLPerMol = 0.090164213,
            .epsilonOverKK = 275,
            .virial = kVirial,
            .reducingMolarDensity = 4170,
            .residualNumerator = kResidualNumerator,
            .residualDenominator = kResidualDenominator,
        },
    .conductivity =
        PolynomialConductivityCoefficients{
            .diluteReducingTemperatureK = 367.85,
            .diluteNumerator = kConductivityDiluteNumerator,
            .diluteDenominator = kConductivityDiluteDenominator,
            .residualReducingTemperatureK = 367.85,
            .residualReducingDensityKgPerM3 = 475.55,
            .residual = kConductivityResidual,
            .critical =
                ConductivityCriticalEnhancement{0.0496, 1.03, 1.239, 1713796058.2, 1.94e-10},
        },
    .checkPoints = kCheckPoints,
};

}  // namespace capillary::reference::fluids::r1234yf
