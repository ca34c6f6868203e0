#pragma once

#include "fiyat.h"
#include "profil/batarya.h"

#include <optional>
#include <string>
#include <vector>

namespace dengevar {

// The reactive charge of one month before and after the bank: billed kVArh
// (inductive and capacitive, as the meter rule bills them) × the unit price.
struct AyParasi
{
    std::string ay; // "YYYY-MM"
    double onceTl = 0;
    double sonraTl = 0;
    double tasarrufTl = 0; // onceTl − sonraTl
};

// The money of one bank over the whole profile.
struct ProfilParasi
{
    std::vector<AyParasi> aylar;
    double ortalamaAylikTasarrufTl = 0; // the mean of the months' savings
    std::optional<Maliyet> maliyet;     // the bank's panel, when a price list is given
    // Months to pay back: cost / mean monthly saving; none when the saving
    // is not positive or the cost is not known (`geriOdemeYok` says why).
    std::optional<double> geriOdemeAy;
    std::string geriOdemeYok;
};

// The parts list of a bank given by relay, scheme, unit step and fixed
// capacitor, from the same sizing as the diagram: its steps are the
// scheme's powers and the fixed capacitor gets its branch.
// A reactor adds its branches.
MalzemeListesi BataryaMalzemesi(const profil::Batarya &batarya,
                                const profil::Reaktor &reaktor = {});

// The money of a simulated bank at `birimFiyatTl` TL/kVArh. A month whose
// billed energy is not known (no installed power) costs nothing on either
// side. With `fiyatlar` the bank is priced and the payback computed; an
// incomplete cost gives no payback. With a reactor the panel priced is the
// bank's with the reactor's branches, and `sonuc` is their simulation.
ProfilParasi ProfilParasiHesapla(const profil::BataryaSonucu &sonuc, const profil::Batarya &batarya,
                                 double birimFiyatTl, const FiyatListesi *fiyatlar,
                                 const profil::Reaktor &reaktor = {});

} // namespace dengevar
