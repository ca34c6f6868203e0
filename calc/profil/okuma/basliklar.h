#pragma once

// Header words and register codes: how a column's header text is compared.
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dengevar::profil::okuma {

// Lower case, Turkish letters folded to their Latin base, every other sign a
// blank; words are runs of letters, digits and dots (OBIS codes keep theirs).
std::vector<std::string> sozcukler(std::string_view metin);

// The words joined by single blanks: "Tarih / Saat" and "tarih saat" are one header.
std::string olagan(std::string_view metin);

bool icerir(const std::vector<std::string> &sozler, std::initializer_list<const char *> adaylar);

// Whether a header names register `yazmac` (0 active, 1 inductive, 2 capacitive).
bool yazmacBasligi(const std::vector<std::string> &sozler, int yazmac);

// A unit a register's header names: its written form, the power of ten to
// kWh or kVArh (Wh: -3, MWh: 3), and whether it is a power (kW: an average
// over the interval).
struct Birim
{
    const char *ad;
    int us;
    bool guc;
};

// The unit among a header's words ("Aktif (kWh)", "Endüktif [kVArh]",
// "Aktif Güç W"); nothing when it names none, or more than one.
std::optional<Birim> birimBul(const std::vector<std::string> &sozler);

// Of a pair of time columns, an olagan() header naming the start (1:
// "Başlangıç", "İlk Tarih", "Start", "from") or the end (2: "Bitiş", "Son
// Tarih", "End", "to"); 0 for any other.
int aralikUcu(const std::string &o);

// Whether an olagan() header names one column holding date and time.
bool tekZamanBasligi(const std::string &o);

// An olagan() header of a date column ("Tarih", "Date"), and of its time
// column beside it ("Saat", "Time"), as Turkish and English exports name them.
bool tarihBasligi(const std::string &o);
bool saatBasligi(const std::string &o);

} // namespace dengevar::profil::okuma
