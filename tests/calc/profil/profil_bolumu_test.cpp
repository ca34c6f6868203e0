#include "profil_bolumu.h"

#include <gtest/gtest.h>

namespace dengevar::profil {
namespace {

using Json = nlohmann::ordered_json;

ProfilBolumu dolu()
{
    ProfilBolumu b;
    b.kaynak.aktifDosya = "profil/1.8.0.xlsx";
    b.kaynak.enduktifDosya = "profil/5.8.0.xlsx";
    b.kaynak.kapasitifDosya = "profil/8.8.0.xlsx";
    b.ayarlar.aktif = "Tüketim";
    b.ayarlar.tarih = "Tarih";
    b.ayarlar.saat = "3";
    b.ayarlar.tur = DegerTuru::Guc;
    b.ayarlar.carpan = "2,5";
    b.ayarlar.baslangicZamani = true;
    b.ayarlar.sayfa = "Yük Profili";
    b.batarya.kuruluGucKva = "400";
    b.batarya.role = "12";
    b.batarya.sema = "2";
    b.batarya.birim = "2,5";
    b.reaktifBirimFiyat = "1,25";
    return b;
}

TEST(ProfilBolumu, NothingSetWritesNoSection)
{
    EXPECT_TRUE(ProfilBolumuYaz({}).is_null());
}

TEST(ProfilBolumu, WrittenSectionReadsBackTheSame)
{
    const Json j = ProfilBolumuYaz(dolu());
    EXPECT_EQ(
        j.dump(),
        R"({"dosya":"","aktif_dosya":"profil/1.8.0.xlsx","enduktif_dosya":"profil/5.8.0.xlsx",)"
        R"("kapasitif_dosya":"profil/8.8.0.xlsx","aktif":"Tüketim","enduktif":"",)"
        R"("kapasitif":"","zaman":"","tarih":"Tarih","saat":"3","tur":"guc","carpan":"2,5",)"
        R"("baslangic_zamani":true,"sayfa":"Yük Profili","kurulu_guc_kva":"400",)"
        R"("hedef_cos":"0,99","sabit":"","role":"12","sema":"2","birim":"2,5","pay":"0,9",)"
        R"("reaktif_birim_fiyat":"1,25"})");
    const ProfilBolumuSonucu s = ProfilBolumunuOku(j);
    ASSERT_TRUE(s.bolum) << s.hata;
    EXPECT_EQ(*s.bolum, dolu());
}

// The decimal mark and the date order are kept when set; a section
// written without them (every file before them) reads as before.
TEST(ProfilBolumu, ReadingSettingsAreKeptWhenSet)
{
    ProfilBolumu b = dolu();
    b.ayarlar.ondalik = "virgul";
    b.ayarlar.tarihSirasi = "ay-gun";
    const Json j = ProfilBolumuYaz(b);
    EXPECT_EQ(j.at("ondalik"), "virgul");
    EXPECT_EQ(j.at("tarih_sirasi"), "ay-gun");
    const ProfilBolumuSonucu s = ProfilBolumunuOku(j);
    ASSERT_TRUE(s.bolum) << s.hata;
    EXPECT_EQ(*s.bolum, b);
    EXPECT_FALSE(ProfilBolumuYaz(dolu()).contains("ondalik"));

    Json bozuk = j;
    bozuk["ondalik"] = "virgül";
    EXPECT_EQ(ProfilBolumunuOku(bozuk).hata,
              "\"profil\" bölümündeki \"ondalik\" \"virgul\" ya da \"nokta\" olmalı");
    bozuk = j;
    bozuk["tarih_sirasi"] = 1;
    EXPECT_FALSE(ProfilBolumunuOku(bozuk).bolum);
}

struct BozukBolum
{
    const char *ad;
    const char *anahtar;
    Json deger; // null: the key removed
    std::string hata;
};

class ProfilBolumuRedTest : public testing::TestWithParam<BozukBolum>
{
};

TEST_P(ProfilBolumuRedTest, NamesSectionAndKey)
{
    const BozukBolum &d = GetParam();
    Json j = ProfilBolumuYaz(dolu());
    if (d.deger.is_null())
        j.erase(d.anahtar);
    else
        j[d.anahtar] = d.deger;
    const ProfilBolumuSonucu s = ProfilBolumunuOku(j);
    EXPECT_FALSE(s.bolum);
    EXPECT_EQ(s.hata, d.hata);
}

INSTANTIATE_TEST_SUITE_P(
    Bolum, ProfilBolumuRedTest,
    testing::Values(
        BozukBolum{"eksik_anahtar", "sayfa", nullptr, "\"profil\" bölümünde \"sayfa\" eksik"},
        BozukBolum{"bilinmeyen_anahtar", "renk", "mavi",
                   "\"profil\" bölümünde bilinmeyen anahtar \"renk\""},
        BozukBolum{"tur_gecersiz", "tur", "kwh",
                   "\"profil\" bölümündeki \"tur\" \"otomatik\", \"endeks\", \"tuketim\" veya "
                   "\"guc\" olmalı"},
        BozukBolum{"bayrak_metin", "baslangic_zamani", "evet",
                   "\"profil\" bölümündeki \"baslangic_zamani\" true ya da false olmalı"},
        BozukBolum{"yol_sayi", "dosya", 3,
                   "\"profil\" bölümündeki \"dosya\" bir metin (tırnak içinde) olmalı"},
        BozukBolum{"carpan_harf", "carpan", "2x",
                   "\"profil\" bölümündeki \"carpan\" metni yazılamayacak bir karakter "
                   "içeriyor: 'x' (yalnız rakam ve virgül yazılabilir)"}),
    [](const testing::TestParamInfo<BozukBolum> &i) { return std::string(i.param.ad); });

TEST(ProfilBolumu, NotAnObjectIsRefused)
{
    EXPECT_EQ(ProfilBolumunuOku(Json::array()).hata,
              "\"profil\" bölümü bir JSON nesnesi ({...}) olmalı");
}

} // namespace
} // namespace dengevar::profil
