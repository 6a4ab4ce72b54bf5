// Coefficients of R407C, transcribed from the published papers named beside each table.
#include "engine/properties/reference/fluid_coefficients.h"

namespace capillary::reference {
namespace {

// Residual part, power terms n·τ^t·δ^d·exp(−δ^l) (l = 0: no exponential): Lemmon, Int. J.
// Thermophys. 24 (2003).
constexpr ResidualPowerTerm kResidualPower[] = {
    {1.0588, 0.241, 1.0, 0.0},     {-1.12018, 0.69, 1.0, 0.0},    {0.629064, 2.58, 1.0, 0.0},
    {-0.351953, 1.15, 2.0, 0.0},   {0.00455978, 0.248, 5.0, 0.0}, {-1.75725, 2.15, 1.0, 1.0},
    {-1.12009, 2.43, 2.0, 1.0},    {0.0277353, 5.3, 2.0, 1.0},    {0.898881, 0.76, 3.0, 1.0},
    {-1.17591, 1.48, 3.0, 1.0},    {0.0818591, 0.24, 5.0, 1.0},   {-0.0794097, 2.86, 5.0, 1.0},
    {-1.04047e-05, 8.0, 5.0, 1.0}, {0.233779, 3.3, 1.0, 2.0},     {-0.29179, 4.7, 1.0, 2.0},
    {0.0154776, 0.45, 4.0, 2.0},   {-0.0314579, 8.4, 4.0, 2.0},   {-0.00442552, 16.2, 2.0, 3.0},
    {-0.0101254, 26.0, 4.0, 3.0},  {0.00915953, 16.0, 5.0, 3.0},  {-0.003615, 8.7, 6.0, 3.0},
};
// Ideal-gas part, power terms n·τ^t: Lemmon, Int. J. Thermophys. 24 (2003).
constexpr IdealPowerTerm kIdealPower[] = {
    {-14.3914, -0.4},
};
// Ideal-gas part, Planck–Einstein terms n·ln(1 − exp(−θ·τ)), θ reduced by T_r: Lemmon, Int. J.
// Thermophys. 24 (2003).
constexpr PlanckEinsteinTerm kPlanckEinstein[] = {
    {1.4245, 2.40437},
    {3.9419, 5.25122},
    {3.1209, 13.3632},
};
// Bubble-point pressure, p = p_r·exp(T_r/T·Σ n·θ^t), θ = 1 − T/T_r: Lemmon, Int. J. Thermophys. 24
// (2003).
constexpr AncillaryTerm kBubblePressureTerms[] = {
    {0.48722, 0.54},
    {-6.6959, 0.925},
    {-1.4165, 2.7},
    {-2.5109, 4.7},
};
constexpr AncillaryCoefficients kBubblePressure{Form::Pressure, 359.345, 4631700.0, true,
                                                kBubblePressureTerms};
// Dew-point pressure, same form: Lemmon, Int. J. Thermophys. 24 (2003).
constexpr AncillaryTerm kDewPressureTerms[] = {
    {-0.086077, 0.4},
    {-6.6364, 0.965},
    {-2.4648, 3.1},
    {-3.4776, 5.0},
};
constexpr AncillaryCoefficients kDewPressure{Form::Pressure, 359.345, 4631700.0, true,
                                             kDewPressureTerms};
// Saturated liquid molar density starting value, ρ = ρ_r·(1 + Σ n·θ^t): ancillary fit to the
// equation of state (CoolProp fluid library).
constexpr AncillaryTerm kLiquidDensityTerms[] = {
    {5.484626525085367, 0.478},  {-132.94290476910828, 1.487}, {390.0966131363964, 1.826},
    {-414.8227131759332, 2.271}, {424.49338909908334, 3.413},  {-294.0732646506709, 4.019},
};
constexpr AncillaryCoefficients kLiquidDensity{Form::LiquidDensity, 359.345, 5260.000046401775,
                                               false, kLiquidDensityTerms};
// Saturated vapour molar density starting value, ρ = ρ_r·exp([T_r/T]·Σ n·θ^t): ancillary fit to the
// equation of state (CoolProp fluid library).
constexpr AncillaryTerm kVaporDensityTerms[] = {
    {-0.7403294274768993, 0.36}, {-3.4984730053164657, 0.53},  {-3.707063870074722, 1.61},
    {9.58842271173753, 2.842},   {-15.235025525549892, 3.565}, {7.7277234094710305, 7.376},
};
constexpr AncillaryCoefficients kVaporDensity{Form::VaporDensity, 359.345, 5260.000046401775, true,
                                              kVaporDensityTerms};
// Surface tension σ = Σ a·(1 − T/T_c)^n in N/m: Okada, Higashi et al., Int. J. Thermophys. 20
// (1999).
constexpr SurfaceTensionTerm kSurfaceTensionTerms[] = {
    {0.05877, 1.229},
};
// Dilute gas η0 = Σ a·T^t in µPa·s: Geller, Bivens & Yokozeki, Purdue Refrigeration Conference
// (2000).
constexpr AncillaryTerm kDiluteTerms[] = {
    {-1.507, 0.0},
    {0.04894, 1.0},
    {-9.305e-06, 2.0},
};
// Residual η − η0 = Σ a·δ^d in µPa·s, δ = ρ/ρ_r: Geller, Bivens & Yokozeki, Purdue Refrigeration
// Conference (2000).
constexpr AncillaryTerm kResidualTerms[] = {
    {-1.37752319572, 1.0},    {60.179007998135326, 2.0}, {-89.1139952141838, 3.0},
    {73.50962141560484, 4.0}, {-27.88808852966893, 5.0}, {4.133412533885438, 6.0},
};
constexpr GellerViscosityCoefficients kViscosity{kDiluteTerms, 5260.000046401775, kResidualTerms};
// Equation of state (Lemmon, Int. J. Thermophys. 24 (2003)); reducing state and gas constant as
// published.
constexpr EquationOfStateCoefficients kEquationOfState{.molarMassKgPerMol = 0.08620359999999999,
                                                       .gasConstant = 8.314472,
                                                       .reducingTemperatureK = 359.345,
                                                       .reducingMolarDensity = 5260.000046401775,
                                                       .ideal = {.leadA1 = 2.13194,
                                                                 .leadA2 = 8.05008,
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

const FluidCoefficients& r407cCoefficients() {
    static constexpr FluidCoefficients coefficients{
        .name = "R407C",
        .source = "Lemmon (2003) pseudo-pure equation of state; Geller et al. (2000) viscosity",
        .isBlend = true,
        .criticalTemperatureK = 359.345,
        .criticalPressurePa = 4631700.0,
        .equationOfState = kEquationOfState,
        .bubblePressure = kBubblePressure,
        .dewPressure = kDewPressure,
        .liquidDensity = kLiquidDensity,
        .vaporDensity = kVaporDensity,
        .surfaceTension = {359.23, kSurfaceTensionTerms},
        .viscosity = ViscosityModel{.geller = &kViscosity},
    };
    return coefficients;
}

}  // namespace capillary::reference
