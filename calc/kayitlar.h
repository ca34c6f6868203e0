#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace dengevar {

// The four relay sizes, always handled in this order.
inline constexpr std::array<int, 4> Roleler{5, 7, 8, 12};
inline constexpr int RoleSayisi = 4;
inline constexpr int SemaSayisi = 3;

// Index of a relay size in Roleler (5 → 0, 7 → 1, 8 → 2, 12 → 3); -1 otherwise.
int roleIndeksi(int role);

// Plant inputs: the texts of the main window's input controls (UTF-8).
struct TTesisBilgileri
{
    std::string KuruluGuc = "18000";
    std::string TalepYuzdesi = "75";
    std::string Cos1 = "0,70";
    std::string Cos2 = "0,95";
    int TrafoDurumu = 0; // 0 "Trafosuz Tesis", 1 "Trafolu Tesis"
    std::string TrafoGucu = "0";
};
// The plant: one type under both names.
using Tesis = TTesisBilgileri;

// Results of the last run: the texts of the main window's result labels,
// each starting with its layout text.
struct THesapSonucu
{
    THesapSonucu();

    std::string LblHesaplanan = "LblHesaplanan";
    std::string Label2 = "---KVAR";
    std::string LblSabit = "0";
    // LblSec[r][k]: relay Roleler[r], scheme k + 1 ("LblSec5S1" … "LblSec12S3").
    std::array<std::array<std::string, SemaSayisi>, RoleSayisi> LblSec;
    std::array<std::string, RoleSayisi> LblUygunSec; // "LblUygunSec5" …
    std::array<std::string, RoleSayisi> Lbl;         // "Lbl5" …
    std::array<std::string, RoleSayisi> LblDenetle;  // "LblDenetle5" …
};

// Name of a result label, e.g. lblSecAdi(0, 0) == "LblSec5S1".
std::string lblSecAdi(int roleIndex, int sema);
std::string lblUygunSecAdi(int roleIndex);
std::string lblAdi(int roleIndex);
std::string lblDenetleAdi(int roleIndex);

// Every field of THesapSonucu with its label name, in the order
// LblHesaplanan, Label2, LblSabit, LblSec5S1 … LblSec12S3,
// LblUygunSec5 … LblUygunSec12, Lbl5 … Lbl12, LblDenetle5 … LblDenetle12.
// The windows use it to copy the record to and from their labels.
struct SonucAlani
{
    std::string ad;
    std::string *metin;
};
std::vector<SonucAlani> sonucAlanlari(THesapSonucu &sonuc);

struct SabitSonucAlani
{
    std::string ad;
    const std::string *metin;
};
std::vector<SabitSonucAlani> sonucAlanlari(const THesapSonucu &sonuc);

} // namespace dengevar
