// The whole work of one plant: the checks, the run, the 32 report lines and
// the sizing of the four relays. Items per second are plants per second.
#include "boyutlandirma.h"
#include "denetim.h"
#include "hesap.h"
#include "rapor.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using namespace dengevar;

void birTesis(const TTesisBilgileri &girdi)
{
    const DenetimSonucu denetim = TesisBilgileriniDenetle(girdi);
    benchmark::DoNotOptimize(denetim);
    THesapSonucu sonuc;
    if (HesabiCalistir(girdi, sonuc) != CalismaSonucu::Tamam)
        return;
    std::vector<std::string> rapor = RaporSatirlari(girdi, sonuc);
    benchmark::DoNotOptimize(rapor);
    for (int role : Roleler) {
        BoyutlandirmaCiktisi cikti;
        Boyutlandir(boyutlandirmaGirdisi(sonuc, role), cikti);
        benchmark::DoNotOptimize(cikti);
    }
}

TTesisBilgileri tesis(const char *guc, const char *talep, const char *cos1, const char *cos2,
                      int trafo, const char *trafoGucu)
{
    TTesisBilgileri g;
    g.KuruluGuc = guc;
    g.TalepYuzdesi = talep;
    g.Cos1 = cos1;
    g.Cos2 = cos2;
    g.TrafoDurumu = trafo;
    g.TrafoGucu = trafoGucu;
    return g;
}

void BM_BaslangicTesisi(benchmark::State &state)
{
    const TTesisBilgileri girdi;
    for (auto _ : state)
        birTesis(girdi);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BaslangicTesisi);

void BM_KarisikTesisler(benchmark::State &state)
{
    const std::vector<TTesisBilgileri> tesisler = {
        TTesisBilgileri{},
        tesis("18000", "75", "0,70", "0,95", 1, "125"),
        tesis("800000", "100", "0,70", "0,95", 1, "1000"),
        tesis("250000", "80", "0,62", "0,98", 1, "630"),
        tesis("60000", "60", "0,44", "1", 0, "0"),
    };
    std::size_t i = 0;
    for (auto _ : state) {
        birTesis(tesisler[i]);
        i = (i + 1) % tesisler.size();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_KarisikTesisler);

} // namespace

BENCHMARK_MAIN();
