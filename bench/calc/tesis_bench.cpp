// The whole work of one plant, as the command-line program and the windows do
// it: the checks, the run, the 32 report lines and the sizing of every
// unmarked relay. Items per second are plants per second.
#include "tesis.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using namespace dengevar;

void BM_BaslangicTesisi(benchmark::State &state)
{
    const Tesis girdi;
    for (auto _ : state)
        benchmark::DoNotOptimize(TesisiHesapla(girdi));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BaslangicTesisi);

void BM_KarisikTesisler(benchmark::State &state)
{
    const std::vector<Tesis> tesisler = {
        Tesis{},
        tesisGirdisi("18000", "75", "0,70", "0,95", 1, "125"),
        tesisGirdisi("800000", "100", "0,70", "0,95", 1, "1000"),
        tesisGirdisi("250000", "80", "0,62", "0,98", 1, "630"),
        tesisGirdisi("60000", "60", "0,44", "1", 0, "0"),
    };
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(TesisiHesapla(tesisler[i]));
        i = (i + 1) % tesisler.size();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_KarisikTesisler);

} // namespace

BENCHMARK_MAIN();
