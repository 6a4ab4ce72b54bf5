#pragma once

// Bubble and dew points of a mixture on the multi-fluid model: equal pressure and equal fugacity of
// every component in the two phases, solved by Newton's method for the two densities and the
// incipient phase's composition (and the temperature, at a given pressure). A solve needs a start
// close by: the first comes from Raoult's law at a warm temperature, where it converges, and the
// rest are traced from converged neighbours in small temperature steps.

#include <optional>

#include "engine/properties/reference/mixture_model.h"

namespace capillary::reference {

struct MixtureEquilibrium {
    double temperatureK;
    double pressurePa;
    double liquidMolarDensity;  // mol/m³
    double vaporMolarDensity;
    Composition liquid;  // mole fractions; the mixture's own at a bubble point
    Composition vapor;   // the mixture's own at a dew point
};

enum class MixturePoint { Bubble, Dew };

// Newton from `start` (a converged neighbour) at the temperature or pressure given.
std::optional<MixtureEquilibrium> solveMixtureAtTemperature(const MixtureModel& model,
                                                            MixturePoint point, double temperatureK,
                                                            const MixtureEquilibrium& start);
std::optional<MixtureEquilibrium> solveMixtureAtPressure(const MixtureModel& model,
                                                         MixturePoint point, double pressurePa,
                                                         const MixtureEquilibrium& start);

// From `from` to `temperatureK` in steps of at most 2 K, each started from the ones before.
std::optional<MixtureEquilibrium> traceMixture(const MixtureModel& model, MixturePoint point,
                                               const MixtureEquilibrium& from, double temperatureK);

// The bubble or dew point at a warm temperature (kWarmTemperatureK), started from Raoult's law.
constexpr double kWarmTemperatureK = 290.0;
std::optional<MixtureEquilibrium> warmMixtureEquilibrium(const MixtureModel& model,
                                                         MixturePoint point);

// At any temperature: traced from the warm one.
std::optional<MixtureEquilibrium> mixtureEquilibrium(const MixtureModel& model, MixturePoint point,
                                                     double temperatureK);

// At a pressure: traced along temperature towards it, then solved at the pressure.
std::optional<MixtureEquilibrium> mixtureEquilibriumAtPressure(const MixtureModel& model,
                                                               MixturePoint point,
                                                               double pressurePa);

}  // namespace capillary::reference
