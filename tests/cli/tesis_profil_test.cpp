// `dengevar-hesap --dosya TESIS profil`: a saved plant's load-profile section
// computed as the profile window shows it, figure for figure with the job
// the window calls.
#include "hesap_cli.h"
#include "program_calistir.h"

#include "gecici_klasor.h"
#include "profil_bolumu.h"
#include "profil_isi.h"
#include "tesis.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace dengevar::cli {
namespace {

using Json = nlohmann::ordered_json;
namespace fs = std::filesystem;

// Two months of a distribution company's index export, every quarter hour.
std::string indeksDosyasi()
{
    std::string s = "tesisat_no,son_carpan_degeri,t0,ri,rc,load_profile_date\n";
    double t0 = 1000, ri = 200, rc = 10;
    for (int g = 0; g < 61; ++g)
        for (int c = 0; c < 96; ++c) {
            t0 += 0.5 + ((g * 96 + c) % 7) * 0.125;
            ri += 0.375 + ((g * 96 + c) % 5) * 0.125;
            rc += (c % 11 == 0) ? 0.125 : 0;
            char satir[128];
            std::snprintf(satir, sizeof satir,
                          "1,40,%.3f,%.3f,%.3f,2025-%02d-%02d %02d:%02d:00.000\n", t0, ri, rc,
                          g < 31 ? 7 : 8, g < 31 ? g + 1 : g - 30, c / 4, (c % 4) * 15);
            s += satir;
        }
    return s;
}

struct Tesis
{
    fs::path klasor;
    std::string dosya;
    profil::ProfilBolumu bolum;
};

// A plant beside its profile file `ad`/`kaynak`, the section (keeping the
// source by name) written as the program saves it.
Tesis bolumluTesisYaz(const std::string &ad, const std::string &kaynak, const std::string &icerik,
                      profil::ProfilBolumu bolum)
{
    Tesis t;
    t.klasor = fs::path(test::GeciciYol(ad));
    fs::create_directories(t.klasor);
    std::ofstream(t.klasor / kaynak, std::ios::binary) << icerik;
    t.bolum = std::move(bolum);
    t.bolum.kaynak.dosya = kaynak;
    Json d = {{"bicim", "dengevar-tesis"},
              {"surum", 1},
              {"tesis",
               {{"KuruluGuc", "95000"},
                {"TalepYuzdesi", "75"},
                {"Cos1", "0,70"},
                {"Cos2", "0,95"},
                {"TrafoDurumu", 0},
                {"TrafoGucu", "0"}}},
              {"profil", profil::ProfilBolumuYaz(t.bolum)}};
    t.dosya = (t.klasor / "fabrika.dengevar").string();
    std::ofstream(t.dosya, std::ios::binary) << d.dump(2) << '\n';
    return t;
}

Tesis tesisYaz(const std::string &ad, bool banka)
{
    profil::ProfilBolumu b;
    b.batarya.kuruluGucKva = "160";
    if (banka) {
        b.batarya.role = "7";
        b.batarya.sema = "2";
        b.batarya.birim = "2,5";
        b.batarya.sabit = "1,5";
    }
    b.reaktifBirimFiyat = "2,35";
    return bolumluTesisYaz(ad, "osos.csv", indeksDosyasi(), std::move(b));
}

void aylarAyni(const Json &j, const std::vector<profil::AyOzeti> &aylar)
{
    ASSERT_EQ(j.size(), aylar.size());
    for (std::size_t i = 0; i < aylar.size(); ++i) {
        EXPECT_EQ(j[i]["ay"], aylar[i].aralik.metin());
        EXPECT_EQ(j[i]["aktif_kwh"].get<double>(), aylar[i].aktif);
        EXPECT_EQ(j[i]["enduktif_kvarh"].get<double>(), aylar[i].enduktif);
        EXPECT_EQ(j[i]["enduktif_oran_yuzde"].get<double>(), *aylar[i].enduktifOran);
        EXPECT_EQ(j[i]["kapasitif_oran_yuzde"].get<double>(), *aylar[i].kapasitifOran);
        EXPECT_EQ(j[i]["enduktif_asildi"].get<bool>(), *aylar[i].enduktifAsildi);
    }
}

TEST(TesisProfili, JsonIsinVerdigiIle)
{
    const Tesis t = tesisYaz("banka", true);
    // Both forms of the command say the same.
    const test::Sonuc s = test::icindeCalistir({"--dosya", t.dosya, "profil", "--json"});
    ASSERT_EQ(s.kod, 0) << s.hata;
    EXPECT_EQ(test::icindeCalistir({"profil", "--dosya", t.dosya, "--json"}).cikti, s.cikti);
    const Json j = Json::parse(s.cikti);

    // What the window computes from the same section (no price list kept).
    const FiyatListesi bos;
    profil::ProfilIsiIstegi istek;
    istek.fiyatlar = &bos;
    const profil::ProfilIsi is = profil::ProfilIsiniYap(t.bolum, t.klasor.string(), istek);
    ASSERT_TRUE(is.okunan.tamam());
    ASSERT_TRUE(is.deneme && is.para && is.oneri);
    EXPECT_EQ(j["aralik_sayisi"], is.okunan.seri().boyut());
    EXPECT_EQ(j["en_yuksek_kw"].get<double>(), is.enYuksekKw);
    aylarAyni(j["aylar"], is.aylar);

    const Json &b = j["batarya"];
    EXPECT_EQ(b["role"], 7);
    EXPECT_EQ(b["sema"], 2);
    EXPECT_EQ(b["anahtarlama_sayisi"], is.deneme->sonuc.anahtarlamaSayisi);
    std::vector<profil::AyOzeti> sonra;
    for (const profil::BataryaAyi &a : is.deneme->sonuc.aylar)
        sonra.push_back(a.sonra);
    aylarAyni(b["aylar"], sonra);
    EXPECT_EQ(b["ortalama_aylik_tasarruf_tl"].get<double>(), is.para->ortalamaAylikTasarrufTl);
    for (std::size_t i = 0; i < is.para->aylar.size(); ++i)
        EXPECT_EQ(b["aylar"][i]["tasarruf_tl"].get<double>(), is.para->aylar[i].tasarrufTl);
    EXPECT_EQ(b["geri_odeme_yok"], is.para->geriOdemeYok);

    for (const profil::RoleOnerisi &r : is.oneri->roleler) {
        const Json &o = j["oneri"][std::to_string(Roleler[std::size_t(r.roleIndex)])];
        if (r.batarya) {
            EXPECT_EQ(o["birim_kvar"].get<double>(), r.batarya->birimKvar);
            EXPECT_EQ(o["sema"], r.batarya->sema + 1);
        } else {
            EXPECT_EQ(o["yok"], r.yokMetni);
        }
    }
    EXPECT_TRUE(j["hata"].is_null());
}

TEST(TesisProfili, BataryasizBolumAnaHesabinBataryasiniDener)
{
    const Tesis t = tesisYaz("anahesap", false);
    const test::Sonuc s = test::icindeCalistir({"--dosya", t.dosya, "profil", "--json"});
    ASSERT_EQ(s.kod, 0) << s.hata;
    const Json j = Json::parse(s.cikti);
    ::dengevar::Tesis tesis;
    tesis.KuruluGuc = "95000";
    const TesisCalismasi c = TesisiHesapla(tesis);
    const std::optional<profil::Batarya> ana = profil::AnaHesabinBataryasi(*c.sonuc, 0);
    ASSERT_TRUE(ana);
    EXPECT_EQ(j["batarya"]["role"], 5);
    EXPECT_EQ(j["batarya"]["sema"], ana->sema + 1);
    EXPECT_EQ(j["batarya"]["birim_kvar"].get<double>(), ana->birimKvar);
    EXPECT_EQ(j["batarya"]["sabit_kvar"].get<double>(), ana->sabitKvar);
}

TEST(TesisProfili, DuzMetin)
{
    const Tesis t = tesisYaz("duz", true);
    const test::Sonuc s = test::icindeCalistir({"--dosya", t.dosya, "profil"});
    ASSERT_EQ(s.kod, 0) << s.hata;
    for (const char *parca : {"Yük profili: CSV, ", "Dönem: 30.06.2025 23:45 - 30.08.2025 23:45\n",
                              "\nBatarya: 7 kademe, şema 2 (1, 2, 2, …), birim 2,5 kVAr",
                              "Ortalama aylık tasarruf: ", " TL\n",
                              "\nEn küçük uygun batarya (sınır × 0,9, sabit 1,5 kVAr"})
        EXPECT_NE(s.cikti.find(parca), std::string::npos) << parca << "\n" << s.cikti;
}

TEST(TesisProfili, Retler)
{
    const Tesis t = tesisYaz("ret", true);
    fs::remove(t.klasor / "osos.csv");
    const test::Sonuc s = test::icindeCalistir({"--dosya", t.dosya, "profil", "--json"});
    EXPECT_EQ(s.kod, 1);
    EXPECT_EQ(Json::parse(s.cikti)["hata"],
              "Yük profili dosyası bulunamadı: \"" + (t.klasor / "osos.csv").string() + "\".");
    const test::Sonuc k = test::icindeCalistir({"profil", "--dosya", t.dosya, "--oner"});
    EXPECT_EQ(k.kod, 2);
    EXPECT_EQ(k.hata.rfind("dengevar-hesap profil: --dosya ile yalnız --fiyat-listesi ve --json "
                           "verilebilir: --oner\n",
                           0),
              0u)
        << k.hata;
}

// A meter program's export: tabs, English headers, month-first slashed dates,
// every value three decimals at or above 1: neither the decimal sign nor the
// date order can be told from the file. Hourly, 1 to 3 August 2025 (the
// times are ends): active 24 × 1,250 + 24 × 2,125 = 81 kWh, inductive
// 48 × 1,125 = 54 kVArh, with a decimal point.
std::string ayGunDosyasi()
{
    std::string s = "Timestamp\tActive\tInductive\tCapacitive\r\n";
    for (int i = 1; i <= 48; ++i) {
        char satir[96];
        std::snprintf(satir, sizeof satir, "08/%02d/2025 %02d:00\t%s\t1.125\t0\r\n", 1 + i / 24,
                      i % 24, i % 2 ? "1.250" : "2.125");
        s += satir;
    }
    return s;
}

struct OkumaSecenegiDurumu
{
    const char *ad;
    std::string ondalik;
    std::string tarihSirasi;
    int kod;
    std::vector<std::string> aylar; // the months read, when it reads
    double aktif = 0;               // the first month's kWh
    double enduktif = 0;            // and its kVArh
    std::string okunanSira;         // the date order it read by
    std::string hataParca;          // a part of the refusal, when refused
};

void PrintTo(const OkumaSecenegiDurumu &d, std::ostream *os)
{
    *os << d.ad;
}

class TesisOkumaSecenekleri : public testing::TestWithParam<OkumaSecenegiDurumu>
{
};

// The section's "ondalik" and "tarih_sirasi" read the file as the import
// dialog did when the plant was saved; without them the command refuses with
// the option that gets through, or reads another month.
TEST_P(TesisOkumaSecenekleri, BolumunAyariylaOkur)
{
    const OkumaSecenegiDurumu &d = GetParam();
    profil::ProfilBolumu b;
    b.ayarlar.ondalik = d.ondalik;
    b.ayarlar.tarihSirasi = d.tarihSirasi;
    const Tesis t = bolumluTesisYaz(std::string("okuma_") + d.ad, "sayac.txt", ayGunDosyasi(), b);
    {
        // Written only when set, as the program saves them.
        std::ifstream f(t.dosya);
        const Json kayit = Json::parse(f);
        EXPECT_EQ(kayit["profil"].contains("ondalik"), !d.ondalik.empty());
        EXPECT_EQ(kayit["profil"].contains("tarih_sirasi"), !d.tarihSirasi.empty());
    }
    const test::Sonuc s = test::icindeCalistir({"--dosya", t.dosya, "profil", "--json"});
    ASSERT_EQ(s.kod, d.kod) << s.hata << s.cikti;
    const Json j = Json::parse(s.cikti);
    if (d.kod != 0) {
        const std::string hata = j["hata"];
        EXPECT_NE(hata.find(d.hataParca), std::string::npos) << hata;
        return;
    }
    ASSERT_EQ(j["aylar"].size(), d.aylar.size()) << j["aylar"].dump();
    for (std::size_t i = 0; i < d.aylar.size(); ++i)
        EXPECT_EQ(j["aylar"][i]["ay"], d.aylar[i]);
    EXPECT_EQ(j["aylar"][0]["aktif_kwh"].get<double>(), d.aktif);
    EXPECT_EQ(j["aylar"][0]["enduktif_kvarh"].get<double>(), d.enduktif);
    EXPECT_EQ(j["okuma"]["ondalik"], d.ondalik);
    EXPECT_EQ(j["okuma"]["ondalik_kaynagi"], "kullanici");
    EXPECT_EQ(j["okuma"]["tarih_sirasi"], d.okunanSira);
}

INSTANTIATE_TEST_SUITE_P(
    Bolum, TesisOkumaSecenekleri,
    testing::Values(
        OkumaSecenegiDurumu{"nokta_ay_gun", "nokta", "ay-gun", 0, {"2025-08"}, 81, 54, "ay-gun", ""},
        OkumaSecenegiDurumu{"virgul_ay_gun", "virgul", "ay-gun", 0, {"2025-08"}, 81000, 54000,
                            "ay-gun", ""},
        // Day first, as in Türkiye: 8 January, 8 February, 8 March, the
        // weeks between missing; January holds 8 January's first 23 hours:
        // 12 × 1,250 + 11 × 2,125 = 38,375 kWh, 23 × 1,125 = 25,875 kVArh.
        OkumaSecenegiDurumu{"gun_ay_varsayilan", "nokta", "", 0,
                            {"2025-01", "2025-02", "2025-03"}, 38.375, 25.875, "gun-ay", ""},
        OkumaSecenegiDurumu{"ondaliksiz", "", "ay-gun", 1, {}, 0, 0, "",
                            "sayı \"1.250\" belirsiz: binlik ayırıcılı tam sayı mı, ondalık "
                            "sayı mı anlaşılmıyor. Ondalık ayırıcıyı seçin: --ondalik virgul ya "
                            "da --ondalik nokta, ya da İçe Aktar penceresinde 'Ondalık ayırıcı'."}),
    [](const testing::TestParamInfo<OkumaSecenegiDurumu> &i) { return std::string(i.param.ad); });

} // namespace
} // namespace dengevar::cli
