// The HTML table reader on arbitrary bytes: a table or a Turkish reason,
// never a crash.
#include "tablo.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace dengevar::profil;
    const std::string baytlar(reinterpret_cast<const char *>(data), size);

    const TabloOkumasi okuma = HtmlOku("fuzz.html", baytlar);
    if (!okuma.tamam()) {
        if (okuma.hata.rfind("'fuzz.html': ", 0) != 0 || !okuma.tablo.satirlar.empty())
            std::abort();
        return 0;
    }
    const Tablo &t = okuma.tablo;
    if (t.satirlar.empty() || t.tur != "HTML")
        std::abort();
    std::size_t onceki = 0;
    for (const Satir &s : t.satirlar) {
        if (s.kaynak <= onceki || s.hucreler.empty())
            std::abort();
        onceki = s.kaynak;
    }
    return 0;
}
