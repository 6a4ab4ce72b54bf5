#include "engine/properties/saturated_properties.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/core/fixed_point.h"
#include "engine/core/units.h"
#include "engine/properties/Mdlproperties.h"
#include "engine/properties/reference/conductivity.h"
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

// "-63.6 F to 204.8 F (-53.1 C to 96.1 C)", each end rounded inward; `to` joins the ends.
std::string spanText(TemperatureSpanF span, const std::string& to = " to ") {
    const auto metric = [](double f) { return toMetric(Quantity::Temperature, f); };
    return formatLowestEnd(span.lowF, 1) + " F" + to + formatHighestEnd(span.highF, 1) + " F (" +
           formatLowestEnd(metric(span.lowF), 1) + " C" + to +
           formatHighestEnd(metric(span.highF), 1) + " C)";
}

Failure noRefrigerant() { return {FailureKind::OutOfRange, "no refrigerant is chosen"}; }

Failure outsideReferenceSpan(Refrigerant refrigerant) {
    return {FailureKind::OutOfRange, "the temperature lies outside the reference equations of " +
                                         std::string(refrigerant.name()) + ", " +
                                         spanText(referenceSaturationSpanF(refrigerant))};
}

Failure notASaturationPressure(Refrigerant refrigerant) {
    return {FailureKind::OutOfRange, "the pressure is not a saturation pressure of " +
                                         std::string(refrigerant.name()) +
                                         "'s reference equations between " +
                                         spanText(referenceSaturationSpanF(refrigerant), " and ")};
}

// The table, and above it, up to 1 K below the critical point, the equation of state solved
// directly: the table stops 5 K short, which the window's condensing maximum (with the sizing's
// one degree above it) can pass for R507A.
Result<reference::SaturationState> stateAt(const reference::ReferenceFluid& fluid, double tK) {
    if (tK > reference::saturationTableRange(fluid).highK) {
        return reference::saturationDirect(fluid, tK);
    }
    return reference::saturation(fluid, tK);
}

// A saturation temperature from the table, or above the table's pressures by the direct solve.
Result<double> temperatureAt(const reference::ReferenceFluid& fluid, double pa, bool bubble) {
    const auto top = reference::saturation(fluid, reference::saturationTableRange(fluid).highK);
    if (!top) return top.error();
    if (pa > (bubble ? top->bubblePressurePa : top->dewPressurePa)) {
        return bubble ? reference::bubbleTemperatureDirect(fluid, pa)
                      : reference::dewTemperatureDirect(fluid, pa);
    }
    return bubble ? reference::bubbleTemperature(fluid, pa) : reference::dewTemperature(fluid, pa);
}

Result<double> referenceTemperatureF(Refrigerant refrigerant, double psia, bool bubble) {
    const reference::ReferenceFluid* fluid = refrigerant.reference();
    if (!fluid) return noRefrigerant();
    const auto t = temperatureAt(*fluid, psia * kPascalPerPsi, bubble);
    if (!t) {
        if (t.error().kind == FailureKind::OutOfRange) {
            return notASaturationPressure(refrigerant);
        }
        return t.error();
    }
    return fahrenheitFromKelvin(*t);
}

}  // namespace

double kelvinFromFahrenheit(double tF) { return (tF - 32.0) / 1.8 + 273.15; }
double fahrenheitFromKelvin(double tK) { return (tK - 273.15) * 1.8 + 32.0; }

TemperatureSpanF referenceSaturationSpanF(Refrigerant refrigerant) {
    const reference::ReferenceFluid* fluid = refrigerant.reference();
    if (!fluid) return {};
    return {fahrenheitFromKelvin(reference::saturationTableRange(*fluid).lowK),
            fahrenheitFromKelvin(reference::saturationDirectRange(*fluid).highK)};
}

