#pragma once

// Saturation states of a reference refrigerant along temperature. saturation() and the temperature
// inversions read a table built once per fluid on first use (see saturation_table.h); the *Direct
// variants solve the equation of state every time and are the reference the table is checked
// against.
//
// Pure fluids: phase equilibrium of the equation of state, bubble = dew pressure.
// Pseudo-pure blends: bubble and dew pressures from the published curves, the liquid density at the
// bubble point and the vapour density at the dew point from the equation of state at (T, p).
// True mixtures: bubble and dew points of the multi-fluid model (mixture_saturation.h), the liquid
// at the bubble point and the vapour at the dew point at the mixture's own composition.

#include "engine/core/result.h"
#include "engine/properties/reference/reference_fluid.h"

namespace capillary::reference {

struct SaturationState {
    double temperatureK;
    double bubblePressurePa;
    double dewPressurePa;
    double liquidDensityKgPerM3;  // at the bubble point
    double vaporDensityKgPerM3;   // at the dew point
    double liquidEnthalpyJPerKg;
    double vaporEnthalpyJPerKg;
    double liquidViscosityPaS;
    double vaporViscosityPaS;
};

struct TemperatureRange {
    double lowK, highK;
};

// Where the table is defined: 220 K (−53.15 °C) to 5 K below the critical temperature.
TemperatureRange saturationTableRange(const ReferenceFluid& fluid);

// From the table; fails outside saturationTableRange(), saying so, or when the table could not be
// built, saying why.
Result<SaturationState> saturation(const ReferenceFluid& fluid, double temperatureK);

// Saturation temperature at a pressure, from the table; fails outside the table's pressures.
Result<double> bubbleTemperature(const ReferenceFluid& fluid, double pressurePa);
Result<double> dewTemperature(const ReferenceFluid& fluid, double pressurePa);

// Where the direct solves are defined: 170 K (pure fluids) or 200 K (blends) to 1 K below the
// critical temperature.
TemperatureRange saturationDirectRange(const ReferenceFluid& fluid);

// Full equation-of-state solve; fails outside saturationDirectRange() (the reason gives the
// range) or when a solve fails (the reason names the solver, its iterations and last step).
Result<SaturationState> saturationDirect(const ReferenceFluid& fluid, double temperatureK);
Result<double> bubbleTemperatureDirect(const ReferenceFluid& fluid, double pressurePa);
Result<double> dewTemperatureDirect(const ReferenceFluid& fluid, double pressurePa);

}  // namespace capillary::reference
