#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace dengevar {

struct THesapSonucu;
struct FiyatListesi;
struct MalzemeListesi;

// The parts list of relay `role` from the results of a complete run (the
// diagram's sizing); none for a relay the run marked or texts that are no numbers.
std::optional<MalzemeListesi> RoleMalzemesi(const THesapSonucu &sonuc, int role);

// The cost lines of that parts list (MaliyetSatirlari); empty when there is
// no parts list or no price.
std::vector<std::string> MaliyetSatirlariniCikar(const THesapSonucu &sonuc, int role,
                                                 const FiyatListesi &fiyatlar);

// The parts list of relay `role` as lines to order, each a text and its
// count, from the results of a complete run (the diagram's sizing). Empty
// for a relay the run marked or results that are no numbers.
std::vector<std::pair<std::string, int>> MalzemeSatirlari(const THesapSonucu &sonuc, int role);

} // namespace dengevar
