#pragma once

#include "denetim.h"
#include "kayitlar.h"

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace dengevar::cli {

// How one plant's work ended.
enum class Durum { Reddedildi, Tamam, CokBuyuk, GerekYok, Hata };

// The labels that the sizing writes for one relay, by name, each with its
// last text, in the order first written.
struct RoleCizimi
{
    int role = 0;
    std::vector<std::pair<std::string, std::string>> etiketler;
};

// Everything one plant produced: what a press of "Hesapla" and, after a
// complete run, the report and diagram windows would show.
struct TesisCalismasi
{
    TTesisBilgileri girdi;
    DenetimSonucu denetim;
    std::optional<std::string> hata; // the check's or the run's error text
    Durum durum = Durum::Reddedildi;
    std::optional<THesapSonucu> sonuc; // only when a run happened
    std::vector<std::string> rapor;    // only for Tamam
    std::vector<RoleCizimi> cizim;     // only for Tamam: unmarked relays
};

// The plant inputs as the main window would hold them: trafoDurumu 0 sets
// the rating to "0" whatever is given.
TTesisBilgileri tesisGirdisi(std::string kuruluGuc, std::string talepYuzdesi, std::string cos1,
                             std::string cos2, int trafoDurumu, std::string trafoGucu);

// The checks and, when they show nothing, the run, the report lines and the
// sizing of every unmarked relay, starting from the texts at start.
TesisCalismasi TesisiHesapla(const TTesisBilgileri &girdi);

// One JSON object on one line (no newline). Invalid UTF-8 in any text is
// written as U+FFFD, so the output is always valid JSON.
std::string JsonYaz(const TesisCalismasi &calisma);

// The readable Turkish summary followed by the report lines.
std::string DuzYaz(const TesisCalismasi &calisma);

// Exit status of a single plant: 0 complete, 3 stopped out of range,
// 1 refused or an error.
int CikisKodu(Durum durum);

// A line of the batch input: six tab-separated texts (the rating possibly
// empty or left off). Gives the inputs, or the reason the line is unusable.
struct TopluSatir
{
    std::optional<TTesisBilgileri> girdi;
    std::string sorun;
};
TopluSatir TopluSatiriAyir(std::string_view satir);

// The JSON object written for one batch line (a usable line's plant or an
// object naming the problem of an unusable one).
std::string TopluSatirJson(std::string_view satir, bool *gecerli = nullptr);

// The whole command line; returns the exit status.
int Calistir(const std::vector<std::string> &argumanlar, std::istream &girdi, std::ostream &cikti,
             std::ostream &hataCikti);

// A JSON string literal of a text, quotes included.
std::string jsonMetin(std::string_view metin);

} // namespace dengevar::cli
