#pragma once

#include "seri.h"

#include <optional>
#include <string>
#include <vector>

namespace dengevar::profil {

// One calendar month against the meter rule: the same figures whether the
// energies were measured or come from a simulated bank.
struct AyOzeti
{
    AyAraligi aralik;
    bool tam = false;
    double aktif = 0;     // kWh, over the intervals the file holds
    double enduktif = 0;  // kVArh
    double kapasitif = 0; // kVArh
    // % of the active energy at 15 significant digits; none for a month
    // without active energy.
    std::optional<double> enduktifOran;
    std::optional<double> kapasitifOran;
    // None without an installed power, or for a plant the tariff exempts.
    std::optional<double> enduktifSinir;
    std::optional<double> kapasitifSinir;
    std::optional<bool> enduktifAsildi;
    std::optional<bool> kapasitifAsildi;
    std::optional<double> faturalananEnduktif; // kVArh: all of the month's once exceeded
    std::optional<double> faturalananKapasitif;
};

// The month's ratios, limits and billed energies from its sums. A ratio
// equal to the limit is not exceeded; a month with reactive energy but no
// active energy exceeds (its ratio is unbounded). `kuruluGucKva` none: no
// limits. `tam` is taken from `ay`.
AyOzeti AyiDegerlendir(const AyAraligi &ay, double aktif, double enduktif, double kapasitif,
                       std::optional<double> kuruluGucKva);

// Every month of the series, summing the intervals that are not Eksik.
std::vector<AyOzeti> AylariOzetle(const Seri &seri, const std::vector<AyAraligi> &aylar,
                                  std::optional<double> kuruluGucKva);

// The largest interval average power, kW (0 for an empty series).
double EnYuksekKw(const Seri &seri);

} // namespace dengevar::profil
