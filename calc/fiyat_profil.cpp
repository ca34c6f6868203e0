/*
 * Turns a simulated bank into money: the reactive charge of each month before and after it, the
 * cost of its panel, and the payback time. ProfilParasiHesapla averages the monthly savings and,
 * given a price list, prices the parts that BataryaMalzemesi derives by running the ordinary
 * sizing on texts made up for this bank. It ends with either a payback time or a reason for its
 * absence.
 */
#include "fiyat_profil.h"

#include "boyutlandirma.h"
#include "hesap.h"
#include "kayitlar.h"
#include "sayi_metni.h"

namespace dengevar {

namespace {

double faturalanan(const profil::AyOzeti &d)
{
    // Nothing billed when the tariff does not cover the plant (or cannot tell).
    return d.faturalananEnduktif.value_or(0) + d.faturalananKapasitif.value_or(0);
}

} // namespace

MalzemeListesi BataryaMalzemesi(const profil::Batarya &b, const profil::Reaktor &reaktor)
{
    // The run's texts as if this bank had been chosen: only its relay's total
    // and its scheme's unit step match, so the sizing takes that grouping.
    BoyutlandirmaGirdisi girdi;
    for (auto &u : girdi.LblUygunSec)
        u = "0";
    for (auto &role : girdi.LblSec)
        for (auto &s : role)
            s = "-1";
    const auto r = static_cast<std::size_t>(b.roleIndex);
    // The at calls throw on a relay or scheme index out of range; a negative index becomes a huge
    // one in the cast and throws too.
    girdi.LblUygunSec.at(r) = formatNumber(b.toplamKvar());
    girdi.LblSec.at(r).at(static_cast<std::size_t>(b.sema)) = formatNumber(b.birimKvar);
    girdi.LblSabit = formatNumber(b.sabitKvar);
    girdi.secilenRole = Roleler.at(r);
    Boyutlandirma cikti;
    Boyutlandir(girdi, cikti);
    MalzemeListesi m = MalzemeListesiCikar(cikti);
    // Added after the sizing, whose input built here carries no reactor.
    m.reaktorKollari = ReaktorKollari(reaktor.sabitKvar, reaktor.kademeKvar, reaktor.kademeSayisi);
    return m;
}

ProfilParasi ProfilParasiHesapla(const profil::BataryaSonucu &sonuc, const profil::Batarya &batarya,
                                 double birimFiyatTl, const FiyatListesi *fiyatlar,
                                 const profil::Reaktor &reaktor)
{
    ProfilParasi para;
    double toplamTasarruf = 0;
    for (const profil::BataryaAyi &a : sonuc.aylar) {
        AyParasi ay;
        ay.ay = a.ay.metin();
        ay.onceTl = faturalanan(a.once) * birimFiyatTl;
        ay.sonraTl = faturalanan(a.sonra) * birimFiyatTl;
        ay.tasarrufTl = ay.onceTl - ay.sonraTl;
        toplamTasarruf += ay.tasarrufTl;
        para.aylar.push_back(std::move(ay));
    }
    // Without months the mean stays 0, which avoids a division by zero and leads to the no-saving
    // text below.
    if (!para.aylar.empty())
        para.ortalamaAylikTasarrufTl = toplamTasarruf / static_cast<double>(para.aylar.size());
    if (fiyatlar)
        para.maliyet = MaliyetHesapla(BataryaMalzemesi(batarya, reaktor), *fiyatlar);

    // Negated so that a NaN mean also counts as no saving. The saving is tested before the cost,
    // so its text wins when both fail. A cost of 60000 with a mean saving of 2500 gives 24 months.
    if (!(para.ortalamaAylikTasarrufTl > 0))
        para.geriOdemeYok = "Tasarruf yok: batarya aylık reaktif bedeli ortalamada azaltmıyor; "
                            "geri ödeme süresi hesaplanamaz.";
    else if (!para.maliyet)
        para.geriOdemeYok = "Fiyat listesi verilmedi: bataryanın maliyeti bilinmiyor.";
    else if (!para.maliyet->tam())
        para.geriOdemeYok = "Maliyet eksik: fiyatı olmayan parçalar var; geri ödeme süresi "
                            "hesaplanmadı.";
    else
        para.geriOdemeAy = para.maliyet->toplam / para.ortalamaAylikTasarrufTl;
    return para;
}

} // namespace dengevar
