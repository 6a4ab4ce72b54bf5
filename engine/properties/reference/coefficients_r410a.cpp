// Coefficients of R410A, transcribed from the published papers named beside each table.
#include "engine/properties/reference/fluid_coefficients.h"

namespace capillary::reference {
namespace {

// Residual part, power terms n·τ^t·δ^d·exp(−δ^l) (l = 0: no exponential): Lemmon, Int. J.
// Thermophys. 24 (2003).
constexpr ResidualPowerTerm kResidualPower[] = {
    {0.987252, 0.44, 1.0, 0.0},    {-1.03017, 1.2, 1.0, 0.0},   {1.17666, 2.97, 1.0, 0.0},
    {-0.138991, 2.95, 2.0, 0.0},   {0.00302373, 0.2, 5.0, 0.0}, {-2.53639, 1.93, 1.0, 1.0},
    {-1.9668, 1.78, 2.0, 1.0},     {-0.83048, 3.0, 3.0, 1.0},   {0.172477, 0.2, 5.0, 1.0},
    {-0.261116, 0.74, 5.0, 1.0},   {-0.0745473, 3.0, 5.0, 1.0}, {0.679757, 2.1, 1.0, 2.0},
    {-0.652431, 4.3, 1.0, 2.0},    {0.0553849, 0.25, 4.0, 2.0}, {-0.071097, 7.0, 4.0, 2.0},
    {-0.000875332, 4.7, 9.0, 2.0}, {0.020076, 13.0, 2.0, 3.0},  {-0.0139761, 16.0, 2.0, 3.0},
    {-0.018511, 25.0, 4.0, 3.0},   {0.0171939, 17.0, 5.0, 3.0}, {-0.00482049, 7.4, 6.0, 3.0},
};
// Ideal-gas part, power terms n·τ^t: Lemmon, Int. J. Thermophys. 24 (2003).
constexpr IdealPowerTerm kIdealPower[] = {
    {-46.87575, -0.1},
};
// Ideal-gas part, Planck–Einstein terms n·ln(1 − exp(−θ·τ)), θ reduced by T_r: Lemmon, Int. J.
// Thermophys. 24 (2003).
constexpr PlanckEinsteinTerm kPlanckEinstein[] = {
    {2.0623, 2.02326},
    {5.9751, 5.00154},
    {1.5612, 11.2484},
};
// Bubble-point pressure, p = p_r·exp(T_r/T·Σ n·θ^t), θ = 1 − T/T_r: Lemmon, Int. J. Thermophys. 24
// (2003).
constexpr AncillaryTerm kBubblePressureTerms[] = {
    {-7.2818, 1.0},
    {2.5093, 1.8},
    {-3.2695, 2.4},
    {-2.8022, 4.9},
};
constexpr AncillaryCoefficients kBubblePressure{Form::Pressure, 344.494, 4901200.0, true,
                                                kBubblePressureTerms};
// Dew-point pressure, same form: Lemmon, Int. J. Thermophys. 24 (2003).
constexpr AncillaryTerm kDewPressureTerms[] = {
    {-7.4411, 1.0},
    {1.9883, 1.6},
    {-2.4925, 2.4},
    {-3.2633, 5.0},
};
constexpr AncillaryCoefficients kDewPressure{Form::Pressure, 344.494, 4901200.0, true,
                                             kDewPressureTerms};
// Saturated liquid molar density starting value, ρ = ρ_r·(1 + Σ n·θ^t): ancillary fit to the
// equation of state (CoolProp fluid library).
constexpr AncillaryTerm kLiquidDensityTerms[] = {
    {17.62376356934577, 0.732},  {-34.49248423230781, 1.165},  {229.4790425881445, 2.775},
    {-332.5139608181856, 3.462}, {23058076.978355706, 15.531}, {-31889422.797179773, 15.944},
};
constexpr AncillaryCoefficients kLiquidDensity{Form::LiquidDensity, 344.494, 6323.999999999999,
                                               false, kLiquidDensityTerms};
// Saturated vapour molar density starting value, ρ = ρ_r·exp([T_r/T]·Σ n·θ^t): ancillary fit to the
// equation of state (CoolProp fluid library).
constexpr AncillaryTerm kVaporDensityTerms[] = {
    {-25.00709732482156, 0.676}, {34.83593078562833, 0.844},  {-33.0203056956001, 1.394},
    {61.19129776625034, 2.411},  {-63.32155175461899, 3.149}, {149.8912653231937, 7.808},
};
constexpr AncillaryCoefficients kVaporDensity{Form::VaporDensity, 344.494, 6323.999999999999, true,
                                              kVaporDensityTerms};
// Surface tension σ = Σ a·(1 − T/T_c)^n in N/m: Okada, Higashi et al., Int. J. Thermophys. 20
// (1999).
constexpr SurfaceTensionTerm kSurfaceTensionTerms[] = {
    {0.06238, 1.246},
};
// Dilute gas η0 = Σ a·T^t in µPa·s: Geller, Bivens & Yokozeki, Purdue Refrigeration Conference
// (2000).
constexpr AncillaryTerm kDiluteTerms[] = {
    {-2.695, 0.0},
    {0.0585, 1.0},
    {-2.129e-05, 2.0},
};
// Residual η − η0 = Σ a·δ^d in µPa·s, δ = ρ/ρ_r: Geller, Bivens & Yokozeki, Purdue Refrigeration
// Conference (2000).
constexpr AncillaryTerm kResidualTerms[] = {
    {4.1528450396712, 1.0},     {12.187385701457373, 2.0}, {12.660855545258757, 3.0},
    {-10.753223728015742, 4.0}, {1.9206178288211473, 5.0}, {0.36793471063956823, 6.0},
};
constexpr GellerViscosityCoefficients kViscosity{kDiluteTerms, 6323.999999999999, kResidualTerms};
// Equation of state (Lemmon, Int. J. Thermophys. 24 (2003)); reducing state and gas constant as
// published.
constexpr EquationOfStateCoefficients kEquationOfState{.molarMassKgPerMol = 0.07258540000000001,
                                                       .gasConstant = 8.314472,
                                                       .reducingTemperatureK = 344.494,
                                                       .reducingMolarDensity = 6323.999999999999,
                                                       .ideal = {.leadA1 = 36.8871,
                                                                 .leadA2 = 7.15807,
                                                                 .logTau = -1.0,
                                                                 .power = kIdealPower,
                                                                 .planckEinstein = kPlanckEinstein,
                                                                 .cp0Constant = 0.0,
                                                                 .cp0Polynomial = {},
                                                                 .cp0T0 = 0.0,
                                                                 .cp0Tc = 0.0,
                                                                 .offsetA1 = 0.0,
                                                                 .offsetA2 = 0.0},
                                                       .residualPower = kResidualPower,
                                                       .residualGaussian = {}};

}  // namespace

const FluidCoefficients& r410aCoefficients() {
    static constexpr FluidCoefficients coefficients{
        .name = "R410A",
        .source = "Lemmon (2003) pseudo-pure equation of state; Geller et al. (2000) viscosity",
        .isBlend = true,
        .criticalTemperatureK = 344.494,
        .criticalPressurePa = 4901200.0,
        .equationOfState = kEquationOfState,
        .bubblePressure = kBubblePressure,
        .dewPressure = kDewPressure,
        .liquidDensity = kLiquidDensity,
        .vaporDensity = kVaporDensity,
        .surfaceTension = {344.56, kSurfaceTensionTerms},
        .viscosity = ViscosityModel{.geller = &kViscosity},
    };
    return coefficients;
}

}  // namespace capillary::reference
