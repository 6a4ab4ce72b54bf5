#include "engine/properties/reference/mixture_model.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/properties/reference/fluids/mixture_pairs.h"

namespace capillary::reference {
namespace {

// The pair term x_i·x_j·(x_i + x_j)/(β²·x_i + x_j) of a reducing function and its slopes in x_i
// and x_j.
struct PairShape {
    double value, slopeFirst, slopeSecond;
};

PairShape pairShape(double xi, double xj, double beta) {
    const double sum = xi + xj;
    const double denominator = beta * beta * xi + xj;
    if (!(denominator > 0.0)) return {0.0, 0.0, 0.0};
    const double value = xi * xj * sum / denominator;
    return {value, (xj * sum + xi * xj) / denominator - value * beta * beta / denominator,
            (xi * sum + xi * xj) / denominator - value / denominator};
}

}  // namespace

MixtureModel::MixtureModel(std::span<const MixtureComponent> components)
    : size_(components.size()) {
    if (size_ < 2 || size_ > kMaxMixtureComponents) {
        throw std::logic_error("a mixture has two to four components");
    }
    double moles = 0.0;
    for (std::size_t i = 0; i < size_; ++i) {
        components_[i] = components[i].fluid;
        moleFractions_[i] =
            components[i].massFraction / components[i].fluid->equationOfState.molarMassKgPerMol;
        moles += moleFractions_[i];
    }
    for (std::size_t i = 0; i < size_; ++i) moleFractions_[i] /= moles;
    pairs_.resize(size_ * size_);
    for (std::size_t i = 0; i < size_; ++i) {
        for (std::size_t j = i + 1; j < size_; ++j) {
            const std::string_view a = components_[i]->name, b = components_[j]->name;
            if (a == b) throw std::logic_error("a mixture names " + std::string(a) + " twice");
            const MixturePair* found = nullptr;
            bool swapped = false;
            for (const MixturePair& p : fluids::mixture_pairs::kPairs) {
                if (p.first == a && p.second == b) found = &p;
                if (p.first == b && p.second == a) found = &p, swapped = true;
            }
            if (!found) {
                throw std::logic_error("no mixture parameters for " + std::string(a) + "/" +
                                       std::string(b));
            }
            const EquationOfStateCoefficients& ei = components_[i]->equationOfState;
            const EquationOfStateCoefficients& ej = components_[j]->equationOfState;
            const double vi = 1.0 / ei.reducingMolarDensity, vj = 1.0 / ej.reducingMolarDensity;
            const double cubeRoots = std::cbrt(vi) + std::cbrt(vj);
            Pair& p = pairs_[i * size_ + j];
            // β belong to the order the pair is written in: the other order takes 1/β.
            p.betaT = swapped ? 1.0 / found->betaT : found->betaT;
            p.betaV = swapped ? 1.0 / found->betaV : found->betaV;
            p.gammaT = found->gammaT;
            p.gammaV = found->gammaV;
            p.factor = found->factor;
            p.departure = EquationOfStateCoefficients{.molarMassKgPerMol = 0.0,
                                                      .gasConstant = 0.0,
                                                      .reducingTemperatureK = 0.0,
                                                      .reducingMolarDensity = 0.0,
                                                      .ideal = {},
                                                      .residualPower = found->departure};
            p.temperatureK = std::sqrt(ei.reducingTemperatureK * ej.reducingTemperatureK);
            p.molarVolume = cubeRoots * cubeRoots * cubeRoots / 8.0;
        }
    }
    ownReducing_ = reducing(moleFractions_);
}

double MixtureModel::molarMass(const Composition& x) const {
    double m = 0.0;
    for (std::size_t i = 0; i < size_; ++i)
        m += x[i] * components_[i]->equationOfState.molarMassKgPerMol;
    return m;
}

ReducingState MixtureModel::reducing(const Composition& x) const {
    ReducingState r{};
    for (std::size_t i = 0; i < size_; ++i) {
        const EquationOfStateCoefficients& e = components_[i]->equationOfState;
        const double vi = 1.0 / e.reducingMolarDensity;
        r.temperatureK += x[i] * x[i] * e.reducingTemperatureK;
        r.molarVolume += x[i] * x[i] * vi;
        r.temperatureSlopes[i] += 2.0 * x[i] * e.reducingTemperatureK;
        r.volumeSlopes[i] += 2.0 * x[i] * vi;
    }
    for (std::size_t i = 0; i < size_; ++i) {
        for (std::size_t j = i + 1; j < size_; ++j) {
            const Pair& p = pair(i, j);
            const double scaleT = 2.0 * p.betaT * p.gammaT * p.temperatureK;
            const double scaleV = 2.0 * p.betaV * p.gammaV * p.molarVolume;
            const PairShape t = pairShape(x[i], x[j], p.betaT);
            const PairShape v = pairShape(x[i], x[j], p.betaV);
            r.temperatureK += scaleT * t.value;
            r.temperatureSlopes[i] += scaleT * t.slopeFirst;
            r.temperatureSlopes[j] += scaleT * t.slopeSecond;
            r.molarVolume += scaleV * v.value;
            r.volumeSlopes[i] += scaleV * v.slopeFirst;
            r.volumeSlopes[j] += scaleV * v.slopeSecond;
        }
    }
    return r;
}

namespace {

void addScaled(ResidualHelmholtz& sum, const ResidualHelmholtz& term, double weight) {
    sum.a += weight * term.a;
    sum.aD += weight * term.aD;
    sum.aDD += weight * term.aDD;
    sum.aT += weight * term.aT;
    sum.aTT += weight * term.aTT;
    sum.aDT += weight * term.aDT;
}

}  // namespace

ResidualHelmholtz MixtureModel::residual(double tau, double delta, const Composition& x) const {
    ResidualHelmholtz r;
    for (std::size_t i = 0; i < size_; ++i) {
        addScaled(r, residualHelmholtz(components_[i]->equationOfState, tau, delta), x[i]);
    }
    for (std::size_t i = 0; i < size_; ++i) {
        for (std::size_t j = i + 1; j < size_; ++j) {
            const Pair& p = pair(i, j);
            if (p.factor == 0.0) continue;
            addScaled(r, residualHelmholtz(p.departure, tau, delta), x[i] * x[j] * p.factor);
        }
    }
    return r;
}

IdealGasHelmholtz MixtureModel::idealGas(double tau, double delta, const Composition& x) const {
    const ReducingState red = reducing(x);
    IdealGasHelmholtz result;
    for (std::size_t i = 0; i < size_; ++i) {
        if (!(x[i] > 0.0)) continue;
        const EquationOfStateCoefficients& e = components_[i]->equationOfState;
        const double tauI = tau * e.reducingTemperatureK / red.temperatureK;
        const double deltaI = delta / (red.molarVolume * e.reducingMolarDensity);
        const IdealGasHelmholtz own = idealGasHelmholtz(e.ideal, tauI, deltaI);
        result.a += x[i] * (own.a + std::log(x[i]));
        result.aT += x[i] * own.aT;
        result.aTT += x[i] * own.aTT;
    }
    return result;
}

ResidualHelmholtz MixtureModel::residual(double tau, double delta) const {
    return residual(tau, delta, moleFractions_);
}

IdealGasHelmholtz MixtureModel::idealGas(double tau, double delta) const {
    return idealGas(tau, delta, moleFractions_);
}

// ln f_i = ln(x_i·ρ·R·T) + n·∂(n·αr)/∂n_i, with (Kunz & Wagner)
//   n·∂(n·αr)/∂n_i = αr + δ·αr_δ·[1 + (∂v_r/∂x_i − Σ x_k·∂v_r/∂x_k)/v_r]
//                  + τ·αr_τ·(∂T_r/∂x_i − Σ x_k·∂T_r/∂x_k)/T_r + αr_xi − Σ x_k·αr_xk,
// αr_xi = αr_i + Σ_{k≠i} x_k·F_ik·αr_ik being ∂αr/∂x_i at constant τ and δ.
MixturePhase MixtureModel::phase(double temperatureK, double molarDensity,
                                 const Composition& x) const {
    const ReducingState red = reducing(x);
    const double tau = red.temperatureK / temperatureK;
    const double delta = molarDensity * red.molarVolume;
    ResidualHelmholtz r;
    Composition slopes{};
    for (std::size_t i = 0; i < size_; ++i) {
        const ResidualHelmholtz ri = residualHelmholtz(components_[i]->equationOfState, tau, delta);
        addScaled(r, ri, x[i]);
        slopes[i] = ri.a;
    }
    for (std::size_t i = 0; i < size_; ++i) {
        for (std::size_t j = i + 1; j < size_; ++j) {
            const Pair& p = pair(i, j);
            if (p.factor == 0.0) continue;
            const ResidualHelmholtz rij = residualHelmholtz(p.departure, tau, delta);
            addScaled(r, rij, x[i] * x[j] * p.factor);
            slopes[i] += x[j] * p.factor * rij.a;
            slopes[j] += x[i] * p.factor * rij.a;
        }
    }
    double meanSlope = 0.0, meanT = 0.0, meanV = 0.0;
    for (std::size_t k = 0; k < size_; ++k) {
        meanSlope += x[k] * slopes[k];
        meanT += x[k] * red.temperatureSlopes[k];
        meanV += x[k] * red.volumeSlopes[k];
    }
    const double rt = kGasConstant * temperatureK;
    MixturePhase out{};
    out.pressurePa = molarDensity * rt * (1.0 + r.aD);
    out.pressureDensitySlope = rt * (1.0 + 2.0 * r.aD + r.aDD);
    const double logDensityRt = std::log(molarDensity * rt);
    for (std::size_t i = 0; i < size_; ++i) {
        const double partial =
            r.a + r.aD * (1.0 + (red.volumeSlopes[i] - meanV) / red.molarVolume) +
            r.aT * (red.temperatureSlopes[i] - meanT) / red.temperatureK + slopes[i] - meanSlope;
        out.logFugacity[i] = std::log(x[i]) + logDensityRt + partial;
    }
    return out;
}

}  // namespace capillary::reference
