#include "engine/flow/suction_exchanger.h"

#include <cmath>

namespace capillary {
namespace {

bool finiteNonNegative(double v) { return std::isfinite(v) && v >= 0; }

}  // namespace

std::optional<ExchangerProblem> exchangerProblem(const SuctionExchanger& x, double boreFt,
                                                 std::optional<double> tubeLengthFt) {
    if (!finiteNonNegative(x.inletLengthFt)) {
        return ExchangerProblem{ExchangerInput::InletLength,
                                "the inlet section's length is negative or not a number"};
    }
    if (!finiteNonNegative(x.lengthFt)) {
        return ExchangerProblem{ExchangerInput::Length,
                                "the exchanger's length is negative or not a number"};
    }
    if (!finiteNonNegative(x.superheatF)) {
        return ExchangerProblem{ExchangerInput::Superheat,
                                "the superheat is negative or not a number"};
    }
    if (tubeLengthFt && x.inletLengthFt + x.lengthFt > *tubeLengthFt) {
        return ExchangerProblem{ExchangerInput::Length,
                                "the inlet section and the exchanger are longer than the tube"};
    }
    if (!(std::isfinite(x.suctionBoreFt) && x.suctionBoreFt > 0)) {
        return ExchangerProblem{ExchangerInput::SuctionBore,
                                "the suction line's bore is not a bore above zero"};
    }
    if (x.kind == ExchangerKind::Lateral) {
        if (!(x.suctionBoreFt > boreFt)) {
            return ExchangerProblem{ExchangerInput::SuctionBore,
                                    "the suction line's bore is not larger than the capillary's"};
        }
        return std::nullopt;
    }
    const double outer = x.outerDiameterFt(boreFt);
    if (!(std::isfinite(outer) && outer > boreFt)) {
        return ExchangerProblem{ExchangerInput::CapillaryOuter,
                                "the capillary's outer diameter is not larger than its bore"};
    }
    if (!(x.suctionBoreFt > outer)) {
        return ExchangerProblem{ExchangerInput::SuctionBore,
                                "the suction line's bore is not larger than the capillary's "
                                "outer diameter"};
    }
    return std::nullopt;
}

}  // namespace capillary
