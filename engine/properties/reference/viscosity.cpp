#include "engine/properties/reference/viscosity.h"

#include <limits>

#include "engine/properties/reference/viscosity_models.h"

namespace capillary::reference {

double viscosity(const FluidCoefficients& fluid, double temperatureK, double densityKgPerM3) {
    const double molarDensity = densityKgPerM3 / fluid.equationOfState.molarMassKgPerMol;
    const ViscosityModel& model = fluid.viscosity;
    double microPascalSeconds = std::numeric_limits<double>::quiet_NaN();
    if (model.vogel) {
        microPascalSeconds = vogelViscosity(*model.vogel, temperatureK, molarDensity);
    } else if (model.geller) {
        microPascalSeconds = gellerViscosity(*model.geller, temperatureK, molarDensity);
    } else if (model.r1234yf) {
        microPascalSeconds = huberAssaelViscosity(*model.r1234yf, temperatureK, molarDensity);
    } else if (model.ecs) {
        microPascalSeconds = ecsViscosity(*model.ecs, fluid, temperatureK, molarDensity);
    }
    return microPascalSeconds * 1e-6;
}

}  // namespace capillary::reference
