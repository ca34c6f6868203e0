#pragma once

#include "fiyat.h"
#include "rezonans.h"
#include "tesis.h"

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dengevar::cli {

// One JSON object on one line (no newline). Invalid UTF-8 in any text is
// written as U+FFFD, so the output is always valid JSON. With `rezonans`
// (--rezonans) a complete run also has the key "rezonans", after every other
// key: the resonance object of each relay, keyed by its number like "cizim".
// With `fiyatlar` (--fiyat-listesi) a complete run ends with "maliyet": the
// cost of each relay's panel, keyed like "malzeme".
std::string JsonYaz(const TesisCalismasi &calisma,
                    const std::vector<RoleRezonansi> *rezonans = nullptr,
                    const FiyatListesi *fiyatlar = nullptr);

// The readable Turkish summary followed by the report lines, and with
// `rezonans` a short resonance summary of each relay after a complete run.
std::string DuzYaz(const TesisCalismasi &calisma,
                   const std::vector<RoleRezonansi> *rezonans = nullptr,
                   const FiyatListesi *fiyatlar = nullptr);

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
// object naming the problem of an unusable one and, as "satir", its line
// number `satirNo` in the input, counting from 1); `fiyatlar` prices each
// relay's parts under "maliyet".
std::string TopluSatirJson(std::string_view satir, bool *gecerli = nullptr, std::size_t satirNo = 0,
                           const FiyatListesi *fiyatlar = nullptr);

// The whole command line; returns the exit status.
int Calistir(const std::vector<std::string> &argumanlar, std::istream &girdi, std::ostream &cikti,
             std::ostream &hataCikti);

} // namespace dengevar::cli
