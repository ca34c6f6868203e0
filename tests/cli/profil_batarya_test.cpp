// The bank options of `dengevar-hesap profil`: usage errors and refused
// values with their exit status, the keys of `batarya` and `oneri`, and the
// plain summary, on a small profile made here.
#include "profil_batarya.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace dengevar::cli {
namespace {

using Json = nlohmann::ordered_json;

// Three quarter-hours of 2025-03-01 at P = 40 kW: Q 40 by day, 2 and 0 at night.
profil::ProfilOkumasi okuma()
{
    profil::ProfilOkumasi o;
    profil::Seri &s = o.seri;
    const profil::Dakika bas = 20'148 * 1440LL; // 2025-03-01 00:00
    const double aktif[] = {10, 10, 10}, enduktif[] = {10, 0.5, 0};
    for (int i = 0; i < 3; ++i) {
        s.baslangic.push_back(bas + 15 * i);
        s.uzunlukDk.push_back(15);
        s.aktif.push_back(aktif[i]);
        s.enduktif.push_back(enduktif[i]);
        s.kapasitif.push_back(0);
        s.durum.push_back(profil::AralikDurumu::Var);
    }
    return o;
}

Secenekler secenekler(const std::vector<std::pair<std::string, std::string>> &degerler,
                      bool oner = false)
{
    Secenekler s;
    for (const auto &[ad, deger] : degerler)
        s.degerler[ad] = deger;
    if (oner)
        s.bayraklar.insert("--oner");
    return s;
}

struct Cagri
{
    int kod = 0;
    Json json;
    std::string cikti, hata;
};

Cagri cagir(const Secenekler &s, std::optional<double> kva, bool json = true,
            const profil::ProfilOkumasi &o = okuma())
{
    Cagri c;
    c.json = Json{{"aralik_dk", 15}, {"hata", nullptr}};
    std::ostringstream cikti, hata;
    c.kod = ProfilBataryasi(s, o, kva, json ? &c.json : nullptr, cikti, hata);
    c.cikti = cikti.str();
    c.hata = hata.str();
    return c;
}

struct Secenek
{
    std::string ad;
    std::vector<std::pair<std::string, std::string>> degerler;
    bool oner;
    std::optional<double> kva;
    int kod;
    std::string mesaj; // for exit 1: the message, on standard error and in `hata`
};

void PrintTo(const Secenek &s, std::ostream *os)
{
    *os << s.ad;
}

class SecenekTablosu : public ::testing::TestWithParam<Secenek>
{
};

TEST_P(SecenekTablosu, CikisKodu)
{
    const Secenek &s = GetParam();
    const Cagri c = cagir(secenekler(s.degerler, s.oner), s.kva);
    EXPECT_EQ(c.kod, s.kod) << c.hata;
    if (s.kod == 1) {
        EXPECT_EQ(c.hata, "dengevar-hesap profil: " + s.mesaj + "\n");
        EXPECT_EQ(c.json["hata"], s.mesaj);
        EXPECT_FALSE(c.json.contains("batarya"));
    }
    if (s.kod == 2) {
        EXPECT_NE(c.hata, "");
    }
    // The same usage errors can be told before any file is read.
    Secenekler onceden = secenekler(s.degerler, s.oner);
    if (s.kva)
        onceden.degerler["--kurulu-guc-kva"] = "100";
    EXPECT_EQ(ProfilBataryaKullanimHatasi(onceden).empty(), s.kod != 2);
    if (s.kod != 0) {
        EXPECT_FALSE(c.json.contains("oneri"));
    }
}

using P = std::vector<std::pair<std::string, std::string>>;
const P Role5{{"--role", "5"}, {"--sema", "1"}, {"--birim", "10"}};

P ile(P p, const std::string &ad, const std::string &deger)
{
    for (auto &[a, d] : p)
        if (a == ad) {
            d = deger;
            return p;
        }
    p.emplace_back(ad, deger);
    return p;
}

INSTANTIATE_TEST_SUITE_P(
    Secenekler, SecenekTablosu,
    ::testing::Values(
        Secenek{"yalniz_profil", {}, false, std::nullopt, 0, ""},
        Secenek{"role_kurulu_gucsuz", Role5, false, std::nullopt, 0, ""},
        Secenek{"role_semasiz", {{"--role", "5"}, {"--birim", "10"}}, false, 100, 2, ""},
        Secenek{"role_birimsiz", {{"--role", "5"}, {"--sema", "1"}}, false, 100, 2, ""},
        Secenek{"sema_rolesiz", {{"--sema", "1"}, {"--birim", "10"}}, false, 100, 2, ""},
        Secenek{"birim_bos", ile(Role5, "--birim", ""), false, 100, 2, ""},
        Secenek{"sema_bosluk", ile(Role5, "--sema", " "), false, 100, 2, ""},
        Secenek{"role_bos", ile(Role5, "--role", ""), false, 100, 2, ""},
        Secenek{"pay_onersiz", ile(Role5, "--pay", "0,9"), false, 100, 2, ""},
        Secenek{"oner_kurulu_gucsuz", {}, true, std::nullopt, 2, ""},
        Secenek{"hedef_yalniz", {{"--hedef-cos", "0,95"}}, false, 100, 2, ""},
        Secenek{"kademe_100_ustu", ile(ile(Role5, "--sema", "2"), "--birim", "50,5"), false, 100, 1,
                "Kademe gücü 100 kVAr'ı geçemez: en büyük kademe 101 kVAr."},
        Secenek{"reaktor_rolesiz", {{"--reaktor-sabit", "5"}}, false, 100, 2, ""},
        Secenek{"reaktor_adet_kademesiz", ile(Role5, "--reaktor-adet", "2"), false, 100, 2, ""},
        Secenek{"reaktor_sabit_yarimin_kati_degil", ile(Role5, "--reaktor-sabit", "1,2"), false,
                100, 1, "Sabit reaktör gücü 0 ya da 0,5 kVAr'ın katı olmalı: 1,2 kVAr."},
        Secenek{"reaktor_uc_kademe", ile(ile(Role5, "--reaktor-kademe", "5"), "--reaktor-adet", "3"),
                false, 100, 1, "Reaktör kademe sayısı 1 ya da 2 olmalı."},
        Secenek{"reaktor_kademe_harf", ile(Role5, "--reaktor-kademe", "beş"), false, 100, 1,
                "Reaktör kademe gücü bir sayı olmalı: \"beş\"."},
        Secenek{"reaktor_tamam", ile(ile(Role5, "--reaktor-kademe", "5"), "--reaktor-adet", "2"),
                false, 100, 0, ""},
        Secenek{"kademe_tam_100", ile(ile(Role5, "--sema", "2"), "--birim", "50"), false, 100, 0,
                ""},
        Secenek{"birim_standart_degil", ile(Role5, "--birim", "10,25"), false, 100, 1,
                "Birim kademe gücü standart bir kondansatör gücü olmalı (0,5 kVAr'ın katı): "
                "10,25 kVAr."},
        Secenek{"birim_noktali", ile(Role5, "--birim", "10.5"), false, 100, 1,
                "Birim kademe gücü bir sayı değil: '10.5'."},
        Secenek{"role_6", ile(Role5, "--role", "6"), false, 100, 1,
                "Röle 5, 7, 8 ya da 12 kademeli olmalı."},
        Secenek{"sema_4", ile(Role5, "--sema", "4"), false, 100, 1, "Şema 1, 2 ya da 3 olmalı."},
        Secenek{"sema_kesirli", ile(Role5, "--sema", "1,5"), false, 100, 1,
                "Şema 1, 2 ya da 3 olmalı."},
        Secenek{"hedef_sifir", ile(Role5, "--hedef-cos", "0"), false, 100, 1,
                "Hedef cos φ2 0'dan büyük, 1'den küçük ya da 1'e eşit olmalı."},
        Secenek{"hedef_bir", ile(Role5, "--hedef-cos", "1"), false, 100, 0, ""},
        Secenek{"hedef_birden_buyuk", ile(Role5, "--hedef-cos", "1,01"), false, 100, 1,
                "Hedef cos φ2 0'dan büyük, 1'den küçük ya da 1'e eşit olmalı."},
        Secenek{"sabit_negatif", ile(Role5, "--sabit", "-1"), false, 100, 1,
                "Sabit kondansatör gücü negatif olamaz."},
        Secenek{"pay_sifir",
                {{"--pay", "0"}},
                true,
                100,
                1,
                "Pay 0'dan büyük, 1'den küçük ya da 1'e eşit olmalı."},
        Secenek{"pay_bir", {{"--pay", "1"}}, true, 100, 0, ""},
        Secenek{"birim_fiyat_bankasiz", {{"--reaktif-birim-fiyat", "2"}}, false, 100, 2, ""},
        Secenek{"fiyat_listesi_birim_fiyatsiz", ile(Role5, "--fiyat-listesi", "f.csv"), false, 100,
                2, ""},
        Secenek{"birim_fiyat_negatif", ile(Role5, "--reaktif-birim-fiyat", "-1"), false, 100, 1,
                "Reaktif birim fiyatı sıfır ya da pozitif bir sayı olmalı (TL/kVArh, ondalık "
                "virgülle): '-1'."},
        Secenek{"birim_fiyat_noktali", ile(Role5, "--reaktif-birim-fiyat", "2.5"), false, 100, 1,
                "Reaktif birim fiyatı sıfır ya da pozitif bir sayı olmalı (TL/kVArh, ondalık "
                "virgülle): '2.5'."},
        Secenek{"pay_birden_buyuk",
                {{"--pay", "1,1"}},
                true,
                100,
                1,
                "Pay 0'dan büyük, 1'den küçük ya da 1'e eşit olmalı."}),
    [](const auto &info) { return info.param.ad; });

TEST(ProfilBataryaJson, BataryaAnahtarlari)
{
    // F = 5, 10 kVAr units: 3 units by day leave 5 kVAr inductive; at night
    // the fixed capacitor alone leaves 3 and 5 kVAr capacitive.
    const Cagri c = cagir(secenekler(ile(ile(Role5, "--sabit", "5"), "--hedef-cos", "1")), 100);
    ASSERT_EQ(c.kod, 0) << c.hata;
    ASSERT_TRUE(c.json.contains("batarya"));
    const Json beklenen = Json::parse(R"({
        "role": 5, "sema": 1, "birim_kvar": 10.0, "toplam_kvar": 50.0, "sabit_kvar": 5.0,
        "hedef_cos": 1.0, "anahtarlama_sayisi": 3, "tam_batarya_araligi": 0,
        "sabit_kapasitif_araligi": 2,
        "aylar": [{"ay": "2025-03", "tam": false, "aktif_kwh": 30.0, "enduktif_kvarh": 1.25,
                   "kapasitif_kvarh": 2.0, "enduktif_oran_yuzde": 4.16666666666667,
                   "kapasitif_oran_yuzde": 6.66666666666667, "enduktif_sinir_yuzde": 20.0,
                   "kapasitif_sinir_yuzde": 15.0, "enduktif_asildi": false,
                   "kapasitif_asildi": false, "faturalanan_enduktif_kvarh": 0.0,
                   "faturalanan_kapasitif_kvarh": 0.0,
                   "once_faturalanan_enduktif_kvarh": 10.5,
                   "once_faturalanan_kapasitif_kvarh": 0.0}]})");
    EXPECT_EQ(c.json["batarya"], beklenen) << c.json["batarya"].dump(1);
    // After the profile's keys, in this order.
    std::vector<std::string> anahtarlar;
    for (const auto &[k, v] : c.json.items())
        anahtarlar.push_back(k);
    EXPECT_EQ(anahtarlar,
              (std::vector<std::string>{"aralik_dk", "hata", "batarya", "kapasitif_kaynak"}));
    std::vector<std::string> ayAnahtarlari;
    for (const auto &[k, v] : c.json["batarya"]["aylar"][0].items())
        ayAnahtarlari.push_back(k);
    EXPECT_EQ(ayAnahtarlari.front(), "ay");
    EXPECT_EQ(ayAnahtarlari.back(), "once_faturalanan_kapasitif_kvarh");
}

