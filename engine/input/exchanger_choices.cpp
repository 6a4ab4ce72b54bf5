#include "engine/input/exchanger_choices.h"

#include <array>

namespace capillary {
namespace {

constexpr double kMmToIn = 1.0 / kMillimetresPerInch;

constexpr std::array<SuctionLineSize, 6> kSizes{{
    {"1/4 in", 0.25, 0.25 - 2 * 0.030},
    {"5/16 in", 0.3125, 0.3125 - 2 * 0.032},
    {"3/8 in", 0.375, 0.375 - 2 * 0.032},
    {"6 mm", 6 * kMmToIn, (6 - 2 * 0.8) * kMmToIn},
    {"8 mm", 8 * kMmToIn, (8 - 2 * 0.8) * kMmToIn},
    {"10 mm", 10 * kMmToIn, (10 - 2 * 1.0) * kMmToIn},
}};

}  // namespace

std::span<const SuctionLineSize> suctionLineSizes() { return kSizes; }

SuctionExchanger domesticExchanger(UnitSystem unit) {
    const bool metric = unit == UnitSystem::Metric;
    SuctionExchanger x;
    x.kind = ExchangerKind::Lateral;
    x.inletLengthFt = metric ? 0.45 / kMetrePerFoot : 1.5;
    x.lengthFt = metric ? 1.2 / kMetrePerFoot : 4.0;
    x.suctionBoreFt = kSizes[metric ? 4 : 1].boreIn / kInchesPerFoot;
    x.superheatF = 0.0;
    return x;
}

}  // namespace capillary
