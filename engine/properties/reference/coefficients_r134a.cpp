// Coefficients of R134a, transcribed from the published papers named beside each table.
#include "engine/properties/reference/fluid_coefficients.h"

namespace capillary::reference {
namespace {

// Residual part, power terms n·τ^t·δ^d·exp(−δ^l) (l = 0: no exponential): Tillner-Roth & Baehr, J.
// Phys. Chem. Ref. Data 23 (1994).
constexpr ResidualPowerTerm kResidualPower[] = {
    {0.05586817, -0.5, 2.0, 0.0},     {0.498223, 0.0, 1.0, 0.0},
    {0.02458698, 0.0, 3.0, 0.0},      {0.0008570145, 0.0, 6.0, 0.0},
    {0.0004788584, 1.5, 6.0, 0.0},    {-1.800808, 1.5, 1.0, 0.0},
    {0.2671641, 2.0, 1.0, 0.0},       {-0.04781652, 2.0, 2.0, 0.0},
    {0.01423987, 1.0, 5.0, 1.0},      {0.3324062, 3.0, 2.0, 1.0},
    {-0.007485907, 5.0, 2.0, 1.0},    {0.0001017263, 1.0, 4.0, 2.0},
    {-0.5184567, 5.0, 1.0, 2.0},      {-0.08692288, 5.0, 4.0, 2.0},
    {0.2057144, 6.0, 1.0, 2.0},       {-0.005000457, 10.0, 2.0, 2.0},
    {0.0004603262, 10.0, 4.0, 2.0},   {-0.003497836, 10.0, 1.0, 3.0},
    {0.006995038, 18.0, 5.0, 3.0},    {-0.01452184, 22.0, 3.0, 3.0},
    {-0.0001285458, 50.0, 10.0, 4.0},
};
// Ideal-gas part, power terms n·τ^t: Tillner-Roth & Baehr, J. Phys. Chem. Ref. Data 23 (1994).
constexpr IdealPowerTerm kIdealPower[] = {
    {-9.723916, -0.5},
    {-3.92717, -0.75},
};
// Saturation pressure starting value, p = p_r·exp(T_r/T·Σ n·θ^t): ancillary fit to the equation of
// state (CoolProp fluid library).
constexpr AncillaryTerm kSaturationPressureTerms[] = {
    {0.4331478287291047, 0.845}, {-9.090302559074352, 0.99},   {2.1476074125217703, 1.14},
    {-1.557687007603464, 2.651}, {-3.5020328972698604, 4.507}, {14.958442337201044, 17.235},
};
constexpr AncillaryCoefficients kSaturationPressure{Form::Pressure, 374.21, 4059280.0, true,
                                                    kSaturationPressureTerms};
// Saturated liquid molar density starting value, ρ = ρ_r·(1 + Σ n·θ^t): ancillary fit to the
// equation of state (CoolProp fluid library).
constexpr AncillaryTerm kLiquidDensityTerms[] = {
    {18.772731940930015, 0.673},  {-51.49939472178225, 0.994}, {40.793536440596085, 1.257},
    {-1481.6500471538966, 5.783}, {1600.534434298925, 5.943},  {-67338.52423732559, 19.94},
};
constexpr AncillaryCoefficients kLiquidDensity{Form::LiquidDensity, 374.21, 5017.053, false,
                                               kLiquidDensityTerms};
// Saturated vapour molar density starting value, ρ = ρ_r·exp([T_r/T]·Σ n·θ^t): ancillary fit to the
// equation of state (CoolProp fluid library).
constexpr AncillaryTerm kVaporDensityTerms[] = {
    {-5.147386240766544, 0.476}, {5.34618043286371, 0.966},    {-7.611015272838434, 1.321},
    {-28.85436432788653, 8.491}, {-9.079306067130748, 13.463}, {64.0, 13.463},
};
constexpr AncillaryCoefficients kVaporDensity{Form::VaporDensity, 374.21, 5017.053, true,
                                              kVaporDensityTerms};
// Surface tension σ = Σ a·(1 − T/T_c)^n in N/m: Mulero, Cachadiña & Parra, J. Phys. Chem. Ref. Data
// 41 (2012).
constexpr SurfaceTensionTerm kSurfaceTensionTerms[] = {
    {0.05801, 1.241},
};
// Dilute gas: ln S*(T*) = Σ a·(ln T*)^i: Huber, Laesecke & Perkins, Ind. Eng. Chem. Res. 42 (2003).
constexpr AncillaryTerm kDiluteTerms[] = {
    {0.355404, 0.0},
    {-0.464337, 1.0},
    {0.0257353, 2.0},
};
// Second viscosity virial coefficient B*(T*) = Σ b·T*^t: Vogel, Küchenmeister & Bich, High
// Temp.–High Press. 31 (1999) (Rainwater–Friend theory).
constexpr AncillaryTerm kInitialDensityTerms[] = {
    {-19.572881, 0.0},   {219.73999, -0.25}, {-1015.3226, -0.5},
    {2471.01251, -0.75}, {-3375.1717, -1.0}, {2491.6597, -1.25},
    {-787.26086, -1.5},  {14.085455, -2.5},  {-0.34664158, -5.5},
};
// Higher-density terms a·δ^d·τ^t·exp(γ·δ^l) in Pa·s, τ = T_r/T: Huber, Laesecke & Perkins, Ind.
// Eng. Chem. Res. 42 (2003).
constexpr ViscosityDensityTerm kHigherOrderTerms[] = {
    {-2.06900719e-05, 1.0, 0.0, 0.0, 1.0}, {3.56029549e-07, 2.0, 6.0, 0.0, 1.0},
    {2.11101816e-06, 2.0, 2.0, 0.0, 1.0},  {1.39601415e-05, 2.0, 0.5, 0.0, 1.0},
    {-4.5643502e-06, 2.0, -2.0, 0.0, 1.0}, {-3.51593275e-06, 3.0, 0.0, 0.0, 1.0},
};
// Close-packed density δ0(τ): numerator Σ g·τ^h: Huber, Laesecke & Perkins, Ind. Eng. Chem. Res. 42
// (2003).
constexpr AncillaryTerm kFreeVolumeNumerator[] = {
    {3.163695636, 0.0},
};
// Close-packed density δ0(τ): denominator Σ p·τ^q: Huber, Laesecke & Perkins, Ind. Eng. Chem. Res.
// 42 (2003).
constexpr AncillaryTerm kFreeVolumeDenominator[] = {
    {1.0, 0.0},
    {-0.0890173375, -1.0},
    {0.100035295, -2.0},
};
// Free-volume factor Σ f·δ^d·τ^t multiplying 1/(δ0 − δ) − 1/δ0: Huber, Laesecke & Perkins, Ind.
// Eng. Chem. Res. 42 (2003).
constexpr ViscosityFreeVolumeTerm kFreeVolumeFactor[] = {
    {0.00021476332, 0.0, 0.0},
};
constexpr VogelViscosityCoefficients kViscosity{.molarMassGPerMol = 102.03099999999999,
                                                .sigmaNm = 0.46893199999999996,
                                                .epsilonOverKK = 299.363,
                                                .diluteConstant = 0.021357,
                                                .dilute = kDiluteTerms,
                                                .initialDensity = kInitialDensityTerms,
                                                .reducingTemperatureK = 374.21,
                                                .reducingMolarDensity = 5017.053,
                                                .higherOrder = kHigherOrderTerms,
                                                .freeVolumeNumerator = kFreeVolumeNumerator,
                                                .freeVolumeDenominator = kFreeVolumeDenominator,
                                                .freeVolumeFactor = kFreeVolumeFactor};
// Equation of state (Tillner-Roth & Baehr, J. Phys. Chem. Ref. Data 23 (1994)); reducing state and
// gas constant as published.
constexpr EquationOfStateCoefficients kEquationOfState{.molarMassKgPerMol = 0.102032,
                                                       .gasConstant = 8.314471,
                                                       .reducingTemperatureK = 374.18,
                                                       .reducingMolarDensity = 4978.830171000001,
                                                       .ideal = {.leadA1 = -1.019535,
                                                                 .leadA2 = 9.047135,
                                                                 .logTau = -1.629789,
                                                                 .power = kIdealPower,
                                                                 .planckEinstein = {},
                                                                 .cp0Constant = 0.0,
                                                                 .cp0Polynomial = {},
                                                                 .cp0T0 = 0.0,
                                                                 .cp0Tc = 0.0,
                                                                 .offsetA1 = 0.0,
                                                                 .offsetA2 = 0.0},
                                                       .residualPower = kResidualPower,
                                                       .residualGaussian = {}};

}  // namespace

const FluidCoefficients& r134aCoefficients() {
    static constexpr FluidCoefficients coefficients{
        .name = "R134a",
        .source = "Tillner-Roth & Baehr (1994) equation of state; Huber et al. (2003) viscosity",
        .isBlend = false,
        .criticalTemperatureK = 374.18,
        .criticalPressurePa = 4059280.0,
        .equationOfState = kEquationOfState,
        .bubblePressure = kSaturationPressure,
        .dewPressure = kSaturationPressure,
        .liquidDensity = kLiquidDensity,
        .vaporDensity = kVaporDensity,
        .surfaceTension = {374.21, kSurfaceTensionTerms},
        .viscosity = ViscosityModel{.vogel = &kViscosity},
    };
    return coefficients;
}

}  // namespace capillary::reference
