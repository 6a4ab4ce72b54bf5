// Timings of the march with a suction-line exchanger against the adiabatic one in the same run:
// a household refrigerator's R600a capillary (0.031 in x 10.6 ft, -10 °F / 110 °F, 5 °F
// subcooling) soldered along a 5/16 in suction line over 4 ft, 1.5 ft after its inlet.
#include <benchmark/benchmark.h>

#include "engine/analysis/exchanger_tubes.h"
#include "engine/flow/exchanger_rating.h"
#include "engine/flow/tube_rating.h"
#include "engine/input/exchanger_choices.h"

namespace {

using namespace capillary;

const TubeConditions kFridge{"R600a", 110, 5, -10};
constexpr double kBoreFt = 0.031 / 12;
constexpr double kLengthFt = 10.6;

// The adiabatic rating of the same tube, the baseline.
void ExchangerBaselineAdiabaticRating(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(rateHomogeneous(kFridge, kBoreFt, kLengthFt, 1));
}
BENCHMARK(ExchangerBaselineAdiabaticRating)->Unit(benchmark::kMicrosecond);

// One rating with the exchanger, its property tables built afresh each time (as a front end
// rating one tube does), the adiabatic rating beside it included.
void ExchangerRating(benchmark::State& state) {
    const SuctionExchanger x = domesticExchanger(UnitSystem::English);
    for (auto _ : state) {
        const auto march = ExchangerMarch::prepare(kFridge, x);
        benchmark::DoNotOptimize(rateWithExchanger(*march, kBoreFt, kLengthFt, 1));
    }
}
BENCHMARK(ExchangerRating)->Unit(benchmark::kMicrosecond);

// The catalogue with the exchanger beside the adiabatic one, at the design's flow.
void ExchangerCatalogue(benchmark::State& state) {
    const TubeAnalysis analysis =
        analyseTube({"R600a",
                     {.CAPACITY = 0.05, .et = -10, .ct = 110, .sh = 0, .sc = 5, .dpd = 100},
                     1,
                     UnitSystem::English});
    const SuctionExchanger x = domesticExchanger(UnitSystem::English);
    for (auto _ : state) benchmark::DoNotOptimize(exchangerTubes(analysis, x));
}
BENCHMARK(ExchangerCatalogue)->Unit(benchmark::kMillisecond);

}  // namespace
