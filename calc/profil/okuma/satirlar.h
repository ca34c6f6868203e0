#pragma once

// Reading the rows: every row after the header into a time and raw values.
#include "ortak.h"

#include <vector>

namespace dengevar::profil::okuma {

// `carpanOku`: the meter's multiplier column is read too. The decimal mark
// is decided once for the table before its rows are read.
void satirlariOku(HazirTablo &t, const std::vector<int> &yazmaclar, bool carpanOku,
                  const OkumaAyarlari &a);

} // namespace dengevar::profil::okuma
