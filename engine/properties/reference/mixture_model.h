#pragma once

// The multi-fluid mixture model (the form of Kunz & Wagner used for refrigerant mixtures):
//   αr = Σ x_i·αr_i(τ, δ) + Σ_{i<j} x_i·x_j·F_ij·αr_ij(τ, δ),   α0 = Σ x_i·[α0_i(τ_i, δ_i) + ln
//   x_i]
// with τ = T_r(x)/T and δ = ρ/ρ_r(x), each component's terms its own equation's and αr_ij the
// pair's departure function. The reducing functions are
//   Y(x) = Σ x_i²·Y_i + Σ_{i<j} 2·x_i·x_j·β_ij·γ_ij·(x_i + x_j)/(β_ij²·x_i + x_j)·Y_ij
// for T_r (Y_ij = √(T_i·T_j)) and v_r = 1/ρ_r (Y_ij = (v_i^⅓ + v_j^⅓)³/8), each component's
// reducing state from its own equation. Molar units: mol/m³, Pa, J/mol.

#include <array>
#include <cstddef>
#include <span>
#include <vector>

#include "engine/properties/reference/fluid_coefficients.h"
#include "engine/properties/reference/helmholtz_energy.h"

namespace capillary::reference {

constexpr std::size_t kMaxMixtureComponents = 4;

// Mole fractions in the components' order; entries past the mixture's size are 0.
using Composition = std::array<double, kMaxMixtureComponents>;

struct ReducingState {
    double temperatureK;
    double molarVolume;             // m³/mol, 1/ρ_r
    Composition temperatureSlopes;  // ∂T_r/∂x_i, every x_i taken as independent
    Composition volumeSlopes;       // ∂v_r/∂x_i
};

// A phase of the mixture at (T, ρ, x): its pressure and (∂p/∂ρ)_T, and ln f_i of each component
// (f_i in Pa), the quantities whose equality in two phases is phase equilibrium.
struct MixturePhase {
    double pressurePa;
    double pressureDensitySlope;
    Composition logFugacity;
};

class MixtureModel {
  public:
    // Throws std::logic_error when a pair of the components has no parameters or a component is
    // given twice. The mass fractions give the mixture's own composition.
    explicit MixtureModel(std::span<const MixtureComponent> components);

    std::size_t size() const { return size_; }
    const FluidCoefficients& component(std::size_t i) const { return *components_[i]; }
    // The mixture's own composition.
    const Composition& moleFractions() const { return moleFractions_; }
    double molarMass(const Composition& x) const;
    // One gas constant for every phase and composition, J/(mol·K).
    static constexpr double kGasConstant = 8.314462618;

    ReducingState reducing(const Composition& x) const;
    ResidualHelmholtz residual(double tau, double delta, const Composition& x) const;
    IdealGasHelmholtz idealGas(double tau, double delta, const Composition& x) const;
    // At the mixture's own composition, with τ and δ reduced by its own reducing state.
    ResidualHelmholtz residual(double tau, double delta) const;
    IdealGasHelmholtz idealGas(double tau, double delta) const;
    double reducingTemperatureK() const { return ownReducing_.temperatureK; }
    double reducingMolarDensity() const { return 1.0 / ownReducing_.molarVolume; }

    MixturePhase phase(double temperatureK, double molarDensity, const Composition& x) const;

  private:
    struct Pair {
        double betaT, gammaT, betaV, gammaV;
        double factor;
        EquationOfStateCoefficients departure;  // its residual terms only
        double temperatureK, molarVolume;       // Y_ij of the two reducing functions
    };
    const Pair& pair(std::size_t i, std::size_t j) const { return pairs_[i * size_ + j]; }

    std::size_t size_ = 0;
    std::array<const FluidCoefficients*, kMaxMixtureComponents> components_{};
    Composition moleFractions_{};
    std::vector<Pair> pairs_;  // size_ × size_, used for i < j
    ReducingState ownReducing_{};
};

}  // namespace capillary::reference
