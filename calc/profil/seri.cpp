#include "seri.h"

#include <chrono>
#include <cstdio>

namespace dengevar::profil {

namespace {

std::chrono::year_month_day gun(Dakika t, Dakika *gunIci)
{
    const Dakika gunler = (t >= 0 ? t : t - 1439) / 1440;
    if (gunIci)
        *gunIci = t - gunler * 1440;
    return std::chrono::year_month_day{std::chrono::sys_days{std::chrono::days{gunler}}};
}

} // namespace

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

std::string AyAraligi::metin() const
{
    char metin[16];
    std::snprintf(metin, sizeof metin, "%04d-%02d", yil, ay);
    return metin;
}

} // namespace dengevar::profil
