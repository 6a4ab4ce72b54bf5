// Coefficients of R290, transcribed from the published papers named beside each table.
#include "engine/properties/reference/fluid_coefficients.h"

namespace capillary::reference {
namespace {

// Residual part, power terms n·τ^t·δ^d·exp(−δ^l) (l = 0: no exponential): Lemmon, McLinden &
// Wagner, J. Chem. Eng. Data 54 (2009).
constexpr ResidualPowerTerm kResidualPower[] = {
    {0.042910051, 1.0, 4.0, 0.0},  {1.7313671, 0.33, 1.0, 0.0},   {-2.4516524, 0.8, 1.0, 0.0},
    {0.34157466, 0.43, 2.0, 0.0},  {-0.46047898, 0.9, 2.0, 0.0},  {-0.66847295, 2.46, 1.0, 1.0},
    {0.20889705, 2.09, 3.0, 1.0},  {0.19421381, 0.88, 6.0, 1.0},  {-0.22917851, 1.09, 6.0, 1.0},
    {-0.60405866, 3.25, 2.0, 2.0}, {0.066680654, 4.62, 3.0, 2.0},
};
// Residual part, Gaussian bell-shaped terms n, t, d, η, ε, β, γ: Lemmon, McLinden & Wagner, J.
// Chem. Eng. Data 54 (2009).
constexpr ResidualGaussianTerm kResidualGaussian[] = {
    {0.017534618, 0.76, 1.0, 0.963, 1.283, 2.33, 0.684},
    {0.33874242, 2.5, 1.0, 1.977, 0.6936, 3.47, 0.829},
    {0.22228777, 2.75, 1.0, 1.917, 0.788, 3.15, 1.419},
    {-0.23219062, 3.05, 2.0, 2.307, 0.473, 3.19, 0.817},
    {-0.09220694, 2.55, 2.0, 2.546, 0.8577, 0.92, 1.5},
    {-0.47575718, 8.4, 4.0, 3.28, 0.271, 18.8, 1.426},
    {-0.017486824, 6.75, 1.0, 14.6, 0.948, 547.8, 1.093},
};
// Ideal-gas part, Planck–Einstein terms n·ln(1 − exp(−θ·τ)), θ reduced by T_r: Lemmon, McLinden &
// Wagner, J. Chem. Eng. Data 54 (2009).
constexpr PlanckEinsteinTerm kPlanckEinstein[] = {
    {3.043, 1.062478},
    {5.874, 3.344237},
    {9.337, 5.363757},
    {7.922, 11.762957},
};
// Saturation pressure starting value, p = p_r·exp(T_r/T·Σ n·θ^t): ancillary fit to the equation of
// state (CoolProp fluid library).
constexpr AncillaryTerm kSaturationPressureTerms[] = {
    {-23.998635747391152, 1.05},  {18.313017605233238, 1.084}, {-0.42240851966839504, 2.259},
    {-2.7378298813798962, 4.287}, {0.257888414168987, 7.66},   {-1.3113462226130785, 18.584},
};
constexpr AncillaryCoefficients kSaturationPressure{Form::Pressure, 369.89, 4251200.0, true,
                                                    kSaturationPressureTerms};
// Saturated liquid molar density starting value, ρ = ρ_r·(1 + Σ n·θ^t): ancillary fit to the
// equation of state (CoolProp fluid library).
constexpr AncillaryTerm kLiquidDensityTerms[] = {
    {2.104068052280433, 0.368},  {0.3371892411622086, 0.875}, {0.4401223810964251, 3.009},
    {-3.5679018989260567, 9.51}, {59.93889697061387, 15.381}, {-70.9402469085883, 17.001},
};
constexpr AncillaryCoefficients kLiquidDensity{Form::LiquidDensity, 369.89, 5000.000000000001,
                                               false, kLiquidDensityTerms};
// Saturated vapour molar density starting value, ρ = ρ_r·exp([T_r/T]·Σ n·θ^t): ancillary fit to the
// equation of state (CoolProp fluid library).
constexpr AncillaryTerm kVaporDensityTerms[] = {
    {-3.401360845132903, 0.431},  {-1.9443653795380451, 1.339}, {-0.4101211459709529, 2.091},
    {-15.598374206544214, 6.822}, {15.844867806184942, 8.214},  {-15.298907422332046, 19.706},
};
constexpr AncillaryCoefficients kVaporDensity{Form::VaporDensity, 369.89, 5000.000000000001, true,
                                              kVaporDensityTerms};
// Surface tension σ = Σ a·(1 − T/T_c)^n in N/m: Mulero, Cachadiña & Parra, J. Phys. Chem. Ref. Data
// 41 (2012).
constexpr SurfaceTensionTerm kSurfaceTensionTerms[] = {
    {0.05334, 1.235},
    {-0.01748, 4.404},
};
// Dilute gas: ln S*(T*) = Σ a·(ln T*)^i: Vogel, Küchenmeister, Bich & Laesecke, J. Phys. Chem. Ref.
// Data 27 (1998).
constexpr AncillaryTerm kDiluteTerms[] = {
    {0.25104574, 0.0},
    {-0.47271238, 1.0},
    {0.060836515, 3.0},
};
// Second viscosity virial coefficient B*(T*) = Σ b·T*^t: Vogel, Küchenmeister & Bich, High
// Temp.–High Press. 31 (1999) (Rainwater–Friend theory).
constexpr AncillaryTerm kInitialDensityTerms[] = {
    {-19.572881, 0.0},   {219.73999, -0.25}, {-1015.3226, -0.5},
    {2471.01251, -0.75}, {-3375.1717, -1.0}, {2491.6597, -1.25},
    {-787.26086, -1.5},  {14.085455, -2.5},  {-0.34664158, -5.5},
};
// Higher-density terms a·δ^d·τ^t·exp(γ·δ^l) in Pa·s, τ = T_r/T: Vogel, Küchenmeister, Bich &
// Laesecke, J. Phys. Chem. Ref. Data 27 (1998).
constexpr ViscosityDensityTerm kHigherOrderTerms[] = {
    {3.59873030195e-05, 2.0, 0.0, 0.0, 1.0}, {-0.000180512188564, 2.0, 1.0, 0.0, 1.0},
    {8.77124888223e-05, 2.0, 2.0, 0.0, 1.0}, {-0.000105773052525, 3.0, 0.0, 0.0, 1.0},
    {0.000205319740877, 3.0, 1.0, 0.0, 1.0}, {-0.00012921093261, 3.0, 2.0, 0.0, 1.0},
    {5.89491587759e-05, 4.0, 0.0, 0.0, 1.0}, {-0.0001297400331, 4.0, 1.0, 0.0, 1.0},
    {7.66280419971e-05, 4.0, 2.0, 0.0, 1.0}, {-9.59407868475e-06, 5.0, 0.0, 0.0, 1.0},
    {2.10726986598e-05, 5.0, 1.0, 0.0, 1.0}, {-1.43971968187e-05, 5.0, 2.0, 0.0, 1.0},
};
// Close-packed density δ0(τ): numerator Σ g·τ^h: Vogel, Küchenmeister, Bich & Laesecke, J. Phys.
// Chem. Ref. Data 27 (1998).
constexpr AncillaryTerm kFreeVolumeNumerator[] = {
    {2.50053938863, 0.0},
    {2.1517543007382995, -0.5},
};
// Close-packed density δ0(τ): denominator Σ p·τ^q: Vogel, Küchenmeister, Bich & Laesecke, J. Phys.
// Chem. Ref. Data 27 (1998).
constexpr AncillaryTerm kFreeVolumeDenominator[] = {
    {1.0, 0.0},
};
// Free-volume factor Σ f·δ^d·τ^t multiplying 1/(δ0 − δ) − 1/δ0: Vogel, Küchenmeister, Bich &
// Laesecke, J. Phys. Chem. Ref. Data 27 (1998).
constexpr ViscosityFreeVolumeTerm kFreeVolumeFactor[] = {
    {0.00161688405374, 1.0, 0.0},
};
constexpr VogelViscosityCoefficients kViscosity{.molarMassGPerMol = 44.0956,
                                                .sigmaNm = 0.49748000000000003,
                                                .epsilonOverKK = 263.88,
                                                .diluteConstant = 0.021357,
                                                .dilute = kDiluteTerms,
                                                .initialDensity = kInitialDensityTerms,
                                                .reducingTemperatureK = 369.825,
                                                .reducingMolarDensity = 5000.0,
                                                .higherOrder = kHigherOrderTerms,
                                                .freeVolumeNumerator = kFreeVolumeNumerator,
                                                .freeVolumeDenominator = kFreeVolumeDenominator,
                                                .freeVolumeFactor = kFreeVolumeFactor};
// Equation of state (Lemmon, McLinden & Wagner, J. Chem. Eng. Data 54 (2009)); reducing state and
// gas constant as published.
constexpr EquationOfStateCoefficients kEquationOfState{.molarMassKgPerMol = 0.04409562,
                                                       .gasConstant = 8.314472,
                                                       .reducingTemperatureK = 369.89,
                                                       .reducingMolarDensity = 5000.000000000001,
                                                       .ideal = {.leadA1 = -4.970583,
                                                                 .leadA2 = 4.29352,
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

const FluidCoefficients& r290Coefficients() {
    static constexpr FluidCoefficients coefficients{
        .name = "R290",
        .source = "Lemmon et al. (2009) equation of state; Vogel et al. (1998) viscosity",
        .isBlend = false,
        .criticalTemperatureK = 369.89,
        .criticalPressurePa = 4251200.0,
        .equationOfState = kEquationOfState,
        .bubblePressure = kSaturationPressure,
        .dewPressure = kSaturationPressure,
        .liquidDensity = kLiquidDensity,
        .vaporDensity = kVaporDensity,
        .surfaceTension = {369.89, kSurfaceTensionTerms},
        .viscosity = ViscosityModel{.vogel = &kViscosity},
    };
    return coefficients;
}

}  // namespace capillary::reference
