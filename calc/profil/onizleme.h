#pragma once

#include "okuma.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

// The first intervals of a reading as the program understood them, for the
// import dialog to show beside the file's own cells: a wrong guess (decimal
// sign, date order, unit, start or end of the interval) shows here before the
// profile is used.
namespace dengevar::profil {

struct OkunanAralik
{
    Dakika bas = 0;
    Dakika son = 0;
    AralikDurumu durum = AralikDurumu::Var;
    std::array<double, 3> degerler{}; // kWh, kVArh, kVArh of the interval; zeros when Eksik
    // One text per heading: "01.03.2025 00:00–00:15", the three values with a
    // decimal comma ("eksik" when missing), the state ("" when read).
    std::vector<std::string> hucreler;
};

struct OkunanOnizleme
{
    // "Aralık", "Aktif (kWh)", …; an index file's values are its differences
    // and say so ("Aktif farkı (kWh)").
    std::vector<std::string> basliklar;
    std::vector<OkunanAralik> satirlar;
    // What turned the cells into these values: differences of indexes, a
    // multiplier, power times the interval, units converted. Empty when the
    // cells were kWh and kVArh as they stand.
    std::vector<std::string> notlar;
    std::string hata; // the reading's refusal; then nothing else is filled
};

// The first `enCok` intervals of `okuma`.
OkunanOnizleme OkunanAraliklar(const ProfilOkumasi &okuma, std::size_t enCok);

} // namespace dengevar::profil
