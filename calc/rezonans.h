#pragma once

#include "kayitlar.h"

#include <nlohmann/json.hpp>

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dengevar {

// The bank and the supply form a parallel resonant circuit; these are the
// harmonics that drives and rectifiers inject, and the share of each band.
inline constexpr std::array<int, 4> RezonansHarmonikleri{5, 7, 11, 13};
inline constexpr int HarmonikBandiYuzde = 10;
inline constexpr long double SebekeGerilimiV = 400;
inline constexpr long double SebekeFrekansiHz = 50;
// Tuning factors p (%) of the detuned steps offered, and the rated voltages
// a capacitor is ordered with.
inline constexpr std::array<long double, 3> AyarFaktorleri{5.67L, 7, 14};
inline constexpr std::array<long double, 3> AnmaGerilimleriV{440, 480, 525};

enum class Oneri { Standart, YuksekGerilim, AyarliKademe, HarmonikEtudu };

// "standart", "yuksek_gerilim", "ayarli_kademe", "harmonik_etudu".
std::string_view oneriAdi(Oneri oneri);
// The advice in words, as the window and the plain output show it.
std::string_view oneriMetni(Oneri oneri);

// The supply and the bank as it switches. The supply is either the plant's
// transformer (rating with an optional u_k) or a short-circuit power typed
// directly; exactly one of trafoGucuKva and skKva is given.
struct RezonansGirdisi
{
    std::optional<long double> trafoGucuKva;   // S_n
    std::optional<long double> ukYuzde;        // default: VarsayilanUk(S_n)
    std::optional<long double> skKva;          // S_k, when there is no transformer
    long double sabitKvar = 0;                 // the fixed capacitor, 0 when none
    std::vector<long double> kademelerKvar;    // the relay's steps in switching order
    std::optional<long double> harmonikYukKva; // G_h, the non-linear loads
};

// One switching stage: the fixed capacitor plus the first `kademe` steps.
struct RezonansKademesi
{
    int kademe = 0;                   // 0: the fixed capacitor alone
    long double qKvar = 0;            // Q_k
    long double h = 0;                // √(S_k / Q_k)
    long double fHz = 0;              // 50 × h
    std::optional<int> yakinHarmonik; // set when h lies in a harmonic's ±10 % band
};

struct AyarliKademeDegeri
{
    long double qKvar = 0;     // the step's power at 400 V, as the relay switches it
    long double qAnmaKvar = 0; // the capacitor's rated power at its rated voltage
    long double lMh = 0;       // the reactor's inductance per phase
    long double iA = 0;        // the step's current at 400 V
};

struct AyarliSecenek
{
    long double pYuzde = 0;
    long double ftHz = 0;   // tuning frequency
    long double ucV = 0;    // voltage across the capacitor
    long double uAnmaV = 0; // rated voltage to order
    std::vector<AyarliKademeDegeri> kademeler;
};

struct RezonansSonucu
{
    // Set when the input is refused; then nothing else is filled.
    std::optional<std::string> hata;
    long double skKva = 0;
    std::optional<long double> ukYuzde; // the u_k used, with a transformer
    std::vector<RezonansKademesi> kademeler;
    std::optional<long double> harmonikOranYuzde; // g, with G_h and a transformer
    Oneri oneri = Oneri::Standart;
    std::vector<AyarliSecenek> ayarli; // one per tuning factor, in AyarFaktorleri's order

    bool tamam() const { return !hata; }
    bool riskVar() const;
};

// u_k (%) assumed for a rating: 4 up to 630 kVA, 6 above.
long double VarsayilanUk(long double trafoGucuKva);

// The check. Refused input gives a result whose hata names the field in
// Turkish; no input gives an exception, an infinity or a nan.
RezonansSonucu RezonansHesapla(const RezonansGirdisi &girdi);

// The bank of relay roleIndex as a complete run left it: the fixed capacitor
// from LblSabit and the steps from KademeGucleri. Throws ConversionError when
// a text is no number.
struct RoleBataryasi
{
    long double sabitKvar = 0;
    std::vector<long double> kademelerKvar;
};
RoleBataryasi RoleninBataryasi(const THesapSonucu &sonuc, int roleIndex);

// The plant's transformer rating (kVA) for the check: only with "Trafolu
// Tesis" and a rating text that reads as a number above 0; otherwise the
// supply's S_k has to be given.
std::optional<long double> TesisTrafoGucu(const TTesisBilgileri &tesis);

// The supply as typed in the resonance window, every field a number text with
// the decimal comma; empty (or blanks only): not given.
struct RezonansMetinleri
{
    std::string Uk; // u_k (%) of the plant's transformer; empty: VarsayilanUk
    std::string Sk; // S_k (kVA), for a plant without a transformer
    std::string Gh; // G_h (kVA), the non-linear loads

    // Equal to RezonansMetinleri{}: nothing typed.
    bool operator==(const RezonansMetinleri &) const = default;
};

// The check of a relay's bank on the plant's supply as the window takes it:
// with a transformer rating its u_k (Uk, else the default) and Sk unused;
// without one, Sk, which then must be given. A text that is no number gives
// a refused result naming the field, as RezonansHesapla does for bad values.
RezonansSonucu RezonansDenetle(const std::optional<long double> &trafoGucuKva,
                               const RoleBataryasi &batarya, const RezonansMetinleri &metinler);

// The check of every unmarked relay of a complete run, in the order of
// Roleler; `role` is the relay's number of steps (5, 7, 8, 12).
struct RoleRezonansi
{
    int role = 0;
    RezonansSonucu sonuc;
};
std::vector<RoleRezonansi> RoleRezonanslari(const TTesisBilgileri &tesis, const THesapSonucu &sonuc,
                                            const RezonansMetinleri &metinler);

// The supply's texts in the plant file's section "rezonans", as typed:
//   {"uk_yuzde": "", "sk_kva": "", "harmonik_yuk_kva": ""}
inline constexpr const char *RezonansBolumuAdi = "rezonans";

// The section of the texts; null when nothing is typed: such a plant has no
// section.
nlohmann::ordered_json RezonansBolumu(const RezonansMetinleri &metinler);

struct RezonansBolumuSonucu
{
    std::optional<RezonansMetinleri> metinler;
    std::string hata;
};

// Reads the section as strictly as the plant file's own: an object with
// exactly the keys above, each a single-line text without control
// characters. The message names the section and the key; it is the file
// reader's reason for refusing the whole file. Whether the texts are numbers
// is not checked: the window keeps whatever was typed, and the check says
// what is wrong with it.
RezonansBolumuSonucu RezonansBolumunuOku(const nlohmann::ordered_json &bolum);

// A value rounded to `ondalik` decimals as a number text ("7,25"): the tables
// show a few digits, the JSON keeps them all.
std::string yuvarlakMetin(long double deger, int ondalik);

} // namespace dengevar
