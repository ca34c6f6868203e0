#pragma once

#include "denetim.h"
#include "kayitlar.h"

#include <nlohmann/json.hpp>

#include <cmath>

#include <optional>
#include <string>
#include <vector>

namespace dengevar {

// How the readings of a billing period are given: the three consumptions
// directly, or the first and last index of each register and the multiplier.
enum class SayacGirisi { Tuketim, Endeks };

struct SayacEndeksi
{
    std::string Ilk;
    std::string Son;

    bool operator==(const SayacEndeksi &) const = default;
};

// One billing period as typed: every field a number text with a decimal comma.
struct SayacGirdisi
{
    SayacGirisi Giris = SayacGirisi::Tuketim;
    std::string Aktif;     // kWh
    std::string Enduktif;  // kVArh
    std::string Kapasitif; // kVArh
    SayacEndeksi AktifEndeks;
    SayacEndeksi EnduktifEndeks;
    SayacEndeksi KapasitifEndeks;
    std::string Carpan = "1";
    std::string KuruluGucKva;
    std::string Saat; // working hours of the period; empty: not given
    std::string HedefCos = "0,99";

    // Equal to SayacGirdisi{}: the window as it opens, nothing typed.
    bool operator==(const SayacGirdisi &) const = default;
};

// The period's figures. A value that does not apply is left empty: the limits
// and what follows from them for a plant the tariff does not cover, the power
// and the capacitor without working hours.
struct SayacSonucu
{
    long double Aktif = 0;         // kWh
    long double Enduktif = 0;      // kVArh
    long double Kapasitif = 0;     // kVArh
    long double EnduktifOran = 0;  // % of the active energy
    long double KapasitifOran = 0; // %
    // Installed power of 9 kVA or less: the connection power is 9 kW or less
    // then, and such subscribers pay no reactive energy.
    bool TarifeDisi = false;
    std::optional<long double> EnduktifSinir;  // %
    std::optional<long double> KapasitifSinir; // %
    std::optional<bool> EnduktifAsildi;
    std::optional<bool> KapasitifAsildi;
    std::optional<long double> FaturalananEnduktif;  // kVArh
    std::optional<long double> FaturalananKapasitif; // kVArh
    long double Cos1 = 0;
    std::optional<long double> EnduktifSinirCos;
    std::optional<bool> HedefUyarisi; // the target still exceeds the inductive limit
    long double HedefCos = 0;
    std::string HedefCosMetni;              // the target as typed
    std::optional<long double> OrtalamaGuc; // kW
    std::optional<long double> GerekliGuc;  // kVAr
};

// The figures, or the reason the readings cannot be used (Turkish, naming the field).
struct SayacHesabi
{
    std::optional<SayacSonucu> sonuc;
    std::string hata;
};

inline constexpr long double TarifeDisiGucSiniri = 9;  // kVA, inclusive
inline constexpr long double BuyukAboneSiniri = 50;    // kVA: from here on the lower limits
inline constexpr long double KucukEnduktifSinir = 33;  // %
inline constexpr long double KucukKapasitifSinir = 20; // %
inline constexpr long double BuyukEnduktifSinir = 20;  // %
inline constexpr long double BuyukKapasitifSinir = 15; // %

// The meter rule's limits for a plant, in % of the active energy.
struct ReaktifSinirlar
{
    long double enduktif = 0;
    long double kapasitif = 0;
};

// The limits by installed power (kVA); none for 9 kVA or less, which the
// tariff exempts. Every user of the rule asks here, so it lives once.
std::optional<ReaktifSinirlar> TarifeSinirlari(long double kuruluGucKva);

// A figure as the program writes it, at 15 significant digits: ratios are
// compared with the limits after this, so a ratio that is the limit in
// decimal is the limit. `deger` must be finite.
long double OnbesBasamak(long double deger);

// The reactive-energy check of one period. Never throws for any input texts.
SayacHesabi SayacDegerleriniHesapla(const SayacGirdisi &girdi);

// Notes a reader of the figures must see: the tariff exemption and the
// warning about the target.
std::vector<std::string> SayacNotlari(const SayacSonucu &sonuc);

// tan φ2 of a target power factor in (0, 1]: √(1 − cos²) / cos; one formula
// for the meter readings (long double) and the profile's relay (double).
template <typename T> T HedefTanjanti(T hedefCos)
{
    return std::sqrt(1 - hedefCos * hedefCos) / hedefCos;
}

// The meter rule on one register of a period: a ratio above the limit
// exceeds (equal to it is kept); with no ratio (no active energy) any
// reactive energy exceeds. An exceeded register is billed whole.
struct SinirHukmu
{
    bool asildi = false;
    long double faturalanan = 0; // kVArh
};
SinirHukmu SiniriUygula(const std::optional<long double> &oranYuzde, long double reaktif,
                        long double sinirYuzde);

// A limit in % as a power factor: 1 / √(1 + (limit / 100)²).
long double SinirCos(long double sinirYuzde);

// cos φ as the main window's field takes it: four decimals, decimal comma.
std::string dortOndalik(long double cos);

// The figures as lines of text, the same for the command line and the
// project PDF: consumptions, ratios against the limits, billed energies,
// cos φ1, the limit's power factor, the target, the average power and the
// capacitor, then the notes. `saatYok` stands where the power and the
// capacitor would be when no hours were given.
std::vector<std::string> SayacSatirlari(const SayacSonucu &sonuc, const std::string &saatYok);

// The readings as typed, as lines of text for the project PDF (the target
// stands among the figures of SayacSatirlari).
std::vector<std::string> SayacGirdiSatirlari(const SayacGirdisi &girdi);

// The readings in the plant file's section "sayac", every field as typed:
//   {"giris": "tuketim" | "endeks", "aktif": "", "enduktif": "", "kapasitif": "",
//    "aktif_ilk": "", "aktif_son": "", "enduktif_ilk": "", "enduktif_son": "",
//    "kapasitif_ilk": "", "kapasitif_son": "", "carpan": "1",
//    "kurulu_guc_kva": "", "saat": "", "hedef_cos": "0,99"}
inline constexpr const char *SayacBolumuAdi = "sayac";

// The section of the readings; null when nothing is typed (SayacGirdisi{}):
// such a plant has no section.
nlohmann::ordered_json SayacBolumu(const SayacGirdisi &girdi);

struct SayacBolumuSonucu
{
    std::optional<SayacGirdisi> girdi;
    std::string hata;
};

// Reads the section as strictly as the plant file's own: an object with
// exactly the keys above, every text one the window's fields let through
// (digits and the comma). The message names the section and the key; it is
// the file reader's reason for refusing the whole file. Whether the texts
// compute is not checked: half-typed readings are saved too.
SayacBolumuSonucu SayacBolumunuOku(const nlohmann::ordered_json &bolum);

// The plant that the meter readings give the main window, and what its
// checks would say about it.
struct SayacAktarimi
{
    TTesisBilgileri tesis;
    DenetimSonucu denetim;
    // Every reason not to write: missing hours, the check's messages, its error.
    std::vector<std::string> engeller;
    bool yazilabilir() const { return engeller.empty(); }
};

// KuruluGuc = average power in W rounded to the nearest watt, TalepYuzdesi
// "100" (the average already is what the plant draws), Cos1 with four
// decimals, Cos2 the target as typed; the transformer as the plant has it.
SayacAktarimi AnaPencereyeAktarim(const SayacSonucu &sonuc, const TTesisBilgileri &mevcut);

} // namespace dengevar
