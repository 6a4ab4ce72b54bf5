#include "engine/properties/saturated_properties.h"

#include <limits>

#include "engine/properties/Mdlproperties.h"
#include "engine/properties/reference/saturation.h"

namespace capillary {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

SaturatedProperties notANumber(double tF) {
    return {tF, kNaN, kNaN, kNaN, kNaN, kNaN, kNaN, kNaN, kNaN};
}

SaturatedProperties fromFits(const PropertyFits& f, double tF) {
    const FittedProperties p = fittedProperties(f, tF);
    return {tF,
            p.saturationPressure,
            p.saturationPressure,
            p.liquidDensity,
            p.vaporDensity,
            p.liquidEnthalpy,
            p.vaporEnthalpy,
            p.liquidViscosity,
            p.vaporViscosity};
}

// The table, and above it, up to 1 K below the critical point, the equation of state solved
// directly: the table stops 5 K short, which the window's condensing maximum (with the sizing's
// one degree above it) can pass for R507A.
std::optional<reference::SaturationState> stateAt(const reference::ReferenceFluid& fluid,
                                                  double tK) {
    if (auto s = reference::saturation(fluid, tK)) return s;
    if (tK > reference::saturationTableRange(fluid).highK) {
        return reference::saturationDirect(fluid, tK);
    }
    return std::nullopt;
}

// A saturation temperature from the table, or above the table's pressures by the direct solve.
std::optional<double> temperatureAt(const reference::ReferenceFluid& fluid, double pa,
                                    bool bubble) {
    auto t =
        bubble ? reference::bubbleTemperature(fluid, pa) : reference::dewTemperature(fluid, pa);
    if (t) return t;
    const auto top = reference::saturation(fluid, reference::saturationTableRange(fluid).highK);
    if (top && pa > (bubble ? top->bubblePressurePa : top->dewPressurePa)) {
        t = bubble ? reference::bubbleTemperatureDirect(fluid, pa)
                   : reference::dewTemperatureDirect(fluid, pa);
    }
    return t;
}

}  // namespace

double kelvinFromFahrenheit(double tF) { return (tF - 32.0) / 1.8 + 273.15; }
double fahrenheitFromKelvin(double tK) { return (tK - 273.15) * 1.8 + 32.0; }

std::optional<SaturatedProperties> referenceSaturation(Refrigerant refrigerant, double tF) {
    const reference::ReferenceFluid* fluid = refrigerant.reference();
    if (!fluid) return {};
    const auto s = stateAt(*fluid, kelvinFromFahrenheit(tF));
    if (!s) return {};
    return SaturatedProperties{tF,
                               s->dewPressurePa / kPascalPerPsi,
                               s->bubblePressurePa / kPascalPerPsi,
                               s->liquidDensityKgPerM3 / kKgPerM3PerLbPerFt3,
                               s->vaporDensityKgPerM3 / kKgPerM3PerLbPerFt3,
                               s->liquidEnthalpyJPerKg / kJoulePerKgPerBtuPerLb,
                               s->vaporEnthalpyJPerKg / kJoulePerKgPerBtuPerLb,
                               s->liquidViscosityPaS * kLbPerFtHourPerPascalSecond,
                               s->vaporViscosityPaS * kLbPerFtHourPerPascalSecond};
}

std::optional<double> referenceBubbleTemperatureF(Refrigerant refrigerant, double psia) {
    const reference::ReferenceFluid* fluid = refrigerant.reference();
    if (!fluid) return {};
    const auto t = temperatureAt(*fluid, psia * kPascalPerPsi, true);
    if (!t) return {};
    return fahrenheitFromKelvin(*t);
}

std::optional<double> referenceDewTemperatureF(Refrigerant refrigerant, double psia) {
    const reference::ReferenceFluid* fluid = refrigerant.reference();
    if (!fluid) return {};
    const auto t = temperatureAt(*fluid, psia * kPascalPerPsi, false);
    if (!t) return {};
    return fahrenheitFromKelvin(*t);
}

std::optional<SaturatedProperties> fittedSaturation(Refrigerant refrigerant, double tF) {
    const PropertyFits* fits = refrigerant.fits();
    if (!fits) return {};
    return fromFits(*fits, tF);
}

SaturatedProperties sizingSaturation(Refrigerant refrigerant, double tF) {
    if (const PropertyFits* fits = refrigerant.fits()) return fromFits(*fits, tF);
    return referenceSaturation(refrigerant, tF).value_or(notANumber(tF));
}

double sizingSaturationPressure(Refrigerant refrigerant, double tF) {
    if (const PropertyFits* fits = refrigerant.fits()) return saturationPressure(*fits, tF);
    return sizingSaturation(refrigerant, tF).pressurePsia;
}

double sizingLiquidEnthalpy(Refrigerant refrigerant, double tF) {
    if (const PropertyFits* fits = refrigerant.fits()) return liquidEnthalpy(*fits, tF);
    return sizingSaturation(refrigerant, tF).liquidEnthalpy;
}

}  // namespace capillary
