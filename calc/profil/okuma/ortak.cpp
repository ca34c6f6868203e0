#include "ortak.h"

#include <algorithm>

namespace dengevar::profil::okuma {

std::string tirnakla(const std::string &metin)
{
    return "\"" + metin + "\"";
}

std::string_view kirp(std::string_view s)
{
    const auto bosluk = [](std::string_view v, bool bas) -> std::size_t {
        if (v.empty())
            return 0;
        const char c = bas ? v.front() : v.back();
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n')
            return 1;
        if (v.size() >= 2 && (bas ? v.substr(0, 2) : v.substr(v.size() - 2)) == "\xC2\xA0")
            return 2;
        return 0;
    };
    for (std::size_t n; (n = bosluk(s, true));)
        s.remove_prefix(n);
    for (std::size_t n; (n = bosluk(s, false));)
        s.remove_suffix(n);
    return s;
}

void kayitlariSirala(std::vector<Kayit> &kayitlar)
{
    const auto once = [](const Kayit &a, const Kayit &b) { return a.etiket < b.etiket; };
    if (!std::is_sorted(kayitlar.begin(), kayitlar.end(), once))
        std::stable_sort(kayitlar.begin(), kayitlar.end(), once);
}

Hucre hucre(const Satir &s, std::size_t sutun)
{
    return sutun < s.hucreler.size() ? s.hucreler[sutun] : Hucre{};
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
