#pragma once

// Wide layouts, as energy-management sheets keep them: one row per day, one
// column per interval ("00:15" … "24:00", "00:00" … "23:45" or the hours
// "1" … "24"), the day as a date text or a sheet's date; the registers in a
// file each or named in a column beside the day, a day then having a row
// per register. The rows become the same records a long table gives.
#include "ortak.h"

#include <vector>

namespace dengevar::profil::okuma {

// Finds a wide header among the first rows and the day and register columns
// beside it; false (nothing changed) for a table that is not wide. A wide
// header with a gap, a repeat or an unknown step is refused.
bool genisBaslikBul(HazirTablo &t, const OkumaAyarlari &a, const std::vector<int> &yazmaclar);

// Every day row into one record per interval (its time the interval's end),
// the values consumptions, or powers when the units say so.
void genisSatirlariOku(HazirTablo &t, const std::vector<int> &yazmaclar, const OkumaAyarlari &a);

} // namespace dengevar::profil::okuma
