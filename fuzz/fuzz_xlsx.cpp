// The xlsx reader on arbitrary bytes (a zip or not): a sheet or a Turkish
// reason, never a crash. An input of odd length asks for the sheet
// "Notlar" instead of the first.
#include "tablo.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace dengevar::profil;
    const std::string baytlar(reinterpret_cast<const char *>(data), size);
    std::string sayfa;
    if (size % 2 == 1)
        sayfa = "Notlar";
    const TabloOkumasi okuma = XlsxOku("fuzz.xlsx", baytlar, sayfa);
    if (!okuma.tamam()) {
        if (okuma.hata.rfind("'fuzz.xlsx': ", 0) != 0 || !okuma.tablo.satirlar.empty())
            std::abort();
        return 0;
    }
    const Tablo &t = okuma.tablo;
    if (t.satirlar.empty() || t.tur != "XLSX")
        std::abort();
    std::size_t onceki = 0;
    for (const Satir &s : t.satirlar) {
        if (s.kaynak <= onceki || s.hucreler.empty())
            std::abort();
        onceki = s.kaynak;
    }
    return 0;
}
