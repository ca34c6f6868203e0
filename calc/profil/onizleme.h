#pragma once

#include "okuma.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

// A reading as the program understood it, for the eye: the first intervals,
// which the import dialog shows beside the file's own cells, so that a wrong
// guess (decimal sign, date order, unit, start or end of the interval) shows
// before the profile is used; and the rules it decided.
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

// The reading's rules as decided, for the eye: "ondalık ayırıcı virgül
// (dosyadan), birimler Wh, kVArh, kVArh, tarih sırası gün/ay, zaman dilimi
// +02:00 (Türkiye saatine çevrildi)"; date order and offset only when the
// times had them. The window's summary and the command's text both say it.
std::string OkumaKurallariMetni(const OkumaBilgisi &okuma);

} // namespace dengevar::profil
