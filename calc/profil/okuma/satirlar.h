#pragma once

// Reading the rows: every row after the header into a time and raw values.
#include "ortak.h"

#include <vector>

namespace dengevar::profil::okuma {

// `carpanOku`: the meter's multiplier column is read too.
void satirlariOku(HazirTablo &t, const std::vector<int> &yazmaclar, bool carpanOku);

} // namespace dengevar::profil::okuma
