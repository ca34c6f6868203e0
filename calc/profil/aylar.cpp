/*
 * Sums a load profile's active, inductive and capacitive energy by month, derives the reactive
 * ratios and judges them against the tariff limits. AylariOzetle does the summing and passes each
 * month's totals to AyiDegerlendir, which can also be called with totals from elsewhere.
 * EnYuksekKw scans the whole series for the highest average power of an interval.
 */
#include "aylar.h"

#include "sayac.h"

#include <algorithm>
#include <cmath>

namespace dengevar::profil {

namespace {

std::optional<double> oran(double reaktif, double aktif)
{
    if (aktif <= 0)
        return std::nullopt;
    // Reactive as a percentage of active energy: 30 to 150 gives 20. The check below also drops
    // nan inputs, which pass the comparison with 0.
    const long double yuzde = static_cast<long double>(reaktif) / aktif * 100;
    if (!std::isfinite(yuzde))
        return std::nullopt;
    return static_cast<double>(OnbesBasamak(yuzde));
}

} // namespace

AyOzeti AyiDegerlendir(const AyAraligi &ay, double aktif, double enduktif, double kapasitif,
                       std::optional<double> kuruluGucKva)
{
    AyOzeti o;
    o.aralik = ay;
    o.tam = ay.tam;
    o.aktif = aktif;
    o.enduktif = enduktif;
    o.kapasitif = kapasitif;
    o.enduktifOran = oran(enduktif, aktif);
    o.kapasitifOran = oran(kapasitif, aktif);
    // Without a rating, or with one that has no limits, only sums and ratios are filled; the
    // limit, verdict and billing fields keep their defaults.
    if (!kuruluGucKva)
        return o;
    const std::optional<ReaktifSinirlar> sinir = TarifeSinirlari(*kuruluGucKva);
    if (!sinir)
        return o;
    o.enduktifSinir = static_cast<double>(sinir->enduktif);
    o.kapasitifSinir = static_cast<double>(sinir->kapasitif);
    // Judges the ratio as stored in the summary, so the verdict agrees with the figure the caller
    // sees. A month without a ratio is passed on as having none, not as 0.
    const auto hukum = [](const std::optional<double> &oran, double reaktif, long double sinir) {
        return SiniriUygula(oran ? std::optional<long double>(*oran) : std::nullopt, reaktif,
                            sinir);
    };
    const SinirHukmu e = hukum(o.enduktifOran, enduktif, sinir->enduktif);
    const SinirHukmu k = hukum(o.kapasitifOran, kapasitif, sinir->kapasitif);
    o.enduktifAsildi = e.asildi;
    o.kapasitifAsildi = k.asildi;
    o.faturalananEnduktif = static_cast<double>(e.faturalanan);
    o.faturalananKapasitif = static_cast<double>(k.faturalanan);
    return o;
}

std::vector<AyOzeti> AylariOzetle(const Seri &seri, const std::vector<AyAraligi> &aylar,
                                  std::optional<double> kuruluGucKva)
{
    std::vector<AyOzeti> ozetler;
    ozetler.reserve(aylar.size());
    for (const AyAraligi &ay : aylar) {
        // Summed in extended precision: a year's 35,040 quarter hours add up to
        // the decimals they hold, not to a double's drift.
        long double aktif = 0, enduktif = 0, kapasitif = 0;
        // ay.son is one past the month's last interval. Missing intervals add nothing, so a month
        // made up of them has zero active energy and no ratio.
        for (std::size_t i = ay.ilk; i < ay.son; ++i) {
            if (seri.durum[i] == AralikDurumu::Eksik)
                continue;
            aktif += seri.aktif[i];
            enduktif += seri.enduktif[i];
            kapasitif += seri.kapasitif[i];
        }
        ozetler.push_back(AyiDegerlendir(ay, static_cast<double>(aktif),
                                         static_cast<double>(enduktif),
                                         static_cast<double>(kapasitif), kuruluGucKva));
    }
    return ozetler;
}

double EnYuksekKw(const Seri &seri)
{
    double enYuksek = 0;
    for (std::size_t i = 0; i < seri.boyut(); ++i) {
        // The length is a divisor below, so intervals without a positive one are skipped.
        if (seri.durum[i] == AralikDurumu::Eksik || seri.uzunlukDk[i] <= 0)
            continue;
        // Energy over minutes becomes an hourly rate: 25 in a 15-minute interval gives 25 × 60 /
        // 15 = 100. A series with no usable interval yields 0.
        enYuksek = std::max(enYuksek, seri.aktif[i] * 60 / seri.uzunlukDk[i]);
    }
    return enYuksek;
}

} // namespace dengevar::profil
