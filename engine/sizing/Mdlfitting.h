#pragma once

#include <array>
#include <string_view>

#include "engine/core/units.h"

namespace capillary {

// A standard capillary bore: the label shown as the line size, and the inside diameter.
struct Bore {
    std::string_view label;
    double diameterFt;
};

inline constexpr int kBoreCount = 14;

// The fourteen standard bores from the smallest up; entry i is bore number i + 1. Each
// diameter is the 64-bit inch value divided by 12, not a shortened foot value.
inline constexpr std::array<Bore, kBoreCount> BoreTable{{
    {"0.02", 0.02 / kInchesPerFoot},
    {"0.03", 0.03 / kInchesPerFoot},
    {"0.04", 0.04 / kInchesPerFoot},
    {"0.05", 0.05 / kInchesPerFoot},
    {"0.06", 0.06 / kInchesPerFoot},
    {"0.07", 0.07 / kInchesPerFoot},
    {"0.08", 0.08 / kInchesPerFoot},
    {"0.09", 0.09 / kInchesPerFoot},
    {"0.1", 0.10 / kInchesPerFoot},
    {"0.12", 0.12 / kInchesPerFoot},
    {"0.14", 0.14 / kInchesPerFoot},
    {"0.16", 0.16 / kInchesPerFoot},
    {"0.18", 0.18 / kInchesPerFoot},
    {"0.2", 0.20 / kInchesPerFoot},
}};

}  // namespace capillary
