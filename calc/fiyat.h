#pragma once

#include "malzeme.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dengevar {

namespace profil {
struct Tablo;
}

// The kinds of a price list's rows: the parts of a relay's panel, and
// `diger` for what a bank costs once whatever its parts (enclosure, labour,
// transport), whose `deger` is their description.
// `reaktor` prices a shunt reactor by its kVAr.
inline constexpr std::array<const char *, 11> FiyatKalemleri = {
    "kondansator", "sigorta", "kontaktor", "kablo",   "kademe_barasi", "ana_salter",
    "ana_kablo",   "bara",    "role",      "reaktor", "diger"};
inline constexpr const char *DigerKalem = "diger";

// One price: `deger` is the rating exactly as the parts list writes it
// ("43", "125A", "25x3Cu"; the step count for a relay).
struct FiyatSatiri
{
    std::string kalem;
    std::string deger;
    double birimFiyat = 0; // TL

    bool operator==(const FiyatSatiri &) const = default;
};

// The user's own price list; rows in the order the user keeps them.
struct FiyatListesi
{
    std::vector<FiyatSatiri> satirlar;

    std::optional<double> fiyat(std::string_view kalem, std::string_view deger) const;
    bool operator==(const FiyatListesi &) const = default;
};

// A row as typed or read, before it is checked. `konum` names each cell in
// a message (kalem, deger, birim_fiyat): "satır 3" in a text, "Sayfa1!C3".
struct HamFiyatSatiri
{
    std::array<std::string, 3> konum;
    std::string kalem;
    std::string deger;
    std::string fiyat;
};

// What reading a price list gave: the list, or the reason in Turkish naming
// the source and the line.
struct FiyatListesiOkumasi
{
    FiyatListesi liste;
    std::string hata;
    bool tamam() const { return hata.empty(); }
};

// Checks rows strictly: a known kalem, a non-empty deger, a price that is a
// number with a decimal comma or point and not negative, no (kalem, deger)
// twice. `kaynak` starts every message (a file name in quotes, or empty).
FiyatListesiOkumasi FiyatSatirlariniDenetle(const std::string &kaynak,
                                            const std::vector<HamFiyatSatiri> &satirlar);

// The meaning of a read table: its first non-blank row is the header naming
// the columns kalem, deger and birim_fiyat in any order; blank rows are
// skipped; other columns are ignored.
FiyatListesiOkumasi FiyatTablosunuOku(const profil::Tablo &tablo);

// A price list file: CSV (comma with decimal point, or semicolon with
// decimal comma; UTF-8 or Windows-1254) or .xlsx, told by its content.
FiyatListesiOkumasi FiyatListesiDosyasiniOku(const std::string &yol);

// The program's own keeping of the list: JSON with "bicim":
// "dengevar-fiyat-listesi" and "satirlar" [{"kalem","deger","birim_fiyat"}].
std::string FiyatListesiJson(const FiyatListesi &liste);
FiyatListesiOkumasi FiyatListesiJsondanOku(const std::string &ad, const std::string &metin);

// CSV for export. `noktaliVirgul`: semicolons and decimal commas, as a
// Turkish spreadsheet writes them; else commas and decimal points. UTF-8.
std::string FiyatListesiCsv(const FiyatListesi &liste, bool noktaliVirgul);
// Writes .xlsx (one sheet, header kalem/deger/birim_fiyat, prices as
// numbers); false with the reason in `hata`.
bool FiyatListesiXlsxYaz(const FiyatListesi &liste, const std::string &yol, std::string *hata);

// One priced line of a panel.
struct MaliyetKalemi
{
    std::string kalem;
    std::string deger;
    int adet = 0;
    std::optional<double> birimFiyat; // none: the list has no price for it
    std::optional<double> tutar;      // adet × birimFiyat when priced
};

struct EksikFiyat
{
    std::string kalem;
    std::string deger;
    bool operator==(const EksikFiyat &) const = default;
};

// The cost of one bank's panel: its parts, the list's extras once, the total
// of what is priced and what is not. A part without a price is never costed
// as zero: it is named in `eksik` and the total is not `tam`.
struct Maliyet
{
    int role = 0;
    std::vector<MaliyetKalemi> kalemler;
    std::vector<MaliyetKalemi> ekstralar;
    double toplam = 0; // TL, of the priced lines
    std::vector<EksikFiyat> eksik;
    bool tam() const { return eksik.empty(); }
};

// Prices a relay's parts list: the steps' parts, the main parts, the relay
// itself (deger: its step count), the fixed capacitor's and the reactors'
// branches by the same kinds (a reactor as `reaktor` by its kVAr), each
// (kalem, deger) on one line with its count; then the extras.
Maliyet MaliyetHesapla(const MalzemeListesi &malzeme, const FiyatListesi &fiyatlar);

// TL with two decimals and a decimal comma, as shown: "1234,50".
std::string TlMetni(double tl);
// Money for the reader: thousands grouped by a point, two decimals, "TL"
// after it ("153.180,00 TL"); without "TL" for a column headed in TL.
std::string ParaMetni(double tl);
std::string GrupluTlMetni(double tl);

// The cost as Turkish lines, TL with two decimals: one per part and extra
// ("sigorta 16A: 5 × 12,50 = 62,50 TL", "role 12: 1 × fiyat yok"), then the
// total, marked incomplete with the unpriced parts named.
std::vector<std::string> MaliyetSatirlari(const Maliyet &maliyet);

} // namespace dengevar
