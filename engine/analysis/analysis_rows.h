#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/analysis/analysis_figures.h"
#include "engine/analysis/catalogue_tubes.h"
#include "engine/analysis/property_table.h"
#include "engine/analysis/tube_analysis.h"
#include "engine/flow/homogeneous_flow.h"

namespace capillary {

// The figures and sentences of the tube analysis window, in the design's units and in the one
// label and precision per quantity of engine/core/figures.h.

// A point of the march along a bore: temperature, pressure, quality, velocity, Reynolds number,
// length from the inlet; and what happens there, in words ("inlet", "flashing starts",
// "choke", "exit", "sized tube ends"), empty for a plain step.
struct ProfileRowTexts {
    std::array<std::string, 6> figures;
    std::string note;
    bool choke = false;
    bool sizedEnd = false;  // the first point at or past the sized tube's end
};

std::vector<ProfileRowTexts> profileRowTexts(const HomogeneousFlow& flow, double sizedLengthFt,
                                             UnitSystem unit);

// The sentences over the flow along bore `index`: which bore is shown and why (`picked` by the
// engineer, or shown by default), where the flow chokes (in words when at the inlet) and where
// the sized tube ends against it; or why the model gives no flow.
std::string profileSentence(const TubeAnalysis& analysis, int index, bool picked,
                            const Result<HomogeneousFlow>& flow);

// The second opinion as a table: a quantity a row, its unit, then the sizing model, the
// homogeneous model and the ASHRAE chart; and a sentence for every figure a method cannot give.
struct OpinionTexts {
    std::vector<std::array<std::string, 5>> rows;
    std::vector<std::string> reasons;
};

OpinionTexts opinionTexts(const TubeAnalysis& analysis);

// A catalogue tube as the Tubes tab shows it: the bore in the design's series (in or mm), the
// homogeneous length for the design flow, whether the flow chokes, the band's short and long
// lengths, the chart's length (R22 only, else "—") and a mark when outside the usual lengths.
struct CatalogueRowTexts {
    std::string bore;
    std::string length;
    std::string choked;
    std::string shortest;
    std::string longest;
    std::string chartLength;
    std::string usual;
    bool suggested = false;
};

std::vector<CatalogueRowTexts> catalogueRowTexts(const CatalogueTubes& tubes, UnitSystem unit);

// The bore tolerance as the Tubes tab sets it: ±0.02 mm, or ±0.0008 in; the tolerance in inches
// from what the tab holds, and the tab's step and decimals.
struct ToleranceSetting {
    std::string_view unit;
    double value;  // in that unit
    double step;
    int decimals;
};
ToleranceSetting toleranceSetting(double toleranceIn, UnitSystem unit);
double toleranceInches(double value, UnitSystem unit);

// The design's refrigerant saturated on its reference equation of state, from the evaporating to
// the condensing temperature: both of them and every whole step between (5 °F, or 2.5 K), lowest
// first. Each row holds the figures in the columns of property_table.h (temperature, bubble and
// dew pressure, liquid and vapour density, liquid and vapour enthalpy, latent heat, liquid and
// vapour viscosity, liquid and vapour thermal conductivity, liquid and vapour isobaric heat
// capacity), "—" where the equations give none, and which design temperature it is
// ("evaporating", "condensing"), empty between. A pure refrigerant's bubble and dew pressures are
// its one pressure; `blend` says when they differ.
struct RefrigerantRowTexts {
    std::array<std::string, kPropertyColumns> figures;
    std::string note;
};

struct RefrigerantTableTexts {
    std::string sourceLine;  // names the equation of state and viscosity model, and their source
    bool blend = false;
    std::vector<RefrigerantRowTexts> rows;
};

RefrigerantTableTexts refrigerantTableTexts(const CalculatedDesign& calculated);

}  // namespace capillary
