// R22: written by tools/convert-fluid from R22.json; convert again rather than edit.
#pragma once

#include "engine/properties/reference/fluid_coefficients.h"

namespace capillary::reference::fluids::r22 {

using Quantity = CheckPoint::Quantity;
constexpr std::string_view kStateSource = "the equation's own reference state (CoolProp)";
constexpr std::string_view kSaturationSource = "extended-precision saturation (CoolProp)";

// cp0/R += c·T^t: Kamei, Beyerlein & Jacobsen, Int. J. Thermophys. 16 (1995)
constexpr Cp0PolynomialTerm kCp0Polynomial[] = {
    {0.000120662553, 1},
};
// n·ln(1 − exp(−θ·τ)), θ reduced by T_r: Kamei, Beyerlein & Jacobsen, Int. J. Thermophys. 16 (1995)
constexpr PlanckEinsteinTerm kPlanckEinstein[] = {
    {1, 11.78545471777306}, {1, 5.240144329059424}, {1, 5.111575732138263},
    {1, 4.58950930827658},  {1, 4.34795618678834},  {1, 3.147982615524174},
    {1, 2.32202678075793},  {1, 1.640223615266927}, {1, 1.437630674663887},
};
// n·τ^t·δ^d·exp(−δ^l), l = 0 for none: Kamei, Beyerlein & Jacobsen, Int. J. Thermophys. 16 (1995)
constexpr ResidualPowerTerm kResidualPower[] = {
    {0.0695645445236, -1, 1, 0},      {25.2275419999, 1.75, 1, 0},
    {-202.351148311, 2.25, 1, 0},     {350.063090302, 2.5, 1, 0},
    {-223.134648863, 2.75, 1, 0},     {48.8345904592, 3, 1, 0},
    {0.0108874958556, 5.5, 1, 0},     {0.590315073614, 1.5, 2, 0},
    {-0.689043767432, 1.75, 2, 0},    {0.284224445844, 3.5, 2, 0},
    {0.125436457897, 1, 3, 0},        {-0.0113338666416, 4.5, 3, 0},
    {-0.063138895917, 1.5, 4, 0},     {0.00974021015232, 0.5, 5, 0},
    {-0.000408406844722, 4.5, 6, 0},  {0.00074194877357, 1, 7, 0},
    {0.000315912525922, 4, 7, 0},     {8.76009723338e-6, 5, 7, 0},
    {-0.000110343340301, -0.5, 8, 0}, {-7.05323356879e-5, 3.5, 8, 0},
    {0.23585073151, 5, 2, 2},         {-0.192640494729, 7, 2, 2},
    {0.00375218008557, 12, 2, 2},     {-4.48926036678e-5, 15, 2, 2},
    {0.0198120520635, 3.5, 3, 3},     {-0.0356958425255, 3.5, 4, 2},
    {0.0319594161562, 8, 4, 2},       {2.60284291078e-6, 15, 4, 2},
    {-0.00897629021967, 25, 4, 4},    {0.0345482791645, 3, 6, 2},
    {-0.00411831711251, 9, 6, 2},     {0.00567428536529, 19, 6, 4},
    {-0.00563368989908, 2, 8, 2},     {0.00191384919423, 7, 8, 2},
    {-0.00178930036389, 13, 8, 4},
};
// saturated liquid, ρ = ρ_r·(1 + Σ n·θ^t): starting values (CoolProp)
constexpr AncillaryTerm kLiquidDensityTerms[] = {
    {1.854194439375902, 0.351},  {0.5825631843499427, 0.588}, {3.174073656022523, 3.365},
    {-10.11747344365686, 5.022}, {12.02102395247551, 6.849},  {-39.81997854716828, 16.221},
};
// saturated vapour, ρ = ρ_r·exp([T_r/T]·Σ n·θ^t): starting values (CoolProp)
constexpr AncillaryTerm kVaporDensityTerms[] = {
    {-1.789919179995661, 0.343}, {-1.332183889152018, 0.528}, {-2.562665403127633, 1.104},
    {-5.675021590171895, 4.839}, {0.605987969574722, 7.214},  {3.499235901423112, 11.11},
};
// ψ = Σ a·(ρ/ρ_ψ)^t: Klein, McLinden & Laesecke, Int. J. Refrig. 20 (1997)
constexpr AncillaryTerm kPsi[] = {
    {1.106, 0},
    {-0.0491, 1},
};
// f_int = Σ a·T^t: McLinden, Klein & Perkins, Int. J. Refrig. 23 (2000)
constexpr AncillaryTerm kConductivityInternal[] = {
    {0.00077817, 0},
    {1.2536e-6, 1},
};
// χ = Σ a·(ρ/ρ_χ)^t: McLinden, Klein & Perkins, Int. J. Refrig. 23 (2000)
constexpr AncillaryTerm kConductivityChi[] = {
    {1.075, 0},
    {-0.038574, 1},
};
// values the equations must meet: quantity, T (K), molar density (mol/m³; 0 on saturation), value
// (SI, molar; µPa·s; mW/(m·K)), relative tolerance, source
constexpr CheckPoint kCheckPoints[] = {
    {Quantity::Pressure, 406.22450000000003, 5452.398000000001, 8208023.276403122, 1e-10,
     kStateSource},
    {Quantity::Enthalpy, 406.22450000000003, 5452.398000000001, 35750.23312835588, 2e-11,
     kStateSource},
    {Quantity::Entropy, 406.22450000000003, 5452.398000000001, 138.02512323622946, 5e-9,
     kStateSource},
    {Quantity::SaturationPressure, 184.62184971489955, 0, 5422.141655897884, 1e-8,
     kSaturationSource},
    {Quantity::SaturatedLiquidDensity, 184.62184971489955, 0, 17821.378680589, 1e-8,
     kSaturationSource},
    {Quantity::SaturatedVaporDensity, 184.62184971489955, 0, 3.5474178906957294, 1e-8,
     kSaturationSource},
    {Quantity::SaturationPressure, 258.44610937062447, 0, 299445.1034195883, 1e-8,
     kSaturationSource},
    {Quantity::SaturatedLiquidDensity, 258.44610937062447, 0, 15379.57226721787, 1e-8,
     kSaturationSource},
    {Quantity::SaturatedVaporDensity, 258.44610937062447, 0, 150.7533194589658, 1e-8,
     kSaturationSource},
    {Quantity::SaturationPressure, 332.3924706459476, 0, 2387910.2289036815, 1e-8,
     kSaturationSource},
    {Quantity::SaturatedLiquidDensity, 332.3924706459476, 0, 11964.793439245328, 1e-8,
     kSaturationSource},
    {Quantity::SaturatedVaporDensity, 332.3924706459476, 0, 1265.0975784543837, 1e-8,
     kSaturationSource},
    {Quantity::SaturatedLiquidViscosity, 273.15, 0, 222, 5e-3, "REFPROP"},
};

constexpr FluidCoefficients kFluid{
    .name = "R22",
    .source =
        "Kamei et al. (1995) equation of state; Klein et al. (1997) extended corresponding states "
        "viscosity, reference fluid R134a",
    .criticalPressurePa = 4990000,
    .equationOfState =
        {
            .molarMassKgPerMol = 0.086468,
            .gasConstant = 8.31451,
            .reducingTemperatureK = 369.295,
            .reducingMolarDensity = 6058.22,
            .ideal =
                {
                    .leadA1 = -15.86079407387002,
                    .leadA2 = 11.68367319965483,
                    .logTau = -1,
                    .planckEinstein = kPlanckEinstein,
                    .cp0Constant = 4.00526140446,
                    .cp0Polynomial = kCp0Polynomial,
                    .cp0T0 = 273.15,
                    .cp0Tc = 369.295,
                    .offsetA1 = 1.17703822802506,
                    .offsetA2 = -0.622087185111783,
                },
            .residualPower = kResidualPower,
        },
    .liquidDensity = {.form = Form::LiquidDensity, .terms = kLiquidDensityTerms},
    .vaporDensity = {.form = Form::VaporDensity,
                     .multiplyByReducedInverse = true,
                     .terms = kVaporDensityTerms},
    .viscosity =
        EcsViscosityCoefficients{
            .molarMassGPerMol = 86.468,
            .sigmaNm = 0.4666,
            .epsilonOverKK = 284.72,
            .psi = kPsi,
            .referenceFluid = "R134a",
        },
    .conductivity =
        EcsConductivityCoefficients{
            .internalFactor = kConductivityInternal,
            .chi = kConductivityChi,
            .chiReducingMolarDensity = 6058.22,
            .qDPerM = 2000000000,
            .referenceFluid = "R134a",
        },
    .checkPoints = kCheckPoints,
};

}  // namespace capillary::reference::fluids::r22
