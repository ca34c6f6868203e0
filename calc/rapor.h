#pragma once

#include "kayitlar.h"

#include <string>
#include <vector>

namespace dengevar {

// The 32 report lines, built in order from the window texts. Each line is
// appended as soon as it is built, so after a ConversionError `satirlar`
// holds the lines before the failing one.
void RaporSatirlariniUret(const TTesisBilgileri &girdi, const THesapSonucu &sonuc,
                          std::vector<std::string> &satirlar);

// Convenience: all 32 lines (throws on a conversion error).
std::vector<std::string> RaporSatirlari(const TTesisBilgileri &girdi, const THesapSonucu &sonuc);

} // namespace dengevar
