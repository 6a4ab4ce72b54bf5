#include "engine/properties/reference/helmholtz_energy.h"

#include <cmath>

#include "engine/properties/reference/mixture_model.h"

namespace capillary::reference {
namespace {

// x^n for the small whole exponents the equations' l take.
double integerPower(double x, int n) {
    double result = 1.0;
    for (int i = 0; i < n; ++i) result *= x;
    return result;
}

template <bool withTemperature>
ResidualHelmholtz evaluateResidual(const EquationOfStateCoefficients& eos, double tau,
                                   double delta) {
    const double logTau = std::log(tau);
    const double logDelta = std::log(delta);
    ResidualHelmholtz r;
    for (const ResidualPowerTerm& term : eos.residualPower) {
        // One exponential per term: n·exp(t·ln τ + d·ln δ − δ^l).
        // l = 0 stands for "no exponential".
        const double deltaL = term.l > 0.0 ? integerPower(delta, static_cast<int>(term.l)) : 0.0;
        const double value = term.n * std::exp(term.t * logTau + term.d * logDelta - deltaL);
        const double dFactor = term.d - term.l * deltaL;  // δ·∂/∂δ of the term, divided by the term
        r.a += value;
        r.aD += value * dFactor;
        if constexpr (withTemperature) {
            r.aDD += value * (dFactor * (dFactor - 1.0) - term.l * term.l * deltaL);
            r.aT += value * term.t;
            r.aTT += value * term.t * (term.t - 1.0);
            r.aDT += value * term.t * dFactor;
        }
    }
    for (const ResidualGaussianTerm& term : eos.residualGaussian) {
        const double dd = delta - term.epsilon;
        const double dt = tau - term.gamma;
        const double value = term.n * std::exp(term.t * logTau + term.d * logDelta -
                                               term.eta * dd * dd - term.beta * dt * dt);
        const double dFactor = term.d - 2.0 * term.eta * delta * dd;
        r.a += value;
        r.aD += value * dFactor;
        if constexpr (withTemperature) {
            const double tFactor = term.t - 2.0 * term.beta * tau * dt;
            r.aDD += value * (dFactor * dFactor - term.d - 2.0 * term.eta * delta * delta);
            r.aT += value * tFactor;
            r.aTT += value * (tFactor * tFactor - term.t - 2.0 * term.beta * tau * tau);
            r.aDT += value * dFactor * tFactor;
        }
    }
    for (const ResidualTauExponentialTerm& term : eos.residualTauExponential) {
        const double deltaL = term.l > 0.0 ? integerPower(delta, term.l) : 0.0;
        const double tauM = std::pow(tau, term.m);
        const double value = term.n * std::exp(term.t * logTau + term.d * logDelta - deltaL - tauM);
        const double dFactor = term.d - term.l * deltaL;
        r.a += value;
        r.aD += value * dFactor;
        if constexpr (withTemperature) {
            const double tFactor = term.t - term.m * tauM;
            r.aDD += value * (dFactor * (dFactor - 1.0) - term.l * term.l * deltaL);
            r.aT += value * tFactor;
            r.aTT += value * (tFactor * (tFactor - 1.0) - term.m * term.m * tauM);
            r.aDT += value * dFactor * tFactor;
        }
    }
    return r;
}

// ∫ of a constant cp0/R = c from T0, written in τ: c − c·τ/τ0 + c·ln(τ/τ0).
void addConstantCp0(const IdealGasCoefficients& ideal, double tau, IdealGasHelmholtz& result) {
    if (ideal.cp0Constant == 0.0) return;
    const double c = ideal.cp0Constant;
    const double tau0 = ideal.cp0Tc / ideal.cp0T0;
    result.a += c - c * tau / tau0 + c * std::log(tau / tau0);
    result.aT += c - c * tau / tau0;
    result.aTT += -c;
}

// ∫ of cp0/R = c·T^t from T0 (t ≠ 0), written in τ = Tc/T.
void addPolynomialCp0(const IdealGasCoefficients& ideal, double tau, IdealGasHelmholtz& result) {
    const double tau0 = ideal.cp0Tc / ideal.cp0T0;
    for (const Cp0PolynomialTerm& term : ideal.cp0Polynomial) {
        const double t = term.t;
        const double scale = term.c * std::pow(ideal.cp0Tc, t);
        const double tauMinusT = std::pow(tau, -t);
        const double tau0MinusT = std::pow(tau0, -t);
        result.a += scale * (-tauMinusT / (t * (t + 1.0)) - tau * tau0MinusT / (tau0 * (t + 1.0)) +
                             tau0MinusT / t);
        result.aT += scale * (tauMinusT - tau * tau0MinusT / tau0) / (t + 1.0);
        result.aTT += -scale * tauMinusT;
    }
}

}  // namespace

ResidualHelmholtz residualHelmholtz(const EquationOfStateCoefficients& eos, double tau,
                                    double delta) {
    if (eos.mixture) return eos.mixture->residual(tau, delta);
    return evaluateResidual<true>(eos, tau, delta);
}

ResidualHelmholtz residualHelmholtzDensityOnly(const EquationOfStateCoefficients& eos, double tau,
                                               double delta) {
    if (eos.mixture) return eos.mixture->residual(tau, delta);
    return evaluateResidual<false>(eos, tau, delta);
}

IdealGasHelmholtz idealGasHelmholtz(const EquationOfStateCoefficients& eos, double tau,
                                    double delta) {
    if (eos.mixture) return eos.mixture->idealGas(tau, delta);
    return idealGasHelmholtz(eos.ideal, tau, delta);
}

IdealGasHelmholtz idealGasHelmholtz(const IdealGasCoefficients& ideal, double tau, double delta) {
    IdealGasHelmholtz result;
    const double a1 = ideal.leadA1 + ideal.offsetA1;
    const double a2 = ideal.leadA2 + ideal.offsetA2;
    result.a = std::log(delta) + a1 + a2 * tau + ideal.logTau * std::log(tau);
    result.aT = a2 * tau + ideal.logTau;
    result.aTT = -ideal.logTau;
    for (const IdealPowerTerm& term : ideal.power) {
        const double value = term.n * std::pow(tau, term.t);
        result.a += value;
        result.aT += value * term.t;
        result.aTT += value * term.t * (term.t - 1.0);
    }
    for (const PlanckEinsteinTerm& term : ideal.planckEinstein) {
        const double x = term.theta * tau;
        const double e = std::exp(-x);
        result.a += term.n * std::log1p(-e);
        result.aT += term.n * x * e / (1.0 - e);
        result.aTT += -term.n * x * x * e / ((1.0 - e) * (1.0 - e));
    }
    addConstantCp0(ideal, tau, result);
    addPolynomialCp0(ideal, tau, result);
    return result;
}

}  // namespace capillary::reference
