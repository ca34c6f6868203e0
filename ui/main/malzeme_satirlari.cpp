/*
 * Sizes the installation for one relay and turns the outcome into text lines, either materials
 * with their counts or costs. Both line builders go through RoleMalzemesi, which decides whether
 * the relay can be used at all; when it gives nothing, they return an empty list instead of an
 * error. The small formatters add units to the ratings.
 */
#include "malzeme_satirlari.h"

#include "boyutlandirma.h"
#include "fiyat.h"
#include "hata.h"
#include "malzeme.h"
#include "sayi_metni.h"

namespace dengevar {

namespace {

using Satirlar = std::vector<std::pair<std::string, int>>;

// The default formatter of ekle, for values that are shown without a unit.
std::string aynen(const std::string &deger)
{
    return deger;
}

// The tables give some ratings as bare numbers; a text beyond them stays as it is.
std::string birimli(const std::string &deger, const std::string &birim)
{
    if (deger == TabloDisi)
        return deger;
    return deger + birim;
}

std::string kvar(const std::string &deger)
{
    return birimli(deger, "KVAR");
}

// The unit brings its own space: "35" becomes "35 mm²", whereas kvar turns "25" into "25KVAR".
std::string kesit(const std::string &deger)
{
    return birimli(deger, " mm²");
}

std::string amper(const std::string &deger)
{
    // parseNumber serves only as a test and its result is dropped: "250" becomes "250A", and a
    // text it rejects with Error comes back unchanged.
    try {
        parseNumber(deger);
        return deger + 'A';
    } catch (const Error &) {
        return deger;
    }
}

// Adds one pair per item: "Kablo" with value "35" and count 3, formatted by kesit, gives "Kablo 35
// mm²" and 3.
void ekle(Satirlar &satirlar, const std::string &ad, const std::vector<MalzemeKalemi> &kalemler,
          std::string (*bicim)(const std::string &) = aynen)
{
    for (const MalzemeKalemi &k : kalemler)
        satirlar.emplace_back(ad + ' ' + bicim(k.deger), k.adet);
}

} // namespace

std::optional<MalzemeListesi> RoleMalzemesi(const THesapSonucu &sonuc, int role)
{
    const int r = roleIndeksi(role);
    // The negative index must be tested first; cast to size_t it would point far outside
    // LblDenetle.
    if (r < 0 || sonuc.LblDenetle[static_cast<std::size_t>(r)] == "0")
        return std::nullopt;
    Boyutlandirma b;
    try {
        // Boyutlandir fills b by reference. If it throws, b is dropped, so a half-filled sizing
        // never reaches the material list.
        Boyutlandir(boyutlandirmaGirdisi(sonuc, role), b);
    } catch (const Error &) {
        return std::nullopt;
    }
    return MalzemeListesiCikar(b);
}

std::vector<std::string> MaliyetSatirlariniCikar(const THesapSonucu &sonuc, int role,
                                                 const FiyatListesi &fiyatlar)
{
    const std::optional<MalzemeListesi> m = RoleMalzemesi(sonuc, role);
    // An empty price list also gives no lines, so no cost is calculated without prices.
    if (!m || fiyatlar.satirlar.empty())
        return {};
    return MaliyetSatirlari(MaliyetHesapla(*m, fiyatlar));
}

Satirlar MalzemeSatirlari(const THesapSonucu &sonuc, int role)
{
    const std::optional<MalzemeListesi> liste = RoleMalzemesi(sonuc, role);
    if (!liste)
        return {};
    const MalzemeListesi &m = *liste;
    Satirlar satirlar;
    ekle(satirlar, "Kondansatör", m.kondansatorler, kvar);
    ekle(satirlar, "Sigorta", m.sigortalar);
    ekle(satirlar, "Kontaktör", m.kontaktorler);
    ekle(satirlar, "Kablo", m.kablolar, kesit);
    ekle(satirlar, "Kademe barası", m.kademeBaralari);
    if (m.bara)
        satirlar.emplace_back("Bara " + *m.bara, 1);
    if (!m.anaSalter.empty())
        satirlar.emplace_back("Ana şalter " + amper(m.anaSalter), 1);
    if (!m.anaKablo.empty())
        satirlar.emplace_back("Ana kablo " + kesit(m.anaKablo), 1);
    // Written whenever there is a material list, so an empty result means that the relay could not
    // be used.
    satirlar.emplace_back("Reaktif güç rölesi, " + std::to_string(role) + " kademeli", 1);
    if (m.sabitKol) {
        satirlar.emplace_back("Sabit kondansatör " + kvar(m.sabitKol->kondansator), 1);
        satirlar.emplace_back("Sabit kol sigortası " + m.sabitKol->sigorta, 1);
        satirlar.emplace_back("Sabit kol kontaktörü " + m.sabitKol->kontaktor, 1);
        satirlar.emplace_back("Sabit kol kablosu " + kesit(m.sabitKol->kablo), 1);
    }
    return satirlar;
}

} // namespace dengevar
