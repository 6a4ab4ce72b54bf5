#pragma once

namespace capillary {

// Nusselt number of flow in a tube or annulus: 3.66 (laminar, constant wall temperature) up to a
// Reynolds number of 2300; Gnielinski's correlation with Filonenko's friction factor,
// Nu = (f/8)(Re − 1000)Pr / (1 + 12.7·(f/8)^½·(Pr^⅔ − 1)), f = (0.790·ln Re − 1.64)^−2, from
// 3000; linear in the Reynolds number between.
double nusseltNumber(double reynolds, double prandtl);

// A stream's film coefficient, Btu/(h·ft²·°F), from its mass flow (lb/h), flow area (ft²),
// hydraulic diameter (ft) and properties: viscosity lb/(ft·h), conductivity Btu/(h·ft·°F), heat
// capacity Btu/(lb·°F).
struct FilmProperties {
    double viscosity, conductivity, cp;
};
double filmCoefficient(double massFlowLbPerH, double areaFt2, double hydraulicDiameterFt,
                       const FilmProperties& properties);

}  // namespace capillary
