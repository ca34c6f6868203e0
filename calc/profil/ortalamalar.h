#pragma once

#include "seri.h"

#include <array>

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

} // namespace dengevar::profil
