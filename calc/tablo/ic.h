#pragma once

// What the readers share among themselves: encodings and the messages' form.
#include "hucre_tablosu.h"

#include <cstddef>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dengevar::tablo::ic {

// "'ad': sebep": every refusal names the file first.
std::string hata(const std::string &ad, const std::string &sebep);

// A file's kind from its first bytes, never its name (portals save HTML
// tables as ".xls"): a zip is xlsx, an OLE2 compound file binary xls, "<"
// after blanks (and a BOM) an HTML table, anything else CSV.
enum class Tur { Csv, Xlsx, Xls, Html };
inline constexpr std::string_view Bosluklar = " \t\r\n\f\v";
Tur turBul(std::string_view baslangic);

// Whether the bytes are well-formed UTF-8 (no overlongs, no surrogates).
// On failure `hataYeri` is the offset of the first bad byte.
bool gecerliUtf8(std::string_view baytlar, std::size_t *hataYeri = nullptr);

// Windows-1254 to UTF-8; the five bytes the code page leaves undefined give
// nothing and `hataYeri` is their offset.
std::optional<std::string> windows1254den(std::string_view baytlar,
                                          std::size_t *hataYeri = nullptr);

// UTF-16 (the BOM already taken off) to UTF-8. A lone surrogate or an odd
// last byte gives nothing and `hataSatiri` is the line it is on.
std::optional<std::string> utf16dan(std::string_view baytlar, bool buyukSonlu,
                                    std::size_t *hataSatiri = nullptr);

// The 1-based line of an offset, counting CRLF, LF and CR each as one end.
std::size_t satirNumarasi(std::string_view metin, std::size_t yer);

// Blanks collapsed to one space and trimmed at both ends.
std::string bosluklariDaralt(std::string_view metin);

// A row as a reader builds it, before it joins its table's flat arrays.
struct HucreYazisi
{
    std::string metin;
    bool sayi = false;
};
struct SatirYazisi
{
    std::size_t kaynak = 0;
    std::vector<HucreYazisi> hucreler;
};

// A row whose cells are all empty (or blanks) holds nothing for anyone.
bool bosSatir(const SatirYazisi &satir);

// The row after the table's last.
void ekle(Satirlar &satirlar, const SatirYazisi &satir);

// Runs a reader that throws nothing of its own: memory running out becomes
// the refusal of file `ad` of kind `tur` instead of an exception.
template <class Okuyucu>
TabloOkumasi bellekKorumali(const std::string &ad, const char *tur, Okuyucu oku)
{
    try {
        return oku();
    } catch (const std::exception &) {
        TabloOkumasi sonuc;
        sonuc.tablo.dosya = ad;
        sonuc.tablo.tur = tur;
        sonuc.hata = hata(ad, "dosya okunurken bellek yetmedi");
        return sonuc;
    }
}

// The sheet names of a workbook's bytes, in order; empty when they cannot be read.
std::vector<std::string> xlsxSayfaAdlari(const std::string &baytlar);
std::vector<std::string> xlsSayfaAdlari(const std::string &baytlar);

} // namespace dengevar::tablo::ic
