#include "seri.h"

#include <chrono>
#include <cstdio>

namespace dengevar::profil {

namespace {

std::chrono::year_month_day gun(Dakika t, Dakika *gunIci)
{
    const GunVeDakika g = GunuVeDakikasi(t);
    if (gunIci)
        *gunIci = g.dakika;
    return std::chrono::year_month_day{std::chrono::sys_days{std::chrono::days{g.gun}}};
}

// The first minute of a month.
Dakika ayBasi(int yil, int ay)
{
    using namespace std::chrono;
    const sys_days gunu{year{yil} / month{static_cast<unsigned>(ay)} / day{1}};
    return static_cast<Dakika>(gunu.time_since_epoch().count()) * 1440;
}

} // namespace

GunVeDakika GunuVeDakikasi(Dakika t)
{
    // floor, not truncation: a minute before 1970 belongs to the day before
    const Dakika gun = (t >= 0 ? t : t - 1439) / 1440;
    return {gun, t - gun * 1440};
}

std::string ZamanMetni(Dakika t)
{
    Dakika dakika = 0;
    const auto g = gun(t, &dakika);
    char metin[32];
    std::snprintf(metin, sizeof metin, "%04d-%02u-%02uT%02d:%02d:00", static_cast<int>(g.year()),
                  static_cast<unsigned>(g.month()), static_cast<unsigned>(g.day()),
                  static_cast<int>(dakika / 60), static_cast<int>(dakika % 60));
    return metin;
}

std::string ZamanGosterimi(Dakika t)
{
    // ZamanMetni: "YYYY-MM-DDTHH:MM:SS"
    const std::string m = ZamanMetni(t);
    return m.substr(8, 2) + "." + m.substr(5, 2) + "." + m.substr(0, 4) + " " + m.substr(11, 5);
}

std::string AyAraligi::metin() const
{
    char metin[16];
    std::snprintf(metin, sizeof metin, "%04d-%02d", yil, ay);
    return metin;
}

std::vector<AyAraligi> AylaraBol(const Seri &seri)
{
    std::vector<AyAraligi> aylar;
    for (std::size_t i = 0; i < seri.boyut(); ++i) {
        const auto g = gun(seri.baslangic[i], nullptr);
        const int yil = static_cast<int>(g.year());
        const int ay = static_cast<int>(static_cast<unsigned>(g.month()));
        if (aylar.empty() || aylar.back().yil != yil || aylar.back().ay != ay)
            aylar.push_back({yil, ay, i, i, false});
        aylar.back().son = i + 1;
    }
    for (AyAraligi &a : aylar) {
        // Whole: its own intervals run without a hole from its first minute
        // to its last, and the file holds every one of them. A long interval
        // reaching into the next month carries energy of both, so neither is whole.
        const Dakika bas = ayBasi(a.yil, a.ay);
        const Dakika son = a.ay == 12 ? ayBasi(a.yil + 1, 1) : ayBasi(a.yil, a.ay + 1);
        bool tam = seri.baslangic[a.ilk] == bas && seri.bitis(a.son - 1) == son;
        if (a.ilk > 0 && seri.bitis(a.ilk - 1) > bas)
            tam = false;
        for (std::size_t i = a.ilk; tam && i < a.son; ++i) {
            if (seri.durum[i] == AralikDurumu::Eksik ||
                (i + 1 < a.son && seri.bitis(i) != seri.baslangic[i + 1]))
                tam = false;
        }
        a.tam = tam;
    }
    return aylar;
}

} // namespace dengevar::profil
