#include "hucre_tablosu.h"

namespace dengevar::tablo {

namespace {

// "A", "B", … "Z", "AA", …: a sheet's column letters of a 0-based index.
std::string sutunHarfi(std::size_t sutun)
{
    std::string harf;
    for (std::size_t n = sutun + 1; n > 0; n = (n - 1) / 26)
        harf.insert(harf.begin(), static_cast<char>('A' + (n - 1) % 26));
    return harf;
}

} // namespace

std::string Tablo::konum(std::size_t satir, std::size_t sutun) const
{
    const std::size_t kaynak = satir < satirlar.size() ? satirlar[satir].kaynak : satir + 1;
    if (sayfa.empty())
        return "satır " + std::to_string(kaynak);
    return sayfa + "!" + sutunHarfi(sutun) + std::to_string(kaynak);
}

} // namespace dengevar::tablo
