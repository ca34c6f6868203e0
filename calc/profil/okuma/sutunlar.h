#pragma once

// Finding the columns: the header row, the time column(s), the registers and
// the meter's multiplier, as named by the user or found by their headers.
#include "ortak.h"

#include <vector>

namespace dengevar::profil::okuma {

// The header row: the first of the first rows where the time can be found.
void basligiBul(HazirTablo &t, const OkumaAyarlari &a);

// One column of date and time, or a date and a time column.
void zamaniBul(HazirTablo &t, const OkumaAyarlari &a);

bool zamanSutunu(const HazirTablo &t, std::size_t i);

// The column the user named (header text or 1-based number) in the header
// row; `ne` names what it is for in the refusal.
std::size_t adlaBul(const HazirTablo &t, const std::string &ad, const std::string &ne);

// The register columns `yazmaclar` of this table: as named, else by header;
// then what the headers say the values are, and the multiplier column.
void yazmaclariBul(HazirTablo &t, const OkumaAyarlari &a, const std::vector<int> &yazmaclar);

} // namespace dengevar::profil::okuma
