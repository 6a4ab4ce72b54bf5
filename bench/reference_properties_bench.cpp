// Reference refrigerant properties: one direct saturation state, one table lookup (target ≤ 100 ns,
// a mixture's as fast as a pure fluid's) and building one fluid's saturation table (target ≤ 20 ms;
// a mixture's, traced node to node, ≤ 50 ms).
#include <benchmark/benchmark.h>

#include "engine/properties/reference/saturation.h"
#include "engine/properties/reference/saturation_table.h"

namespace {

using capillary::reference::findReferenceFluid;
using capillary::reference::ReferenceFluid;

void BM_ReferenceSaturationDirect(benchmark::State& state, const char* name) {
    const ReferenceFluid& fluid = *findReferenceFluid(name);
    for (auto _ : state) {
        benchmark::DoNotOptimize(capillary::reference::saturationDirect(fluid, 263.15));
    }
}
BENCHMARK_CAPTURE(BM_ReferenceSaturationDirect, R134a, "R134a");
BENCHMARK_CAPTURE(BM_ReferenceSaturationDirect, R22, "R22");
BENCHMARK_CAPTURE(BM_ReferenceSaturationDirect, R407C, "R407C");

// Temperatures walk through the range so that the lookup is not always in the same interval.
void BM_ReferenceSaturationTableLookup(benchmark::State& state, const char* name) {
    const ReferenceFluid& fluid = *findReferenceFluid(name);
    benchmark::DoNotOptimize(capillary::reference::saturation(fluid, 263.15));  // builds the table
    double temperatureK = 230.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(capillary::reference::saturation(fluid, temperatureK));
        temperatureK = temperatureK > 320.0 ? 230.0 : temperatureK + 0.731;
    }
}
BENCHMARK_CAPTURE(BM_ReferenceSaturationTableLookup, R134a, "R134a");
BENCHMARK_CAPTURE(BM_ReferenceSaturationTableLookup, R407C, "R407C");
BENCHMARK_CAPTURE(BM_ReferenceSaturationTableLookup, R454B, "R454B");
BENCHMARK_CAPTURE(BM_ReferenceSaturationTableLookup, R452B, "R452B");

void BM_ReferenceBubbleTemperatureLookup(benchmark::State& state) {
    const ReferenceFluid& fluid = *findReferenceFluid("R134a");
    double pressurePa = 1.5e5;
    for (auto _ : state) {
        benchmark::DoNotOptimize(capillary::reference::bubbleTemperature(fluid, pressurePa));
        pressurePa = pressurePa > 2e6 ? 1.5e5 : pressurePa * 1.013;
    }
}
BENCHMARK(BM_ReferenceBubbleTemperatureLookup);

void BM_ReferenceBuildSaturationTable(benchmark::State& state, const char* name) {
    const ReferenceFluid& fluid = *findReferenceFluid(name);
    for (auto _ : state) {
        const auto table = capillary::reference::SaturationTable::build(fluid);
        benchmark::DoNotOptimize(&table);
    }
    state.SetLabel("one fluid's table");
}
BENCHMARK_CAPTURE(BM_ReferenceBuildSaturationTable, R134a, "R134a")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReferenceBuildSaturationTable, R22, "R22")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReferenceBuildSaturationTable, R32, "R32")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReferenceBuildSaturationTable, R407C, "R407C")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReferenceBuildSaturationTable, R454B, "R454B")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReferenceBuildSaturationTable, R454C, "R454C")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReferenceBuildSaturationTable, R513A, "R513A")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReferenceBuildSaturationTable, R452B, "R452B")->Unit(benchmark::kMillisecond);

}  // namespace
