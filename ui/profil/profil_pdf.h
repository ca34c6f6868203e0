#pragma once

#include "aylar.h"
#include "batarya.h"
#include "fiyat.h"
#include "okuma.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace dengevar {
class PdfSayfasi;
struct THesapSonucu;
} // namespace dengevar

namespace dengevar::profil {

// What the project PDF's profile pages show: the profile's summary and
// months, the bank on trial with its months before and after and its plot,
// and the smallest bank per relay.
struct ProfilPdfVerisi
{
    QString kaynak; // the file name(s)
    std::shared_ptr<const Seri> seri;
    std::vector<Bosluk> bosluklar;
    std::vector<AyOzeti> aylar;
    double enYuksekKw = 0;
    std::optional<double> kuruluGucKva;
    std::vector<std::string> uyarilar; // the job's, shown under the summary
    double hedefCos = VarsayilanHedefCos;
    double pay = VarsayilanPay;
    std::optional<Batarya> batarya;
    std::optional<BataryaSonucu> bataryaSonucu;
    std::vector<AralikCiktisi> araliklar;
    // A reactor given beside the bank: `bataryaSonucu` is then the two together.
    std::optional<Reaktor> reaktor;
    std::optional<AramaSonucu> oneri;
    // With a reactive unit price (TL/kVArh) each bank's months get their
    // charge and saving, and the bank its cost from `fiyatlar` and payback.
    std::optional<double> reaktifBirimFiyat;
    std::optional<FiyatListesi> fiyatlar;
};

struct ProfilBolumu;

// The pages' data from a plant file's section alone, as the window would show
// them after opening it (the search run at once): for the PDF written without
// windows. `tesisKlasoru` resolves a source kept relative to the plant file.
// None when the section names no source or it cannot be read; `hata` says why.
// With a unit price in the section the banks are priced by the user's kept list.
// `anaHesap`, a complete run of the plant, gives the bank of a section that
// keeps none, as the window takes it from the main window.
std::optional<ProfilPdfVerisi> BolumdenPdfVerisi(const ProfilBolumu &bolum,
                                                 const QString &tesisKlasoru, QString *hata,
                                                 const THesapSonucu *anaHesap = nullptr);

// The model the bank simulation follows, in a few sentences for the window and the PDF.
QString ModelMetni();

// Lays the profile's pages out from a new page on, in the project PDF's
// page layout: each heading with its table, plot or lines kept together.
void ProfilSayfalariniCiz(PdfSayfasi &s, const ProfilPdfVerisi &v);

} // namespace dengevar::profil
