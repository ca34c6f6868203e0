#include "kayitlar.h"

namespace dengevar {

int roleIndeksi(int role)
{
    for (int r = 0; r < RoleSayisi; ++r)
        if (Roleler[static_cast<std::size_t>(r)] == role)
            return r;
    return -1;
}

static std::string roleNo(int roleIndex)
{
    return std::to_string(Roleler.at(static_cast<std::size_t>(roleIndex)));
}

std::string lblSecAdi(int roleIndex, int sema)
{
    return "LblSec" + roleNo(roleIndex) + "S" + std::to_string(sema + 1);
}

std::string lblUygunSecAdi(int roleIndex) { return "LblUygunSec" + roleNo(roleIndex); }
std::string lblAdi(int roleIndex) { return "Lbl" + roleNo(roleIndex); }
std::string lblDenetleAdi(int roleIndex) { return "LblDenetle" + roleNo(roleIndex); }

THesapSonucu::THesapSonucu()
{
    for (int r = 0; r < RoleSayisi; ++r) {
        const auto ri = static_cast<std::size_t>(r);
        for (int k = 0; k < SemaSayisi; ++k)
            LblSec[ri][static_cast<std::size_t>(k)] = lblSecAdi(r, k);
        LblUygunSec[ri] = "...";
        Lbl[ri] = ".";
        LblDenetle[ri] = lblDenetleAdi(r);
    }
}

// One list of names and fields for both the changeable and the read-only view.
template <typename Alan, typename Sonuc>
static std::vector<Alan> alanlar(Sonuc &sonuc)
{
    std::vector<Alan> liste;
    liste.reserve(3 + RoleSayisi * (SemaSayisi + 3));
    liste.push_back({"LblHesaplanan", &sonuc.LblHesaplanan});
    liste.push_back({"Label2", &sonuc.Label2});
    liste.push_back({"LblSabit", &sonuc.LblSabit});
    for (int r = 0; r < RoleSayisi; ++r)
        for (int k = 0; k < SemaSayisi; ++k)
            liste.push_back({lblSecAdi(r, k), &sonuc.LblSec[static_cast<std::size_t>(r)][static_cast<std::size_t>(k)]});
    for (int r = 0; r < RoleSayisi; ++r)
        liste.push_back({lblUygunSecAdi(r), &sonuc.LblUygunSec[static_cast<std::size_t>(r)]});
    for (int r = 0; r < RoleSayisi; ++r)
        liste.push_back({lblAdi(r), &sonuc.Lbl[static_cast<std::size_t>(r)]});
    for (int r = 0; r < RoleSayisi; ++r)
        liste.push_back({lblDenetleAdi(r), &sonuc.LblDenetle[static_cast<std::size_t>(r)]});
    return liste;
}

std::vector<SonucAlani> sonucAlanlari(THesapSonucu &sonuc)
{
    return alanlar<SonucAlani>(sonuc);
}

std::vector<SabitSonucAlani> sonucAlanlari(const THesapSonucu &sonuc)
{
    return alanlar<SabitSonucAlani>(sonuc);
}

} // namespace dengevar