TEST(ProfilBataryaJson, ReaktorVeKapasitifKaynak)
{
    // The bank above with a fixed reactor of 1 kVAr: by day N = 40 + 1 − 5 =
    // 36 takes 4 units and leaves −4; at night Q' = 2 + 1 − 5 = −2 and
    // 0 + 1 − 5 = −4: 1 + 0,5 + 1 = 2,5 kVArh capacitive, all at hour 0 of a
    // Saturday and all the fixed capacitor's (the plant alone is not capacitive).
    const Cagri c = cagir(
        secenekler(ile(ile(ile(Role5, "--sabit", "5"), "--hedef-cos", "1"), "--reaktor-sabit", "1")),
        100);
    ASSERT_EQ(c.kod, 0) << c.hata;
    std::vector<std::string> anahtarlar;
    for (const auto &[k, v] : c.json.items())
        anahtarlar.push_back(k);
    EXPECT_EQ(anahtarlar, (std::vector<std::string>{"aralik_dk", "hata", "batarya", "reaktor",
                                                    "kapasitif_kaynak"}));
    const Json &r = c.json["reaktor"];
    EXPECT_EQ(r["sabit_kvar"], 1.0);
    EXPECT_EQ(r["kademe_adet"], 0);
    EXPECT_EQ(r["reaktor_araligi"], 0);
    EXPECT_EQ(r["aylar"][0]["kapasitif_kvarh"], 2.5);
    EXPECT_EQ(r["aylar"][0]["enduktif_kvarh"], 0.0);
    // The bank alone left 2 kVArh capacitive.
    EXPECT_EQ(c.json["batarya"]["aylar"][0]["kapasitif_kvarh"], 2.0);
    const Json &k = c.json["kapasitif_kaynak"].at(0);
    EXPECT_EQ(k["ay"], "2025-03");
    ASSERT_EQ(k["saat_kvarh"].size(), 24u);
    ASSERT_EQ(k["gun_kvarh"].size(), 7u);
    EXPECT_EQ(k["saat_kvarh"][0], 2.5);
    EXPECT_EQ(k["gun_kvarh"][5], 2.5);
    EXPECT_EQ(k["sabit_kondansator_kvarh"], 2.5);

    // One reactor step of 5 kVAr takes the night: 2 and 0 kVAr left.
    const Cagri kademe = cagir(
        secenekler(ile(ile(ile(Role5, "--sabit", "5"), "--hedef-cos", "1"), "--reaktor-kademe", "5")),
        100);
    ASSERT_EQ(kademe.kod, 0) << kademe.hata;
    EXPECT_EQ(kademe.json["reaktor"]["kademe_kvar"], 5.0);
    EXPECT_EQ(kademe.json["reaktor"]["kademe_adet"], 1);
    EXPECT_EQ(kademe.json["reaktor"]["reaktor_araligi"], 2);
    EXPECT_EQ(kademe.json["reaktor"]["aylar"][0]["kapasitif_kvarh"], 0.0);
    EXPECT_EQ(kademe.json["reaktor"]["anahtarlama_sayisi"], 3 + 1);
}

