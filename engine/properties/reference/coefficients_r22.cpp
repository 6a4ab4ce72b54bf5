// Coefficients of R22, transcribed from the published papers named beside each table.
#include "engine/properties/reference/fluid_coefficients.h"

namespace capillary::reference {
namespace {

// Residual part, power terms n·τ^t·δ^d·exp(−δ^l) (l = 0: no exponential): Kamei, Beyerlein &
// Jacobsen, Int. J. Thermophys. 16 (1995).
constexpr ResidualPowerTerm kResidualPower[] = {
    {0.0695645445236, -1.0, 1.0, 0.0},    {25.2275419999, 1.75, 1.0, 0.0},
    {-202.351148311, 2.25, 1.0, 0.0},     {350.063090302, 2.5, 1.0, 0.0},
    {-223.134648863, 2.75, 1.0, 0.0},     {48.8345904592, 3.0, 1.0, 0.0},
    {0.0108874958556, 5.5, 1.0, 0.0},     {0.590315073614, 1.5, 2.0, 0.0},
    {-0.689043767432, 1.75, 2.0, 0.0},    {0.284224445844, 3.5, 2.0, 0.0},
    {0.125436457897, 1.0, 3.0, 0.0},      {-0.0113338666416, 4.5, 3.0, 0.0},
    {-0.063138895917, 1.5, 4.0, 0.0},     {0.00974021015232, 0.5, 5.0, 0.0},
    {-0.000408406844722, 4.5, 6.0, 0.0},  {0.00074194877357, 1.0, 7.0, 0.0},
    {0.000315912525922, 4.0, 7.0, 0.0},   {8.76009723338e-06, 5.0, 7.0, 0.0},
    {-0.000110343340301, -0.5, 8.0, 0.0}, {-7.05323356879e-05, 3.5, 8.0, 0.0},
    {0.23585073151, 5.0, 2.0, 2.0},       {-0.192640494729, 7.0, 2.0, 2.0},
    {0.00375218008557, 12.0, 2.0, 2.0},   {-4.48926036678e-05, 15.0, 2.0, 2.0},
    {0.0198120520635, 3.5, 3.0, 3.0},     {-0.0356958425255, 3.5, 4.0, 2.0},
    {0.0319594161562, 8.0, 4.0, 2.0},     {2.60284291078e-06, 15.0, 4.0, 2.0},
    {-0.00897629021967, 25.0, 4.0, 4.0},  {0.0345482791645, 3.0, 6.0, 2.0},
    {-0.00411831711251, 9.0, 6.0, 2.0},   {0.00567428536529, 19.0, 6.0, 4.0},
    {-0.00563368989908, 2.0, 8.0, 2.0},   {0.00191384919423, 7.0, 8.0, 2.0},
    {-0.00178930036389, 13.0, 8.0, 4.0},
};
// Ideal-gas part, Planck–Einstein terms n·ln(1 − exp(−θ·τ)), θ reduced by T_r: Kamei, Beyerlein &
// Jacobsen, Int. J. Thermophys. 16 (1995).
constexpr PlanckEinsteinTerm kPlanckEinstein[] = {
    {1.0, 11.78545471777306}, {1.0, 5.240144329059424}, {1.0, 5.111575732138263},
    {1.0, 4.589509308276581}, {1.0, 4.34795618678834},  {1.0, 3.147982615524174},
    {1.0, 2.322026780757931}, {1.0, 1.640223615266927}, {1.0, 1.437630674663887},
};
// Ideal-gas heat capacity, polynomial part cp0/R += c·T^t: Kamei, Beyerlein & Jacobsen, Int. J.
// Thermophys. 16 (1995).
constexpr Cp0PolynomialTerm kCp0Polynomial[] = {
    {0.000120662553, 1.0},
};
// Saturation pressure starting value, p = p_r·exp(T_r/T·Σ n·θ^t): ancillary fit to the equation of
// state (CoolProp fluid library).
constexpr AncillaryTerm kSaturationPressureTerms[] = {
    {-7.2670371701641265, 0.999}, {1.2860929616388512, 1.272},  {-0.10790119794275199, 1.692},
    {-0.989473291657183, 2.74},   {-2.9393096353041623, 4.539}, {0.488431917326884, 15.876},
};
constexpr AncillaryCoefficients kSaturationPressure{Form::Pressure, 369.295, 4990000.0, true,
                                                    kSaturationPressureTerms};
// Saturated liquid molar density starting value, ρ = ρ_r·(1 + Σ n·θ^t): ancillary fit to the
// equation of state (CoolProp fluid library).
constexpr AncillaryTerm kLiquidDensityTerms[] = {
    {1.854194439375902, 0.351},   {0.5825631843499427, 0.588}, {3.174073656022523, 3.365},
    {-10.117473443656856, 5.022}, {12.021023952475513, 6.849}, {-39.819978547168276, 16.221},
};
constexpr AncillaryCoefficients kLiquidDensity{Form::LiquidDensity, 369.295, 6058.220000000001,
                                               false, kLiquidDensityTerms};
// Saturated vapour molar density starting value, ρ = ρ_r·exp([T_r/T]·Σ n·θ^t): ancillary fit to the
// equation of state (CoolProp fluid library).
constexpr AncillaryTerm kVaporDensityTerms[] = {
    {-1.7899191799956613, 0.343}, {-1.332183889152018, 0.528}, {-2.5626654031276335, 1.104},
    {-5.6750215901718954, 4.839}, {0.6059879695747222, 7.214}, {3.499235901423112, 11.11},
};
constexpr AncillaryCoefficients kVaporDensity{Form::VaporDensity, 369.295, 6058.220000000001, true,
                                              kVaporDensityTerms};
// Surface tension σ = Σ a·(1 − T/T_c)^n in N/m: Mulero, Cachadiña & Parra, J. Phys. Chem. Ref. Data
// 41 (2012).
constexpr SurfaceTensionTerm kSurfaceTensionTerms[] = {
    {3.0587, 1.41809},
    {-2.99856, 1.42291},
};
// Viscosity shape-factor correction ψ(ρ_r) = Σ a·ρ_r^t: Klein, McLinden & Laesecke, Int. J. Refrig.
// 20 (1997).
constexpr AncillaryTerm kPsiTerms[] = {
    {1.106, 0.0},
    {-0.0491, 1.0},
};
constexpr EcsViscosityCoefficients kViscosity{.molarMassGPerMol = 86.468,
                                              .sigmaNm = 0.4666,
                                              .epsilonOverKK = 284.72,
                                              .psi = kPsiTerms,
                                              .psiReducingMolarDensity = 6058.220000000001,
                                              .referenceFluid = &r134aCoefficients};
// Equation of state (Kamei, Beyerlein & Jacobsen, Int. J. Thermophys. 16 (1995)); reducing state
// and gas constant as published.
constexpr EquationOfStateCoefficients kEquationOfState{.molarMassKgPerMol = 0.086468,
                                                       .gasConstant = 8.31451,
                                                       .reducingTemperatureK = 369.295,
                                                       .reducingMolarDensity = 6058.220000000001,
                                                       .ideal = {.leadA1 = -15.86079407387002,
                                                                 .leadA2 = 11.68367319965483,
                                                                 .logTau = -1.0,
                                                                 .power = {},
                                                                 .planckEinstein = kPlanckEinstein,
                                                                 .cp0Constant = 4.00526140446,
                                                                 .cp0Polynomial = kCp0Polynomial,
                                                                 .cp0T0 = 273.15,
                                                                 .cp0Tc = 369.295,
                                                                 .offsetA1 = 1.17703822802506,
                                                                 .offsetA2 = -0.622087185111783},
                                                       .residualPower = kResidualPower,
                                                       .residualGaussian = {}};

}  // namespace

const FluidCoefficients& r22Coefficients() {
    static constexpr FluidCoefficients coefficients{
        .name = "R22",
        .source =
            "Kamei et al. (1995) equation of state; Klein et al. (1997) extended corresponding "
            "states viscosity, reference fluid R134a",
        .isBlend = false,
        .criticalTemperatureK = 369.295,
        .criticalPressurePa = 4990000.0,
        .equationOfState = kEquationOfState,
        .bubblePressure = kSaturationPressure,
        .dewPressure = kSaturationPressure,
        .liquidDensity = kLiquidDensity,
        .vaporDensity = kVaporDensity,
        .surfaceTension = {369.295, kSurfaceTensionTerms},
        .viscosity = ViscosityModel{.ecs = &kViscosity},
    };
    return coefficients;
}

}  // namespace capillary::reference
