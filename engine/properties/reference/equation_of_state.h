#pragma once

// Thermodynamic properties of one fluid from its Helmholtz-energy equation of state, as functions
// of temperature and mass density. SI units: K, kg/m³, Pa, J/kg, J/(kg·K), m/s.

#include "engine/properties/reference/fluid_coefficients.h"
#include "engine/properties/reference/helmholtz_energy.h"

namespace capillary::reference {

struct ThermodynamicPoint {
    double pressurePa;
    double enthalpyJPerKg;
    double entropyJPerKgK;
    double gibbsJPerKg;
    double isochoricHeatCapacityJPerKgK;
    double isobaricHeatCapacityJPerKgK;
    double speedOfSoundMPerS;
};

class EquationOfState {
  public:
    // The offsets are added to enthalpy and entropy; they place the fluid on a reference state.
    explicit EquationOfState(const EquationOfStateCoefficients& coefficients,
                             double enthalpyOffsetJPerKg = 0.0, double entropyOffsetJPerKgK = 0.0);

    double pressure(double temperatureK, double densityKgPerM3) const;
    // (∂p/∂ρ) at constant T, Pa·m³/kg: the slope Newton solves for density need.
    double pressureDensityDerivative(double temperatureK, double densityKgPerM3) const;
    // (∂p/∂T) at constant ρ, Pa/K.
    double pressureTemperatureDerivative(double temperatureK, double densityKgPerM3) const;
    double enthalpy(double temperatureK, double densityKgPerM3) const;
    double entropy(double temperatureK, double densityKgPerM3) const;
    double gibbs(double temperatureK, double densityKgPerM3) const;
    ThermodynamicPoint point(double temperatureK, double densityKgPerM3) const;

    double molarMassKgPerMol() const { return coefficients_->molarMassKgPerMol; }
    double specificGasConstant() const { return specificGasConstant_; }
    double reducingTemperatureK() const { return coefficients_->reducingTemperatureK; }
    double reducingDensityKgPerM3() const { return reducingDensity_; }
    const EquationOfStateCoefficients& coefficients() const { return *coefficients_; }

  private:
    double tau(double temperatureK) const {
        return coefficients_->reducingTemperatureK / temperatureK;
    }
    double delta(double densityKgPerM3) const { return densityKgPerM3 / reducingDensity_; }

    const EquationOfStateCoefficients* coefficients_;
    double specificGasConstant_;
    double reducingDensity_;
    double enthalpyOffset_;
    double entropyOffset_;
};

}  // namespace capillary::reference