TEST(ProfilBataryaJson, ReaktorOnerisi)
{
    Secenekler s = secenekler(ile(ile(Role5, "--sabit", "5"), "--hedef-cos", "1"));
    s.bayraklar.insert("--reaktor-oner");
    const Cagri c = cagir(s, 100);
    ASSERT_EQ(c.kod, 0) << c.hata;
    ASSERT_TRUE(c.json.contains("reaktor_onerisi"));
    const Json &o = c.json["reaktor_onerisi"];
    // 13,3 % capacitive before a reactor (limit 15 % × 0,9 = 13,5 %) and
    // 4,2 % inductive: the bank alone keeps both.
    for (const char *ad : {"sabit", "kademe_1", "kademe_2"}) {
        ASSERT_TRUE(o.contains(ad)) << ad;
        EXPECT_TRUE(o[ad].contains("yok")) << o.dump(1);
    }
    EXPECT_EQ(o["sabit"]["yok"],
              "Batarya reaktörsüz de her ay iki sınırın altında kalıyor: reaktör gerekmez.");

    // F = 10: the night leaves 8 and 10 kVAr, 4,5 kVArh (15 %): a reactor is needed.
    Secenekler f10 = secenekler(ile(ile(Role5, "--sabit", "10"), "--hedef-cos", "1"));
    f10.bayraklar.insert("--reaktor-oner");
    const Cagri c10 = cagir(f10, 100);
    ASSERT_EQ(c10.kod, 0) << c10.hata;
    const Json &o10 = c10.json["reaktor_onerisi"];
    for (const char *ad : {"sabit", "kademe_1", "kademe_2"}) {
        ASSERT_TRUE(o10[ad].contains("kvar")) << o10.dump(1);
        EXPECT_TRUE(o10[ad]["aylar"].is_array());
    }
    EXPECT_TRUE(o10.contains("sabit_kondansator_yeter"));

    // Without a bank given or proposed the search has nothing to stand beside.
    Secenekler bankasiz;
    bankasiz.bayraklar.insert("--reaktor-oner");
    EXPECT_EQ(cagir(bankasiz, 100).kod, 2);
    Secenekler kvasiz = secenekler(Role5);
    kvasiz.bayraklar.insert("--reaktor-oner");
    EXPECT_EQ(cagir(kvasiz, std::nullopt).kod, 2);
}