Result<SaturatedProperties> referenceSaturation(Refrigerant refrigerant, double tF) {
    const reference::ReferenceFluid* fluid = refrigerant.reference();
    if (!fluid) return noRefrigerant();
    const TemperatureSpanF span = referenceSaturationSpanF(refrigerant);
    if (!(tF >= span.lowF && tF <= span.highF)) {
        return outsideReferenceSpan(refrigerant);
    }
    // Inside the span, so that a conversion's rounding at either end cannot fall outside it.
    const auto s = stateAt(
        *fluid, std::clamp(kelvinFromFahrenheit(tF), reference::saturationTableRange(*fluid).lowK,
                           reference::saturationDirectRange(*fluid).highK));
    if (!s) return s.error();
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

Result<SaturatedProperties> withHeatTransfer(Refrigerant refrigerant, SaturatedProperties point) {
    const reference::ReferenceFluid* fluid = refrigerant.reference();
    if (!fluid) return noRefrigerant();
    const TemperatureSpanF span = referenceSaturationSpanF(refrigerant);
    if (!(point.temperatureF >= span.lowF && point.temperatureF <= span.highF)) {
        return outsideReferenceSpan(refrigerant);
    }
    const double tK = std::clamp(kelvinFromFahrenheit(point.temperatureF),
                                 reference::saturationTableRange(*fluid).lowK,
                                 reference::saturationDirectRange(*fluid).highK);
    const auto s = stateAt(*fluid, tK);
    if (!s) return s.error();
    const auto liquidK =
        reference::thermalConductivity(fluid->coefficients(), tK, s->liquidDensityKgPerM3);
    if (!liquidK) return liquidK.error();
    const auto vaporK =
        reference::thermalConductivity(fluid->coefficients(), tK, s->vaporDensityKgPerM3);
    if (!vaporK) return vaporK.error();
    const reference::EquationOfState& eos = fluid->equationOfState();
    point.liquidConductivity = *liquidK / kWattPerMetreKelvinPerBtuPerHourFootF;
    point.vaporConductivity = *vaporK / kWattPerMetreKelvinPerBtuPerHourFootF;
    point.liquidCp = eos.point(tK, s->liquidDensityKgPerM3).isobaricHeatCapacityJPerKgK /
                     kJoulePerKgKelvinPerBtuPerLbF;
    point.vaporCp = eos.point(tK, s->vaporDensityKgPerM3).isobaricHeatCapacityJPerKgK /
                    kJoulePerKgKelvinPerBtuPerLbF;
    return point;
}

Result<double> referenceBubbleTemperatureF(Refrigerant refrigerant, double psia) {
    return referenceTemperatureF(refrigerant, psia, true);
}

Result<double> referenceDewTemperatureF(Refrigerant refrigerant, double psia) {
    return referenceTemperatureF(refrigerant, psia, false);
}

Result<SaturatedProperties> fittedSaturation(Refrigerant refrigerant, double tF) {
    const PropertyFits* fits = refrigerant.fits();
    if (!fits) {
        return Failure{FailureKind::OutOfRange,
                       refrigerant.known() ? std::string(refrigerant.name()) + " has no fits"
                                           : std::string("no refrigerant is chosen")};
    }
    if (!(tF >= kFittedSaturationSpanF.lowF && tF <= kFittedSaturationSpanF.highF)) {
        return Failure{FailureKind::OutOfRange, "the temperature lies outside the sizing's fits, " +
                                                    spanText(kFittedSaturationSpanF)};
    }
    return fromFits(*fits, tF);
}

SaturatedProperties sizingSaturation(Refrigerant refrigerant, double tF) {
    if (const PropertyFits* fits = refrigerant.fits()) return fromFits(*fits, tF);
    return referenceSaturation(refrigerant, tF).value_or(notANumber(tF));
}

double sizingSaturationPressure(Refrigerant refrigerant, double tF) {
    if (const PropertyFits* fits = refrigerant.fits()) return saturationPressure(*fits, tF);
    return sizingSaturation(refrigerant, tF).dewPressurePsia;
}

double sizingLiquidEnthalpy(Refrigerant refrigerant, double tF) {
    if (const PropertyFits* fits = refrigerant.fits()) return liquidEnthalpy(*fits, tF);
    return sizingSaturation(refrigerant, tF).liquidEnthalpy;
}

}  // namespace capillary
