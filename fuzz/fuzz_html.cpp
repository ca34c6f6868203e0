// The HTML table reader on arbitrary bytes: a table or a Turkish reason,
// never a crash.
#include "tablo_denetimi.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace dengevar::tablo;
    const std::string baytlar(reinterpret_cast<const char *>(data), size);

    const TabloOkumasi okuma = HtmlOku("fuzz.html", baytlar);
    OkumayiDenetle(okuma, "fuzz.html", "HTML");
    return 0;
}
