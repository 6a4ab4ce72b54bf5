// R407C: written by tools/convert-fluid from R407C.json; convert again rather than edit.
#pragma once

#include "engine/properties/reference/fluid_coefficients.h"

namespace capillary::reference::fluids::r407c {

using Quantity = CheckPoint::Quantity;
constexpr std::string_view kStateSource = "the equation's own reference state (CoolProp)";
constexpr std::string_view kSaturationSource = "extended-precision saturation (CoolProp)";

// n·τ^t: Lemmon, Int. J. Thermophys. 24 (2003)
constexpr IdealPowerTerm kIdealPower[] = {
    {-14.3914, -0.4},
};
// n·ln(1 − exp(−θ·τ)), θ reduced by T_r: Lemmon, Int. J. Thermophys. 24 (2003)
constexpr PlanckEinsteinTerm kPlanckEinstein[] = {
    {1.4245, 2.40437},
    {3.9419, 5.25122},
    {3.1209, 13.3632},
};
// n·τ^t·δ^d·exp(−δ^l), l = 0 for none: Lemmon, Int. J. Thermophys. 24 (2003)
constexpr ResidualPowerTerm kResidualPower[] = {
    {1.0588, 0.241, 1, 0},   {-1.12018, 0.69, 1, 0},    {0.629064, 2.58, 1, 0},
    {-0.351953, 1.15, 2, 0}, {0.00455978, 0.248, 5, 0}, {-1.75725, 2.15, 1, 1},
    {-1.12009, 2.43, 2, 1},  {0.0277353, 5.3, 2, 1},    {0.898881, 0.76, 3, 1},
    {-1.17591, 1.48, 3, 1},  {0.0818591, 0.24, 5, 1},   {-0.0794097, 2.86, 5, 1},
    {-1.04047e-5, 8, 5, 1},  {0.233779, 3.3, 1, 2},     {-0.29179, 4.7, 1, 2},
    {0.0154776, 0.45, 4, 2}, {-0.0314579, 8.4, 4, 2},   {-0.00442552, 16.2, 2, 3},
    {-0.0101254, 26, 4, 3},  {0.00915953, 16, 5, 3},    {-0.003615, 8.7, 6, 3},
};
// saturated liquid, ρ = ρ_r·(1 + Σ n·θ^t): starting values (CoolProp)
constexpr AncillaryTerm kLiquidDensityTerms[] = {
    {5.484626525085367, 0.478},  {-132.9429047691083, 1.487}, {390.0966131363964, 1.826},
    {-414.8227131759332, 2.271}, {424.4933890990833, 3.413},  {-294.073264650671, 4.019},
};
// saturated vapour, ρ = ρ_r·exp([T_r/T]·Σ n·θ^t): starting values (CoolProp)
constexpr AncillaryTerm kVaporDensityTerms[] = {
    {-0.7403294274768993, 0.36}, {-3.498473005316466, 0.53},  {-3.707063870074722, 1.61},
    {9.58842271173753, 2.842},   {-15.23502552554989, 3.565}, {7.72772340947103, 7.376},
};
// bubble pressure, p = p_r·exp(T_r/T·Σ n·θ^t): Lemmon, Int. J. Thermophys. 24 (2003)
constexpr AncillaryTerm kBubblePressureTerms[] = {
    {0.48722, 0.54},
    {-6.6959, 0.925},
    {-1.4165, 2.7},
    {-2.5109, 4.7},
};
// dew pressure: Lemmon, Int. J. Thermophys. 24 (2003)
constexpr AncillaryTerm kDewPressureTerms[] = {
    {-0.086077, 0.4},
    {-6.6364, 0.965},
    {-2.4648, 3.1},
    {-3.4776, 5},
};
// η0 = Σ a·T^t in µPa·s: Geller, Bivens & Yokozeki, Purdue Refrigeration Conference (2000)
constexpr AncillaryTerm kDilute[] = {
    {-1.507, 0},
    {0.04894, 1},
    {-9.305e-6, 2},
};
// η − η0 = Σ a·δ^d in µPa·s: Geller, Bivens & Yokozeki, Purdue Refrigeration Conference (2000)
constexpr AncillaryTerm kResidual[] = {
    {-1.37752319572, 1},    {60.17900799813533, 2},  {-89.1139952141838, 3},
    {73.50962141560484, 4}, {-27.88808852966893, 5}, {4.13341253388544, 6},
};
// dilute gas Σ a·(T/T_r)^t in W/(m·K): Geller, Nemzer & Cheremnykh, Int. J. Thermophys. 22 (2001)
constexpr AncillaryTerm kConductivityDiluteNumerator[] = {
    {-0.009628, 0},
    {7.638e-5, 1},
};
// dilute gas divided by Σ b·(T/T_r)^t: Geller, Nemzer & Cheremnykh, Int. J. Thermophys. 22 (2001)
constexpr AncillaryTerm kConductivityDiluteDenominator[] = {
    {1, 0},
};
// c·(T/T_r)^t·(ρ/ρ_r)^d in W/(m·K): Geller, Nemzer & Cheremnykh, Int. J. Thermophys. 22 (2001)
constexpr ConductivityResidualTerm kConductivityResidual[] = {
    {0.012310650021, 0, 1},
    {0.01020390900904495, 0, 2},
    {-0.004579223187488973, 0, 3},
    {0.001219101484546316, 0, 4},
};
// values the equations must meet: quantity, T (K), molar density (mol/m³; 0 on saturation), value
// (SI, molar; µPa·s; mW/(m·K)), relative tolerance, source
constexpr CheckPoint kCheckPoints[] = {
    {Quantity::Pressure, 395.27950000000004, 4734.0000417615975, 7344198.397489059, 1e-10,
     kStateSource},
    {Quantity::Enthalpy, 395.27950000000004, 4734.0000417615975, 37721.085985373546, 2e-11,
     kStateSource},
    {Quantity::Entropy, 395.27950000000004, 4734.0000417615975, 144.75289659421776, 5e-9,
     kStateSource},
    {Quantity::SaturatedLiquidViscosity, 243.15, 0, 304.18, 2e-2, "Geller et al. (2000)"},
    {Quantity::SaturatedVaporViscosity, 243.15, 0, 9.83, 2e-2, "Geller et al. (2000)"},
    {Quantity::SaturatedLiquidViscosity, 333.15, 0, 95.96, 2e-2, "Geller et al. (2000)"},
    {Quantity::SaturatedVaporViscosity, 333.15, 0, 16.38, 2e-2, "Geller et al. (2000)"},
};

constexpr FluidCoefficients kFluid{
    .name = "R407C",
    .source = "Lemmon (2003) pseudo-pure equation of state; Geller et al. (2000) viscosity",
    .criticalPressurePa = 4631700,
    .equationOfState =
        {
            .molarMassKgPerMol = 0.0862036,
            .gasConstant = 8.314472,
            .reducingTemperatureK = 359.345,
            .reducingMolarDensity = 5260.000046401775,
            .ideal =
                {
                    .leadA1 = 2.13194,
                    .leadA2 = 8.05008,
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
            .residualReducingTemperatureK = 359.345,
            .residualReducingDensityKgPerM3 = 453.43094,
            .residual = kConductivityResidual,
        },
    .checkPoints = kCheckPoints,
};

}  // namespace capillary::reference::fluids::r407c
