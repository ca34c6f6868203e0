/*
 * Reads the money options of the profile command and writes money results as JSON keys or Turkish
 * text. ParaIsteginiOku turns the option texts into a request; the writers take finished results
 * and do no pricing of their own. BataryaParasiniEkle nests what MaliyetJson builds and
 * BataryaParasiMetni appends MaliyetOzeti, so a cost looks the same alone and inside a bank.
 */
#include "profil_fiyat.h"

#include "hata.h"
#include "profil_isi.h"
#include "sayi_metni.h"

#include <cmath>

namespace dengevar::cli {

namespace {

using Json = nlohmann::ordered_json;

// Serves both line lists, so parts and extras keep one shape. An unpriced line keeps its keys with
// null, which a reader can tell from a price of 0.
Json satirlarJson(const std::vector<MaliyetKalemi> &kalemler)
{
    Json j = Json::array();
    for (const MaliyetKalemi &k : kalemler)
        j.push_back({{"kalem", k.kalem},
                     {"deger", k.deger},
                     {"adet", k.adet},
                     {"birim_fiyat", k.birimFiyat ? Json(*k.birimFiyat) : Json(nullptr)},
                     {"tutar", k.tutar ? Json(*k.tutar) : Json(nullptr)}});
    return j;
}

} // namespace

nlohmann::ordered_json MaliyetJson(const Maliyet &m)
{
    Json j;
    j["kalemler"] = satirlarJson(m.kalemler);
    j["ekstralar"] = satirlarJson(m.ekstralar);
    j["toplam_tl"] = m.toplam;
    j["eksik"] = Json::array();
    for (const EksikFiyat &e : m.eksik)
        j["eksik"].push_back({{"kalem", e.kalem}, {"deger", e.deger}});
    j["tam"] = m.tam();
    return j;
}

const std::set<std::string> &ProfilParaDegerli()
{
    static const std::set<std::string> adlar = {"--reaktif-birim-fiyat", "--fiyat-listesi"};
    return adlar;
}

std::optional<ParaIstegi> ParaIsteginiOku(const Secenekler &s, std::ostream &hata, int &kod)
{
    // A caller must look at kod: no request and a refusal both return an empty optional, and only
    // 0 against 1 or 2 tells them apart.
    kod = 0;
    const auto birim = s.degerler.find("--reaktif-birim-fiyat");
    const auto liste = s.degerler.find("--fiyat-listesi");
    if (birim == s.degerler.end()) {
        if (liste != s.degerler.end()) {
            hata << "dengevar-hesap profil: --fiyat-listesi --reaktif-birim-fiyat ile "
                    "kullanılır\n";
            kod = 2;
        }
        return std::nullopt;
    }
    ParaIstegi istek;
    const auto reddet = [&hata, &kod](const std::string &mesaj) {
        hata << "dengevar-hesap profil: " << mesaj << '\n';
        kod = 1;
        return std::nullopt;
    };
    const profil::BirimFiyatOkumasi fiyat = profil::ReaktifBirimFiyatiOku(birim->second);
    if (!fiyat.fiyat)
        return reddet(fiyat.hata);
    istek.reaktifBirimFiyatTl = *fiyat.fiyat;
    // The unit price is read first, so when both values are bad only the price is reported and the
    // list file is not opened.
    if (liste != s.degerler.end()) {
        FiyatListesiOkumasi okunan = FiyatListesiDosyasiniOku(liste->second);
        if (!okunan.tamam())
            return reddet(okunan.hata);
        istek.fiyatlar = std::move(okunan.liste);
    }
    return istek;
}

void BataryaParasiniEkle(nlohmann::ordered_json &banka, const ProfilParasi &para)
{
    // Months are matched by position, so both lists must be in the same order. The loop stops at
    // the shorter one: with 3 JSON months and 2 priced ones, the third gets no money keys.
    if (banka.contains("aylar") && banka["aylar"].is_array())
        for (std::size_t i = 0; i < banka["aylar"].size() && i < para.aylar.size(); ++i) {
            Json &ay = banka["aylar"][i];
            ay["once_tl"] = para.aylar[i].onceTl;
            ay["sonra_tl"] = para.aylar[i].sonraTl;
            ay["tasarruf_tl"] = para.aylar[i].tasarrufTl;
        }
    // A sum that lacks a price would look too cheap, so it is null here; the partial sum can still
    // be read as toplam_tl under maliyet.
    banka["maliyet_tl"] =
        para.maliyet && para.maliyet->tam() ? Json(para.maliyet->toplam) : Json(nullptr);
    banka["maliyet"] = para.maliyet ? MaliyetJson(*para.maliyet) : Json(nullptr);
    banka["ortalama_aylik_tasarruf_tl"] = para.ortalamaAylikTasarrufTl;
    banka["geri_odeme_ay"] = para.geriOdemeAy ? Json(*para.geriOdemeAy) : Json(nullptr);
    if (!para.geriOdemeAy)
        banka["geri_odeme_yok"] = para.geriOdemeYok;
}

std::string BataryaParasiMetni(const ProfilParasi &para)
{
    std::string s = "Reaktif bedel (önce → sonra, tasarruf):\n";
    for (const AyParasi &a : para.aylar)
        s += "  " + a.ay + ": " + ParaMetni(a.onceTl) + " → " + ParaMetni(a.sonraTl) + ", " +
             ParaMetni(a.tasarrufTl) + "\n";
    s += "Ortalama aylık tasarruf: " + ParaMetni(para.ortalamaAylikTasarrufTl) + "\n";
    if (para.maliyet)
        s += MaliyetOzeti(*para.maliyet);
    if (para.geriOdemeAy)
        s += "Geri ödeme süresi: " + profil::GeriOdemeMetni(*para.geriOdemeAy) + "\n";
    else
        s += para.geriOdemeYok + "\n";
    return s;
}

std::string MaliyetOzeti(const Maliyet &m)
{
    std::string s = std::to_string(m.role) + " kademeli rölenin panosu:\n";
    for (const std::string &satir : MaliyetSatirlari(m))
        s += "  " + satir + "\n";
    return s;
}

} // namespace dengevar::cli
