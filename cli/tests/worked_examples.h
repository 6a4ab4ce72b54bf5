#pragma once

#include <string>

#include "testing/worked_examples.h"

namespace capillary::test_support {

// The README's first worked design, and its Metric counterpart, as capillary-size's options.
inline const std::string kFirstExample = commandLineOf(firstExample());
inline const std::string kMetricExample = commandLineOf(metricExample());

// The tube the first design is sized to, to be rated.
inline const std::string kRating =
    "--rate --refrigerant R22 --bore 0.09 --tube-length 22.1 --evaporating 40 --condensing 110 "
    "--subcooling 10";

}  // namespace capillary::test_support