TEST(ProfilBataryaJson, BataryasizReaktorOnerisi)
{
    // Nothing inductive to mend: one quarter at P = 40 kW, Q = 0, then two at
    // P = 4 kW, Q = −10 kVAr (the plant's own LEDs and UPS). 12 kWh may carry
    // 1,62 kVArh capacitive and 2,16 inductive; the plant alone has 5
    // capacitive, so no bank is proposed and the reactor goes beside none.
    // Fixed L: 0,5 (10 − L) ≤ 1,62 needs L ≥ 6,76 → 7 (0,25 × 7 = 1,75
    // inductive by day); one step 7 the same at night alone; two steps of r
    // ≤ 5 both close: 0,5 (10 − 2r) ≤ 1,62 needs r ≥ 3,38 → 3,5.
    profil::ProfilOkumasi o = okuma();
    o.seri.aktif = {10, 1, 1};
    o.seri.enduktif = {0, 0, 0};
    o.seri.kapasitif = {0, 2.5, 2.5};
    Secenekler s = secenekler({{"--hedef-cos", "1"}}, true);
    s.bayraklar.insert("--reaktor-oner");
    const Cagri c = cagir(s, 100, true, o);
    ASSERT_EQ(c.kod, 0) << c.hata;
    for (const auto &[k, v] : c.json["oneri"].items())
        EXPECT_TRUE(v.contains("yok")) << k;
    const Json &r = c.json["reaktor_onerisi"];
    EXPECT_EQ(r["sabit"]["kvar"], 7.0) << r.dump(1);
    EXPECT_EQ(r["kademe_1"]["kvar"], 7.0);
    EXPECT_EQ(r["kademe_2"]["kvar"], 3.5);
    EXPECT_EQ(r["sabit"]["aylar"][0]["kapasitif_kvarh"], 1.5);
    EXPECT_FALSE(r.contains("sabit_kondansator_yeter"));
    // With no bank tried the sources are the plant's own: 5 kVArh, all at
    // hour 0 of a Saturday, none of it a fixed capacitor's.
    const Json &k = c.json["kapasitif_kaynak"].at(0);
    EXPECT_EQ(k["kapasitif_kvarh"], 5.0);
    EXPECT_EQ(k["saat_kvarh"][0], 5.0);
    EXPECT_EQ(k["gun_kvarh"][5], 5.0);
    EXPECT_EQ(k["sabit_kondansator_kvarh"], 0.0);

    const Cagri metin = cagir(s, 100, false, o);
    EXPECT_NE(metin.cikti.find("En küçük reaktör (batarya: kondansatör kademesi yok, sabit 0 "
                               "kVAr):\n  Sabit reaktör: 7 kVAr\n"),
              std::string::npos)
        << metin.cikti;
}

