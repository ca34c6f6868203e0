// The CSV reader on arbitrary bytes: a table or a Turkish reason, never a
// crash. A table has rows, none of them empty, in ascending lines, and a
// separator and an encoding it found.
#include "tablo_denetimi.h"

#include <cstdint>
#include <cstdlib>
#include <string>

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
    return 0;
}
