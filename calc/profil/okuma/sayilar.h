#pragma once

// The number grammar: which sign a text uses as its decimal mark, and the
// number it writes once the mark is known.
#include "tablo/hucre_tablosu.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace dengevar::profil::okuma {

// Which sign a number text uses as its decimal mark, as far as the text alone tells.
enum class Ondalik { Bilinmez, Nokta, Virgul, Belirsiz, Gecersiz };

struct SayiParcalari
{
    bool eksi = false;
    std::string_view govde; // digits, dots and commas
    std::string_view us;    // "e-5" or empty
};

// Sign, digits with their marks, and exponent; nullopt when the text is no number.
std::optional<SayiParcalari> parcala(std::string_view s);

Ondalik ondalikIpucu(std::string_view metin);

// The number with `ondalik` as its decimal mark and the other sign, if any,
// grouping thousands; nullopt when the text is not such a number.
std::optional<double> sayiCoz(std::string_view metin, char ondalik);

// "-", "–", "—", "N/A", "yok": a value cell that says it holds nothing.
bool degerYok(std::string_view metin);

// A plain number (trimmed): digits with `ondalik` at most once between
// them, read in one pass as sayiCoz and basamakSayisi read it; false for
// any other text, which they read.
bool duzSayi(std::string_view metin, char ondalik, double &deger, std::uint8_t &basamak);

// A spreadsheet's number cell: written with a dot at full precision.
std::optional<double> hucreSayisi(std::string_view metin);

// Decimal places a number text writes (BilinmezBasamak with an exponent).
constexpr std::uint8_t BilinmezBasamak = 255;
std::uint8_t basamakSayisi(std::string_view metin, char ondalik);

// The decimal mark a file's dialect implies when no cell tells it: ";"
// between fields, Windows-1254 or Turkish headers (row `baslik`) mean Excel
// in Türkiye, a comma; "," between fields leaves only the point. Nothing
// when the dialect does not tell.
std::optional<char> lehcedenOndalik(const tablo::Tablo &t, std::size_t baslik);

// The user's multiplier text (either decimal sign); refuses anything but a positive number.
double carpanMetni(const std::string &metin);

} // namespace dengevar::profil::okuma
