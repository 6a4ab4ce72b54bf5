#pragma once

// The viscosity models behind viscosity(), one per published form. Inputs are temperature in K and
// molar density in mol/m³; results are in µPa·s.

#include "engine/core/result.h"
#include "engine/properties/reference/fluid_coefficients.h"

namespace capillary::reference {

// Ω(2,2)* of the Lennard-Jones potential at T* = T/(ε/k) (Neufeld, Janzen & Aziz 1972).
double lennardJonesCollisionIntegral(double reducedT);

// Dilute gas, initial-density and higher-density parts (Vogel et al. 1998, 2000; Huber et al.
// 2003).
double vogelViscosity(const VogelViscosityCoefficients& model, double temperatureK,
                      double molarDensity);
// The same without the dilute-gas part: what extended corresponding states borrow from a reference
// fluid.
double vogelResidualViscosity(const VogelViscosityCoefficients& model, double temperatureK,
                              double molarDensity);

double gellerViscosity(const GellerViscosityCoefficients& model, double temperatureK,
                       double molarDensity);

double huberAssaelViscosity(const HuberAssaelViscosityCoefficients& model, double temperatureK,
                            double molarDensity);

// Or why there is none: the reference fluid is not registered with Vogel's form, or no conformal
// state of it was found.
Result<double> ecsViscosity(const EcsViscosityCoefficients& model, const FluidCoefficients& fluid,
                            double temperatureK, double molarDensity);

}  // namespace capillary::reference