TEST(ProfilBataryaJson, Oneri)
{
    // Q 40 by day needs 40 kVAr; at night 2 and 0 kVAr on 40 kW: the month
    // keeps 15 % × 0,9 only while F gives less than 13,5 % of 30 kWh.
    Cagri c = cagir(secenekler({{"--hedef-cos", "1"}}, true), 100);
    ASSERT_EQ(c.kod, 0) << c.hata;
    ASSERT_TRUE(c.json.contains("oneri"));
    const Json &oneri = c.json["oneri"];
    std::vector<std::string> anahtarlar;
    for (const auto &[k, v] : oneri.items())
        anahtarlar.push_back(k);
    EXPECT_EQ(anahtarlar, (std::vector<std::string>{"5", "7", "8", "12"}));
    for (const auto &[k, v] : oneri.items()) {
        ASSERT_TRUE(v.contains("toplam_kvar")) << k << v.dump();
        EXPECT_EQ(v["aylar"].size(), 1u);
        EXPECT_EQ(v["aylar"][0]["enduktif_asildi"], false);
    }

    // 17 kVAr fixed leaves (F − 2)/4 + F/4 = 8 kVArh capacitive at night, over
    // 13,5 % of 30 kWh = 4,05 kVArh; (2F − 2)/4 ≤ 4,05 holds up to F = 9.
    c = cagir(secenekler({{"--hedef-cos", "1"}, {"--sabit", "17"}}, true), 100);
    ASSERT_EQ(c.kod, 0) << c.hata;
    for (const auto &[k, v] : c.json["oneri"].items()) {
        ASSERT_TRUE(v.contains("yok")) << k;
        EXPECT_EQ(v["en_buyuk_sabit_kvar"], 9.0) << k;
    }

    c = cagir(secenekler({}, true), 9);
    ASSERT_EQ(c.kod, 0) << c.hata;
    for (const auto &[k, v] : c.json["oneri"].items())
        EXPECT_EQ(v["yok"], "Kurulu güç 9 kVA ya da altında: reaktif tarife uygulanmaz, sınır "
                            "yoktur; batarya önerisi gerekmez.");
}

