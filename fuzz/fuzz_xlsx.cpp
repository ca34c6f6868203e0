// The xlsx reader on arbitrary bytes (a zip or not): a sheet or a Turkish
// reason, never a crash. An input of odd length asks for the sheet
// "Notlar" instead of the first.
#include "tablo_denetimi.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace dengevar::tablo;
    const std::string baytlar(reinterpret_cast<const char *>(data), size);
    std::string sayfa;
    if (size % 2 == 1)
        sayfa = "Notlar";
    const TabloOkumasi okuma = XlsxOku("fuzz.xlsx", baytlar, sayfa);
    OkumayiDenetle(okuma, "fuzz.xlsx", "XLSX");
    return 0;
}
