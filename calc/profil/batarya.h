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
    // No capacitor step at all: the fixed capacitor alone, with a relay that
    // switches reactor outputs only (a plant that needs no bank but a
    // reactor). Relay, scheme and unit step then mean nothing; d = 0.
    bool kademesiz = false;

    int birimSayisi() const;          // d = BirimSayisi(roleIndex, sema), 0 when kademesiz
    double toplamKvar() const;        // d × b
    double enBuyukKademeKvar() const; // the largest step: its multiplier × b

    bool operator==(const Batarya &) const = default;
};

// The fixed capacitor F alone, no capacitor step.
inline Batarya KademesizBatarya(double sabitKvar)
{
    Batarya b;
    b.sabitKvar = sabitKvar;
    b.kademesiz = true;
    return b;
}

// A shunt reactor beside the bank, for plants that turn capacitive: a fixed
// part L that is always on, like the fixed capacitor, and K equal steps of r
// on the relay's reactor outputs. No reactor is {0, 0, 0}.
struct Reaktor
{
    double sabitKvar = 0;  // L (0 allowed)
    double kademeKvar = 0; // r, one step's power; used only when kademeSayisi ≥ 1
    int kademeSayisi = 0;  // K: 0, 1 or 2

    bool bos() const { return sabitKvar == 0 && kademeSayisi == 0; }
    bool operator==(const Reaktor &) const = default;
};
inline constexpr int EnFazlaReaktorKademesi = 2;

inline constexpr double EnBuyukKademeKvar = 100; // a larger step is no standard part
inline constexpr double StandartAdimKvar = 0.5;  // standard capacitor powers are its multiples
inline constexpr double VarsayilanHedefCos = 0.99;
inline constexpr double VarsayilanPay = 0.9;

// What the relay holds in one interval: m capacitor units or k reactor
// steps, never both.
struct RoleKonumu
{
    int m = 0;
    int k = 0;

    bool operator==(const RoleKonumu &) const = default;
};

// The relay rule, the one place where a step is chosen. With the need
// N = Q + L − F − P × tan φ2 (kVAr) it holds, among (m units, no reactor) for
// m = 0 … d and (no unit, k reactor steps) for k = 1 … K, the one whose
// Q' = Q + L − F − m × b + k × r lies closest to P × tan φ2, i.e. whose
// N − m × b + k × r lies closest to 0; a tie takes the fewer switched units,
// the capacitor side first. So N > 0 gives the whole m in [0, d] nearest
// N / b (a tie to the smaller) and k = 0; N ≤ 0 gives m = 0 and the whole k
// in [0, K] nearest −N / r (a tie to the smaller: on N = −r / 2 nothing is
// switched rather than one step). N not a number gives nothing. b > 0 when
// d ≥ 1, and r > 0 when K ≥ 1. With K = 0 it is the capacitor-only rule.
RoleKonumu RoleKarari(double ihtiyacKvar, double birimKvar, int birimSayisi,
                      double reaktorKademeKvar = 0, int reaktorKademeSayisi = 0);

// tan φ2 of a target cos φ2 in (0, 1].
double HedefTan(double hedefCos);

// The Turkish reason a value cannot be used, or empty: a unit step that is
// not a positive multiple of 0,5 kVAr, a step above 100 kVAr, a negative or
// non-finite fixed capacitor, a relay or scheme out of range. A bank
// `kademesiz` is judged by its fixed capacitor alone.
std::string BataryaHatasi(const Batarya &batarya);
// The Turkish reason a reactor cannot be used, or empty: a fixed part or a
// step that is not a multiple of 0,5 kVAr or is above 100 kVAr, a step count
// other than 0, 1 or 2, no step power with a step count.
std::string ReaktorHatasi(const Reaktor &reaktor);
// A target cos φ2 or a margin outside (0, 1].
std::string HedefCosHatasi(double hedefCos);
std::string PayHatasi(double pay);

// Where a month's capacitive energy after compensation comes from, kVArh:
// by the hour of day of the intervals' start (0 … 23) and by the day of
// week (Monday first), and the part of it that falls in intervals where the
// plant alone is not capacitive (Q ≥ 0), which the fixed capacitor makes
// (the relay only switches a unit towards the target).
struct KapasitifKaynak
{
    std::array<double, 24> saat{};
    std::array<double, 7> gun{};
    double sabitKondansator = 0;
};

