#pragma once

// Header words and register codes: how a column's header text is compared.
#include <initializer_list>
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

// Whether an olagan() header names one column holding date and time.
bool tekZamanBasligi(const std::string &o);

} // namespace dengevar::profil::okuma
