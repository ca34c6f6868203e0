/*
 * Shared helpers that quote text, put records in time order, and build the place text that opens a
 * refusal, from file name, position and column title to the thrown Red.
 */
#include "ortak.h"

#include <algorithm>

namespace dengevar::profil::okuma {

std::string tirnakla(const std::string &metin)
{
    return "\"" + metin + "\"";
}

void kayitlariSirala(std::vector<Kayit> &kayitlar)
{
    const auto once = [](const Kayit &a, const Kayit &b) { return a.etiket < b.etiket; };
    if (!std::is_sorted(kayitlar.begin(), kayitlar.end(), once))
        std::stable_sort(kayitlar.begin(), kayitlar.end(), once);
}

bool bosHucre(const Hucre &h)
{
    return kirp(h.metin).empty();
}

std::string baslikMetni(const HazirTablo &t, std::size_t sutun)
{
    if (t.baslik != Yok) {
        const std::string metin{kirp(hucre(t.tablo->satirlar[t.baslik], sutun).metin)};
        if (!metin.empty())
            return metin;
    }
    // Also reached when the header cell is blank or lies past the header row's end. Columns are
    // counted from zero inside and from one for the user, so 2 gives "3. sütun".
    return std::to_string(sutun + 1) + ". sütun";
}

// "veri.csv, satır 12, "Aktif (kWh)" sütunu"
std::string yer(const HazirTablo &t, std::size_t satir, std::size_t sutun)
{
    return t.tablo->dosya + ", " + t.tablo->konum(satir, sutun) + ", " +
           tirnakla(baslikMetni(t, sutun)) + " sütunu";
}

[[noreturn]] void reddet(const HazirTablo &t, std::size_t satir, std::size_t sutun,
                         const std::string &neden)
{
    throw Red(yer(t, satir, sutun) + ": " + neden);
}

} // namespace dengevar::profil::okuma
