// What every table reader promises on any input, checked the same way for
// each format: a refusal names the file and gives no rows; a table has rows,
// none of them empty, in ascending source lines, and the format it read.
#pragma once

#include "tablo/hucre_tablosu.h"

#include <cstdlib>
#include <string>

namespace dengevar::tablo {

inline void OkumayiDenetle(const TabloOkumasi &okuma, const std::string &dosya,
                           const std::string &tur)
{
    if (!okuma.tamam()) {
        if (okuma.hata.rfind("'" + dosya + "': ", 0) != 0 || !okuma.tablo.satirlar.empty())
            std::abort();
        return;
    }
    const Tablo &t = okuma.tablo;
    if (t.satirlar.empty() || t.tur != tur)
        std::abort();
    std::size_t onceki = 0;
    for (const Satir &s : t.satirlar) {
        if (s.kaynak <= onceki || s.hucreler.empty())
            std::abort();
        onceki = s.kaynak;
    }
}

} // namespace dengevar::tablo
