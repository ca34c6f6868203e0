// A year of 15-minute load profile (35,040 rows) read through ProfilOku from
// the distribution company's CSV of indexes (read as a stream, and whole as
// a table) and from an xlsx of consumptions with serial dates, as the files
// come. The files are written
// once into the temporary directory; the CSV stays there for comparing with
// other tools (its path is printed).
#include "aylar.h"
#include "okuma.h"

#include <benchmark/benchmark.h>
#include <xlsxwriter.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

using namespace dengevar::profil;

constexpr int Satir = 365 * 96;

std::string klasor()
{
    return (std::filesystem::temp_directory_path() / "dengevar_bench_profil").string();
}

// 2025 from its first quarter hour; the loads follow the hour of day.
double aktif(int i)
{
    return 40 + 25 * ((i / 4) % 24 > 7 && (i / 4) % 24 < 19) + (i % 7) * 0.125;
}
double enduktif(int i)
{
    return 0.3 * aktif(i) + (i % 5) * 0.25;
}
double kapasitif(int i)
{
    return (i / 4) % 24 < 6 ? 1.5 : 0;
}

const std::string &csvDosyasi()
{
    static const std::string yol = [] {
        std::filesystem::create_directories(klasor());
        const std::string y = klasor() + "/yil.csv";
        std::ofstream f(y, std::ios::binary);
        f << "tesisat_no,seri_no,son_carpan_degeri,t0,ri,rc,load_profile_date\n";
        double a = 125000.5, r = 30000.25, c = 1000;
        const auto t0 = std::chrono::sys_days{std::chrono::year{2025} / 1 / 1};
        char satir[160];
        for (int i = 0; i <= Satir; ++i) {
            const auto an = std::chrono::sys_seconds{t0} + std::chrono::minutes{15 * i};
            const auto gun = std::chrono::floor<std::chrono::days>(an);
            const std::chrono::year_month_day g{gun};
            const std::chrono::hh_mm_ss s{an - gun};
            std::snprintf(satir, sizeof satir,
                          "4001234,71234567,40,%.3f,%.3f,%.3f,%04d-%02u-%02u %02ld:%02ld:00.000\n",
                          a, r, c, static_cast<int>(g.year()), static_cast<unsigned>(g.month()),
                          static_cast<unsigned>(g.day()), static_cast<long>(s.hours().count()),
                          static_cast<long>(s.minutes().count()));
            f << satir;
            a += aktif(i) / 40;
            r += enduktif(i) / 40;
            c += kapasitif(i) / 40;
        }
        std::printf("CSV: %s\n", y.c_str());
        return y;
    }();
    return yol;
}

const std::string &xlsxDosyasi()
{
    static const std::string yol = [] {
        std::filesystem::create_directories(klasor());
        const std::string y = klasor() + "/yil.xlsx";
        lxw_workbook *kitap = workbook_new(y.c_str());
        lxw_worksheet *sayfa = workbook_add_worksheet(kitap, "Yük Profili");
        lxw_format *tarih = workbook_add_format(kitap);
        format_set_num_format(tarih, "dd.mm.yyyy hh:mm");
        worksheet_write_string(sayfa, 0, 0, "Tarih", nullptr);
        worksheet_write_string(sayfa, 0, 1, "Aktif (kWh)", nullptr);
        worksheet_write_string(sayfa, 0, 2, "Endüktif (kVArh)", nullptr);
        worksheet_write_string(sayfa, 0, 3, "Kapasitif (kVArh)", nullptr);
        const double ilkGun = 45658; // 2025-01-01
        for (int i = 0; i < Satir; ++i) {
            const auto r = static_cast<lxw_row_t>(i + 1);
            worksheet_write_number(sayfa, r, 0, ilkGun + (i + 1) / 96.0, tarih);
            worksheet_write_number(sayfa, r, 1, aktif(i), nullptr);
            worksheet_write_number(sayfa, r, 2, enduktif(i), nullptr);
            worksheet_write_number(sayfa, r, 3, kapasitif(i), nullptr);
        }
        workbook_close(kitap);
        return y;
    }();
    return yol;
}

// Reads (`okuma` returns the reading) and sums the months, again and again.
template <class Okuma> void olc(benchmark::State &state, Okuma okuma)
{
    for (auto _ : state) {
        const ProfilOkumasi o = okuma();
        if (!o.tamam() || o.seri.boyut() != Satir) {
            state.SkipWithError(o.hata.empty() ? "aralık sayısı yanlış" : o.hata.c_str());
            break;
        }
        benchmark::DoNotOptimize(AylariOzetle(o.seri, AylaraBol(o.seri), 400.0));
    }
    state.SetItemsProcessed(state.iterations() * Satir);
}

void oku(benchmark::State &state, const std::string &yol)
{
    ProfilKaynagi kaynak;
    kaynak.dosya = yol;
    olc(state, [&] { return ProfilOku(kaynak, {}); });
}

void BM_ProfilCsv(benchmark::State &state)
{
    oku(state, csvDosyasi());
}
BENCHMARK(BM_ProfilCsv)->Unit(benchmark::kMillisecond);

// The same file read whole as a table: what a CSV the stream gives back
// (another encoding, an open decimal mark, unordered slashed dates) costs.
void BM_ProfilCsvTablo(benchmark::State &state)
{
    const std::string yol = csvDosyasi();
    olc(state, [&] {
        std::vector<Tablo> tablolar;
        tablolar.push_back(TabloOku(yol).tablo);
        return TablolardanOku(tablolar, {});
    });
}
BENCHMARK(BM_ProfilCsvTablo)->Unit(benchmark::kMillisecond);

void BM_ProfilXlsx(benchmark::State &state)
{
    oku(state, xlsxDosyasi());
}
BENCHMARK(BM_ProfilXlsx)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
