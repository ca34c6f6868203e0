// Series the bank and reactor tests build: intervals laid end to end, the
// months split by the intervals' starts, and months of a made-up plant.
#pragma once

#include "seri.h"

#include <random>
#include <string>
#include <vector>

namespace dengevar::profil {

constexpr Dakika Ocak2025 = 20'089 * 1440LL; // 2025-01-01 00:00

struct Girdi
{
    double aktif = 0; // kWh of the interval
    double enduktif = 0;
    double kapasitif = 0;
    AralikDurumu durum = AralikDurumu::Var;
    int uzunlukDk = 15;
};

// A 15-minute series from `bas`, the intervals laid end to end.
inline Seri seriYap(const std::vector<Girdi> &girdiler, Dakika bas = Ocak2025)
{
    Seri s;
    s.aralikDk = 15;
    for (const Girdi &g : girdiler) {
        s.baslangic.push_back(bas);
        s.uzunlukDk.push_back(g.uzunlukDk);
        s.aktif.push_back(g.aktif);
        s.enduktif.push_back(g.enduktif);
        s.kapasitif.push_back(g.kapasitif);
        s.durum.push_back(g.durum);
        bas += g.uzunlukDk;
    }
    return s;
}

// Calendar months by the intervals' starts, as the series' own split does.
inline std::vector<AyAraligi> aylar(const Seri &s)
{
    std::vector<AyAraligi> liste;
    for (std::size_t i = 0; i < s.boyut(); ++i) {
        const std::string zaman = ZamanMetni(s.baslangic[i]);
        const int yil = std::stoi(zaman.substr(0, 4));
        const int ay = std::stoi(zaman.substr(5, 2));
        if (liste.empty() || liste.back().yil != yil || liste.back().ay != ay)
            liste.push_back({yil, ay, i, i, true});
        liste.back().son = i + 1;
    }
    return liste;
}

// A few months of a plant's 15-minute data: a working day with a peak, quiet
// nights and weekends, and a capacitive hour now and then. Each interval has
// either inductive or capacitive energy, as meters that register net do.
inline Seri uretilmis(unsigned tohum, int gun, double olcek, double kapasitifOlasiligi)
{
    std::mt19937 rastgele(tohum);
    std::uniform_real_distribution<double> u(0, 1);
    std::vector<Girdi> g;
    for (int i = 0; i < gun * 96; ++i) {
        const int saat = (i % 96) / 4;
        const bool hafta = (i / 96) % 7 < 5;
        const bool mesai = hafta && saat >= 8 && saat < 18;
        const double p = olcek * (mesai ? 0.6 + 0.4 * u(rastgele) : 0.08 + 0.04 * u(rastgele));
        const double tan1 = 0.4 + 0.5 * u(rastgele);
        Girdi x{p / 4, 0, 0};
        if (!mesai && u(rastgele) < kapasitifOlasiligi)
            x.kapasitif = p * 0.2 * u(rastgele) / 4;
        else
            x.enduktif = p * tan1 / 4;
        g.push_back(x);
    }
    return seriYap(g);
}

} // namespace dengevar::profil
