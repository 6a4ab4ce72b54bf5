#include "engine/analysis/capillary_length.h"

#include <string>

#include "engine/core/fixed_point.h"
#include "engine/core/units.h"
#include "engine/input/field_limits.h"

namespace capillary {

Result<double> capillaryLengthFt(const Result<HomogeneousFlow>& march, double boreIn) {
    if (!march) return march.error();
    return capillaryLengthFt(march->tubeLengthFt(), boreIn);
}

Result<double> capillaryLengthFt(const Result<double>& length, double boreIn) {
    if (!length) return length;
    if (*length < kShortestCapillaryInBores * boreIn / kInchesPerFoot) {
        return Failure{FailureKind::NotACapillary,
                       std::string(kNoCapillaryText) + ", as the tube that does is shorter than " +
                           formatPlainDecimal(kShortestCapillaryInBores) + " times its bore"};
    }
    return length;
}

}  // namespace capillary
