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

// How slashed dates are ordered: day first as in Türkiye, month first when
// the file proves it or the user says so.
enum class TarihSirasi { GunAy, AyGun };

// "2025-08-01", "01.08.2025" or "01/08/2025" (by `sira`); advances past it.
std::optional<Dakika> tarihMetni(std::string_view &s, TarihSirasi sira = TarihSirasi::GunAy);

// Türkiye's offset from UTC in minutes (no daylight saving since 2016).
inline constexpr int TurkiyeDilimi = 180;
// An offset that is written but unreadable ("+3:0x").
inline constexpr int DilimBozuk = 100000;

// Takes an offset off the end of a time text: "Z" (0), "+03:00", "+0300",
// "-05" in minutes east of UTC; nothing when the text has none, DilimBozuk
// when it is malformed.
std::optional<int> dilimAyir(std::string_view &s);

// "Z", "+03:00", "-05:30".
std::string dilimYazisi(int dakika);

// "00:15", "0:15:00", "00:15:00.000", "24:00": minutes of the day (1440 for 24:00).
std::optional<Dakika> saatMetni(std::string_view s);

// An Excel serial number (days since 1899-12-30) to whole minutes, within a second.
std::optional<Dakika> seriSayi(double gun);

// A cell holding date and time; a date cell (a midnight time allowed); a time cell.
// A time with an offset is converted to Türkiye's time and `dilim` (if
// given) receives the offset.
std::optional<Dakika> zamanHucresi(const tablo::Hucre &h, bool tarih1904,
                                   TarihSirasi sira = TarihSirasi::GunAy, int *dilim = nullptr);
std::optional<Dakika> tarihHucresi(const tablo::Hucre &h, bool tarih1904,
                                   TarihSirasi sira = TarihSirasi::GunAy);
std::optional<Dakika> saatHucresi(const tablo::Hucre &h);

// "2025-08-01 00:15" for messages.
std::string zamanYazisi(Dakika t);

} // namespace dengevar::profil::okuma
