// R290: written by tools/convert-fluid from n-Propane.json; convert again rather than edit.
#pragma once

#include "engine/properties/reference/fluid_coefficients.h"

namespace capillary::reference::fluids::r290 {

using Quantity = CheckPoint::Quantity;
constexpr std::string_view kStateSource = "the equation's own reference state (CoolProp)";
constexpr std::string_view kSaturationSource = "extended-precision saturation (CoolProp)";

// n·ln(1 − exp(−θ·τ)), θ reduced by T_r: Lemmon, McLinden & Wagner, J. Chem. Eng. Data 54 (2009)
constexpr PlanckEinsteinTerm kPlanckEinstein[] = {
    {3.043, 1.062478},
    {5.874, 3.344237},
    {9.337, 5.363757},
    {7.922, 11.762957},
};
// n·τ^t·δ^d·exp(−δ^l), l = 0 for none: Lemmon, McLinden & Wagner, J. Chem. Eng. Data 54 (2009)
constexpr ResidualPowerTerm kResidualPower[] = {
    {0.042910051, 1, 4, 0},    {1.7313671, 0.33, 1, 0},   {-2.4516524, 0.8, 1, 0},
    {0.34157466, 0.43, 2, 0},  {-0.46047898, 0.9, 2, 0},  {-0.66847295, 2.46, 1, 1},
    {0.20889705, 2.09, 3, 1},  {0.19421381, 0.88, 6, 1},  {-0.22917851, 1.09, 6, 1},
    {-0.60405866, 3.25, 2, 2}, {0.066680654, 4.62, 3, 2},
};
// n·τ^t·δ^d·exp(−η(δ − ε)² − β(τ − γ)²): Lemmon, McLinden & Wagner, J. Chem. Eng. Data 54 (2009)
constexpr ResidualGaussianTerm kResidualGaussian[] = {
    {0.017534618, 0.76, 1, 0.963, 1.283, 2.33, 0.684},
    {0.33874242, 2.5, 1, 1.977, 0.6936, 3.47, 0.829},
    {0.22228777, 2.75, 1, 1.917, 0.788, 3.15, 1.419},
    {-0.23219062, 3.05, 2, 2.307, 0.473, 3.19, 0.817},
    {-0.09220694, 2.55, 2, 2.546, 0.8577, 0.92, 1.5},
    {-0.47575718, 8.4, 4, 3.28, 0.271, 18.8, 1.426},
    {-0.017486824, 6.75, 1, 14.6, 0.948, 547.8, 1.093},
};
// saturated liquid, ρ = ρ_r·(1 + Σ n·θ^t): starting values (CoolProp)
constexpr AncillaryTerm kLiquidDensityTerms[] = {
    {2.104068052280433, 0.368}, {0.3371892411622086, 0.875}, {0.440122381096425, 3.009},
    {-3.567901898926057, 9.51}, {59.93889697061387, 15.381}, {-70.9402469085883, 17.001},
};
// saturated vapour, ρ = ρ_r·exp([T_r/T]·Σ n·θ^t): starting values (CoolProp)
constexpr AncillaryTerm kVaporDensityTerms[] = {
    {-3.401360845132903, 0.431}, {-1.944365379538045, 1.339}, {-0.410121145970953, 2.091},
    {-15.59837420654421, 6.822}, {15.84486780618494, 8.214},  {-15.29890742233205, 19.706},
};
// ln S* = Σ a·(ln T*)^t: Vogel, Küchenmeister, Bich & Laesecke, J. Phys. Chem. Ref. Data 27 (1998)
constexpr AncillaryTerm kDilute[] = {
    {0.25104574, 0},
    {-0.47271238, 1},
    {0.060836515, 3},
};
// B* = Σ b·T*^t (Rainwater–Friend, Vogel et al. 1999)
constexpr AncillaryTerm kInitialDensity[] = {
    {-19.572881, 0},     {219.73999, -0.25}, {-1015.3226, -0.5},
    {2471.01251, -0.75}, {-3375.1717, -1},   {2491.6597, -1.25},
    {-787.26086, -1.5},  {14.085455, -2.5},  {-0.34664158, -5.5},
};
// a·δ^d·τ^t·exp(γ·δ^l) in Pa·s: Vogel, Küchenmeister, Bich & Laesecke, J. Phys. Chem. Ref. Data 27
// (1998)
constexpr ViscosityDensityTerm kHigherOrder[] = {
    {3.59873030195e-5, 2, 0, 0, 1},  {-0.000180512188564, 2, 1, 0, 1},
    {8.77124888223e-5, 2, 2, 0, 1},  {-0.000105773052525, 3, 0, 0, 1},
    {0.000205319740877, 3, 1, 0, 1}, {-0.00012921093261, 3, 2, 0, 1},
    {5.89491587759e-5, 4, 0, 0, 1},  {-0.0001297400331, 4, 1, 0, 1},
    {7.66280419971e-5, 4, 2, 0, 1},  {-9.59407868475e-6, 5, 0, 0, 1},
    {2.10726986598e-5, 5, 1, 0, 1},  {-1.43971968187e-5, 5, 2, 0, 1},
};
// δ0 numerator Σ g·τ^h: Vogel, Küchenmeister, Bich & Laesecke, J. Phys. Chem. Ref. Data 27 (1998)
constexpr AncillaryTerm kFreeVolumeNumerator[] = {
    {2.50053938863, 0},
    {2.1517543007383, -0.5},
};
// δ0 denominator Σ p·τ^q: Vogel, Küchenmeister, Bich & Laesecke, J. Phys. Chem. Ref. Data 27 (1998)
constexpr AncillaryTerm kFreeVolumeDenominator[] = {
    {1, 0},
};
// Σ f·δ^d·τ^t times 1/(δ0 − δ) − 1/δ0: Vogel, Küchenmeister, Bich & Laesecke, J. Phys. Chem. Ref.
// Data 27 (1998)
constexpr ViscosityFreeVolumeTerm kFreeVolumeFactor[] = {
    {0.00161688405374, 1, 0},
};
// dilute gas Σ a·(T/T_r)^t in W/(m·K): Marsh, Perkins & Ramires, J. Chem. Eng. Data 47 (2002)
constexpr AncillaryTerm kConductivityDiluteNumerator[] = {
    {-0.00124778, 0},
    {0.00816371, 1},
    {0.0199374, 2},
};
// dilute gas divided by Σ b·(T/T_r)^t: Marsh, Perkins & Ramires, J. Chem. Eng. Data 47 (2002)
constexpr AncillaryTerm kConductivityDiluteDenominator[] = {
    {1, 0},
};
// c·(T/T_r)^t·(ρ/ρ_r)^d in W/(m·K): Marsh, Perkins & Ramires, J. Chem. Eng. Data 47 (2002)
constexpr ConductivityResidualTerm kConductivityResidual[] = {
    {-0.03695, 0, 1},    {0.148658, 0, 2},    {-0.119986, 0, 3},  {0.0412431, 0, 4},
    {-0.00486905, 0, 5}, {0.0482798, -1, 1},  {-0.135636, -1, 2}, {0.117588, -1, 3},
    {-0.0436911, -1, 4}, {0.00616079, -1, 5},
};
// values the equations must meet: quantity, T (K), molar density (mol/m³; 0 on saturation), value
// (SI, molar; µPa·s; mW/(m·K)), relative tolerance, source
constexpr CheckPoint kCheckPoints[] = {
    {Quantity::Pressure, 406.879, 4500.000000000001, 6838746.441106367, 1e-10, kStateSource},
    {Quantity::Enthalpy, 406.879, 4500.000000000001, 29379.952339019725, 2e-11, kStateSource},
    {Quantity::Entropy, 406.879, 4500.000000000001, 101.69046548058475, 5e-9, kStateSource},
    {Quantity::SaturationPressure, 185.2787147939034, 0, 7546.621805213788, 1e-8,
     kSaturationSource},
    {Quantity::SaturatedLiquidDensity, 185.2787147939034, 0, 14311.753582761012, 1e-8,
     kSaturationSource},
    {Quantity::SaturatedVaporDensity, 185.2787147939034, 0, 4.925949640485473, 1e-8,
     kSaturationSource},
    {Quantity::SaturationPressure, 259.63807691542763, 0, 306883.2361934787, 1e-8,
     kSaturationSource},
    {Quantity::SaturatedLiquidDensity, 259.63807691542763, 0, 12388.980239951517, 1e-8,
     kSaturationSource},
    {Quantity::SaturatedVaporDensity, 259.63807691542763, 0, 154.73570223366, 1e-8,
     kSaturationSource},
    {Quantity::SaturationPressure, 333.13653372013624, 0, 2116166.572297162, 1e-8,
     kSaturationSource},
    {Quantity::SaturatedLiquidDensity, 333.13653372013624, 0, 9706.259881809887, 1e-8,
     kSaturationSource},
    {Quantity::SaturatedVaporDensity, 333.13653372013624, 0, 1122.0183974586114, 1e-8,
     kSaturationSource},
    {Quantity::Viscosity, 280, 11780, 117.4, 1e-3, "Vogel et al. (1998)"},
    {Quantity::Viscosity, 90, 16520, 7388, 1e-3, "Vogel et al. (1998)"},
};

constexpr FluidCoefficients kFluid{
    .name = "R290",
    .source = "Lemmon et al. (2009) equation of state; Vogel et al. (1998) viscosity",
    .criticalPressurePa = 4251200,
    .equationOfState =
        {
            .molarMassKgPerMol = 0.04409562,
            .gasConstant = 8.314472,
            .reducingTemperatureK = 369.89,
            .reducingMolarDensity = 5000,
            .ideal =
                {
                    .leadA1 = -4.970583,
                    .leadA2 = 4.29352,
                    .logTau = 3,
                    .planckEinstein = kPlanckEinstein,
                },
            .residualPower = kResidualPower,
            .residualGaussian = kResidualGaussian,
        },
    .liquidDensity = {.form = Form::LiquidDensity, .terms = kLiquidDensityTerms},
    .vaporDensity = {.form = Form::VaporDensity,
                     .multiplyByReducedInverse = true,
                     .terms = kVaporDensityTerms},
    .viscosity =
        VogelViscosityCoefficients{
            .molarMassGPerMol = 44.0956,
            .sigmaNm = 0.49748,
            .epsilonOverKK = 263.88,
            .diluteConstant = 0.021357,
            .dilute = kDilute,
            .initialDensity = kInitialDensity,
            .reducingTemperatureK = 369.825,
            .higherOrder = kHigherOrder,
            .freeVolumeNumerator = kFreeVolumeNumerator,
            .freeVolumeDenominator = kFreeVolumeDenominator,
            .freeVolumeFactor = kFreeVolumeFactor,
        },
    .conductivity =
        PolynomialConductivityCoefficients{
            .diluteReducingTemperatureK = 369.85,
            .diluteNumerator = kConductivityDiluteNumerator,
            .diluteDenominator = kConductivityDiluteDenominator,
            .residualReducingTemperatureK = 369.82,
            .residualReducingDensityKgPerM3 = 220.3,
            .residual = kConductivityResidual,
            .critical =
                ConductivityCriticalEnhancement{0.0496, 1.03, 1.239, 1395410494.88, 1.94e-10},
        },
    .checkPoints = kCheckPoints,
};

}  // namespace capillary::reference::fluids::r290
