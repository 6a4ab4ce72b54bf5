#pragma once

// The published coefficients of one refrigerant, as plain constant tables: the Helmholtz-energy
// equation of state, the ancillary curves used as starting values (and, for the pseudo-pure blends,
// as the bubble and dew pressures themselves), surface tension and the viscosity model. Each
// fluid's tables live in its own coefficients_<fluid>.cpp, with the paper they come from named
// beside them.

#include <span>
#include <string_view>

namespace capillary::reference {

// n·τ^t·δ^d·exp(−δ^l); l = 0 means no exponential factor.
struct ResidualPowerTerm {
    double n, t, d, l;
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
    std::span<const IdealPowerTerm> power;
    std::span<const PlanckEinsteinTerm> planckEinstein;
    double cp0Constant = 0.0;  // constant part of cp0/R, 0 when the equation has none
    std::span<const Cp0PolynomialTerm> cp0Polynomial;
    double cp0T0 = 0.0;  // lower bound of the cp0 integrals
    double cp0Tc = 0.0;  // temperature that reduces τ inside the cp0 integrals
    double offsetA1 = 0.0;
    double offsetA2 = 0.0;
};

struct EquationOfStateCoefficients {
    double molarMassKgPerMol;
    double gasConstant;  // J/(mol·K), each equation's own value
    double reducingTemperatureK;
    double reducingMolarDensity;  // mol/m³
    IdealGasCoefficients ideal;
    std::span<const ResidualPowerTerm> residualPower;
    std::span<const ResidualGaussianTerm> residualGaussian;
};

// One term n·θ^t of an ancillary curve, or more generally a coefficient and an exponent.
struct AncillaryTerm {
    double n, t;
};

// Ancillary curves in θ = 1 − T/T_r:
//   Pressure:      p = p_r·exp(k·Σ n·θ^t)
//   LiquidDensity: ρ = ρ_r·(1 + Σ n·θ^t)
//   VaporDensity:  ρ = ρ_r·exp(k·Σ n·θ^t)
// with k = T_r/T when multiplyByReducedInverse, else 1. Densities are molar (mol/m³).
struct AncillaryCoefficients {
    enum class Form { Pressure, LiquidDensity, VaporDensity };
    Form form;
    double reducingTemperatureK;
    double reducingValue;
    bool multiplyByReducedInverse;
    std::span<const AncillaryTerm> terms;
};
using Form = AncillaryCoefficients::Form;

// σ = Σ a·(1 − T/T_c)^n, N/m.
struct SurfaceTensionTerm {
    double a, n;
};
struct SurfaceTensionCoefficients {
    double criticalTemperatureK;
    std::span<const SurfaceTensionTerm> terms;
};

// a·δ^d·τ^t·exp(γ·δ^l), Pa·s.
struct ViscosityDensityTerm {
    double a, d, t, gamma, l;
};
// f·δ^d·τ^t.
struct ViscosityFreeVolumeTerm {
    double f, d, t;
};

// Dilute gas from a collision integral, initial-density term from Rainwater–Friend theory and a
// modified Batschinski–Hildebrand higher-density part: the form of Vogel et al. and Huber et al.
struct VogelViscosityCoefficients {
    double molarMassGPerMol;
    double sigmaNm;
    double epsilonOverKK;
    double diluteConstant;                          // µPa·s, multiplies √(M·T)/(σ²·S*)
    std::span<const AncillaryTerm> dilute;          // ln S* = Σ a·(ln T*)^t
    std::span<const AncillaryTerm> initialDensity;  // B* = Σ b·T*^t
    double reducingTemperatureK;
    double reducingMolarDensity;
    std::span<const ViscosityDensityTerm> higherOrder;
    std::span<const AncillaryTerm> freeVolumeNumerator;  // δ0 = Σ g·τ^h / Σ p·τ^q
    std::span<const AncillaryTerm> freeVolumeDenominator;
    std::span<const ViscosityFreeVolumeTerm> freeVolumeFactor;
};

// Geller et al. (2000): η0 = Σ a·T^t, η − η0 = Σ a·δ^d, both in µPa·s.
struct GellerViscosityCoefficients {
    std::span<const AncillaryTerm> dilute;
    double reducingMolarDensity;
    std::span<const AncillaryTerm> residual;
};

// c·T_r^t·δ^d (the numerator of Huber & Assael uses δ^(d/3)).
struct RationalViscosityTerm {
    double c, t, d;
};

struct HuberAssaelViscosityCoefficients {
    std::span<const AncillaryTerm> diluteNumerator;
    std::span<const AncillaryTerm> diluteDenominator;
    double virialVolumeLPerMol;  // 0.6022137·σ³
    double epsilonOverKK;
    std::span<const AncillaryTerm> virial;
    double reducingTemperatureK;
    double reducingMolarDensity;
    std::span<const RationalViscosityTerm> residualNumerator;
    std::span<const RationalViscosityTerm> residualDenominator;
};

struct FluidCoefficients;

// Extended corresponding states: the fluid's own dilute gas (Chapman–Enskog with σ and ε/k) plus
// the reference fluid's residual viscosity at the conformal state, density corrected by ψ.
struct EcsViscosityCoefficients {
    double molarMassGPerMol;
    double sigmaNm;
    double epsilonOverKK;
    std::span<const AncillaryTerm> psi;  // ψ = Σ a·(ρ/ρ_ψ)^t
    double psiReducingMolarDensity;
    const FluidCoefficients& (*referenceFluid)();
};

// Exactly one pointer is set.
struct ViscosityModel {
    const VogelViscosityCoefficients* vogel = nullptr;
    const GellerViscosityCoefficients* geller = nullptr;
    const HuberAssaelViscosityCoefficients* r1234yf = nullptr;
    const EcsViscosityCoefficients* ecs = nullptr;
};

struct FluidCoefficients {
    std::string_view name;
    std::string_view source;
    bool isBlend;
    double criticalTemperatureK;
    double criticalPressurePa;
    EquationOfStateCoefficients equationOfState;
    AncillaryCoefficients bubblePressure;  // pure fluids: the saturation-pressure ancillary
    AncillaryCoefficients dewPressure;
    AncillaryCoefficients liquidDensity;
    AncillaryCoefficients vaporDensity;
    SurfaceTensionCoefficients surfaceTension;
    ViscosityModel viscosity;
};

const FluidCoefficients& r600aCoefficients();
const FluidCoefficients& r290Coefficients();
const FluidCoefficients& r32Coefficients();
const FluidCoefficients& r1234yfCoefficients();
const FluidCoefficients& r22Coefficients();
const FluidCoefficients& r134aCoefficients();
const FluidCoefficients& r410aCoefficients();
const FluidCoefficients& r507aCoefficients();
const FluidCoefficients& r407cCoefficients();
const FluidCoefficients& r404aCoefficients();

}  // namespace capillary::reference
