/*
 * Moves the profile section between ProfilBolumu and JSON, and turns the reactor's texts into
 * numbers. Writing and reading share the same key tables, so a key and its field are paired in one
 * place; a key added to metinler must also join the list of names in ProfilBolumunuOku. Reading
 * takes the reactor's and the optional keys out of a copy, checks the names that remain, fills the
 * fields and hands the section over last. Amounts stay text in the section, and ReaktoruOku is a
 * separate step that parses the reactor's.
 */
#include "profil_bolumu.h"

#include "hata.h"
#include "sayi_metni.h"
#include "tesis_dosyasi.h"

#include <array>
#include <utility>

namespace dengevar::profil {

namespace {

// The section's text keys in file order, with the fields they hold and their filter.
template <typename Bolum> auto metinler(Bolum &b)
{
    using Alan = decltype(&b.kaynak.dosya);
    // Alan follows the constness of b: pointers to const texts when writing, to mutable ones when
    // reading, so one table serves both.
    struct Metin
    {
        const char *anahtar;
        Alan alan;
        MetinSuzgeci suzgec;
    };
    constexpr auto H = MetinSuzgeci::Herhangi;
    constexpr auto O = MetinSuzgeci::Ondalik;
    constexpr auto T = MetinSuzgeci::TamSayi;
    // The order matters: ProfilBolumuYaz writes the first ten entries in one run, places "carpan"
    // (index 10) by hand and continues from index 11. An entry inserted earlier shifts those
    // limits.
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

// The reactor's keys, written and read together or not at all.
template <typename Metinler> auto reaktorMetinleri(Metinler &b)
{
    using Alan = decltype(&b.reaktorSabit);
    struct Metin
    {
        const char *anahtar;
        Alan alan;
        MetinSuzgeci suzgec;
    };
    return std::array<Metin, 3>{{
        {"reaktor_sabit", &b.reaktorSabit, MetinSuzgeci::Ondalik},
        {"reaktor_kademe", &b.reaktorKademe, MetinSuzgeci::Ondalik},
        {"reaktor_adet", &b.reaktorAdet, MetinSuzgeci::TamSayi},
    }};
}

std::string tirnakla(const char *metin)
{
    return std::string("\"") + metin + "\"";
}

// Reading settings that most files leave to detection: written only when
// set, so that a plant without them keeps the section's exact keys (and
// files from older builds read unchanged); read strictly when present.
template <typename Bolum> auto secenekliMetinler(Bolum &b)
{
    using Alan = decltype(&b.ayarlar.ondalik);
    // These keys are missing from metinler because a section without them is valid.
    return std::array<std::pair<const char *, Alan>, 2>{
        {{"ondalik", &b.ayarlar.ondalik}, {"tarih_sirasi", &b.ayarlar.tarihSirasi}}};
}

} // namespace

// A section equal to the default gives JSON null instead of an object full of empty texts.
nlohmann::ordered_json ProfilBolumuYaz(const ProfilBolumu &bolum)
{
    if (bolum == ProfilBolumu{})
        return nullptr;
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    const auto m = metinler(bolum);
    // File order: the source and its columns, the value kind, then the rest.
    for (std::size_t i = 0; i < 10; ++i)
        j[m[i].anahtar] = *m[i].alan;
    // "tur" and "baslangic_zamani" are not texts, so they stand outside the table and are written
    // here around "carpan" to keep the file order.
    j["tur"] = DegerTuruAdi(bolum.ayarlar.tur);
    j["carpan"] = bolum.ayarlar.carpan;
    j["baslangic_zamani"] = bolum.ayarlar.baslangicZamani;
    for (std::size_t i = 11; i < m.size(); ++i)
        j[m[i].anahtar] = *m[i].alan;
    j["reaktif_birim_fiyat"] = bolum.reaktifBirimFiyat;
    if (bolum.batarya.reaktorVar())
        for (const auto &m : reaktorMetinleri(bolum.batarya))
            j[m.anahtar] = *m.alan;
    for (const auto &[anahtar, alan] : secenekliMetinler(bolum))
        if (!alan->empty())
            j[anahtar] = *alan;
    return j;
}

// An empty text means "not given" and leaves the default. The count depends on the step power, so
// it is settled after all three are parsed, and ReaktorHatasi judges the finished reactor last.
ReaktorOkumasi ReaktoruOku(const ProfilBataryaMetinleri &m)
{
    ReaktorOkumasi o;
    // Does nothing once an error is set, so the first bad field is the one reported.
    const auto sayi = [&o](const std::string &metin, const char *ad, double &deger) {
        if (metin.empty() || !o.hata.empty())
            return;
        try {
            deger = static_cast<double>(parseNumber(metin));
        } catch (const Error &) {
            o.hata = std::string(ad) + " bir sayı olmalı: \"" + metin + "\".";
        }
    };
    double adet = 0;
    sayi(m.reaktorSabit, "Sabit reaktör gücü", o.reaktor.sabitKvar);
    sayi(m.reaktorKademe, "Reaktör kademe gücü", o.reaktor.kademeKvar);
    sayi(m.reaktorAdet, "Reaktör kademe sayısı", adet);
    if (!o.hata.empty())
        return o;
    if (!m.reaktorAdet.empty() && m.reaktorKademe.empty()) {
        o.hata = "Reaktör kademe sayısı verildi, kademe gücü yok.";
        return o;
    }
    // A step power without a count means one step; with neither there are none. A count that is
    // given must be 1 or 2, which also makes the cast to int below exact.
    if (m.reaktorAdet.empty()) {
        adet = m.reaktorKademe.empty() ? 0 : 1;
    } else if (adet != 1 && adet != 2) {
        o.hata = "Reaktör kademe sayısı 1 ya da 2 olmalı.";
        return o;
    }
    o.reaktor.kademeSayisi = static_cast<int>(adet);
    o.hata = ReaktorHatasi(o.reaktor);
    return o;
}

// Fills a local section and moves it into the result after the last check, so a refused section
// leaves no half-read fields behind. Only BolumHatasi becomes an error text here; other exceptions
// go on to the caller.
ProfilBolumuSonucu ProfilBolumunuOku(const nlohmann::ordered_json &json)
{
    ProfilBolumuSonucu sonuc;
    try {
        ProfilBolumu b;
        // The reactor's keys are checked on their own: all three or none.
        nlohmann::ordered_json temel = json, reaktor = nlohmann::ordered_json::object();
        // Serves only to get the key names out of reaktorMetinleri; its fields are never filled.
        ProfilBataryaMetinleri adlar;
        // A value that is not an object has no keys to take out and goes as it is to the key check
        // below.
        if (json.is_object())
            for (const auto &m : reaktorMetinleri(adlar))
                if (json.contains(m.anahtar)) {
                    reaktor[m.anahtar] = json.at(m.anahtar);
                    // Taken out of the copy so that the check of the main keys does not meet them.
                    temel.erase(m.anahtar);
                }
        // One reactor key is enough to bring in the check for all three.
        if (!reaktor.empty())
            BolumAnahtarlariniDenetle(reaktor, ProfilBolumuAdi,
                                      {"reaktor_sabit", "reaktor_kademe", "reaktor_adet"});
        for (const auto &[anahtar, alan] : secenekliMetinler(b))
            if (temel.is_object() && temel.contains(anahtar)) {
                *alan = BolumMetni(json, ProfilBolumuAdi, anahtar, MetinSuzgeci::Herhangi);
                temel.erase(anahtar);
            }
        if (!OndalikAdiGecerli(b.ayarlar.ondalik))
            throw BolumHatasi("\"profil\" bölümündeki \"ondalik\" \"virgul\" ya da \"nokta\" "
                              "olmalı");
        if (!TarihSirasiAdiGecerli(b.ayarlar.tarihSirasi))
            throw BolumHatasi("\"profil\" bölümündeki \"tarih_sirasi\" \"gun-ay\" ya da "
                              "\"ay-gun\" olmalı");
        // Runs after the reactor's and the optional keys have left temel and before the fields are
        // read, since the reads below count on their keys being there.
        BolumAnahtarlariniDenetle(temel, ProfilBolumuAdi,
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
        // Reads from json, not from the reduced copy; the filter in the table decides whether a
        // text may be anything, a decimal or a whole number.
        for (const auto &m : metinler(b))
            *m.alan = BolumMetni(json, ProfilBolumuAdi, m.anahtar, m.suzgec);
        if (!reaktor.empty())
            for (const auto &m : reaktorMetinleri(b.batarya))
                *m.alan = BolumMetni(json, ProfilBolumuAdi, m.anahtar, m.suzgec);
        const std::optional<DegerTuru> tur =
            DegerTuruOku(BolumMetni(json, ProfilBolumuAdi, "tur", MetinSuzgeci::Herhangi));
        if (!tur)
            throw BolumHatasi("\"profil\" bölümündeki \"tur\" \"otomatik\", \"endeks\", "
                              "\"tuketim\" veya \"guc\" olmalı");
        b.ayarlar.tur = *tur;
        const auto &bayrak = json.at("baslangic_zamani");
        // Just a JSON true or false will do; 1 or "true" is refused.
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
