// R410A: written by tools/convert-fluid from R410A.json; convert again rather than edit.
#pragma once

#include "engine/properties/reference/fluid_coefficients.h"

namespace capillary::reference::fluids::r410a {

using Quantity = CheckPoint::Quantity;
constexpr std::string_view kStateSource = "the equation's own reference state (CoolProp)";
constexpr std::string_view kSaturationSource = "extended-precision saturation (CoolProp)";

// n·τ^t: Lemmon, Int. J. Thermophys. 24 (2003)
constexpr IdealPowerTerm kIdealPower[] = {
    {-46.87575, -0.1},
};
// n·ln(1 − exp(−θ·τ)), θ reduced by T_r: Lemmon, Int. J. Thermophys. 24 (2003)
constexpr PlanckEinsteinTerm kPlanckEinstein[] = {
    {2.0623, 2.02326},
    {5.9751, 5.00154},
    {1.5612, 11.2484},
};
// n·τ^t·δ^d·exp(−δ^l), l = 0 for none: Lemmon, Int. J. Thermophys. 24 (2003)
constexpr ResidualPowerTerm kResidualPower[] = {
    {0.987252, 0.44, 1, 0},    {-1.03017, 1.2, 1, 0},   {1.17666, 2.97, 1, 0},
    {-0.138991, 2.95, 2, 0},   {0.00302373, 0.2, 5, 0}, {-2.53639, 1.93, 1, 1},
    {-1.9668, 1.78, 2, 1},     {-0.83048, 3, 3, 1},     {0.172477, 0.2, 5, 1},
    {-0.261116, 0.74, 5, 1},   {-0.0745473, 3, 5, 1},   {0.679757, 2.1, 1, 2},
    {-0.652431, 4.3, 1, 2},    {0.0553849, 0.25, 4, 2}, {-0.071097, 7, 4, 2},
    {-0.000875332, 4.7, 9, 2}, {0.020076, 13, 2, 3},    {-0.0139761, 16, 2, 3},
    {-0.018511, 25, 4, 3},     {0.0171939, 17, 5, 3},   {-0.00482049, 7.4, 6, 3},
};
// saturated liquid, ρ = ρ_r·(1 + Σ n·θ^t): starting values (CoolProp)
constexpr AncillaryTerm kLiquidDensityTerms[] = {
    {17.62376356934577, 0.732},  {-34.4924842323078, 1.165}, {229.4790425881445, 2.775},
    {-332.5139608181856, 3.462}, {23058076.9783557, 15.531}, {-31889422.79717977, 15.944},
};
// saturated vapour, ρ = ρ_r·exp([T_r/T]·Σ n·θ^t): starting values (CoolProp)
constexpr AncillaryTerm kVaporDensityTerms[] = {
    {-25.00709732482156, 0.676}, {34.83593078562833, 0.844}, {-33.0203056956001, 1.394},
    {61.19129776625034, 2.411},  {-63.321551754619, 3.149},  {149.8912653231937, 7.808},
};
// bubble pressure, p = p_r·exp(T_r/T·Σ n·θ^t): Lemmon, Int. J. Thermophys. 24 (2003)
constexpr AncillaryTerm kBubblePressureTerms[] = {
    {-7.2818, 1},
    {2.5093, 1.8},
    {-3.2695, 2.4},
    {-2.8022, 4.9},
};
// dew pressure: Lemmon, Int. J. Thermophys. 24 (2003)
constexpr AncillaryTerm kDewPressureTerms[] = {
    {-7.4411, 1},
    {1.9883, 1.6},
    {-2.4925, 2.4},
    {-3.2633, 5},
};
// η0 = Σ a·T^t in µPa·s: Geller, Bivens & Yokozeki, Purdue Refrigeration Conference (2000)
constexpr AncillaryTerm kDilute[] = {
    {-2.695, 0},
    {0.0585, 1},
    {-2.129e-5, 2},
};
// η − η0 = Σ a·δ^d in µPa·s: Geller, Bivens & Yokozeki, Purdue Refrigeration Conference (2000)
constexpr AncillaryTerm kResidual[] = {
    {4.1528450396712, 1},    {12.18738570145737, 2}, {12.66085554525876, 3},
    {-10.75322372801574, 4}, {1.920617828821147, 5}, {0.3679347106395682, 6},
};
// dilute gas Σ a·(T/T_r)^t in W/(m·K): Geller, Nemzer & Cheremnykh, Int. J. Thermophys. 22 (2001)
constexpr AncillaryTerm kConductivityDiluteNumerator[] = {
    {-0.008872, 0},
    {7.41e-5, 1},
};
// dilute gas divided by Σ b·(T/T_r)^t: Geller, Nemzer & Cheremnykh, Int. J. Thermophys. 22 (2001)
constexpr AncillaryTerm kConductivityDiluteDenominator[] = {
    {1, 0},
};
// c·(T/T_r)^t·(ρ/ρ_r)^d in W/(m·K): Geller, Nemzer & Cheremnykh, Int. J. Thermophys. 22 (2001)
constexpr ConductivityResidualTerm kConductivityResidual[] = {
    {0.016414915288896, 0, 1},
    {-0.001905859330388692, 0, 2},
    {0.00420061845936278, 0, 3},
    {-0.0001644950202819914, 0, 4},
};
// values the equations must meet: quantity, T (K), molar density (mol/m³; 0 on saturation), value
// (SI, molar; µPa·s; mW/(m·K)), relative tolerance, source
constexpr CheckPoint kCheckPoints[] = {
    {Quantity::Pressure, 378.94340000000005, 5691.599999999999, 8014421.638869781, 1e-10,
     kStateSource},
    {Quantity::Enthalpy, 378.94340000000005, 5691.599999999999, 30762.995144699544, 2e-11,
     kStateSource},
    {Quantity::Entropy, 378.94340000000005, 5691.599999999999, 119.87551795269343, 5e-9,
     kStateSource},
    {Quantity::SaturatedLiquidViscosity, 243.15, 0, 238.61, 2e-2, "Geller et al. (2000)"},
    {Quantity::SaturatedVaporViscosity, 243.15, 0, 10.37, 2e-2, "Geller et al. (2000)"},
    {Quantity::SaturatedLiquidViscosity, 333.15, 0, 70.71, 2e-2, "Geller et al. (2000)"},
    {Quantity::SaturatedVaporViscosity, 333.15, 0, 19.19, 2e-2, "Geller et al. (2000)"},
};

constexpr FluidCoefficients kFluid{
    .name = "R410A",
    .source = "Lemmon (2003) pseudo-pure equation of state; Geller et al. (2000) viscosity",
    .criticalPressurePa = 4901200,
    .equationOfState =
        {
            .molarMassKgPerMol = 0.0725854,
            .gasConstant = 8.314472,
            .reducingTemperatureK = 344.494,
            .reducingMolarDensity = 6324,
            .ideal =
                {
                    .leadA1 = 36.8871,
                    .leadA2 = 7.15807,
                    .logTau = -1,
                    .power = kIdealPower,
                    .planckEinstein = kPlanckEinstein,
                },
            .residualPower = kResidualPower,
        },
    .liquidDensity = {.form = Form::LiquidDensity, .terms = kLiquidDensityTerms},
    .vaporDensity = {.form = Form::VaporDensity,
                     .multiplyByReducedInverse = true,
                     .terms = kVaporDensityTerms},
    .blend =
        BlendPressures{
            .bubblePressure = {.multiplyByReducedInverse = true, .terms = kBubblePressureTerms},
            .dewPressure = {.multiplyByReducedInverse = true, .terms = kDewPressureTerms}},
    .viscosity =
        GellerViscosityCoefficients{
            .dilute = kDilute,
            .residual = kResidual,
        },
    .conductivity =
        PolynomialConductivityCoefficients{
            .diluteReducingTemperatureK = 1,
            .diluteNumerator = kConductivityDiluteNumerator,
            .diluteDenominator = kConductivityDiluteDenominator,
            .residualReducingTemperatureK = 344.494,
            .residualReducingDensityKgPerM3 = 459.0300696,
            .residual = kConductivityResidual,
        },
    .checkPoints = kCheckPoints,
};

}  // namespace capillary::reference::fluids::r410a
