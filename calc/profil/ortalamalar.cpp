/*
 * Averages net reactive power by hour and weekday, adding each counted interval to one hour and
 * one day picked by its start, then dividing by the counts.
 */
#include "ortalamalar.h"

namespace dengevar::profil {

SaatVeGun SaatVeHaftaGunu(Dakika t)
{
    const GunVeDakika g = GunuVeDakikasi(t);
    // 1970-01-01 was a Thursday: day 0 is index 3 with Monday first.
    return {std::size_t(g.dakika / 60), std::size_t(((g.gun + 3) % 7 + 7) % 7)};
}

ReaktifOrtalamalari ReaktifOrtalamalariniHesapla(const Seri &seri)
{
    ReaktifOrtalamalari o;
    std::array<double, 24> saatSayisi{};
    std::array<double, 7> gunSayisi{};
    for (std::size_t i = 0; i < seri.boyut(); ++i) {
        if (seri.durum[i] == AralikDurumu::Eksik || seri.uzunlukDk[i] <= 0)
            continue;
        // Energy over hours gives power: (5 − 1) kVArh in 15 minutes is 4 / 0.25 = 16 kVAr. The
        // check above rules out a zero length.
        const double q = (seri.enduktif[i] - seri.kapasitif[i]) / (seri.uzunlukDk[i] / 60.0);
        const auto [s, g] = SaatVeHaftaGunu(seri.baslangic[i]);
        o.saat[s] += q;
        saatSayisi[s] += 1;
        o.gun[g] += q;
        gunSayisi[g] += 1;
    }
    for (std::size_t s = 0; s < 24; ++s)
        o.saat[s] = saatSayisi[s] > 0 ? o.saat[s] / saatSayisi[s] : 0;
    for (std::size_t g = 0; g < 7; ++g)
        o.gun[g] = gunSayisi[g] > 0 ? o.gun[g] / gunSayisi[g] : 0;
    return o;
}

} // namespace dengevar::profil
