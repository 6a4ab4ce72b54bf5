#pragma once

// What one refrigerant is, as plain constant tables: the Helmholtz-energy equation of state, the
// ancillary curves used as starting values (and, for the pseudo-pure blends, as the bubble and dew
// pressures themselves), the viscosity model and the check points its equations must meet. Each
// fluid's data is one file, fluids/<fluid>.h, written by tools/convert-fluid from the published
// files and naming the paper beside each table; fluid_registry.cpp lists them.

#include <optional>
#include <span>
#include <string_view>
#include <variant>

namespace capillary::reference {

// n·τ^t·δ^d·exp(−δ^l); l = 0 means no exponential factor.
struct ResidualPowerTerm {
    double n, t, d, l;
};

// n·τ^t·δ^d·exp(−δ^l)·exp(−τ^m): the form of Lemmon & Jacobsen's equation for R125.
struct ResidualTauExponentialTerm {
    double n, t, d, l, m;
};

// n·τ^t·δ^d·exp(−η(δ − ε)² − β(τ − γ)²).
struct ResidualGaussianTerm {
    double n, t, d, eta, epsilon, beta, gamma;
};

// n·τ^t.
struct IdealPowerTerm {
    double n, t;
};

// n·ln(1 − exp(−θ·τ)), θ already divided by the reducing temperature.
struct PlanckEinsteinTerm {
    double n, theta;
};

// A part c·T^t (t ≠ 0) of the ideal-gas heat capacity cp0/R, integrated from T0.
struct Cp0PolynomialTerm {
    double c, t;
};

// α0 = ln δ + a1 + a2·τ + c·ln τ + Σ power + Σ Planck–Einstein + cp0 integrals + offset a1 + a2·τ.
struct IdealGasCoefficients {
    double leadA1 = 0.0;
    double leadA2 = 0.0;
    double logTau = 0.0;
    std::span<const IdealPowerTerm> power = {};
    std::span<const PlanckEinsteinTerm> planckEinstein = {};
    double cp0Constant = 0.0;  // constant part of cp0/R, 0 when the equation has none
    std::span<const Cp0PolynomialTerm> cp0Polynomial = {};
    double cp0T0 = 0.0;  // lower bound of the cp0 integrals
    double cp0Tc = 0.0;  // temperature that reduces τ inside the cp0 integrals
    double offsetA1 = 0.0;
    double offsetA2 = 0.0;
};

class MixtureModel;

struct EquationOfStateCoefficients {
    double molarMassKgPerMol;
    double gasConstant;  // J/(mol·K), each equation's own value
    double reducingTemperatureK;
    double reducingMolarDensity;  // mol/m³
    IdealGasCoefficients ideal;
    std::span<const ResidualPowerTerm> residualPower = {};
    std::span<const ResidualGaussianTerm> residualGaussian = {};
    std::span<const ResidualTauExponentialTerm> residualTauExponential = {};
    // A mixture's equation at its own composition (set by its ReferenceFluid): α0 and αr come from
    // the multi-fluid model and the terms above are empty.
    const MixtureModel* mixture = nullptr;
};

// One term n·θ^t of an ancillary curve, or more generally a coefficient and an exponent.
struct AncillaryTerm {
    double n, t;
};

// Ancillary curves in θ = 1 − T/T_r:
//   Pressure:      p = p_r·exp(k·Σ n·θ^t)
//   LiquidDensity: ρ = ρ_r·(1 + Σ n·θ^t)
//   VaporDensity:  ρ = ρ_r·exp(k·Σ n·θ^t)
// with k = T_r/T when multiplyByReducedInverse, else 1. Densities are molar (mol/m³). A reducing
// value left at 0 is the fluid's own: the equation's reducing temperature, its reducing density
// for a density curve and the critical pressure for a pressure curve (see ReferenceFluid).
struct AncillaryCoefficients {
    enum class Form { Pressure, LiquidDensity, VaporDensity };
    Form form = Form::Pressure;
    double reducingTemperatureK = 0.0;
    double reducingValue = 0.0;
    bool multiplyByReducedInverse = false;
    std::span<const AncillaryTerm> terms = {};
};
using Form = AncillaryCoefficients::Form;

// The published bubble- and dew-pressure curves of a pseudo-pure blend.
struct BlendPressures {
    AncillaryCoefficients bubblePressure, dewPressure;
};

// a·δ^d·τ^t·exp(γ·δ^l), Pa·s.
struct ViscosityDensityTerm {
    double a, d, t, gamma, l;
};
// f·δ^d·τ^t.
struct ViscosityFreeVolumeTerm {
    double f, d, t;
};

// Dilute gas from a collision integral (without `dilute` terms, the Chapman–Enskog dilute gas
// with the Lennard-Jones collision integral of Neufeld et al.), initial-density term from
// Rainwater–Friend theory and a modified Batschinski–Hildebrand higher-density part: the form of
// Vogel et al. and Huber et al.
struct VogelViscosityCoefficients {
    double molarMassGPerMol;
    double sigmaNm;
    double epsilonOverKK;
    double diluteConstant;                               // µPa·s, multiplies √(M·T)/(σ²·S*)
    std::span<const AncillaryTerm> dilute = {};          // ln S* = Σ a·(ln T*)^t
    std::span<const AncillaryTerm> initialDensity = {};  // B* = Σ b·T*^t
    double reducingTemperatureK = 0.0;                   // 0: the equation's
    double reducingMolarDensity = 0.0;                   // 0: the equation's
    std::span<const ViscosityDensityTerm> higherOrder = {};
    std::span<const AncillaryTerm> freeVolumeNumerator = {};  // δ0 = Σ g·τ^h / Σ p·τ^q
    std::span<const AncillaryTerm> freeVolumeDenominator = {};
    std::span<const ViscosityFreeVolumeTerm> freeVolumeFactor = {};
};

// Geller et al. (2000): η0 = Σ a·T^t, η − η0 = Σ a·δ^d, both in µPa·s.
struct GellerViscosityCoefficients {
    std::span<const AncillaryTerm> dilute = {};
    double reducingMolarDensity = 0.0;  // 0: the equation's
    std::span<const AncillaryTerm> residual = {};
};

// c·T_r^t·δ^d (the numerator of Huber & Assael uses δ^(d/3)).
struct RationalViscosityTerm {
    double c, t, d;
};

struct HuberAssaelViscosityCoefficients {
    std::span<const AncillaryTerm> diluteNumerator = {};
    std::span<const AncillaryTerm> diluteDenominator = {};
    double virialVolumeLPerMol;  // 0.6022137·σ³
    double epsilonOverKK;
    std::span<const AncillaryTerm> virial = {};
    double reducingTemperatureK = 0.0;  // 0: the equation's
    double reducingMolarDensity = 0.0;  // 0: the equation's
    std::span<const RationalViscosityTerm> residualNumerator = {};
    std::span<const RationalViscosityTerm> residualDenominator = {};
};

// Extended corresponding states: the fluid's own dilute gas (Chapman–Enskog with σ and ε/k) plus
// the reference fluid's residual viscosity at the conformal state, density corrected by ψ.
struct EcsViscosityCoefficients {
    double molarMassGPerMol;
    double sigmaNm;
    double epsilonOverKK;
    std::span<const AncillaryTerm> psi = {};  // ψ = Σ a·(ρ/ρ_ψ)^t
    double psiReducingMolarDensity = 0.0;     // 0: the equation's
    std::string_view referenceFluid;          // by its name in the registry; its model is Vogel's
};

// A mixture's viscosity from its components' at the phase's temperature and molar density:
// ln η = Σ x_i·ln η_i.
struct LogarithmicMixingViscosity {};

// Each fluid's published viscosity correlation, one of the forms above.
using ViscosityModel = std::variant<VogelViscosityCoefficients, GellerViscosityCoefficients,
                                    HuberAssaelViscosityCoefficients, EcsViscosityCoefficients,
                                    LogarithmicMixingViscosity>;

// A value published with a fluid's equations, which they must meet within a relative tolerance.
struct CheckPoint {
    enum class Quantity {
        Pressure,                  // at (T, ρ), Pa
        Enthalpy,                  // at (T, ρ), J/mol on the equation's own offsets
        Entropy,                   // at (T, ρ), J/(mol·K) on the equation's own offsets
        SaturationPressure,        // at T, Pa (pure fluids)
        SaturatedLiquidDensity,    // at T, mol/m³ (pure fluids)
        SaturatedVaporDensity,     // at T, mol/m³ (pure fluids)
        Viscosity,                 // at (T, ρ), µPa·s
        SaturatedLiquidViscosity,  // at T, µPa·s (the bubble point of a blend)
        SaturatedVaporViscosity,   // at T, µPa·s (the dew point of a blend)
        ResidualHelmholtz,         // αr of a pair of a mixture's components at (T, ρ, x)
    };
    Quantity quantity;
    double temperatureK;
    double molarDensity;  // mol/m³ where the quantity is at (T, ρ); 0 on saturation
    double value;
    double tolerance;  // relative
    std::string_view source;
    // A mixture's pair check: the two components in the published order and the first one's mole
    // fraction; empty for the other quantities.
    std::string_view first = {}, second = {};
    double firstMoleFraction = 0.0;
};

struct FluidCoefficients;

// One component of a mixture and its mass fraction.
struct MixtureComponent {
    const FluidCoefficients* fluid;
    double massFraction;
};

// The parameters of one pair of components in the multi-fluid mixture model, for the components
// in the order written (β belong to that order): the reducing functions' β_T, γ_T, β_v, γ_v and
// the departure function F·Σ n·τ^t·δ^d·exp(−δ^l).
struct MixturePair {
    std::string_view first, second;
    double betaT, gammaT, betaV, gammaV;
    double factor;
    std::span<const ResidualPowerTerm> departure;
    std::string_view source;
};

struct FluidCoefficients {
    std::string_view name;
    std::string_view source;  // one line naming the equation-of-state and viscosity papers
    double criticalTemperatureK = 0.0;  // 0: the equation's reducing temperature
    double criticalPressurePa;
    EquationOfStateCoefficients equationOfState;
    AncillaryCoefficients liquidDensity;  // starting values of the saturation solves
    AncillaryCoefficients vaporDensity;
    std::optional<BlendPressures> blend = {};  // a pseudo-pure blend's bubble and dew pressures
    // A true mixture: its components and mass fractions. Its equation of state is the multi-fluid
    // model (the fields above left to defaults are filled in from it).
    std::span<const MixtureComponent> components = {};
    ViscosityModel viscosity;
    std::span<const CheckPoint> checkPoints = {};
};

}  // namespace capillary::reference
