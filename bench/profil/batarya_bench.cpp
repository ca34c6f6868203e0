// The search for the smallest bank of each relay over a year of 15-minute
// data (35 040 intervals), on one core: a plant where every relay finds its
// bank, and one where none does (every candidate tried, then tried again for
// the reason). Also one bank switched with the plot's per-interval output,
// and the search for the smallest reactor beside a bank.
#include "batarya.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace {

using namespace dengevar::profil;

// A working week with a day peak, quiet nights and weekends and a capacitive
// quarter-hour now and then, from 2025-01-01.
Seri yil(double olcek)
{
    std::mt19937 rastgele(2025);
    std::uniform_real_distribution<double> u(0, 1);
    Seri s;
    Dakika t = 20'089 * 1440LL;
    for (int i = 0; i < 365 * 96; ++i, t += 15) {
        const int saat = (i % 96) / 4;
        const bool mesai = (i / 96) % 7 < 5 && saat >= 8 && saat < 18;
        const double p = olcek * (mesai ? 0.6 + 0.4 * u(rastgele) : 0.08 + 0.04 * u(rastgele));
        const bool kapasitif = !mesai && u(rastgele) < 0.02;
        s.baslangic.push_back(t);
        s.uzunlukDk.push_back(15);
        s.aktif.push_back(p / 4);
        s.enduktif.push_back(kapasitif ? 0 : p * (0.4 + 0.5 * u(rastgele)) / 4);
        s.kapasitif.push_back(kapasitif ? p * 0.2 * u(rastgele) / 4 : 0);
        s.durum.push_back(AralikDurumu::Var);
    }
    return s;
}

std::vector<AyAraligi> aylar(const Seri &s)
{
    std::vector<AyAraligi> liste;
    for (std::size_t i = 0; i < s.boyut(); ++i) {
        const std::string z = ZamanMetni(s.baslangic[i]);
        const int y = std::stoi(z.substr(0, 4)), a = std::stoi(z.substr(5, 2));
        if (liste.empty() || liste.back().yil != y || liste.back().ay != a)
            liste.push_back({y, a, i, i, true});
        liste.back().son = i + 1;
    }
    return liste;
}

void arama(benchmark::State &state, double olcek)
{
    const Seri s = yil(olcek);
    const std::vector<AyAraligi> a = aylar(s);
    for (auto _ : state)
        benchmark::DoNotOptimize(EnKucukBataryayiAra(s, a, {5, 0.99, 0.9, 400}));
}

void BM_EnKucukBatarya_Bulunur(benchmark::State &state)
{
    arama(state, 300);
}
BENCHMARK(BM_EnKucukBatarya_Bulunur)->Unit(benchmark::kMillisecond);

void BM_EnKucukBatarya_Bulunmaz(benchmark::State &state)
{
    arama(state, 6000);
}
BENCHMARK(BM_EnKucukBatarya_Bulunmaz)->Unit(benchmark::kMillisecond);

// The reactor search beside a bank that keeps the inductive bound, on a
// plant whose fixed capacitor is too large for its quiet hours: every kind
// finds its size (reactor needed), and on a plant no reactor can help (every
// size tried, then tried again for the reason; the smaller fixed capacitor too).
void reaktorAramasi(benchmark::State &state, double olcek, double sabit, double birim)
{
    const Seri s = yil(olcek);
    const std::vector<AyAraligi> a = aylar(s);
    for (auto _ : state)
        benchmark::DoNotOptimize(EnKucukReaktoruAra(s, a, {{sabit, 1, 1, birim}, 0.99, 0.9, 400}));
}

void BM_EnKucukReaktor_Bulunur(benchmark::State &state)
{
    reaktorAramasi(state, 300, 60, 20);
}
BENCHMARK(BM_EnKucukReaktor_Bulunur)->Unit(benchmark::kMillisecond);

void BM_EnKucukReaktor_Bulunmaz(benchmark::State &state)
{
    reaktorAramasi(state, 300, 100, 0.5);
}
BENCHMARK(BM_EnKucukReaktor_Bulunmaz)->Unit(benchmark::kMillisecond);

void BM_BataryaSimulasyonu(benchmark::State &state)
{
    const Seri s = yil(300);
    const std::vector<AyAraligi> a = aylar(s);
    std::vector<AralikCiktisi> cikti;
    for (auto _ : state)
        benchmark::DoNotOptimize(BataryayiSimuleEt(s, a, {{5, 3, 0, 10}, 0.99, 400}, &cikti));
}
BENCHMARK(BM_BataryaSimulasyonu)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
