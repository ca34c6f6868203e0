#pragma once

// Reading the rows: every row after the header into a time and raw values.
#include "ortak.h"
#include "sayilar.h"
#include "zamanlar.h"

#include <array>
#include <string>
#include <vector>

namespace dengevar::profil::okuma {

// `carpanOku`: the meter's multiplier column is read too. The decimal mark
// is decided once for the table before its rows are read.
void satirlariOku(HazirTablo &t, const std::vector<int> &yazmaclar, bool carpanOku,
                  const OkumaAyarlari &a);

// The rows of a long table into records, one row at a time and in order:
// the rows of a table, or of a file read as a stream. `ondalik` is the
// decimal mark the value cells are read with.
class KayitOkuyucu
{
public:
    KayitOkuyucu(HazirTablo &t, const std::vector<int> &yazmaclar, bool carpanOku,
                 TarihSirasi sira);
    // Row `i` of the table; the header and the rows above it are passed over.
    void oku(const Satir &s, std::size_t i);

    char ondalik = '.';

private:
    HazirTablo &t_;
    std::vector<int> yazmaclar_;
    bool carpanOku_;
    TarihSirasi sira_;
    std::size_t zamanNo_;
    std::string baslikZamani_;
    std::array<long double, 3> toplamlar_{}; // since the last sums row
};

// After the last row: at least two records, put in time order.
void kayitlariBitir(HazirTablo &t);

// The columns whose cells tell the decimal mark first: the registers read,
// and the multiplier when it is read.
std::vector<std::size_t> sayiSutunlari(const HazirTablo &t, const std::vector<int> &yazmaclar,
                                       bool carpanOku);

// What one value cell says of the decimal mark; Bilinmez for an empty cell
// and a spreadsheet's number cell, which say nothing.
Ondalik hucreIpucu(const Hucre &h);

// Whether a date cell is slashed ("01/08/2025"), and what it proves of the
// order: a first field above 12 day first (`gunAy`), a second above 12
// month first (`ayGun`).
bool egikTarih(const Hucre &h, bool &gunAy, bool &ayGun);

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
// The same for a cell at hand; `satir` and `sutun` say where it is.
double sayiDegeri(const HazirTablo &t, const Hucre &h, std::size_t satir, std::size_t sutun,
                  char ondalik, std::uint8_t *basamak = nullptr);

// "Toplam", "Genel Toplam", "Total": a row of sums, not an interval.
bool toplamEtiketi(const Hucre &h);

// A sums row's cell must equal the sum of the cells above it to the decimals
// it writes; `etiketSutunu` holds the row's label. `s` is row `satir`.
void toplamHucresiniDenetle(const HazirTablo &t, const Satir &s, std::size_t satir,
                            std::size_t sutun, std::size_t etiketSutunu, long double toplam,
                            char ondalik);

} // namespace dengevar::profil::okuma
