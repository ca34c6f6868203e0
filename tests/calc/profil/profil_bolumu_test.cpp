/*
 * Checks that a load-profile section survives the trip to JSON and back, and that damaged JSON is
 * refused with an exact message. One helper builds a filled section as the common starting point;
 * tests change one thing in the struct or in its JSON and read it again. A read result holds the
 * section on success and a message on refusal, so tests assert the section before they dereference
 * it. A separate table turns the reactor's three texts into numbers without any JSON.
 */
#include "profil_bolumu.h"

#include <gtest/gtest.h>

namespace dengevar::profil {
namespace {

using Json = nlohmann::ordered_json;

// Sets fields of each group but leaves some alone on purpose: the JSON below then shows both empty
// texts and defaults such as hedef_cos "0,99" and pay "0,9". The reactor, decimal mark and date
// order stay unset, so the tests for those optional keys can add them.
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
    // A default section becomes JSON null, not an object full of defaults, so a caller can leave
    // the key out.
    EXPECT_TRUE(ProfilBolumuYaz({}).is_null());
}

TEST(ProfilBolumu, WrittenSectionReadsBackTheSame)
{
    const Json j = ProfilBolumuYaz(dolu());
    // Comparing the dumped text pins the order of the keys as well as their values, because
    // ordered_json keeps insertion order.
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

TEST(ProfilBolumu, ReaktorAnahtarlariYalnizReaktorluyken)
{
    // With a reactor the three keys follow; the rest is as without one.
    ProfilBolumu b = dolu();
    b.batarya.reaktorSabit = "7,5";
    b.batarya.reaktorKademe = "3";
    b.batarya.reaktorAdet = "2";
    const Json j = ProfilBolumuYaz(b);
    // The new keys are appended to the section without a reactor, so the dump comparison also
    // requires them to come last and in this order.
    Json beklenen = ProfilBolumuYaz(dolu());
    beklenen["reaktor_sabit"] = "7,5";
    beklenen["reaktor_kademe"] = "3";
    beklenen["reaktor_adet"] = "2";
    EXPECT_EQ(j.dump(), beklenen.dump());
    const ProfilBolumuSonucu s = ProfilBolumunuOku(j);
    ASSERT_TRUE(s.bolum) << s.hata;
    EXPECT_EQ(*s.bolum, b);

    // A file written before reactors existed still opens, without one.
    const ProfilBolumuSonucu eski = ProfilBolumunuOku(ProfilBolumuYaz(dolu()));
    ASSERT_TRUE(eski.bolum) << eski.hata;
    EXPECT_FALSE(eski.bolum->batarya.reaktorVar());

    Json bozuk = j;
    // The count takes digits alone, unlike the two power texts, which may hold a decimal comma.
    // The message names the first character that does not fit.
    bozuk["reaktor_adet"] = "1,5";
    EXPECT_EQ(ProfilBolumunuOku(bozuk).hata,
              "\"profil\" bölümündeki \"reaktor_adet\" metni yazılamayacak bir karakter "
              "içeriyor: ',' (yalnız rakam yazılabilir)");
}

// The reactor's three texts as typed, with either the values or the message they must give.
struct ReaktorMetni
{
    const char *ad;
    std::string sabit, kademe, adet;
    // Fixed power, step power and number of steps, in that order; compared just when no message is
    // expected.
    Reaktor reaktor;
    std::string hata;
};

class ReaktorMetniTablosu : public testing::TestWithParam<ReaktorMetni>
{
};

TEST_P(ReaktorMetniTablosu, Oku)
{
    const ReaktorMetni &d = GetParam();
    ProfilBataryaMetinleri m;
    m.reaktorSabit = d.sabit;
    m.reaktorKademe = d.kademe;
    m.reaktorAdet = d.adet;
    const ReaktorOkumasi o = ReaktoruOku(m);
    EXPECT_EQ(o.hata, d.hata);
    // For a refused text the message is the whole expectation, so the reactor's content is left
    // open.
    if (d.hata.empty()) {
        EXPECT_EQ(o.reaktor, d.reaktor);
    }
}

// An empty count beside a step power means one step: "3" alone gives {0, 3, 1}. A count without a
// step power is refused, and so is a count outside 1 and 2. Powers go in halves of a kVAr: 3,2 /
// 0,5 = 6,4 is not whole.
INSTANTIATE_TEST_SUITE_P(
    Metinler, ReaktorMetniTablosu,
    testing::Values(
        ReaktorMetni{"yok", "", "", "", {}, ""},
        ReaktorMetni{"sabit", "7,5", "", "", {7.5, 0, 0}, ""},
        ReaktorMetni{"kademe_sayisiz_bir", "", "3", "", {0, 3, 1}, ""},
        ReaktorMetni{"iki_kademe_sabitli", "2,5", "3", "2", {2.5, 3, 2}, ""},
        ReaktorMetni{"sayisiz_adet", "", "", "2", {}, "Reaktör kademe sayısı verildi, kademe "
                                                      "gücü yok."},
        ReaktorMetni{"uc_adet", "", "3", "3", {}, "Reaktör kademe sayısı 1 ya da 2 olmalı."},
        ReaktorMetni{"sifir_adet", "", "3", "0", {}, "Reaktör kademe sayısı 1 ya da 2 olmalı."},
        ReaktorMetni{"sayi_degil", ",", "", "", {}, "Sabit reaktör gücü bir sayı olmalı: \",\"."},
        ReaktorMetni{"yarimin_kati_degil", "", "3,2", "", {},
                     "Reaktör kademe gücü 0,5 kVAr'ın katı olmalı: 3,2 kVAr."}),
    [](const testing::TestParamInfo<ReaktorMetni> &i) { return std::string(i.param.ad); });

// The decimal mark and the date order are kept when set; a section
// written without them (every file before them) reads as before.
TEST(ProfilBolumu, ReadingSettingsAreKeptWhenSet)
{
    ProfilBolumu b = dolu();
    b.ayarlar.ondalik = "virgul";
    b.ayarlar.tarihSirasi = "ay-gun";
    const Json j = ProfilBolumuYaz(b);
    // at() throws on a missing key, so an unwritten setting fails the test here.
    EXPECT_EQ(j.at("ondalik"), "virgul");
    EXPECT_EQ(j.at("tarih_sirasi"), "ay-gun");
    const ProfilBolumuSonucu s = ProfilBolumunuOku(j);
    ASSERT_TRUE(s.bolum) << s.hata;
    EXPECT_EQ(*s.bolum, b);
    EXPECT_FALSE(ProfilBolumuYaz(dolu()).contains("ondalik"));

    Json bozuk = j;
    // The stored word is the ASCII "virgul"; the properly spelled Turkish word is refused.
    bozuk["ondalik"] = "virgül";
    EXPECT_EQ(ProfilBolumunuOku(bozuk).hata,
              "\"profil\" bölümündeki \"ondalik\" \"virgul\" ya da \"nokta\" olmalı");
    bozuk = j;
    bozuk["tarih_sirasi"] = 1;
    EXPECT_FALSE(ProfilBolumunuOku(bozuk).bolum);
}

// One way to damage a good section: the key to touch, its new value and the exact message.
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
    // Null stands for removal, so a case cannot store a JSON null. Otherwise the assignment
    // replaces an existing key or adds a new one, as "renk" and "reaktor_sabit" do.
    if (d.deger.is_null())
        j.erase(d.anahtar);
    else
        j[d.anahtar] = d.deger;
    const ProfilBolumuSonucu s = ProfilBolumunuOku(j);
    EXPECT_FALSE(s.bolum);
    EXPECT_EQ(s.hata, d.hata);
}

// Covers a missing key, an unknown key, a word outside the allowed list, wrong JSON types and a
// character a number text may not hold.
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
                   "içeriyor: 'x' (yalnız rakam ve virgül yazılabilir)"},
        // The reactor's keys come together: one alone is a damaged section.
        BozukBolum{"reaktor_yalniz_biri", "reaktor_sabit", "5",
                   "\"profil\" bölümünde \"reaktor_kademe\" eksik"}),
    [](const testing::TestParamInfo<BozukBolum> &i) { return std::string(i.param.ad); });

TEST(ProfilBolumu, NotAnObjectIsRefused)
{
    // With no object there is no key to name, so the message speaks of the section itself.
    EXPECT_EQ(ProfilBolumunuOku(Json::array()).hata,
              "\"profil\" bölümü bir JSON nesnesi ({...}) olmalı");
}

} // namespace
} // namespace dengevar::profil
