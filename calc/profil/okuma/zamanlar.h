#pragma once

// The date and time grammar: texts and spreadsheet serials to minutes.
#include "seri.h"
#include "tablo/hucre_tablosu.h"

#include <optional>
#include <string>
#include <string_view>

namespace dengevar::profil::okuma {

// Midnight of a day, nullopt for a day that is not (or lies outside 1900–2200).
std::optional<Dakika> gunDakikasi(int yil, int ay, int gun);

// "2025-08-01" or "01.08.2025"; advances past it.
std::optional<Dakika> tarihMetni(std::string_view &s);

// "00:15", "0:15:00", "00:15:00.000", "24:00": minutes of the day (1440 for 24:00).
std::optional<Dakika> saatMetni(std::string_view s);

// An Excel serial number (days since 1899-12-30) to whole minutes, within a second.
std::optional<Dakika> seriSayi(double gun);

// A cell holding date and time; a date cell (a midnight time allowed); a time cell.
std::optional<Dakika> zamanHucresi(const tablo::Hucre &h, bool tarih1904);
std::optional<Dakika> tarihHucresi(const tablo::Hucre &h, bool tarih1904);
std::optional<Dakika> saatHucresi(const tablo::Hucre &h);

// "2025-08-01 00:15" for messages.
std::string zamanYazisi(Dakika t);

} // namespace dengevar::profil::okuma
