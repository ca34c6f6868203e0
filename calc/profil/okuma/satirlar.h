#pragma once

// Reading the rows: every row after the header into a time and raw values.
#include "ortak.h"
#include "sayilar.h"
#include "zamanlar.h"

#include <vector>

namespace dengevar::profil::okuma {

// `carpanOku`: the meter's multiplier column is read too. The decimal mark
// is decided once for the table before its rows are read.
void satirlariOku(HazirTablo &t, const std::vector<int> &yazmaclar, bool carpanOku,
                  const OkumaAyarlari &a);

// The steps of reading rows that a wide table shares with a long one.

// The decimal mark of the table from the cells of `sutunlar` first, then the
// others, then the dialect; refused only when all of them leave it open.
void ondalikIsaretiniBul(HazirTablo &t, const std::vector<std::size_t> &sutunlar,
                         const std::string &ayar);

// The order of slashed dates in the date (or time) column.
TarihSirasi tarihSirasiniBul(HazirTablo &t, const std::string &ayar);

// A value cell: Bos when empty or "-", refused when not a non-negative number.
double sayiHucresi(const HazirTablo &t, std::size_t satir, std::size_t sutun, char ondalik,
                   std::uint8_t *basamak = nullptr);

// "Toplam", "Genel Toplam", "Total": a row of sums, not an interval.
bool toplamEtiketi(const Hucre &h);

// A sums row's cell must equal the sum of the cells above it to the decimals
// it writes; `etiketSutunu` holds the row's label.
void toplamHucresiniDenetle(const HazirTablo &t, std::size_t satir, std::size_t sutun,
                            std::size_t etiketSutunu, long double toplam, char ondalik);

} // namespace dengevar::profil::okuma
