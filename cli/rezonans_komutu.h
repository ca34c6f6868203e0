#pragma once

#include "rezonans.h"

#include <nlohmann/json.hpp>

#include <iosfwd>
#include <string>
#include <vector>

namespace dengevar::cli {

// The result as one JSON object with the keys sk_kva, kademeler,
// harmonik_oran_yuzde, oneri, ayarli and hata, numbers at double precision;
// a refused input keeps every key (null or empty) and names the fault in hata.
nlohmann::ordered_json RezonansJson(const RezonansSonucu &sonuc);

// The readable Turkish table of a result (the refusal's message when refused).
std::string RezonansDuzYaz(const RezonansSonucu &sonuc);

// The short summary of each relay's check after a plant's run (--rezonans):
// the supply, then per relay the range of h, the stages at risk and the
// advice, or why the check was refused.
std::string RezonansOzeti(const std::vector<RoleRezonansi> &roleler);

// `dengevar-hesap rezonans …`: the arguments after "rezonans". Exit status 0
// computed, 1 refused input, 2 usage error.
int RezonansKomutu(const std::vector<std::string> &argumanlar, std::ostream &cikti,
                   std::ostream &hataCikti);

} // namespace dengevar::cli