TEST(ProfilBataryaDuzMetin, Ozet)
{
    P p = ile(Role5, "--sabit", "5");
    const Cagri c = cagir(secenekler(ile(p, "--hedef-cos", "1"), true), 100, false);
    ASSERT_EQ(c.kod, 0) << c.hata;
    EXPECT_NE(
        c.cikti.find(
            "Batarya: 5 kademe, şema 1 (eşit kademeler), birim 10 kVAr, toplam 50 kVAr, sabit "
            "5 kVAr, hedef cos φ2 1\n"),
        std::string::npos)
        << c.cikti;
    EXPECT_NE(c.cikti.find("Kademe değişimi: 3, tüm kademelerin devrede olduğu aralık: 0, sabit "
                           "kondansatörün tek başına kapasitif yaptığı aralık: 2\n"),
              std::string::npos)
        << c.cikti;
    EXPECT_NE(c.cikti.find("  2025-03 (eksik): endüktif %35 → %4,16666666666667 (sınır %20)"),
              std::string::npos)
        << c.cikti;
    EXPECT_NE(c.cikti.find("En küçük uygun batarya"), std::string::npos) << c.cikti;
}

TEST(ProfilBataryaJson, ParaBankayaVeOnerilereEklenir)
{
    // A unit price without a price list: each month's charge is its billed
    // reactive energy × the price; the bank has no cost, so no payback.
    Secenekler s = secenekler(ile(Role5, "--reaktif-birim-fiyat", "2,5"), true);
    const Cagri c = cagir(s, 100);
    ASSERT_EQ(c.kod, 0) << c.hata;
    for (const Json *banka : {&c.json["batarya"], &c.json["oneri"]["5"]}) {
        if (banka->contains("yok"))
            continue;
        ASSERT_TRUE(banka->contains("geri_odeme_ay")) << banka->dump();
        EXPECT_TRUE((*banka)["geri_odeme_ay"].is_null());
        for (const Json &ay : (*banka)["aylar"]) {
            const double once = ay["once_faturalanan_enduktif_kvarh"].get<double>() +
                                ay["once_faturalanan_kapasitif_kvarh"].get<double>();
            const double sonra = ay["faturalanan_enduktif_kvarh"].get<double>() +
                                 ay["faturalanan_kapasitif_kvarh"].get<double>();
            EXPECT_DOUBLE_EQ(ay["once_tl"].get<double>(), once * 2.5);
            EXPECT_DOUBLE_EQ(ay["sonra_tl"].get<double>(), sonra * 2.5);
            EXPECT_DOUBLE_EQ(ay["tasarruf_tl"].get<double>(), (once - sonra) * 2.5);
        }
    }
    const Cagri duz = cagir(s, 100, false);
    EXPECT_NE(duz.cikti.find("Reaktif bedel"), std::string::npos) << duz.cikti;
}

} // namespace
} // namespace dengevar::cli
