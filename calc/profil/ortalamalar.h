#pragma once

#include "seri.h"

#include <array>
#include <cstddef>

namespace dengevar::profil {

// Average net reactive power Q = (Ri − Rc) / Δt (kVAr) by the hour of day of
// the intervals' start (0 … 23) and by the day of week (Monday first), over
// the intervals the file holds; an Eksik interval counts nowhere, and an hour
// or day without any interval stays 0.
struct ReaktifOrtalamalari
{
    std::array<double, 24> saat{};
    std::array<double, 7> gun{};
};
ReaktifOrtalamalari ReaktifOrtalamalariniHesapla(const Seri &seri);

// The hour of day (0 … 23) and the day of week (0 Monday … 6 Sunday) of a
// point in time, the indexes of the arrays above.
struct SaatVeGun
{
    std::size_t saat = 0;
    std::size_t gun = 0;
};
SaatVeGun SaatVeHaftaGunu(Dakika t);

} // namespace dengevar::profil
