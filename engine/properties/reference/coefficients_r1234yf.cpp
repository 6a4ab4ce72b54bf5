// Coefficients of R1234yf, transcribed from the published papers named beside each table.
#include "engine/properties/reference/fluid_coefficients.h"

namespace capillary::reference {
namespace {

// Residual part, power terms n·τ^t·δ^d·exp(−δ^l) (l = 0: no exponential): Lemmon & Akasaka, Int. J.
// Thermophys. 43 (2022).
constexpr ResidualPowerTerm kResidualPower[] = {
    {0.0340387, 1.0, 4.0, 0.0},         {1.912859, 0.222, 1.0, 0.0},
    {-2.1984719881617, 0.61, 1.0, 0.0}, {-0.8147645305033, 1.122, 2.0, 0.0},
    {0.2288282, 0.5, 3.0, 0.0},         {-1.65436, 2.14, 1.0, 2.0},
    {-1.446628, 2.284, 3.0, 2.0},       {0.5961722, 1.05, 2.0, 1.0},
    {-0.6148209, 2.33, 2.0, 2.0},       {-0.0180069, 0.778, 7.0, 1.0},
};
// Residual part, Gaussian bell-shaped terms n, t, d, η, ε, β, γ: Lemmon & Akasaka, Int. J.
// Thermophys. 43 (2022).
constexpr ResidualGaussianTerm kResidualGaussian[] = {
    {0.2845275, 1.0, 1.0, 28.1, 0.96, 1016.0, 1.061},
    {-0.3050809, 2.0, 1.0, 28.0, 0.96, 1000.0, 1.062},
    {2.198935, 1.236, 1.0, 1.307, 0.853, 1.16, 1.3},
    {-0.4270329, 1.6, 1.0, 1.96, 1.15, 1.2, 1.04},
    {-0.4015581, 1.85, 1.0, 1.25, 1.3, 1.26, 1.0},
    {0.1179587, 0.7, 1.0, 1.0, 1.5, 1.6, 1.14},
    {-0.3141002, 1.75, 1.0, 2.2, 0.762, 0.87, 1.1},
};
// Ideal-gas part, Planck–Einstein terms n·ln(1 − exp(−θ·τ)), θ reduced by T_r: Lemmon & Akasaka,
// Int. J. Thermophys. 43 (2022).
constexpr PlanckEinsteinTerm kPlanckEinstein[] = {
    {8.65, 1.3918716868288703},
    {9.75, 4.268044039690091},
    {2.11, 12.233247247519369},
};
// Saturation pressure starting value, p = p_r·exp(T_r/T·Σ n·θ^t): ancillary fit to the equation of
// state (CoolProp fluid library).
constexpr AncillaryTerm kSaturationPressureTerms[] = {
    {-7.4507, 1.0}, {2.164, 1.5}, {-1.674, 3.0}, {-3.318, 4.0}, {-1.617, 9.0},
};
constexpr AncillaryCoefficients kSaturationPressure{Form::Pressure, 367.85, 3384400.0, true,
                                                    kSaturationPressureTerms};
// Saturated liquid molar density starting value, ρ = ρ_r·(1 + Σ n·θ^t): ancillary fit to the
// equation of state (CoolProp fluid library).
constexpr AncillaryTerm kLiquidDensityTerms[] = {
    {3.392, 0.4}, {-4.119, 0.7}, {8.932, 1.1}, {-8.525, 1.5}, {3.384, 2.1},
};
constexpr AncillaryCoefficients kLiquidDensity{Form::LiquidDensity, 367.85, 4180.0, false,
                                               kLiquidDensityTerms};
// Saturated vapour molar density starting value, ρ = ρ_r·exp([T_r/T]·Σ n·θ^t): ancillary fit to the
// equation of state (CoolProp fluid library).
constexpr AncillaryTerm kVaporDensityTerms[] = {
    {-3.616, 0.426}, {-74.91, 2.0}, {197.7, 2.4}, {-152.76, 2.7}, {-61.062, 7.5}, {-115.53, 15.0},
};
constexpr AncillaryCoefficients kVaporDensity{Form::VaporDensity, 367.85, 4180.0, false,
                                              kVaporDensityTerms};
// Surface tension σ = Σ a·(1 − T/T_c)^n in N/m: Mulero, Cachadiña & Parra, J. Phys. Chem. Ref. Data
// 41 (2012).
constexpr SurfaceTensionTerm kSurfaceTensionTerms[] = {
    {0.06274, 1.394},
};
// Viscosity: Huber & Assael, Int. J. Refrig. 71 (2016), as given in NIST's fluid file for R1234yf
// (section #ETA, model VS7). Dilute gas η0 = Σ a·T^t / Σ b·T^t in µPa·s.
constexpr AncillaryTerm kDiluteNumerator[] = {
    {-836950.0, 0.0},
    {6336.28, 1.0},
    {-2.3547, 2.0},
    {0.0395563, 3.0},
};
constexpr AncillaryTerm kDiluteDenominator[] = {
    {39509.1, 0.0},
    {121.018, 1.0},
    {1.0, 2.0},
};
// Second viscosity virial coefficient B*(T*) = Σ b·T*^t, T* = T/(ε/k) (Rainwater–Friend, as fitted
// by Vogel et al., High Temp.–High Press. 31 (1999)); B = 0.6022137·σ³·B* in L/mol with σ = 0.531
// nm.
constexpr AncillaryTerm kVirialTerms[] = {
    {-19.572881, 0.0},   {219.73999, -0.25}, {-1015.3226, -0.5},
    {2471.01251, -0.75}, {-3375.1717, -1.0}, {2491.6597, -1.25},
    {-787.26086, -1.5},  {14.085455, -2.5},  {-0.34664158, -5.5},
};
// Residual η − η0 − η1·ρ = Σ c·T_r^t·δ^(d/3) / Σ c·T_r^t·δ^d in µPa·s, T_r = T/367.85 K, δ = ρ/4.17
// mol/L.
constexpr RationalViscosityTerm kResidualNumerator[] = {
    {0.68706100665, 1.5, 2.0},
    {7.1608477411, 1.5, 5.0},
    {-2.079577245, 1.5, 8.0},
    {-43.47027288, 0.5, 5.0},
};
constexpr RationalViscosityTerm kResidualDenominator[] = {
    {-3.53682791, 1.0, 0.0},
    {1.0, 1.0, 1.0},
};
constexpr HuberAssaelViscosityCoefficients kViscosity{.diluteNumerator = kDiluteNumerator,
                                                      .diluteDenominator = kDiluteDenominator,
                                                      .virialVolumeLPerMol = 0.090164213,
                                                      .epsilonOverKK = 275.0,
                                                      .virial = kVirialTerms,
                                                      .reducingTemperatureK = 367.85,
                                                      .reducingMolarDensity = 4170.0,
                                                      .residualNumerator = kResidualNumerator,
                                                      .residualDenominator = kResidualDenominator};
// Equation of state (Lemmon & Akasaka, Int. J. Thermophys. 43 (2022)); reducing state and gas
// constant as published.
constexpr EquationOfStateCoefficients kEquationOfState{.molarMassKgPerMol = 0.1140416,
                                                       .gasConstant = 8.314462618,
                                                       .reducingTemperatureK = 367.85,
                                                       .reducingMolarDensity = 4180.0,
                                                       .ideal = {.leadA1 = -12.081525543189,
                                                                 .leadA2 = 8.52896238365,
                                                                 .logTau = 3.0,
                                                                 .power = {},
                                                                 .planckEinstein = kPlanckEinstein,
                                                                 .cp0Constant = 0.0,
                                                                 .cp0Polynomial = {},
                                                                 .cp0T0 = 0.0,
                                                                 .cp0Tc = 0.0,
                                                                 .offsetA1 = 0.0,
                                                                 .offsetA2 = 0.0},
                                                       .residualPower = kResidualPower,
                                                       .residualGaussian = kResidualGaussian};

}  // namespace

const FluidCoefficients& r1234yfCoefficients() {
    static constexpr FluidCoefficients coefficients{
        .name = "R1234yf",
        .source = "Lemmon & Akasaka (2022) equation of state; Huber & Assael (2016) viscosity",
        .isBlend = false,
        .criticalTemperatureK = 367.85,
        .criticalPressurePa = 3384400.0,
        .equationOfState = kEquationOfState,
        .bubblePressure = kSaturationPressure,
        .dewPressure = kSaturationPressure,
        .liquidDensity = kLiquidDensity,
        .vaporDensity = kVaporDensity,
        .surfaceTension = {367.85, kSurfaceTensionTerms},
        .viscosity = ViscosityModel{.r1234yf = &kViscosity},
    };
    return coefficients;
}

}  // namespace capillary::reference
