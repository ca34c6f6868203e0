#include "ortalamalar.h"

namespace dengevar::profil {

ReaktifOrtalamalari ReaktifOrtalamalariniHesapla(const Seri &seri)
{
    ReaktifOrtalamalari o;
    std::array<double, 24> saatSayisi{};
    std::array<double, 7> gunSayisi{};
    for (std::size_t i = 0; i < seri.boyut(); ++i) {
        if (seri.durum[i] == AralikDurumu::Eksik || seri.uzunlukDk[i] <= 0)
            continue;
        const double q = (seri.enduktif[i] - seri.kapasitif[i]) / (seri.uzunlukDk[i] / 60.0);
        const GunVeDakika t = GunuVeDakikasi(seri.baslangic[i]);
        const auto s = std::size_t(t.dakika / 60);
        // 1970-01-01 was a Thursday: day 0 is index 3 with Monday first.
        const auto g = std::size_t(((t.gun + 3) % 7 + 7) % 7);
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
