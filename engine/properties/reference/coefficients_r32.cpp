// Coefficients of R32, transcribed from the published papers named beside each table.
#include "engine/properties/reference/fluid_coefficients.h"

namespace capillary::reference {
namespace {

// Residual part, power terms n·τ^t·δ^d·exp(−δ^l) (l = 0: no exponential): Tillner-Roth & Yokozeki,
// J. Phys. Chem. Ref. Data 26 (1997).
constexpr ResidualPowerTerm kResidualPower[] = {
    {1.046634, 0.25, 1.0, 0.0},     {-0.5451165, 1.0, 2.0, 0.0},    {-0.002448595, -0.25, 5.0, 0.0},
    {-0.04877002, -1.0, 1.0, 0.0},  {0.03520158, 2.0, 1.0, 0.0},    {0.00162275, 2.0, 3.0, 0.0},
    {2.377225e-05, 0.75, 8.0, 0.0}, {0.029149, 0.25, 4.0, 0.0},     {0.003386203, 18.0, 4.0, 4.0},
    {-0.004202444, 26.0, 4.0, 3.0}, {0.0004782025, -1.0, 8.0, 1.0}, {-0.005504323, 25.0, 3.0, 4.0},
    {-0.02418396, 1.75, 5.0, 1.0},  {0.4209034, 4.0, 1.0, 2.0},     {-0.4616537, 5.0, 1.0, 2.0},
    {-1.200513, 1.0, 3.0, 1.0},     {-2.59155, 1.5, 1.0, 1.0},      {-1.400145, 1.0, 2.0, 1.0},
    {0.8263017, 0.5, 3.0, 1.0},
};
// Ideal-gas part, Planck–Einstein terms n·ln(1 − exp(−θ·τ)), θ reduced by T_r: Tillner-Roth &
// Yokozeki, J. Phys. Chem. Ref. Data 26 (1997).
constexpr PlanckEinsteinTerm kPlanckEinstein[] = {
    {1.160761, 2.2718538},
    {2.645151, 11.914421},
    {5.794987, 5.1415638},
    {1.129475, 32.768217},
};
// Saturation pressure starting value, p = p_r·exp(T_r/T·Σ n·θ^t): ancillary fit to the equation of
// state (CoolProp fluid library).
constexpr AncillaryTerm kSaturationPressureTerms[] = {
    {0.019194334673139708, 0.531}, {-6.794802163795212, 0.979}, {9.276391392786632, 2.203},
    {-12.327153852761946, 2.382},  {28.46579606476374, 3.421},  {-28.570870718190093, 3.558},
};
constexpr AncillaryCoefficients kSaturationPressure{Form::Pressure, 351.255, 5782000.0, true,
                                                    kSaturationPressureTerms};
// Saturated liquid molar density starting value, ρ = ρ_r·(1 + Σ n·θ^t): ancillary fit to the
// equation of state (CoolProp fluid library).
constexpr AncillaryTerm kLiquidDensityTerms[] = {
    {3.0283368557227064, 0.358}, {-13.30754793568124, 0.676}, {53.97035773548243, 0.831},
    {-41.10515088784585, 0.88},  {0.6410010855629815, 2.592}, {-18.757652443918627, 16.556},
};
constexpr AncillaryCoefficients kLiquidDensity{Form::LiquidDensity, 351.255, 8150.084599999999,
                                               false, kLiquidDensityTerms};
// Saturated vapour molar density starting value, ρ = ρ_r·exp([T_r/T]·Σ n·θ^t): ancillary fit to the
// equation of state (CoolProp fluid library).
constexpr AncillaryTerm kVaporDensityTerms[] = {
    {-0.06522522852577171, 0.069}, {-3.3577643698607456, 0.425}, {-2.746299718061842, 1.18},
    {-64.77289013657663, 8.115},   {511.3349286855849, 12.06},   {-1525.315265366156, 16.085},
};
constexpr AncillaryCoefficients kVaporDensity{Form::VaporDensity, 351.255, 8150.084599999999, true,
                                              kVaporDensityTerms};
// Surface tension σ = Σ a·(1 − T/T_c)^n in N/m: Mulero, Cachadiña & Parra, J. Phys. Chem. Ref. Data
// 41 (2012).
constexpr SurfaceTensionTerm kSurfaceTensionTerms[] = {
    {0.07147, 1.246},
};
// Viscosity shape-factor correction ψ(ρ_r) = Σ a·ρ_r^t: Huber, Laesecke & Perkins, Ind. Eng. Chem.
// Res. 42 (2003).
constexpr AncillaryTerm kPsiTerms[] = {
    {0.7954, 0.0},
    {0.0542658, 1.0},
    {0.0, 2.0},
};
constexpr EcsViscosityCoefficients kViscosity{.molarMassGPerMol = 52.024,
                                              .sigmaNm = 0.4098,
                                              .epsilonOverKK = 289.65,
                                              .psi = kPsiTerms,
                                              .psiReducingMolarDensity = 8150.0,
                                              .referenceFluid = &r290Coefficients};
// Equation of state (Tillner-Roth & Yokozeki, J. Phys. Chem. Ref. Data 26 (1997)); reducing state
// and gas constant as published.
constexpr EquationOfStateCoefficients kEquationOfState{.molarMassKgPerMol = 0.052024,
                                                       .gasConstant = 8.314471,
                                                       .reducingTemperatureK = 351.255,
                                                       .reducingMolarDensity = 8150.084599999999,
                                                       .ideal = {.leadA1 = -8.258096,
                                                                 .leadA2 = 6.353098,
                                                                 .logTau = 3.004486,
                                                                 .power = {},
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

const FluidCoefficients& r32Coefficients() {
    static constexpr FluidCoefficients coefficients{
        .name = "R32",
        .source =
            "Tillner-Roth & Yokozeki (1997) equation of state; Huber et al. (2003) extended "
            "corresponding states viscosity, reference fluid propane",
        .isBlend = false,
        .criticalTemperatureK = 351.255,
        .criticalPressurePa = 5782000.0,
        .equationOfState = kEquationOfState,
        .bubblePressure = kSaturationPressure,
        .dewPressure = kSaturationPressure,
        .liquidDensity = kLiquidDensity,
        .vaporDensity = kVaporDensity,
        .surfaceTension = {351.255, kSurfaceTensionTerms},
        .viscosity = ViscosityModel{.ecs = &kViscosity},
    };
    return coefficients;
}

}  // namespace capillary::reference
