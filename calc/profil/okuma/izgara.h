#pragma once

// Step, grid and kind: the intervals' length, every time on its grid, index
// or consumption, and the joined tables laid out as one series.
#include "ortak.h"

#include <map>
#include <vector>

namespace dengevar::profil::okuma {

// Refuses the same time twice; counts the steps between times.
void adimlariSay(const HazirTablo &t, std::map<Dakika, std::size_t> &sayilar);

// The grid step: the most common one (of equal counts the shorter).
int adimiBul(const std::map<Dakika, std::size_t> &sayilar, const std::string &dosya);

// Every time on the grid of `adim` minutes through `baslangic`.
void izgarayiDenetle(const HazirTablo &t, int adim, Dakika baslangic);

// Index: never decreases. A column that decreases cannot be an index, so one
// such column makes the table consumptions. A column whose first value is
// larger than all it grows is plainly an index and, over at least
// EndeksKaniti readings, makes the others that never decrease indexes too;
// otherwise one that starts small makes the table consumptions.
// Columns of zeros only tell nothing.
inline constexpr std::size_t EndeksKaniti = 96;
std::optional<DegerTuru> degerlerdenTur(const HazirTablo &t, const std::vector<int> &yazmaclar);

// The values read in kWh and kVArh (kW, kVAr for powers): each register's
// unit from its header applied to the records, once.
void birimleriUygula(std::vector<HazirTablo> &hazir);

// One row of the joined tables: for every register the table (`tablo[y]`)
// and the record (`kayit[y]`) holding its value, YokKayit when none does.
// The values stay in the records; a row is a few indexes.
inline constexpr std::uint32_t YokKayit = 0xFFFF'FFFFu;
struct Birlesik
{
    Dakika bitis = 0;
    std::array<std::uint32_t, 3> kayit{YokKayit, YokKayit, YokKayit};
    std::array<std::uint8_t, 3> tablo{};
};

// The rows of every table joined by their interval's end (`kayma`: added to
// the times written, for files that write the starts). Each table's records
// are in time order; of equal times the first table's come first. One table
// is its own records, a row each, and is not copied.
class Birlesikler
{
public:
    Birlesikler(const std::vector<HazirTablo> &hazir, Dakika kayma);
    std::size_t size() const { return tek_ ? hazir_->front().kayitlar.size() : satirlar_.size(); }
    Birlesik operator[](std::size_t i) const
    {
        if (!tek_)
            return satirlar_[i];
        const HazirTablo &t = hazir_->front();
        Birlesik b;
        b.bitis = t.kayitlar[i].etiket + kayma_;
        for (std::size_t y = 0; y < 3; ++y)
            if (t.yazmac[y] != Yok)
                b.kayit[y] = static_cast<std::uint32_t>(i);
        return b;
    }

private:
    const std::vector<HazirTablo> *hazir_;
    Dakika kayma_;
    bool tek_;
    std::vector<Birlesik> satirlar_;
};

// Index rows to energies: the difference across missing rows is one long interval.
// Returns the multiplier of the first whole row, as shown to the user.
double endekslerdenSeri(const Birlesikler &satirlar, const std::vector<HazirTablo> &hazir, int adim,
                        ProfilOkumasi &sonuc);

// Consumption or power rows on the grid: a missing interval is never a zero.
void tuketimlerdenSeri(const Birlesikler &satirlar, const std::vector<HazirTablo> &hazir,
                       DegerTuru tur, int adim, ProfilOkumasi &sonuc);

} // namespace dengevar::profil::okuma
