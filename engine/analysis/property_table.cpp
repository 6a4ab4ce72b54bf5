#include "engine/analysis/property_table.h"

#include "engine/core/figures.h"
#include "engine/properties/Mdlproperties.h"
#include "engine/properties/reference/reference_fluid.h"
#include "engine/properties/reference/saturation.h"

namespace capillary {

std::vector<double> propertyTableTemperaturesF(UnitSystem unit) {
    std::vector<double> temperatures;
    if (unit == UnitSystem::Metric) {
        for (int c = -40; c <= 65; c += 5)
            temperatures.push_back(toEnglish(Quantity::Temperature, c));
    } else {
        for (int f = -40; f <= 150; f += 10) temperatures.push_back(f);
    }
    return temperatures;
}

Result<SaturatedProperties> propertyPoint(Refrigerant refrigerant, double tF, PropertyBasis basis) {
    const Result<SaturatedProperties> point = basis == PropertyBasis::Fits
                                                  ? fittedSaturation(refrigerant, tF)
                                                  : referenceSaturation(refrigerant, tF);
    if (!point) return point;
    return withHeatTransfer(refrigerant, *point);
}

std::optional<TemperatureSpanF> propertySpanF(Refrigerant refrigerant, PropertyBasis basis) {
    if (basis == PropertyBasis::Fits) {
        if (!refrigerant.fits()) return {};
        return kFittedSaturationSpanF;
    }
    if (!refrigerant.reference()) return {};
    return referenceSaturationSpanF(refrigerant);
}

std::string propertySource(Refrigerant refrigerant, PropertyBasis basis) {
    if (basis == PropertyBasis::Fits) return "the sizing's polynomial fits";
    const reference::ReferenceFluid* fluid = refrigerant.reference();
    return fluid ? std::string(fluid->source()) : std::string();
}

std::array<double, kPropertyColumns> propertyFigures(const SaturatedProperties& p,
                                                     UnitSystem unit) {
    const auto value = [unit](Figure figure, double english) {
        return figureValue(figure, english, unit);
    };
    return {value(Figure::Temperature, p.temperatureF),
            value(Figure::SaturationPressure, p.bubblePressurePsia),
            value(Figure::SaturationPressure, p.dewPressurePsia),
            value(Figure::Density, p.liquidDensity),
            value(Figure::Density, p.vaporDensity),
            value(Figure::Enthalpy, p.liquidEnthalpy),
            value(Figure::Enthalpy, p.vaporEnthalpy),
            value(Figure::Enthalpy, p.latentHeat()),
            value(Figure::Viscosity, p.liquidViscosity),
            value(Figure::Viscosity, p.vaporViscosity),
            value(Figure::Conductivity, p.liquidConductivity),
            value(Figure::Conductivity, p.vaporConductivity),
            value(Figure::HeatCapacity, p.liquidCp),
            value(Figure::HeatCapacity, p.vaporCp)};
}

std::array<std::string_view, kPropertyColumns> propertyHeadings(UnitSystem unit) {
    if (unit == UnitSystem::Metric) {
        return {"temperature_C",
                "pressure_bar",
                "dew_pressure_bar",
                "liquid_density_kg_per_m3",
                "vapor_density_kg_per_m3",
                "liquid_enthalpy_kJ_per_kg",
                "vapor_enthalpy_kJ_per_kg",
                "latent_heat_kJ_per_kg",
                "liquid_viscosity_uPa_s",
                "vapor_viscosity_uPa_s",
                "liquid_conductivity_W_per_m_K",
                "vapor_conductivity_W_per_m_K",
                "liquid_cp_kJ_per_kg_K",
                "vapor_cp_kJ_per_kg_K"};
    }
    return {"temperature_F",
            "pressure_psia",
            "dew_pressure_psia",
            "liquid_density_lb_per_ft3",
            "vapor_density_lb_per_ft3",
            "liquid_enthalpy_Btu_per_lb",
            "vapor_enthalpy_Btu_per_lb",
            "latent_heat_Btu_per_lb",
            "liquid_viscosity_lb_per_ft_h",
            "vapor_viscosity_lb_per_ft_h",
            "liquid_conductivity_Btu_per_h_ft_F",
            "vapor_conductivity_Btu_per_h_ft_F",
            "liquid_cp_Btu_per_lb_F",
            "vapor_cp_Btu_per_lb_F"};
}

std::array<int, kPropertyColumns> propertyDecimals(UnitSystem unit) {
    if (unit == UnitSystem::Metric) return {2, 5, 5, 2, 4, 3, 3, 3, 3, 4, 5, 6, 4, 4};
    return {2, 4, 4, 3, 5, 3, 3, 3, 4, 6, 5, 6, 4, 4};
}

std::string fittedRefrigerantNames() {
    std::string names;
    for (std::size_t i = 0; i < kFittedRefrigerantNames.size(); ++i) {
        if (i > 0) names += i + 1 == kFittedRefrigerantNames.size() ? " and " : ", ";
        names += kFittedRefrigerantNames[i];
    }
    return names;
}

}  // namespace capillary
