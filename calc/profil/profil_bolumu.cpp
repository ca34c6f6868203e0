#include "profil_bolumu.h"

#include "tesis_dosyasi.h"

#include <array>
#include <utility>

namespace dengevar::profil {

namespace {

// The section's text keys in file order, with the fields they hold and their filter.
template <typename Bolum> auto metinler(Bolum &b)
{
    using Alan = decltype(&b.kaynak.dosya);
    struct Metin
    {
        const char *anahtar;
        Alan alan;
        MetinSuzgeci suzgec;
    };
    constexpr auto H = MetinSuzgeci::Herhangi;
    constexpr auto O = MetinSuzgeci::Ondalik;
    constexpr auto T = MetinSuzgeci::TamSayi;
    return std::array<Metin, 19>{{
        {"dosya", &b.kaynak.dosya, H},
        {"aktif_dosya", &b.kaynak.aktifDosya, H},
        {"enduktif_dosya", &b.kaynak.enduktifDosya, H},
        {"kapasitif_dosya", &b.kaynak.kapasitifDosya, H},
        {"aktif", &b.ayarlar.aktif, H},
        {"enduktif", &b.ayarlar.enduktif, H},
        {"kapasitif", &b.ayarlar.kapasitif, H},
        {"zaman", &b.ayarlar.zaman, H},
        {"tarih", &b.ayarlar.tarih, H},
        {"saat", &b.ayarlar.saat, H},
        {"carpan", &b.ayarlar.carpan, O},
        {"sayfa", &b.ayarlar.sayfa, H},
        {"kurulu_guc_kva", &b.batarya.kuruluGucKva, O},
        {"hedef_cos", &b.batarya.hedefCos, O},
        {"sabit", &b.batarya.sabit, O},
        {"role", &b.batarya.role, T},
        {"sema", &b.batarya.sema, T},
        {"birim", &b.batarya.birim, O},
        {"pay", &b.batarya.pay, O},
    }};
}

std::string tirnakla(const char *metin)
{
    return std::string("\"") + metin + "\"";
}

// Reading settings added later than the section: written only when set, so
// that files written before them, and by programs that know nothing of
// them, keep their exact keys; read strictly when present.
template <typename Bolum> auto secenekliMetinler(Bolum &b)
{
    using Alan = decltype(&b.ayarlar.ondalik);
    return std::array<std::pair<const char *, Alan>, 2>{
        {{"ondalik", &b.ayarlar.ondalik}, {"tarih_sirasi", &b.ayarlar.tarihSirasi}}};
}

} // namespace

nlohmann::ordered_json ProfilBolumuYaz(const ProfilBolumu &bolum)
{
    if (bolum == ProfilBolumu{})
        return nullptr;
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    const auto m = metinler(bolum);
    // File order: the source and its columns, the value kind, then the rest.
    for (std::size_t i = 0; i < 10; ++i)
        j[m[i].anahtar] = *m[i].alan;
    j["tur"] = DegerTuruAdi(bolum.ayarlar.tur);
    j["carpan"] = bolum.ayarlar.carpan;
    j["baslangic_zamani"] = bolum.ayarlar.baslangicZamani;
    for (std::size_t i = 11; i < m.size(); ++i)
        j[m[i].anahtar] = *m[i].alan;
    j["reaktif_birim_fiyat"] = bolum.reaktifBirimFiyat;
    for (const auto &[anahtar, alan] : secenekliMetinler(bolum))
        if (!alan->empty())
            j[anahtar] = *alan;
    return j;
}

ProfilBolumuSonucu ProfilBolumunuOku(const nlohmann::ordered_json &json)
{
    ProfilBolumuSonucu sonuc;
    try {
        nlohmann::ordered_json zorunlu = json;
        ProfilBolumu b;
        for (const auto &[anahtar, alan] : secenekliMetinler(b))
            if (zorunlu.is_object() && zorunlu.contains(anahtar)) {
                *alan = BolumMetni(json, ProfilBolumuAdi, anahtar, MetinSuzgeci::Herhangi);
                zorunlu.erase(anahtar);
            }
        if (!OndalikAdiGecerli(b.ayarlar.ondalik))
            throw BolumHatasi("\"profil\" bölümündeki \"ondalik\" \"virgul\" ya da \"nokta\" "
                              "olmalı");
        if (!TarihSirasiAdiGecerli(b.ayarlar.tarihSirasi))
            throw BolumHatasi("\"profil\" bölümündeki \"tarih_sirasi\" \"gun-ay\" ya da "
                              "\"ay-gun\" olmalı");
        BolumAnahtarlariniDenetle(zorunlu, ProfilBolumuAdi,
                                  {"dosya",
                                   "aktif_dosya",
                                   "enduktif_dosya",
                                   "kapasitif_dosya",
                                   "aktif",
                                   "enduktif",
                                   "kapasitif",
                                   "zaman",
                                   "tarih",
                                   "saat",
                                   "tur",
                                   "carpan",
                                   "baslangic_zamani",
                                   "sayfa",
                                   "kurulu_guc_kva",
                                   "hedef_cos",
                                   "sabit",
                                   "role",
                                   "sema",
                                   "birim",
                                   "pay",
                                   "reaktif_birim_fiyat"});
        for (const auto &m : metinler(b))
            *m.alan = BolumMetni(json, ProfilBolumuAdi, m.anahtar, m.suzgec);
        const std::optional<DegerTuru> tur =
            DegerTuruOku(BolumMetni(json, ProfilBolumuAdi, "tur", MetinSuzgeci::Herhangi));
        if (!tur)
            throw BolumHatasi("\"profil\" bölümündeki \"tur\" \"otomatik\", \"endeks\", "
                              "\"tuketim\" veya \"guc\" olmalı");
        b.ayarlar.tur = *tur;
        const auto &bayrak = json.at("baslangic_zamani");
        if (!bayrak.is_boolean())
            throw BolumHatasi("\"profil\" bölümündeki " + tirnakla("baslangic_zamani") +
                              " true ya da false olmalı");
        b.ayarlar.baslangicZamani = bayrak.get<bool>();
        b.reaktifBirimFiyat =
            BolumMetni(json, ProfilBolumuAdi, "reaktif_birim_fiyat", MetinSuzgeci::Ondalik);
        sonuc.bolum = std::move(b);
    } catch (const BolumHatasi &h) {
        sonuc.hata = h.what();
    }
    return sonuc;
}

} // namespace dengevar::profil
