#pragma once

#include "kayitlar.h"

#include <array>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace dengevar {

// Band lookup: the number of bounds strictly below x. 0 means no row (x ≤ 0);
// a count of bounds.size() means x lies above the last bound (outside the table).
int BantBul(std::span<const long double> sinirlar, long double x);

struct KademeSatiri
{
    const char *sigorta;
    const char *kontaktor;
    const char *kablo;
    const char *bara;
};
struct AnaSatir
{
    int salter;
    const char *kablo;
    const char *bara;
};
const std::array<long double, 12> &KademeSinirlari(); // 0, 5, …, 100
const std::array<KademeSatiri, 11> &KademeTablosu();
const std::array<long double, 23> &AnaSinirlar(); // 0, 5, …, 600
const std::array<AnaSatir, 22> &AnaTablo();

// Written into every label whose lookup value lies above the last bound.
inline constexpr const char *TabloDisi = "Tablo dışı";

// Inputs of the sizing: the diagram window's hidden copies, the main window's
// LblSabit and the chosen relay (0 when no radio button is checked).
struct BoyutlandirmaGirdisi
{
    std::array<std::string, RoleSayisi> LblUygunSec;
    std::array<std::array<std::string, SemaSayisi>, RoleSayisi> LblSec;
    std::string LblSabit;
    int secilenRole = 0; // 0, 5, 7, 8 or 12
};

// What the sizing did, in order. `etiketler` lists every (label name, text)
// written, in the order written; on a ConversionError it holds what was
// written before the error.
struct BoyutlandirmaCiktisi
{
    std::vector<std::pair<std::string, std::string>> etiketler;
    bool roleSecilmedi = false; // hide Panel2 and show "Bir röle seçiniz"
    int gorunurResim = 0;       // 5, 7, 8 or 12 once a relay is chosen
    int panel3Sol = -1;         // new left edge of Panel3, -1 when unchanged
};

// Button1Click's work, as a pure function.
void Boyutlandir(const BoyutlandirmaGirdisi &girdi, BoyutlandirmaCiktisi &cikti);

// Copies of a complete run's results as the diagram window holds them.
BoyutlandirmaGirdisi boyutlandirmaGirdisi(const THesapSonucu &sonuc, int secilenRole);

} // namespace dengevar
