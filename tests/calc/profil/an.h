// A point in the meter's civil time from its calendar date and clock, as the
// profile tests write their series.
#pragma once

#include "seri.h"

#include <chrono>

namespace dengevar::profil {

inline Dakika an(int yil, unsigned ay, unsigned gun, int saat = 0, int dakika = 0)
{
    using namespace std::chrono;
    const sys_days g{year{yil} / month{ay} / day{gun}};
    return static_cast<Dakika>(g.time_since_epoch().count()) * 1440 + saat * 60 + dakika;
}

} // namespace dengevar::profil
