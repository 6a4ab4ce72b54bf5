// Timings of the second-opinion models: one homogeneous march and one rating by it.
#include <benchmark/benchmark.h>

#include "engine/flow/homogeneous_flow.h"
#include "engine/flow/tube_rating.h"

namespace {

using namespace capillary;

// The first worked design's tube: R22, 0.09 in, 182.19 lb/h, 110 °F condensing, 10 °F
// subcooling, 40 °F evaporating.
const TubeConditions kFirstExample{"R22", 110, 10, 40};

void HomogeneousFirstExample(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(marchHomogeneous(kFirstExample, 0.0075, 182.19));
}
BENCHMARK(HomogeneousFirstExample)->Unit(benchmark::kMicrosecond);

// The flow the sizing engine's 22.1 ft tube of the same bore passes.
void HomogeneousRating(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(rateHomogeneous(kFirstExample, 0.0075, 22.1, 1));
}
BENCHMARK(HomogeneousRating)->Unit(benchmark::kMicrosecond);

// On reference properties with no fits behind them: a domestic refrigerator's tube (R600a,
// 0.03 in, 3.75 lb/h, 110 °F condensing, 10 °F subcooling, -10 °F evaporating; it chokes, so the
// choke search is timed too), and a blend's (R410A, 0.09 in at 186.69 lb/h, the first design's
// temperatures).
void HomogeneousR600a(benchmark::State& state) {
    const TubeConditions conditions{"R600a", 110, 10, -10};
    for (auto _ : state) benchmark::DoNotOptimize(marchHomogeneous(conditions, 0.0025, 3.75));
}
BENCHMARK(HomogeneousR600a)->Unit(benchmark::kMicrosecond);

void HomogeneousR410A(benchmark::State& state) {
    const TubeConditions conditions{"R410A", 110, 10, 40};
    for (auto _ : state) benchmark::DoNotOptimize(marchHomogeneous(conditions, 0.0075, 186.69));
}
BENCHMARK(HomogeneousR410A)->Unit(benchmark::kMicrosecond);

}  // namespace
