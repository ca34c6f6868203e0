#pragma once

#include "sayac.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace dengevar::cli {

// The JSON object of one period (one line, no newline): every key always
// present, null where a value does not apply, "hata" null or the message.
std::string SayacJson(const SayacHesabi &hesap);

// The readable Turkish summary of a period.
std::string SayacDuzYaz(const SayacSonucu &sonuc);

// `dengevar-hesap sayac ARGÜMANLAR` (the arguments after "sayac"). Exit
// status 0 computed, 1 refused input, 2 usage error.
int SayacKomutu(const std::vector<std::string> &argumanlar, std::ostream &cikti,
                std::ostream &hataCikti);

} // namespace dengevar::cli
