#pragma once

#include "aylar.h"
#include "seri.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace dengevar::profil {

// The bank switched on the profile: a fixed capacitor that is always on and a
// relay of Roleler[roleIndex] steps grouped by the main window's scheme `sema`
// (0: n equal steps, 1: 1, 2, 2, …, 2; 2: 1, 2, 4, …) on the unit step
// `birimKvar`. Every whole number of units from 0 to birimSayisi() can be on.
struct Batarya
{
    double sabitKvar = 0; // F, the transformer's fixed capacitor (0 allowed)
    int roleIndex = 0;    // 0 … 3: 5, 7, 8, 12 steps
    int sema = 0;         // 0 … 2: scheme 1 … 3
    double birimKvar = 0; // b

    int birimSayisi() const;          // d = BirimSayisi(roleIndex, sema)
    double toplamKvar() const;        // d × b
    double enBuyukKademeKvar() const; // the largest step: its multiplier × b

    bool operator==(const Batarya &) const = default;
};

inline constexpr double EnBuyukKademeKvar = 100; // a larger step is no standard part
inline constexpr double StandartAdimKvar = 0.5;  // standard capacitor powers are its multiples
inline constexpr double VarsayilanHedefCos = 0.99;
inline constexpr double VarsayilanPay = 0.9;

// The relay rule, the one place where a step is chosen: with the need
// N = Q − F − P × tan φ2 (kVAr), the whole number m of units in [0, d] whose
// m × b lies closest to N; a tie takes the smaller, N ≤ 0 gives 0. b > 0.
int RoleKarari(double ihtiyacKvar, double birimKvar, int birimSayisi);

// tan φ2 of a target cos φ2 in (0, 1].
double HedefTan(double hedefCos);

// The Turkish reason a value cannot be used, or empty: a unit step that is
// not a positive multiple of 0,5 kVAr, a step above 100 kVAr, a negative or
// non-finite fixed capacitor, a relay or scheme out of range.
std::string BataryaHatasi(const Batarya &batarya);
// A target cos φ2 or a margin outside (0, 1].
std::string HedefCosHatasi(double hedefCos);
std::string PayHatasi(double pay);

struct BataryaAyi
{
    AyAraligi ay;
    // Each side judged by the one month rule (AyiDegerlendir).
    AyOzeti once;  // as the meter measured it
    AyOzeti sonra; // with the bank
};

// What the simulation can tell, given the installed power (kVA) or not.
struct SimulasyonAyarlari
{
    Batarya batarya;
    double hedefCos = VarsayilanHedefCos;
    std::optional<double> kuruluGucKva;
};

// One interval for the window's plot; `var` is false for an Eksik interval,
// which is then no point of the plot.
struct AralikCiktisi
{
    double qOnceKvar = 0;  // Q, the plant without the bank
    double qSonraKvar = 0; // Q' = Q − F − m × b
    std::int32_t m = 0;    // units on
    bool var = false;
};

struct BataryaSonucu
{
    std::vector<BataryaAyi> aylar;      // one per month of `aylar` given, in order
    std::int64_t anahtarlamaSayisi = 0; // Σ |m_i − m_{i−1}| over consecutive present intervals
    std::int64_t tamBataryaAraligi = 0; // intervals with every step on (m = d)
    std::int64_t sabitKapasitifAraligi = 0; // intervals with Q < F
};

// Switches the bank interval by interval: P = Ea / Δt, Q = (Ri − Rc) / Δt,
// each present interval (UzunAralik with its own Δt) streamed into month sums;
// Eksik intervals take no part and break the chain of step changes. `aylar`
// is AylaraBol(seri). The values must pass the checks above. `araliklar`,
// when given, receives one entry per interval of the series.
BataryaSonucu BataryayiSimuleEt(const Seri &seri, const std::vector<AyAraligi> &aylar,
                                const SimulasyonAyarlari &ayarlar,
                                std::vector<AralikCiktisi> *araliklar = nullptr);

// The search for the smallest bank of each relay.
struct AramaAyarlari
{
    double sabitKvar = 0;
    double hedefCos = VarsayilanHedefCos;
    double pay = VarsayilanPay; // a month passes when each ratio ≤ limit × pay (equal passes)
    double kuruluGucKva = 0;    // required: the limits depend on it
};

enum class OneriYokNedeni {
    Yok,            // a bank was found
    SabitKapasitif, // the fixed capacitor alone passes the capacitive bound in `ay`
    TesisKapasitif, // the plant's own capacitive energy passes it, even without any capacitor
    Enduktif,       // no grouping within 100 kVAr steps keeps the inductive bound
    IkiSinir,       // some keep it, but each of those passes the capacitive bound somewhere
};

struct RoleOnerisi
{
    int roleIndex = 0;
    std::optional<Batarya> batarya; // the smallest d × b; a tie to the lower scheme, then smaller b
    std::optional<BataryaSonucu> sonuc; // its simulation, with the months before and after
    OneriYokNedeni neden = OneriYokNedeni::Yok;
    std::string yokMetni;                   // Turkish, when no bank was found
    std::string ay;                         // "YYYY-MM": the month of the reason, when one
    std::optional<double> enBuyukSabitKvar; // for SabitKapasitif: the largest multiple of
                                            // 0,5 kVAr that alone keeps every month
};

struct AramaSonucu
{
    std::array<RoleOnerisi, 4> roleler; // per Roleler: 5, 7, 8, 12
    bool iptal = false;                 // the callback stopped it; roleler then mean nothing
    std::string hata; // Turkish: the settings cannot be searched (no limits apply, …)
};

// Progress in [0, 1]; returning false cancels. Called from the calling thread only.
using Ilerleme = std::function<bool(double)>;

// For each relay, over the three schemes and every unit step b multiple of
// 0,5 kVAr with no step above 100 kVAr: the smallest bank for which every
// month of `aylar` keeps both ratios at or below limit × pay. `isParcacigi`
// threads share the candidates (1: all on the calling thread); the answer is
// the same for any count.
AramaSonucu EnKucukBataryayiAra(const Seri &seri, const std::vector<AyAraligi> &aylar,
                                const AramaAyarlari &ayarlar, const Ilerleme &ilerleme = {},
                                int isParcacigi = 1);

// The bound a ratio is compared with in the search: limit × pay at 15
// significant digits, so that a ratio equal to it in decimal passes.
double SinirPayi(double sinirYuzde, double pay);

} // namespace dengevar::profil