struct BataryaAyi
{
    AyAraligi ay;
    // Each side judged by the one month rule (AyiDegerlendir).
    AyOzeti once;  // as the meter measured it
    AyOzeti sonra; // with the bank (and the reactor)
    KapasitifKaynak kaynak; // of sonra.kapasitif
};

// What the simulation can tell, given the installed power (kVA) or not.
struct SimulasyonAyarlari
{
    // Spelled out so that {bank, cos φ2, kVA} without a reactor still reads whole.
    SimulasyonAyarlari(Batarya batarya_ = {}, double hedefCos_ = VarsayilanHedefCos,
                       std::optional<double> kuruluGucKva_ = {}, Reaktor reaktor_ = {})
        : batarya(batarya_), hedefCos(hedefCos_), kuruluGucKva(kuruluGucKva_), reaktor(reaktor_)
    {
    }

    Batarya batarya;
    double hedefCos = VarsayilanHedefCos;
    std::optional<double> kuruluGucKva;
    Reaktor reaktor;
};

// One interval for the window's plot; `var` is false for an Eksik interval,
// which is then no point of the plot.
struct AralikCiktisi
{
    double qOnceKvar = 0;  // Q, the plant without the bank
    double qSonraKvar = 0; // Q' = Q + L − F − m × b + k × r
    std::int32_t m = 0;    // capacitor units on
    bool var = false;
    std::int32_t k = 0; // reactor steps on
};

struct BataryaSonucu
{
    std::vector<BataryaAyi> aylar;      // one per month of `aylar` given, in order
    // Σ |m_i − m_{i−1}| + |k_i − k_{i−1}| over consecutive present intervals:
    // every capacitor unit and reactor step switched in or out.
    std::int64_t anahtarlamaSayisi = 0;
    std::int64_t tamBataryaAraligi = 0;     // intervals with every step on (m = d)
    std::int64_t sabitKapasitifAraligi = 0; // intervals with Q + L < F
    std::int64_t reaktorAraligi = 0;        // intervals with a reactor step on (k ≥ 1)
};

// Switches the bank (and the reactor) interval by interval: P = Ea / Δt, Q = (Ri − Rc) / Δt,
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

// The search for the smallest reactor beside a given bank.
struct ReaktorAramaAyarlari
{
    Batarya batarya; // its fixed capacitor included; `kademesiz`: the fixed capacitor alone
    double hedefCos = VarsayilanHedefCos;
    double pay = VarsayilanPay;
    double kuruluGucKva = 0; // required
};

enum class ReaktorYokNedeni {
    Yok,       // a reactor was found
    Gerekmez,  // the bank alone keeps both bounds in every month
    Kapasitif, // no size up to 100 kVAr keeps the capacitive bound in every month
    IkiSinir,  // some keep it, but each of those passes the inductive bound somewhere
};

struct ReaktorOnerisi
{
    std::optional<Reaktor> reaktor;     // the smallest L, or the smallest r
    std::optional<BataryaSonucu> sonuc; // its simulation with the bank
    ReaktorYokNedeni neden = ReaktorYokNedeni::Yok;
    std::string yokMetni; // Turkish, when none was found
};

struct ReaktorAramaSonucu
{
    ReaktorOnerisi sabit;  // a fixed reactor alone
    ReaktorOnerisi kademe1; // one reactor step
    ReaktorOnerisi kademe2; // two equal reactor steps
    // The largest multiple of 0,5 kVAr below the bank's fixed capacitor with
    // which the bank keeps both bounds in every month without a reactor; it
    // costs nothing to fit a smaller one.
    std::optional<double> sabitKondansatorYeter;
    bool iptal = false; // the callback stopped it; the rest means nothing
    std::string hata;   // Turkish: the settings cannot be searched
};

// The smallest fixed reactor, and separately the smallest step for one and
// for two equal steps, among multiples of 0,5 kVAr up to 100 kVAr, with which
// the bank keeps every month's two ratios at or below limit × pay; then the
// smaller fixed capacitor. Candidates run through the bank search's loop:
// the same threads, progress and cancel, and the same answer on any thread count.
ReaktorAramaSonucu EnKucukReaktoruAra(const Seri &seri, const std::vector<AyAraligi> &aylar,
                                      const ReaktorAramaAyarlari &ayarlar,
                                      const Ilerleme &ilerleme = {}, int isParcacigi = 1);

// The bound a ratio is compared with in the search: limit × pay at 15
// significant digits, so that a ratio equal to it in decimal passes.
double SinirPayi(double sinirYuzde, double pay);

} // namespace dengevar::profil
