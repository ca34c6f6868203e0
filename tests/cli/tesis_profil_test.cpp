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

// A plant beside its profile file, the section keeping the source by name.
Tesis tesisYaz(const std::string &ad, bool banka)
{
    Tesis t;
    t.klasor = fs::path(test::GeciciYol(ad));
    fs::create_directories(t.klasor);
    std::ofstream(t.klasor / "osos.csv", std::ios::binary) << indeksDosyasi();
    t.bolum.kaynak.dosya = "osos.csv";
    t.bolum.batarya.kuruluGucKva = "160";
    if (banka) {
        t.bolum.batarya.role = "7";
        t.bolum.batarya.sema = "2";
        t.bolum.batarya.birim = "2,5";
        t.bolum.batarya.sabit = "1,5";
    }
    t.bolum.reaktifBirimFiyat = "2,35";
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

} // namespace
} // namespace dengevar::cli
