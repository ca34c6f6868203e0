/*
 * Answers requests for XLSX, XLS and HTML tables with a refusal that names the given file, and
 * gives an empty list of sheet names, so callers receive an error text and no rows.
 */
#include "ic.h"
#include "tablo.h"

namespace dengevar::profil {

TabloOkumasi XlsxOku(const std::string &ad, const std::string &, const std::string &)
{
    TabloOkumasi s;
    s.hata = ic::hata(ad, "XLSX henüz okunamıyor");
    return s;
}
TabloOkumasi XlsOku(const std::string &ad, const std::string &, const std::string &)
{
    TabloOkumasi s;
    s.hata = ic::hata(ad, "XLS henüz okunamıyor");
    return s;
}
TabloOkumasi HtmlOku(const std::string &ad, const std::string &)
{
    TabloOkumasi s;
    s.hata = ic::hata(ad, "HTML henüz okunamıyor");
    return s;
}
std::vector<std::string> SayfaAdlari(const std::string &)
{
    return {};
}

} // namespace dengevar::profil
