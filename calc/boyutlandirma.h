#pragma once

#include "kayitlar.h"

#include <array>
#include <optional>
#include <span>
#include <string>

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

// Every rating of a value that lies above the last bound: the tables give none.
inline constexpr const char *TabloDisi = "Tablo dışı";
// The busbar text of the main table's lower rows: no busbar is needed.
inline constexpr const char *BaraGerekYok = "Baraya gerek yok";

// Inputs of the sizing: the diagram window's copies of the run's results,
// LblSabit and the chosen relay (0 when none is chosen).
struct BoyutlandirmaGirdisi
{
    std::array<std::string, RoleSayisi> LblUygunSec;
    std::array<std::array<std::string, SemaSayisi>, RoleSayisi> LblSec;
    std::string LblSabit;
    int secilenRole = 0; // 0, 5, 7, 8 or 12
};

// Fuse, contactor, cable and bar of one branch from the step table; each is
// TabloDisi above the last band, and empty for a step beyond the relay.
struct DalParcalari
{
    std::string sigorta;
    std::string kontaktor;
    std::string kablo;
    std::string bara;
};

// One of the twelve steps. What the sizing did not write is left unset: its
// text stays as it was (a step with no table row, or no scheme applying).
struct KademeBoyutu
{
    std::optional<std::string> guc; // power as a number text; empty beyond the relay
    std::optional<DalParcalari> parcalar;
};

// The step table's fuse, contactor, cable and bar for a branch of `guc` kVAr
// (a capacitor step, the fixed capacitor or a reactor); none for guc ≤ 0.
std::optional<DalParcalari> KademeDalParcalari(long double guc);

// Main breaker (a number text), main cable and busbar, from the relay's total.
struct AnaBoyut
{
    std::string salter;
    std::string kablo;
    std::string bara;
};

// The fixed capacitor's branch: its power (LblSabit as it stands) and the
// fuse, contactor and cable for it.
struct SabitKolBoyutu
{
    std::string guc;
    std::string sigorta;
    std::string kontaktor;
    std::string kablo;
};

// What the sizing decided, filled in this order: the fixed branch, the main
// components, the steps. After a ConversionError it holds what was decided
// before the error.
struct Boyutlandirma
{
    std::optional<SabitKolBoyutu> sabitKol;
    bool roleSecilmedi = false; // no relay chosen: nothing after the fixed branch
    int role = 0;               // 5, 7, 8 or 12 once a relay is chosen
    std::optional<AnaBoyut> ana;
    std::array<KademeBoyutu, 12> kademeler;
};

// The component sizing of the diagram for the chosen relay.
void Boyutlandir(const BoyutlandirmaGirdisi &girdi, Boyutlandirma &cikti);

// Copies of a complete run's results as the diagram window holds them.
BoyutlandirmaGirdisi boyutlandirmaGirdisi(const THesapSonucu &sonuc, int secilenRole);

} // namespace dengevar
