#include "engine/analysis/property_validation.h"
#include "engine/analysis/figure_texts.h"

#include <cmath>
#include <optional>

#include "engine/core/fixed_point.h"
#include "engine/properties/Mdlproperties.h"
#include "engine/properties/reference/equation_of_state.h"
#include "engine/properties/reference/fluid_coefficients.h"
#include "engine/properties/reference/phase_equilibrium.h"
#include "engine/properties/reference/reference_fluid.h"
#include "engine/properties/reference/saturation.h"
#include "engine/properties/reference/viscosity.h"
#include "engine/properties/saturated_properties.h"

namespace capillary {
namespace {

using reference::FluidCoefficients;

// One state of each equation published with its coefficients: T, molar density, molar enthalpy
// and entropy on the equation's own offsets, pressure.
struct AnchorState {
    const FluidCoefficients& (*fluid)();
    double temperatureK, molarDensity, molarEnthalpy, molarEntropy, pressurePa;
};

constexpr AnchorState kAnchors[] = {
    {reference::r22Coefficients, 406.22450000000003, 5452.398000000001, 35750.23312835588,
     138.02512323622946, 8208023.276403122},
    {reference::r134aCoefficients, 411.598, 4480.9471539000015, 45468.086192270304,
     172.44139866136513, 6858750.808053112},
    {reference::r407cCoefficients, 395.27950000000004, 4734.0000417615975, 37721.085985373546,
     144.75289659421776, 7344198.397489059},
    {reference::r404aCoefficients, 379.797, 4445.999999999999, 38578.34134643394,
     153.46743148019652, 6226559.494469155},
    {reference::r600aCoefficients, 448.59100000000007, 3491.7811094555955, 43954.82224114979,
     144.56367156827787, 5887949.640936111},
    {reference::r290Coefficients, 406.879, 4500.000000000001, 29379.952339019725,
     101.69046548058475, 6838746.441106367},
    {reference::r32Coefficients, 386.38050000000004, 7335.076139999999, 24892.092827460936,
     93.47416059796902, 9738718.54768962},
    {reference::r1234yfCoefficients, 404.63500000000005, 3762.0, 48232.770458, 186.380279,
     5654780.7973},
    {reference::r410aCoefficients, 378.94340000000005, 5691.599999999999, 30762.995144699544,
     119.87551795269343, 8014421.638869781},
    {reference::r507aCoefficients, 378.1415, 4467.626685225048, 38603.6621816942,
     154.19725729401733, 6205991.073617177},
};

// Saturation states computed in extended precision and published with the pure fluids'
// coefficients: T, p, liquid and vapour molar density.
struct SaturationCheck {
    std::string_view fluid;
    double temperatureK, pressurePa, liquidMolarDensity, vaporMolarDensity;
};

constexpr SaturationCheck kSaturationChecks[] = {
    {"R600a", 204.37522332780446, 5200.604417487606, 11241.231418880436, 3.074735633399264},
    {"R600a", 285.21737666375685, 235918.66457981025, 9746.103521252493, 107.56213723994},
    {"R600a", 366.82032488300786, 1762782.833157211, 7631.165618112886, 841.296714805156},
    {"R290", 185.2787147939034, 7546.621805213788, 14311.753582761012, 4.925949640485473},
    {"R290", 259.63807691542763, 306883.2361934787, 12388.980239951517, 154.73570223366},
    {"R290", 333.13653372013624, 2116166.572297162, 9706.259881809887, 1122.0183974586114},
    {"R32", 175.4443464604371, 4673.806632811589, 25628.484705701307, 3.2220601957355197},
    {"R32", 246.35460385257335, 311509.70512753684, 21938.92312870638, 166.32068984432516},
    {"R32", 316.2754378438596, 2672731.0657111993, 16860.686515435496, 1543.4005830789615},
    {"R1234yf", 183.84670036455452, 2564.475359986366, 12447.403794131398, 1.6827674749393673},
    {"R1234yf", 257.4435003065709, 178747.31971924583, 10731.034239769708, 89.58375801234789},
    {"R1234yf", 330.98903933155776, 1563399.4328671035, 8346.290599967882, 822.5728260645387},
    {"R22", 184.62184971489955, 5422.141655897884, 17821.378680589, 3.5474178906957294},
    {"R22", 258.44610937062447, 299445.1034195883, 15379.57226721787, 150.7533194589658},
    {"R22", 332.3924706459476, 2387910.2289036815, 11964.793439245328, 1265.0975784543837},
    {"R134a", 187.08995701147285, 2184.3131622269716, 15145.340812927274, 1.4084057090794975},
    {"R134a", 261.45365494384043, 187515.12228242107, 13059.504879947277, 92.28481473186737},
    {"R134a", 336.7431693675315, 1829423.321351521, 10129.180371772683, 946.1497038684471},
};

// Published viscosities at a temperature and molar density, µPa·s.
struct DensityViscosity {
    std::string_view fluid;
    double temperatureK, molarDensity, microPascalSeconds;
};

constexpr DensityViscosity kDensityViscosities[] = {
    {"R1234yf", 300.0, 0.0, 11.579},   // Huber & Assael (2016), sec. 2.4
    {"R1234yf", 300.0, 44.0, 11.549},  // the same
    {"R1234yf", 300.0, 10522.0, 217.97},
    {"R290", 280.0, 11780.0, 117.4},  // Vogel et al. (1998), at an older equation's density
    {"R290", 90.0, 16520.0, 7388.0},
};

// Published viscosities of the saturated liquid (bubble point) and vapour (dew point), µPa·s;
// 0 where none is given.
struct SaturationViscosity {
    std::string_view fluid;
    double temperatureK, liquid, vapor;
};

constexpr SaturationViscosity kSaturationViscosities[] = {
    {"R134a", 185.0, 1269.8376398294414, 7.4290821400170869},  // REFPROP 9.1
    {"R134a", 360.0, 78.146319978982133, 17.140264998576107},
    {"R600a", 400.0, 0.0, 14.761041187617117},
    {"R22", 273.15, 222.0, 0.0},       // REFPROP
    {"R410A", 243.15, 238.61, 10.37},  // Geller et al. (2000)
    {"R410A", 333.15, 70.71, 19.19},
    {"R407C", 243.15, 304.18, 9.83},
    {"R407C", 333.15, 95.96, 16.38},
    {"R404A", 243.15, 264.67, 10.13},
    {"R404A", 333.15, 73.92, 18.56},
    {"R507A", 243.15, 284.59, 9.83},
    {"R507A", 333.15, 74.37, 19.35},
};

struct Tally {
    int count = 0;
    double worst = 0.0;
    std::string where;

