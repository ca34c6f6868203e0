/*
 * Opens and closes libxlsxwriter workbooks under a temporary name that both functions derive from
 * the target path, so KitabiKapat must get the same yol as KitapAc did.
 */
#include "xlsx_yazimi.h"

#include <filesystem>
#include <system_error>

namespace dengevar {

namespace {

std::string geciciYol(const std::string &yol)
{
    return yol + ".yaziliyor";
}

} // namespace

lxw_workbook *KitapAc(const std::string &yol, std::string *hata)
{
    lxw_workbook_options secenek = {};
    lxw_workbook *kitap = workbook_new_opt(geciciYol(yol).c_str(), &secenek);
    if (!kitap && hata)
        *hata = "\"" + yol + "\" yazılamadı";
    return kitap;
}

bool KitabiKapat(lxw_workbook *kitap, const std::string &yol, std::string *hata)
{
    const std::string gecici = geciciYol(yol);
    const lxw_error e = workbook_close(kitap);
    std::error_code ec;
    // The rename waits for a clean close, because workbook_close is what assembles the file and
    // reports write errors.
    if (e == LXW_NO_ERROR)
        std::filesystem::rename(gecici, yol, ec);
    if (e != LXW_NO_ERROR || ec) {
        std::filesystem::remove(gecici, ec);
        if (hata)
            *hata = "\"" + yol + "\" yazılamadı" +
                    (e != LXW_NO_ERROR ? std::string(": ") + lxw_strerror(e) : std::string());
        return false;
    }
    return true;
}

} // namespace dengevar
