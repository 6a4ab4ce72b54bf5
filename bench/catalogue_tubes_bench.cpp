// Timing of the catalogue-tube table: seventeen bores, three marches each, at one design's flow.
#include <benchmark/benchmark.h>

#include "engine/analysis/catalogue_tubes.h"

namespace {

using namespace capillary;

// The first worked design, R22, 1 ton, 40 °F / 110 °F, 10 °F subcooling, 10 psi/ft.
const CalculatedDesign kFirstDesign{
    "R22",
    {.CAPACITY = 1, .et = 40, .ct = 110, .sh = 0, .sc = 10, .dpd = 10},
    1,
    UnitSystem::English};

void CatalogueTubesFirstExample(benchmark::State& state) {
    const TubeAnalysis analysis = analyseTube(kFirstDesign);
    for (auto _ : state) benchmark::DoNotOptimize(catalogueTubes(analysis));
}
BENCHMARK(CatalogueTubesFirstExample)->Unit(benchmark::kMillisecond);

}  // namespace
