#include "engine/properties/reference/equation_of_state.h"

#include <cmath>

namespace capillary::reference {

EquationOfState::EquationOfState(const EquationOfStateCoefficients& coefficients,
                                 double enthalpyOffsetJPerKg, double entropyOffsetJPerKgK)
    : coefficients_(&coefficients),
      specificGasConstant_(coefficients.gasConstant / coefficients.molarMassKgPerMol),
      reducingDensity_(coefficients.reducingMolarDensity * coefficients.molarMassKgPerMol),
      enthalpyOffset_(enthalpyOffsetJPerKg),
      entropyOffset_(entropyOffsetJPerKgK) {}

double EquationOfState::pressure(double temperatureK, double densityKgPerM3) const {
    const ResidualHelmholtz r =
        residualHelmholtzDensityOnly(*coefficients_, tau(temperatureK), delta(densityKgPerM3));
    return densityKgPerM3 * specificGasConstant_ * temperatureK * (1.0 + r.aD);
}

double EquationOfState::pressureDensityDerivative(double temperatureK,
                                                  double densityKgPerM3) const {
    const ResidualHelmholtz r =
        residualHelmholtz(*coefficients_, tau(temperatureK), delta(densityKgPerM3));
    return specificGasConstant_ * temperatureK * (1.0 + 2.0 * r.aD + r.aDD);
}

double EquationOfState::pressureTemperatureDerivative(double temperatureK,
                                                      double densityKgPerM3) const {
    const ResidualHelmholtz r =
        residualHelmholtz(*coefficients_, tau(temperatureK), delta(densityKgPerM3));
    return densityKgPerM3 * specificGasConstant_ * (1.0 + r.aD - r.aDT);
}

double EquationOfState::enthalpy(double temperatureK, double densityKgPerM3) const {
    const double t = tau(temperatureK);
    const double d = delta(densityKgPerM3);
    const ResidualHelmholtz r = residualHelmholtz(*coefficients_, t, d);
    const IdealGasHelmholtz i = idealGasHelmholtz(*coefficients_, t, d);
    return specificGasConstant_ * temperatureK * (1.0 + i.aT + r.aT + r.aD) + enthalpyOffset_;
}

double EquationOfState::entropy(double temperatureK, double densityKgPerM3) const {
    const double t = tau(temperatureK);
    const double d = delta(densityKgPerM3);
    const ResidualHelmholtz r = residualHelmholtz(*coefficients_, t, d);
    const IdealGasHelmholtz i = idealGasHelmholtz(*coefficients_, t, d);
    return specificGasConstant_ * (i.aT + r.aT - i.a - r.a) + entropyOffset_;
}

double EquationOfState::gibbs(double temperatureK, double densityKgPerM3) const {
    return enthalpy(temperatureK, densityKgPerM3) -
           temperatureK * entropy(temperatureK, densityKgPerM3);
}

ThermodynamicPoint EquationOfState::point(double temperatureK, double densityKgPerM3) const {
    const double t = tau(temperatureK);
    const double d = delta(densityKgPerM3);
    const ResidualHelmholtz r = residualHelmholtz(*coefficients_, t, d);
    const IdealGasHelmholtz i = idealGasHelmholtz(*coefficients_, t, d);
    const double gasConstant = specificGasConstant_;
    const double stiffness = 1.0 + 2.0 * r.aD + r.aDD;  // (∂p/∂ρ)_T / (R·T)
    const double thermal = 1.0 + r.aD - r.aDT;          // (∂p/∂T)_ρ / (ρ·R)
    const double cv = -gasConstant * (i.aTT + r.aTT);
    ThermodynamicPoint p{};
    p.pressurePa = densityKgPerM3 * gasConstant * temperatureK * (1.0 + r.aD);
    p.enthalpyJPerKg = gasConstant * temperatureK * (1.0 + i.aT + r.aT + r.aD) + enthalpyOffset_;
    p.entropyJPerKgK = gasConstant * (i.aT + r.aT - i.a - r.a) + entropyOffset_;
    p.gibbsJPerKg = p.enthalpyJPerKg - temperatureK * p.entropyJPerKgK;
    p.isochoricHeatCapacityJPerKgK = cv;
    p.isobaricHeatCapacityJPerKgK = cv + gasConstant * thermal * thermal / stiffness;
    const double soundSquared =
        gasConstant * temperatureK * (stiffness + thermal * thermal * gasConstant / cv);
    p.speedOfSoundMPerS = std::sqrt(soundSquared);
    return p;
}

}  // namespace capillary::reference
