#pragma once

#include "fiyat.h"
#include "fiyat_profil.h"
#include "tesis_dosyasi.h"

#include <optional>
#include <string>

namespace dengevar {

// What an offer holds: the project texts, the chosen relay's priced panel
// and, from a load profile, the monthly savings and the payback.
struct TeklifVerisi
{
    ProjeBilgileri proje;
    int yil = 0, ay = 0, gun = 0; // the offer's date; 0: none written
    Maliyet maliyet;
    std::optional<ProfilParasi> para;
};

// Writes the offer as one .xlsx sheet "Teklif" (libxlsxwriter): money as
// numbers in TL with two decimals, the offer's date and the profile's
// months as dates. Written beside `yol` and renamed over it; false with the
// reason in `hata` (Turkish), the old file left as it was.
bool TeklifYaz(const TeklifVerisi &teklif, const std::string &yol, std::string *hata);

} // namespace dengevar
