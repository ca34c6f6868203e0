#pragma once

#include "okuma.h"

#include <optional>
#include <string>
#include <vector>

namespace dengevar::profil {

// Interval powers above this are no low-voltage plant's, whatever it is.
inline constexpr double EnBuyukMakulKw = 100'000;
// The highest interval power above this many times the installed kVA points
// to a unit or a multiplier read wrong.
inline constexpr double KuruluGucKati = 1.5;
// An index file's interval energy above this many times its median one is
// a meter change or a broken row rather than a load.
inline constexpr double EndeksSicramaKati = 100;

// Turkish warnings for a profile whose figures look implausible on their
// face: the highest interval power above 1,5 × the installed kVA (when
// given), any interval power above 100 MW, an index file with an
// implausible jump. A warning never changes a figure; the window, the PDF
// and the command line show them beside the figures.
std::vector<std::string> Uyarilar(const ProfilOkumasi &okuma, std::optional<double> kuruluGucKva);

} // namespace dengevar::profil