    void add(double model, double published, const std::string& what) {
        ++count;
        const double deviation = (model / published - 1) * 100;
        if (!std::isfinite(deviation) || std::fabs(deviation) > std::fabs(worst)) {
            worst = deviation;
            where = what;
        }
    }
};

std::string kelvinText(double t) { return formatFixed(t, 2) + " K"; }

void addChecks(const FluidCoefficients& fluid, Tally& tally) {
    const std::string_view name = fluid.name;
    const double molarMass = fluid.equationOfState.molarMassKgPerMol;
    for (const AnchorState& a : kAnchors) {
        if (&a.fluid() != &fluid) continue;
        const reference::EquationOfState eos(fluid.equationOfState);
        const auto point = eos.point(a.temperatureK, a.molarDensity * molarMass);
        const std::string at = " at " + kelvinText(a.temperatureK);
        tally.add(point.pressurePa, a.pressurePa, "pressure" + at);
        tally.add(point.enthalpyJPerKg * molarMass, a.molarEnthalpy, "enthalpy" + at);
        tally.add(point.entropyJPerKgK * molarMass, a.molarEntropy, "entropy" + at);
    }
    for (const SaturationCheck& c : kSaturationChecks) {
        if (c.fluid != name) continue;
        const auto e = reference::solvePhaseEquilibrium(fluid, c.temperatureK);
        const std::string at = " at " + kelvinText(c.temperatureK);
        tally.add(e ? e->pressurePa : NAN, c.pressurePa, "saturation pressure" + at);
        tally.add(e ? e->liquidMolarDensity : NAN, c.liquidMolarDensity, "liquid density" + at);
        tally.add(e ? e->vaporMolarDensity : NAN, c.vaporMolarDensity, "vapour density" + at);
    }
    for (const DensityViscosity& v : kDensityViscosities) {
        if (v.fluid != name) continue;
        const double eta = reference::viscosity(fluid, v.temperatureK, v.molarDensity * molarMass);
        tally.add(eta * 1e6, v.microPascalSeconds,
                  "viscosity at " + kelvinText(v.temperatureK) + ", " +
                      formatFixed(v.molarDensity, 0) + " mol/m³");
    }
    const reference::ReferenceFluid& handle = *reference::findReferenceFluid(name);
    for (const SaturationViscosity& v : kSaturationViscosities) {
        if (v.fluid != name) continue;
        const auto s = reference::saturationDirect(handle, v.temperatureK);
        const std::string at = " at " + kelvinText(v.temperatureK);
        if (v.liquid > 0)
            tally.add(s ? s->liquidViscosityPaS * 1e6 : NAN, v.liquid, "liquid viscosity" + at);
        if (v.vapor > 0)
            tally.add(s ? s->vaporViscosityPaS * 1e6 : NAN, v.vapor, "vapour viscosity" + at);
    }
}

std::string percentText(double percent) {
    if (!std::isfinite(percent)) return std::string(kNoFigure);  // a check point that did not solve
    if (percent == 0) return "0 %";
    if (std::fabs(percent) >= 0.01) return formatFixed(percent, 2) + " %";
    // Tiny deviations as a power of ten, which fixed decimals would show as zero.
    const int exponent = static_cast<int>(std::floor(std::log10(std::fabs(percent))));
    return "< 1e" + std::to_string(exponent + 1) + " %";
}

struct FitFunction {
    std::string_view name;
    double (*value)(const SaturatedProperties&);
};

constexpr FitFunction kFitFunctions[] = {
    {"saturation pressure (dew)", [](const SaturatedProperties& s) { return s.dewPressurePsia; }},
    {"liquid enthalpy", [](const SaturatedProperties& s) { return s.liquidEnthalpy; }},
    {"vapour enthalpy", [](const SaturatedProperties& s) { return s.vaporEnthalpy; }},
    {"latent heat", [](const SaturatedProperties& s) { return s.latentHeat(); }},
    {"liquid density", [](const SaturatedProperties& s) { return s.liquidDensity; }},
    {"vapour density", [](const SaturatedProperties& s) { return s.vaporDensity; }},
    {"liquid viscosity", [](const SaturatedProperties& s) { return s.liquidViscosity; }},
    {"vapour viscosity", [](const SaturatedProperties& s) { return s.vaporViscosity; }},
};

}  // namespace

std::vector<CheckPointSummary> checkPointSummaries() {
    std::vector<CheckPointSummary> summaries;
    for (const std::string_view name : reference::referenceFluidNames()) {
        const reference::ReferenceFluid& fluid = *reference::findReferenceFluid(name);
        Tally tally;
        addChecks(fluid.coefficients(), tally);
        summaries.push_back(
            {name, std::string(fluid.source()), tally.count, tally.worst, tally.where});
    }
    return summaries;
}

std::vector<FitDeviation> fitDeviations() {
    std::vector<FitDeviation> deviations;
    for (const std::string_view name : kFittedRefrigerantNames) {
        const Refrigerant refrigerant = findRefrigerant(name);
        for (const FitFunction& function : kFitFunctions) {
            FitDeviation worst{name, function.name, 0.0, 0.0};
            for (int t = -40; t <= 150; ++t) {
                const auto fit = fittedSaturation(refrigerant, t);
                const auto ref = referenceSaturation(refrigerant, t);
                const double deviation =
                    fit && ref ? (function.value(*fit) / function.value(*ref) - 1) * 100 : NAN;
                if (!std::isfinite(deviation) ||
                    std::fabs(deviation) > std::fabs(worst.worstDeviationPercent)) {
                    worst.worstDeviationPercent = deviation;
                    worst.atF = t;
                }
            }
            deviations.push_back(worst);
        }
    }
    return deviations;
}

std::string formatPropertyValidation() {
    std::string text =
        "\n## Refrigerant properties\n\n"
        "| Refrigerant | Equations | Check points | Worst deviation | Where |\n"
        "|---|---|---:|---:|---|\n";
    for (const CheckPointSummary& s : checkPointSummaries()) {
        text += "| " + std::string(s.refrigerant) + " | " + s.source + " | " +
                std::to_string(s.checkPoints) + " | " + percentText(s.worstDeviationPercent) +
                " | " + s.worstAt + " |\n";
    }
    text +=
        "\n| Refrigerant | Sizing's fit, −40 to 150 °F | Worst deviation from the reference "
        "equations | At |\n"
        "|---|---|---:|---:|\n";
    for (const FitDeviation& d : fitDeviations()) {
        text += "| " + std::string(d.refrigerant) + " | " + std::string(d.function) + " | " +
                percentText(d.worstDeviationPercent) + " | " + formatFixed(d.atF, 0) + " °F |\n";
    }
    return text;
}

}  // namespace capillary
