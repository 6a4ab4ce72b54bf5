// Timings of the sizing engine: one whole sizing and the friction factor alone.
#include <benchmark/benchmark.h>

#include "engine/input/calculation_request.h"
#include "engine/sizing/MdlLiquid.h"
#include "engine/sizing/output_texts.h"
#include "engine/wall/Mdlfrictionfactor.h"

namespace {

using namespace capillary;

// The first worked design, from typed texts to the five result texts, as Calculate does it.
void SizeFirstExample(benchmark::State& state) {
    const InputTexts texts{.refrigerant = "R22",
                           .capacity = "1",
                           .evaporating = "40",
                           .condensing = "110",
                           .superheat = "0",
                           .subcooling = "10",
                           .maxPressureDrop = "10",
                           .circuits = "1"};
    for (auto _ : state) {
        const CalculationRequest request = checkCalculationRequest(texts, UnitSystem::English);
        const auto sizing = SizeCapillary(request.designCase, texts.refrigerant, request.circuits);
        benchmark::DoNotOptimize(formatOutputs(*sizing, UnitSystem::English));
    }
}
BENCHMARK(SizeFirstExample);

// The marching model alone, on a checked design.
void SizeCapillaryOnly(benchmark::State& state) {
    const DesignCase design{.CAPACITY = 1, .et = 40, .ct = 110, .sh = 0, .sc = 10, .dpd = 10};
    for (auto _ : state) benchmark::DoNotOptimize(SizeCapillary(design, "R22", 1));
}
BENCHMARK(SizeCapillaryOnly);

// The same with the refrigerant resolved once, as the window and the command line hold it, and
// a refrigerant sized on its reference equations.
void SizeCapillaryR22Handle(benchmark::State& state) {
    const DesignCase design{1, 40, 110, 0, 10, 10};
    const Refrigerant r22 = findRefrigerant("R22");
    for (auto _ : state) benchmark::DoNotOptimize(SizeCapillary(design, r22, 1));
}
BENCHMARK(SizeCapillaryR22Handle);

void SizeCapillaryR600a(benchmark::State& state) {
    const DesignCase design{1, 40, 110, 0, 10, 10};
    const Refrigerant r600a = findRefrigerant("R600a");
    for (auto _ : state) benchmark::DoNotOptimize(SizeCapillary(design, r600a, 1));
}
BENCHMARK(SizeCapillaryR600a);

// R454B against R32 in the same run (target: within 1.2×), both tables built before timing.
void SizeCapillaryOn(benchmark::State& state, const char* name) {
    const DesignCase design{1, 40, 110, 0, 10, 10};
    const Refrigerant refrigerant = findRefrigerant(name);
    benchmark::DoNotOptimize(SizeCapillary(design, refrigerant, 1));
    for (auto _ : state) benchmark::DoNotOptimize(SizeCapillary(design, refrigerant, 1));
}
BENCHMARK_CAPTURE(SizeCapillaryOn, R32, "R32");
BENCHMARK_CAPTURE(SizeCapillaryOn, R454B, "R454B");

void FrictionFactorTurbulent(benchmark::State& state) {
    double reynolds = 100000;
    for (auto _ : state) {
        benchmark::DoNotOptimize(reynolds);
        benchmark::DoNotOptimize(FrictionFactor(0.001, reynolds));
    }
}
BENCHMARK(FrictionFactorTurbulent);

}  // namespace
