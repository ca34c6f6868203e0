#pragma once

#include "fiyat.h"

#include <nlohmann/json.hpp>

#include <string>

namespace dengevar::cli {

// The cost of one relay's panel as `dengevar-hesap --fiyat-listesi` writes it:
// {"kalemler": [{"kalem", "deger", "adet", "birim_fiyat", "tutar"}],
//  "ekstralar": [...same...], "toplam_tl", "eksik": [{"kalem", "deger"}], "tam"};
// an unpriced line has null price and amount. Money at full precision.
nlohmann::ordered_json MaliyetJson(const Maliyet &maliyet);

// The same as Turkish lines, TL with two decimals.
std::string MaliyetOzeti(const Maliyet &maliyet);

} // namespace dengevar::cli
