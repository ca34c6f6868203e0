#pragma once

#include <string>
#include <utility>
#include <vector>

namespace dengevar {

struct THesapSonucu;

// The parts list of relay `role` as lines to order, each a text and its
// count, from the results of a complete run (the diagram's sizing). Empty
// for a relay the run marked or results that are no numbers.
std::vector<std::pair<std::string, int>> MalzemeSatirlari(const THesapSonucu &sonuc, int role);

} // namespace dengevar
