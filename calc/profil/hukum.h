#pragma once

#include "aylar.h"
#include "batarya.h"
#include "fiyat_profil.h"

#include <optional>
#include <string>
#include <vector>

// The answer at a glance, written once for every face: does the plant keep
// the meter's limits every month, without and with the bank on trial, and
// what the bank saves.
namespace dengevar::profil {

struct ProfilHukmu
{
    // "Bataryasız: Temmuz 2025 endüktif sınırı aşıyor. Bataryayla: her ay
    // sınırlar içinde. Ortalama aylık tasarruf 600,00 TL, geri ödeme 10,0 ay."
    std::string metin;
    // Every month within its limits: with the bank when one is on trial,
    // else without; none while the limits are not known (no installed power).
    std::optional<bool> tutuyor;
};

// `once`: the months as measured (AylariOzetle with `kuruluGucKva`); `sonra`: the bank's months,
// when a bank is on trial; `para`: its money, when a unit price is given.
ProfilHukmu ProfilHukmunuVer(const std::vector<AyOzeti> &once, std::optional<double> kuruluGucKva,
                             const std::vector<BataryaAyi> *sonra = nullptr,
                             const ProfilParasi *para = nullptr);

} // namespace dengevar::profil
