// The CSV reader on arbitrary bytes: a table or a Turkish reason, never a
// crash. A table has rows, none of them empty, in ascending lines, and a
// separator and an encoding it found.
#include "tablo.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace dengevar::profil;
    const TabloOkumasi okuma =
        CsvOku("fuzz.csv", std::string(reinterpret_cast<const char *>(data), size));
    if (!okuma.tamam()) {
        if (okuma.hata.rfind("'fuzz.csv': ", 0) != 0 || !okuma.tablo.satirlar.empty())
            std::abort();
        return 0;
    }
    const Tablo &t = okuma.tablo;
    if (t.satirlar.empty() || t.tur != "CSV" || t.kodlama.empty())
        std::abort();
    if (t.ayirici != "," && t.ayirici != ";" && t.ayirici != "\t")
        std::abort();
    std::size_t onceki = 0;
    for (const Satir &s : t.satirlar) {
        if (s.kaynak <= onceki || s.hucreler.empty())
            std::abort();
        onceki = s.kaynak;
    }
    return 0;
}
