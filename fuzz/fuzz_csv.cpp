// The CSV reader on arbitrary bytes: a table or a Turkish reason, never a
// crash. A table has rows, none of them empty, in ascending lines, and a
// separator and an encoding it found. Read as a stream, the same bytes give
// the same rows or none.
#include "tablo/csv_akisi.h"
#include "tablo_denetimi.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace dengevar::tablo;
    const TabloOkumasi okuma =
        CsvOku("fuzz.csv", std::string(reinterpret_cast<const char *>(data), size));
    OkumayiDenetle(okuma, "fuzz.csv", "CSV");
    // and the encoding and the separator it found
    const Tablo &t = okuma.tablo;
    const bool ayiriciBilinen = t.ayirici == "," || t.ayirici == ";" || t.ayirici == "\t";
    if (okuma.tamam() && (t.kodlama.empty() || !ayiriciBilinen))
        std::abort();

    // The same bytes as a stream, in pieces of any size: CsvOku's rows, or none.
    const std::string_view baytlar(reinterpret_cast<const char *>(data), size);
    std::size_t yer = 0, no = 0;
    const std::size_t parca = 1 + size % 29;
    bool basGeldi = false;
    const auto ayni = [&](const Satir &a, const Satir &b) {
        if (a.kaynak != b.kaynak || a.hucreler.size() != b.hucreler.size())
            return false;
        for (std::size_t i = 0; i < a.hucreler.size(); ++i)
            if (a.hucreler[i].metin != b.hucreler[i].metin)
                return false;
        return true;
    };
    const bool akti = CsvAkit(
        "fuzz.csv",
        [&](char *hedef, std::size_t n) {
            const std::size_t m = std::min({n, parca, size - yer});
            std::copy_n(baytlar.data() + yer, m, hedef);
            yer += m;
            return m;
        },
        [&](Tablo &&bas) {
            basGeldi = true;
            if (!okuma.tamam() || bas.kodlama != t.kodlama || bas.ayirici != t.ayirici ||
                bas.satirlar.size() != std::min(BasSatir, t.satirlar.size()))
                std::abort();
            for (std::size_t i = 0; i < bas.satirlar.size(); ++i)
                if (!ayni(bas.satirlar[i], t.satirlar[i]))
                    std::abort();
        },
        [&](const Satir &s, std::size_t i) {
            if (!basGeldi || i != no++ || i >= t.satirlar.size() || !ayni(s, t.satirlar[i]))
                std::abort();
        },
        parca);
    if (akti && no != t.satirlar.size())
        std::abort();
    return 0;
}
