#include "engine/properties/reference/reference_fluid.h"

#include <array>
#include <optional>
#include <stdexcept>

#include "engine/properties/reference/ancillary_curves.h"
#include "engine/properties/reference/density_roots.h"
#include "engine/properties/reference/phase_equilibrium.h"

namespace capillary::reference {
namespace {

constexpr double kIirTemperatureK = 273.15;
constexpr double kIirEnthalpyJPerKg = 200e3;
constexpr double kIirEntropyJPerKgK = 1e3;

// Saturated (bubble-point) liquid density at 0 °C from the equation as published.
double iirLiquidDensity(const FluidCoefficients& fluid, const EquationOfState& raw) {
    const double molarMass = fluid.equationOfState.molarMassKgPerMol;
    std::optional<double> density;
    if (fluid.isBlend) {
        if (const auto root = liquidDensity(
                raw, kIirTemperatureK, ancillaryValue(fluid.bubblePressure, kIirTemperatureK),
                ancillaryValue(fluid.liquidDensity, kIirTemperatureK) * molarMass)) {
            density = *root;
        }
    } else if (const auto equilibrium = solvePhaseEquilibrium(fluid, kIirTemperatureK)) {
        density = equilibrium->liquidMolarDensity * molarMass;
    }
    if (!density) throw std::logic_error("no saturated liquid at 0 °C");  // coefficients are wrong
    return *density;
}

// The published offsets meet the IIR state only to about 0.3 J/kg; as REFPROP does, the offsets
// are recomputed so that the saturated liquid at 0 °C has exactly h = 200 kJ/kg, s = 1 kJ/(kg·K).
EquationOfState onIirReferenceState(const FluidCoefficients& fluid) {
    const EquationOfState raw(fluid.equationOfState);
    const double density = iirLiquidDensity(fluid, raw);
    return EquationOfState(fluid.equationOfState,
                           kIirEnthalpyJPerKg - raw.enthalpy(kIirTemperatureK, density),
                           kIirEntropyJPerKgK - raw.entropy(kIirTemperatureK, density));
}

constexpr std::array<std::string_view, 10> kNames = {"R22",  "R134a", "R407C",   "R404A", "R600a",
                                                     "R290", "R32",   "R1234yf", "R410A", "R507A"};

const std::array<ReferenceFluid, 10>& allFluids() {
    // Built once, on first use; function-local statics are initialised thread-safely.
    static const std::array<ReferenceFluid, 10> fluids = {
        ReferenceFluid(r22Coefficients()),   ReferenceFluid(r134aCoefficients()),
        ReferenceFluid(r407cCoefficients()), ReferenceFluid(r404aCoefficients()),
        ReferenceFluid(r600aCoefficients()), ReferenceFluid(r290Coefficients()),
        ReferenceFluid(r32Coefficients()),   ReferenceFluid(r1234yfCoefficients()),
        ReferenceFluid(r410aCoefficients()), ReferenceFluid(r507aCoefficients()),
    };
    return fluids;
}

}  // namespace

ReferenceFluid::ReferenceFluid(const FluidCoefficients& coefficients)
    : coefficients_(&coefficients), equationOfState_(onIirReferenceState(coefficients)) {}

std::span<const std::string_view> referenceFluidNames() { return kNames; }

const ReferenceFluid* findReferenceFluid(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i] == name) return &allFluids()[i];
    }
    return nullptr;
}

std::size_t referenceFluidIndex(const ReferenceFluid& fluid) {
    return static_cast<std::size_t>(&fluid - allFluids().data());
}

}  // namespace capillary::reference
