#pragma once

#include "kayitlar.h"

#include <optional>
#include <string>
#include <vector>

namespace dengevar {

// Outcome of the plant-data checks: the messages to show, in order (none, one
// or two), and, when a conversion failed, its error text, which ends both chains.
struct DenetimSonucu
{
    std::vector<std::string> mesajlar;
    std::optional<std::string> hata;

    bool bos() const { return mesajlar.empty() && !hata; }
};

DenetimSonucu TesisBilgileriniDenetle(const TTesisBilgileri &girdi);

// Key filters of the input fields: whether the typed character reaches the field.
// Backspace is U+0008.
bool TamSayiTusuGecer(char32_t tus); // EditTlpYuz, CmbBoxTrGucu
bool OndalikTusuGecer(char32_t tus); // EditCos1, EditCos2

} // namespace dengevar
