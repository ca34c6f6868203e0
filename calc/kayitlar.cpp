/*
 * Makes the label names from the relay sizes and ties them to the fields of a result record. One
 * shared table, built on first use, serves the name functions and supplies start texts to the
 * THesapSonucu constructor. The field lists hold pointers into the record they were given, so they
 * must not be used after it is gone.
 */
#include "kayitlar.h"

namespace dengevar {

int roleIndeksi(int role)
{
    for (int r = 0; r < RoleSayisi; ++r)
        if (Roleler[static_cast<std::size_t>(r)] == role)
            return r;
    return -1;
}

namespace {

// The names are made once: every record and every run needs them.
struct Adlar
{
    std::array<std::array<std::string, SemaSayisi>, RoleSayisi> sec;
    std::array<std::string, RoleSayisi> uygunSec, lbl, denetle;
};

const Adlar &adlar()
{
    // A local static is built on the first call, so a record constructed during static
    // initialization already finds the names.
    static const Adlar a = [] {
        Adlar y;
        for (std::size_t r = 0; r < RoleSayisi; ++r) {
            const std::string no = std::to_string(Roleler[r]);
            // Scheme numbers in names start at 1: r = 1 and k = 2 give "LblSec7S3".
            for (std::size_t k = 0; k < SemaSayisi; ++k)
                y.sec[r][k] = "LblSec" + no + "S" + std::to_string(k + 1);
            y.uygunSec[r] = "LblUygunSec" + no;
            y.lbl[r] = "Lbl" + no;
            y.denetle[r] = "LblDenetle" + no;
        }
        return y;
    }();
    return a;
}

// An index outside the relays throws std::out_of_range through at().
std::size_t ri(int index)
{
    // The -1 that roleIndeksi returns for an unknown size wraps to the largest size_t, which at()
    // rejects.
    return static_cast<std::size_t>(index);
}

} // namespace

std::string lblSecAdi(int roleIndex, int sema)
{
    return adlar().sec.at(ri(roleIndex)).at(static_cast<std::size_t>(sema));
}

std::string lblUygunSecAdi(int roleIndex)
{
    return adlar().uygunSec.at(ri(roleIndex));
}
std::string lblAdi(int roleIndex)
{
    return adlar().lbl.at(ri(roleIndex));
}
std::string lblDenetleAdi(int roleIndex)
{
    return adlar().denetle.at(ri(roleIndex));
}

// Unit steps and marks start as their own label names; GucleriUygunDegerlereCek puts the marks
// back to these names in each run.
THesapSonucu::THesapSonucu() : LblSec(adlar().sec), LblDenetle(adlar().denetle)
{
    LblUygunSec.fill("...");
    Lbl.fill(".");
}

// One list of names and fields for both the changeable and the read-only view.
template <typename Alan, typename Sonuc> static std::vector<Alan> alanlar(Sonuc &sonuc)
{
    std::vector<Alan> liste;
    // Three single fields, and per relay three unit steps plus total, grouping and mark: 3 + 4 × 6
    // = 27 entries.
    liste.reserve(3 + RoleSayisi * (SemaSayisi + 3));
    liste.push_back({"LblHesaplanan", &sonuc.LblHesaplanan});
    liste.push_back({"Label2", &sonuc.Label2});
    liste.push_back({"LblSabit", &sonuc.LblSabit});
    for (int r = 0; r < RoleSayisi; ++r)
        for (int k = 0; k < SemaSayisi; ++k)
            liste.push_back(
                {lblSecAdi(r, k),
                 &sonuc.LblSec[static_cast<std::size_t>(r)][static_cast<std::size_t>(k)]});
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
