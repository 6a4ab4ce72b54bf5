#pragma once

// The pieces of the homogeneous flashing-flow march that the adiabatic model and the march with a
// suction-line heat exchanger share: the saturated mixture at a pressure for a given energy, the
// length of a temperature step from the momentum balance, and the adiabatic two-phase march down
// to the evaporating temperature or the choke. Internal to the flow models.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/result.h"
#include "engine/core/units.h"
#include "engine/flow/homogeneous_flow.h"
#include "engine/flow/tube_conditions.h"
#include "engine/properties/refrigerant.h"
#include "engine/properties/saturated_properties.h"

namespace capillary::flash {

inline constexpr double kGc = 32.174;      // lbm·ft/(lbf·s²)
inline constexpr double kJoule = 778.169;  // ft·lbf/Btu
inline constexpr double kSecondsPerHour = 3600.0;
inline constexpr double kPressureForce = kSquareInchesPerSquareFoot * kGc;  // psi to lbm/(ft·s²)
inline constexpr long kMaxSteps = 100000;  // a temperature span no real tube needs

// What every point of one march shares. The march runs in the dew-point temperature of the
// pressure (a pure refrigerant's saturation temperature).
struct Duct {
    Refrigerant refrigerant;
    double diameterFt;
    double inletF;         // the dew-point temperature of the flashing pressure
    double massFluxPerS;   // lb/(s·ft²)
    double kineticFactor;  // V²/(2·gc·J) in Btu/lb is this times v², v in ft³/lb
    double inletEnergy;    // enthalpy plus kinetic energy at the inlet, Btu/lb
};

// Why the march's inputs lie outside the model, empty when they do not.
std::string invalidInputs(const TubeConditions& c, double diameterFt, double massFlowLbPerH,
                          double stepF);

// The dew-point temperature of the pressure at which liquid at `liquidF` flashes: its own
// temperature for a pure refrigerant, the dew point of its bubble pressure for a blend. `what`
// names the liquid where the equations give no figure.
Result<double> flashingPointF(Refrigerant r, double liquidF, std::string_view what);

// A duct of the bore for the flow, its energy and start still to be set.
Duct ductFor(Refrigerant refrigerant, double diameterFt, double massFlowLbPerH);

// Saturated mixture at one pressure, with the quality the inlet energy leaves.
struct FlashState {
    double saturationF;   // the dew-point temperature of the pressure, where the march stands
    double temperatureF;  // the mixture's: a blend's lies between its bubble and dew points
    double pressurePsia;
    double quality;
    double specificVolume;  // ft³/lb
    double reynolds;
    double friction;
};

struct MarchPoint {
    FlashState state;
    double lengthFt;
};

// Both phases at the pressure whose dew-point temperature is `t`: the vapour at its dew point,
// the liquid at its bubble point (the same point for a pure refrigerant).
struct PhasePair {
    double pressurePsia;
    double bubbleF;
    SaturatedProperties liquid;
    SaturatedProperties vapor;
};

Failure outOfRange(std::string reason);
Failure noStepLength();

Result<PhasePair> phasesAt(Refrigerant r, double t);

// The quality of the mixture whose enthalpy plus kinetic energy is `energy`, at the phases'
// pressure; negative where that energy leaves liquid below its bubble point.
double qualityFor(const Duct& duct, const PhasePair& phases, double energy);

// The mixture at `t` with the duct's inlet energy; fails where it would be warmer than the
// inlet or wholly vapour.
Result<FlashState> flashAt(const Duct& duct, double t);
// The same from the phases already found, at the given quality (0 to 1).
Result<FlashState> mixtureState(const Duct& duct, const PhasePair& phases, double t, double x);

// The momentum balance's pressure force less the acceleration, lbm/(ft·s²), between two states.
double drive(const Duct& duct, const FlashState& from, const FlashState& to);
// The length of the step between two states, with friction and volume at the means of its ends.
double stepLength(const Duct& duct, const FlashState& from, const FlashState& to);
// The subcooled liquid's length from `inletPsia` down to the flashing state's pressure, with
// the flashing state's properties.
double liquidRegionLength(const Duct& duct, double inletPsia, const FlashState& flash);

// The liquid entering the tube at the condensing pressure and its flashing point, with the
// subcooled length between them; sets the duct's start and energy. Fails where the evaporating
// temperature is not below the flashing point, or the march would take too many steps.
struct EnteringLiquid {
    double condensingPsia;
    FlashState flash;
    double liquidLengthFt;
};
Result<EnteringLiquid> enterLiquid(const TubeConditions& conditions, double stepF, Duct& duct);

// A state as a point of the profile along the tube; a liquid's quality, which the exchanger's
// march carries on below zero, shows as zero.
FlowProfilePoint profilePoint(const Duct& duct, const FlashState& s, double lengthFt);

// The adiabatic two-phase march from points.back() (which stands at duct.inletF with the duct's
// energy) down to `evaporatingF` in steps of `stepF`, or to the choke, appending its points.
// True where the flow chokes.
Result<bool> marchToEnd(const Duct& duct, double evaporatingF, double stepF,
                        std::vector<MarchPoint>& points);

}  // namespace capillary::flash
