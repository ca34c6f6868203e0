// The bank switched on a load profile: the relay rule on its thresholds,
// small profiles worked by hand, the search for the smallest bank against
// trying every bank, and what must hold for any profile.
#include "batarya.h"
#include "ornek_seri.h"

#include "hesap.h"
#include "kayitlar.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace dengevar::profil {
namespace {

// The rule on values exactly on its thresholds.
struct Karar
{
    std::string ad;
    double ihtiyac, birim;
    int birimSayisi, m;
};

void PrintTo(const Karar &k, std::ostream *os)
{
    *os << k.ad;
}

class RoleKarariTablosu : public ::testing::TestWithParam<Karar>
{
};

TEST_P(RoleKarariTablosu, EnYakinTamSayi)
{
    const Karar &k = GetParam();
    EXPECT_EQ(RoleKarari(k.ihtiyac, k.birim, k.birimSayisi).m, k.m);
}

INSTANTIATE_TEST_SUITE_P(
    Esikler, RoleKarariTablosu,
    ::testing::Values(
        Karar{"ihtiyac_sifir", 0, 0.5, 5, 0}, Karar{"ihtiyac_negatif", -7, 0.5, 5, 0},
        Karar{"ihtiyac_nan", std::numeric_limits<double>::quiet_NaN(), 0.5, 5, 0},
        Karar{"yarim_birimden_az", 0.2, 0.5, 5, 0},
        Karar{"tam_yarim_birim_esitlikte_kucuk", 0.25, 0.5, 5, 0},
        Karar{"yarimin_hemen_ustu", std::nextafter(0.25, 1.0), 0.5, 5, 1},
        Karar{"tam_bir_birim", 0.5, 0.5, 5, 1}, Karar{"bir_bucuk_esitlikte_kucuk", 0.75, 0.5, 5, 1},
        Karar{"iki_bucuk_esitlikte_kucuk", 25, 10, 5, 2}, Karar{"tam_batarya", 50, 10, 5, 5},
        Karar{"son_yarimda_esitlikte_kucuk", 45, 10, 5, 4},
        Karar{"son_yarimin_hemen_ustu", std::nextafter(45.0, 46.0), 10, 5, 5},
        Karar{"bataryadan_buyuk", 51, 10, 5, 5}, Karar{"cok_buyuk", 1e300, 0.5, 4095, 4095}),
    [](const auto &info) { return info.param.ad; });

// A profile worked by hand: the bank, the units the relay must choose, the
// months after and the counts.
struct ElHesabi
{
    std::string ad;
    std::vector<Girdi> araliklar;
    Batarya batarya;
    double hedefCos;
    std::vector<int> m;                      // -1 for a missing interval
    std::vector<double> enduktif, kapasitif; // per month after, kVArh
    std::int64_t anahtarlama, tamBatarya, sabitKapasitif;
};

void PrintTo(const ElHesabi &e, std::ostream *os)
{
    *os << e.ad;
}

class ElHesabiTablosu : public ::testing::TestWithParam<ElHesabi>
{
};

TEST_P(ElHesabiTablosu, AralikAralik)
{
    const ElHesabi &e = GetParam();
    const Seri s = seriYap(e.araliklar);
    const std::vector<AyAraligi> a = aylar(s);
    std::vector<AralikCiktisi> cikti;
    const BataryaSonucu sonuc = BataryayiSimuleEt(s, a, {e.batarya, e.hedefCos, 100}, &cikti);

    ASSERT_EQ(cikti.size(), e.m.size());
    for (std::size_t i = 0; i < e.m.size(); ++i) {
        EXPECT_EQ(cikti[i].var, e.m[i] >= 0) << i;
        if (e.m[i] >= 0) {
            EXPECT_EQ(cikti[i].m, e.m[i]) << i;
        }
    }
    ASSERT_EQ(sonuc.aylar.size(), e.enduktif.size());
    for (std::size_t k = 0; k < e.enduktif.size(); ++k) {
        EXPECT_DOUBLE_EQ(sonuc.aylar[k].sonra.enduktif, e.enduktif[k]) << k;
        EXPECT_DOUBLE_EQ(sonuc.aylar[k].sonra.kapasitif, e.kapasitif[k]) << k;
        EXPECT_EQ(sonuc.aylar[k].sonra.aktif, sonuc.aylar[k].once.aktif) << k;
    }
    EXPECT_EQ(sonuc.anahtarlamaSayisi, e.anahtarlama);
    EXPECT_EQ(sonuc.tamBataryaAraligi, e.tamBatarya);
    EXPECT_EQ(sonuc.sabitKapasitifAraligi, e.sabitKapasitif);

    // A reactor with no fixed part and no step on the relay changes nothing,
    // whatever step power is typed: the rule with K = 0 is the bank's alone.
    for (const Reaktor r : {Reaktor{0, 7.5, 0}, Reaktor{0, 0.5, 0}}) {
        std::vector<AralikCiktisi> reaktorlu;
        const BataryaSonucu ayni =
            BataryayiSimuleEt(s, a, {e.batarya, e.hedefCos, 100, r}, &reaktorlu);
        for (std::size_t i = 0; i < cikti.size(); ++i) {
            EXPECT_EQ(reaktorlu[i].m, cikti[i].m) << i;
            EXPECT_EQ(reaktorlu[i].k, 0) << i;
            EXPECT_EQ(reaktorlu[i].qSonraKvar, cikti[i].qSonraKvar) << i;
        }
        for (std::size_t k = 0; k < sonuc.aylar.size(); ++k) {
            EXPECT_EQ(ayni.aylar[k].sonra.enduktif, sonuc.aylar[k].sonra.enduktif) << k;
            EXPECT_EQ(ayni.aylar[k].sonra.kapasitif, sonuc.aylar[k].sonra.kapasitif) << k;
        }
        EXPECT_EQ(ayni.anahtarlamaSayisi, sonuc.anahtarlamaSayisi);
        EXPECT_EQ(ayni.reaktorAraligi, 0);
    }
}

constexpr auto Eksik = AralikDurumu::Eksik;
constexpr auto Uzun = AralikDurumu::UzunAralik;

// Every 15-minute interval of these draws P = 40 kW (10 kWh) unless said.
INSTANTIATE_TEST_SUITE_P(
    Profiller, ElHesabiTablosu,
    ::testing::Values(
        // Q 25, 35, 15 on 10 kVAr units: 2,5 → 2, 3,5 → 3, 1,5 → 1; 5 kVAr left each time.
        ElHesabi{"iki_grup_esitliginde_kucuk",
                 {{10, 6.25}, {10, 8.75}, {10, 3.75}},
                 {0, 0, 0, 10},
                 1,
                 {2, 3, 1},
                 {3.75},
                 {0},
                 3,
                 0,
                 0},
        // F = 5: by day Q 40 → N 35 → 3 units, 5 kVAr left; at night Q 2 and 0 leave
        // 3 and 5 kVAr capacitive from the fixed capacitor alone.
        ElHesabi{"sabit_kondansator_gece_kapasitif",
                 {{10, 10}, {1, 0.5}, {1, 0}},
                 {5, 0, 0, 10},
                 1,
                 {3, 0, 0},
                 {1.25},
                 {2},
                 3,
                 0,
                 2},
        // 1, 2, 2, … on 5 kVAr: d = 9, 45 kVAr; the peak of 100 kVAr takes all and
        // leaves 55; 20 kVAr takes 4.
        ElHesabi{"tepede_tam_batarya",
                 {{25, 25}, {10, 5}},
                 {0, 0, 1, 5},
                 1,
                 {9, 4},
                 {13.75},
                 {0},
                 5,
                 1,
                 0},
        // cos φ2 0,8: N = 40 − 40 × 0,75 = 10 → 2 units of 5, 30 kVAr left.
        ElHesabi{"hedef_cos_0_8", {{10, 10}}, {0, 0, 0, 5}, 0.8, {2}, {7.5}, {0}, 0, 0, 0},
        // A gap breaks the chain of step changes; the missing interval's
        // numbers count nowhere; the long interval of 30 minutes holds
        // 20 kVArh, Q = 40.
        ElHesabi{"ay_ve_bosluk",
                 {{10, 5}, {99, 99, 99, Eksik}, {10, 10}, {20, 20, 0, Uzun, 30}, {10, 2.5}},
                 {0, 0, 0, 10},
                 1,
                 {2, -1, 4, 4, 1},
                 {0},
                 {0},
                 3,
                 0,
                 0}),
    [](const auto &info) { return info.param.ad; });

TEST(BataryaAylari, AyDegisimiAraliklarinBaslangicinaGore)
{
    // Two months: the last interval of January and the first of February; the
    // step change across the boundary counts.
    const Seri s = seriYap({{10, 5}, {10, 2.5}}, Ocak2025 + 31 * 1440 - 15);
    const std::vector<AyAraligi> a = aylar(s);
    ASSERT_EQ(a.size(), 2u);
    const BataryaSonucu sonuc = BataryayiSimuleEt(s, a, {{0, 0, 0, 10}, 1, std::nullopt});
    EXPECT_EQ(sonuc.aylar[0].ay.metin(), "2025-01");
    EXPECT_EQ(sonuc.aylar[1].ay.metin(), "2025-02");
    EXPECT_EQ(sonuc.anahtarlamaSayisi, 1);
}

// Limits by the installed power, ratios at 15 significant digits, a ratio
// equal to the limit kept.
struct SinirDurumu
{
    std::string ad;
    std::optional<double> kva;
    double kapasitif; // kVArh before, of 100 kWh
    std::optional<double> enduktifSinir, kapasitifSinir;
    std::optional<bool> kapasitifAsildi;
    std::optional<double> faturalananKapasitif;
};

void PrintTo(const SinirDurumu &s, std::ostream *os)
{
    *os << s.ad;
}

class SinirTablosu : public ::testing::TestWithParam<SinirDurumu>
{
};

TEST_P(SinirTablosu, Once)
{
    const SinirDurumu &d = GetParam();
    const Seri s = seriYap({{100, 0, d.kapasitif}});
    const BataryaSonucu sonuc = BataryayiSimuleEt(s, aylar(s), {{0, 0, 0, 10}, 1, d.kva});
    const AyOzeti &once = sonuc.aylar.at(0).once;
    EXPECT_EQ(once.kapasitifOran, d.kapasitif);
    EXPECT_EQ(once.enduktifOran, 0);
    EXPECT_EQ(once.enduktifSinir, d.enduktifSinir);
    EXPECT_EQ(once.kapasitifSinir, d.kapasitifSinir);
    EXPECT_EQ(once.kapasitifAsildi, d.kapasitifAsildi);
    EXPECT_EQ(once.faturalananKapasitif, d.faturalananKapasitif);
}

INSTANTIATE_TEST_SUITE_P(
    KuruluGuc, SinirTablosu,
    ::testing::Values(SinirDurumu{"kurulu_guc_yok", std::nullopt, 30, {}, {}, {}, {}},
                      SinirDurumu{"tarife_disi_9_kva", 9, 30, {}, {}, {}, {}},
                      SinirDurumu{"kucuk_abone_sinirda", 49, 20, 33, 20, false, 0},
                      SinirDurumu{"kucuk_abone_asti", 49, 20.5, 33, 20, true, 20.5},
                      SinirDurumu{"buyuk_abone_sinirda", 50, 15, 20, 15, false, 0},
                      SinirDurumu{"buyuk_abone_asti", 50, 15.1, 20, 15, true, 15.1}),
    [](const auto &info) { return info.param.ad; });

TEST(BataryaAylari, AktifEnerjisizAyinOrani)
{
    // No active energy: no ratio; reactive energy then exceeds.
    const Seri s = seriYap({{0, 0, 0}, {0, 0, 1}});
    const BataryaSonucu sonuc = BataryayiSimuleEt(s, aylar(s), {{0, 0, 0, 10}, 1, 100});
    const AyOzeti &once = sonuc.aylar.at(0).once;
    EXPECT_FALSE(once.enduktifOran);
    EXPECT_FALSE(once.kapasitifOran);
    EXPECT_EQ(once.enduktifAsildi, false);
    EXPECT_EQ(once.kapasitifAsildi, true);
}

struct Deger
{
    std::string ad;
    Batarya batarya;
    std::string hata;
};

void PrintTo(const Deger &d, std::ostream *os)
{
    *os << d.ad;
}

class BataryaHatasiTablosu : public ::testing::TestWithParam<Deger>
{
};

TEST_P(BataryaHatasiTablosu, Mesaj)
{
    EXPECT_EQ(BataryaHatasi(GetParam().batarya), GetParam().hata);
}

INSTANTIATE_TEST_SUITE_P(
    Degerler, BataryaHatasiTablosu,
    ::testing::Values(
        Deger{"uygun", {6.5, 3, 1, 50}, ""},
        Deger{"birim_yarimin_kati_degil",
              {0, 0, 2, 6.25},
              "Birim kademe gücü standart bir kondansatör gücü olmalı (0,5 kVAr'ın katı): "
              "6,25 kVAr."},
        Deger{"kademe_tam_100", {0, 0, 1, 50}, ""}, // 2 × 50
        Deger{"kademe_100_ustu",
              {0, 1, 1, 50.5},
              "Kademe gücü 100 kVAr'ı geçemez: en büyük kademe 101 kVAr."},
        Deger{"birim_sifir",
              {0, 0, 0, 0},
              "Birim kademe gücü standart bir kondansatör gücü olmalı (0,5 kVAr'ın katı): "
              "0 kVAr."},
        Deger{"sabit_negatif", {-0.5, 0, 0, 10}, "Sabit kondansatör gücü negatif olamaz."},
        Deger{"sema_disi", {0, 0, 3, 10}, "Şema 1, 2 ya da 3 olmalı."},
        Deger{"role_disi", {0, 4, 0, 10}, "Röle 5, 7, 8 ya da 12 kademeli olmalı."}),
    [](const auto &info) { return info.param.ad; });

TEST(BataryaDegerleri, SemalarAnaPencereninGruplari)
{
    // Scheme 1 … 3 of relay 5: 5, 9 and 31 units; the largest step b, 2b, 16b.
    const std::array<int, 3> d{5, 9, 31};
    const std::array<double, 3> enBuyuk{10, 20, 160};
    for (int sema = 0; sema < 3; ++sema) {
        const Batarya b{0, 0, sema, 10};
        EXPECT_EQ(b.birimSayisi(), d[static_cast<std::size_t>(sema)]);
        EXPECT_EQ(b.toplamKvar(), 10.0 * d[static_cast<std::size_t>(sema)]);
        EXPECT_EQ(b.enBuyukKademeKvar(), enBuyuk[static_cast<std::size_t>(sema)]);
    }
    EXPECT_EQ((Batarya{0, 3, 2, 0.5}.birimSayisi()), 4095);
    EXPECT_EQ(HedefCosHatasi(1), "");
    EXPECT_NE(HedefCosHatasi(0), "");
    EXPECT_NE(HedefCosHatasi(1.01), "");
    EXPECT_EQ(PayHatasi(0.9), "");
    EXPECT_NE(PayHatasi(0), "");
}

// The search on profiles where the answer is visible: one month of 96
// intervals, 100 kVA (limits 20 % and 15 %).
struct Arama
{
    std::string ad;
    Girdi aralik; // every interval the same
    double sabit, hedefCos, pay;
    OneriYokNedeni neden; // of relay 5
    int sema = 0;         // the answer for relay 5
    double birim = 0;
    std::string ay;
    std::optional<double> enBuyukSabit;
};

void PrintTo(const Arama &a, std::ostream *os)
{
    *os << a.ad;
}

class AramaTablosu : public ::testing::TestWithParam<Arama>
{
};

TEST_P(AramaTablosu, Role5)
{
    const Arama &a = GetParam();
    const Seri s = seriYap(std::vector<Girdi>(96, a.aralik), Ocak2025 + 31 * 1440);
    const AramaSonucu sonuc = EnKucukBataryayiAra(s, aylar(s), {a.sabit, a.hedefCos, a.pay, 100});
    ASSERT_EQ(sonuc.hata, "");
    const RoleOnerisi &o = sonuc.roleler[0];
    EXPECT_EQ(o.neden, a.neden);
    if (a.neden == OneriYokNedeni::Yok) {
        ASSERT_TRUE(o.batarya);
        EXPECT_EQ(o.batarya->sema, a.sema);
        EXPECT_EQ(o.batarya->birimKvar, a.birim);
        EXPECT_EQ(o.batarya->sabitKvar, a.sabit);
        ASSERT_TRUE(o.sonuc);
    } else {
        EXPECT_FALSE(o.batarya);
        EXPECT_NE(o.yokMetni, "");
    }
    EXPECT_EQ(o.ay, a.ay);
    EXPECT_EQ(o.enBuyukSabitKvar, a.enBuyukSabit);
}

INSTANTIATE_TEST_SUITE_P(
    Profiller, AramaTablosu,
    ::testing::Values(
        // Q = 22,5 kVAr on P = 1 kW: any residue breaks the inductive bound.
        // 5 × 4,5 and 9 × 2,5 both give 22,5: the lower scheme.
        Arama{"esit_toplamda_alt_sema",
              {0.25, 5.625},
              0,
              1,
              0.9,
              OneriYokNedeni::Yok,
              0,
              4.5,
              "",
              {}},
        // A plant with no reactive power of its own and P = 100 kW: F kVAr
        // makes a capacitive ratio of F %. 13,5 = 15 × 0,9 is kept.
        Arama{"sinirda_pay_ile", {25}, 13.5, 0.99, 0.9, OneriYokNedeni::Yok, 0, 0.5, "", {}},
        Arama{"sinirin_ustunde_pay_ile",
              {25},
              14,
              0.99,
              0.9,
              OneriYokNedeni::SabitKapasitif,
              0,
              0,
              "2025-02",
              13.5},
        Arama{"sabit_olcusuz_buyuk",
              {25},
              1e50,
              0.99,
              0.9,
              OneriYokNedeni::SabitKapasitif,
              0,
              0,
              "2025-02",
              13.5},
        Arama{"sinirda_paysiz", {25}, 15, 0.99, 1, OneriYokNedeni::Yok, 0, 0.5, "", {}},
        Arama{"sinirin_ustunde_paysiz_yarimsiz",
              {25},
              15.7,
              0.99,
              1,
              OneriYokNedeni::SabitKapasitif,
              0,
              0,
              "2025-02",
              15},
        // Q = 0,3 kVAr on P = 1 kW at cos φ2 1: half a kVAr leaves 20 %
        // capacitive, a whole one or more leaves 30 % inductive.
        Arama{"kaba_kademe_iki_sinir",
              {0.25, 0.075},
              0,
              1,
              0.9,
              OneriYokNedeni::IkiSinir,
              0,
              0,
              "",
              {}},
        // 20 % capacitive of its own: no capacitor can help, a fixed one neither.
        Arama{"tesis_kendi_kapasitif_sabitli",
              {25, 0, 5},
              3,
              0.99,
              0.9,
              OneriYokNedeni::TesisKapasitif,
              0,
              0,
              "2025-02",
              {}},
        // 20 % capacitive of its own: no capacitor can help.
        Arama{"tesis_kendi_kapasitif",
              {25, 0, 5},
              0,
              0.99,
              0.9,
              OneriYokNedeni::TesisKapasitif,
              0,
              0,
              "2025-02",
              {}},
        // 5000 kVAr: relay 5 reaches 500 kVAr at most.
        Arama{
            "enduktif_yetmez", {250, 1250}, 0, 0.99, 0.9, OneriYokNedeni::Enduktif, 0, 0, "", {}}),
    [](const auto &info) { return info.param.ad; });

TEST(BataryaArama, KuruluGucsuzVeTarifeDisi)
{
    const Seri s = seriYap({{25, 5}});
    EXPECT_EQ(EnKucukBataryayiAra(s, aylar(s), {0, 0.99, 0.9, 0}).hata,
              "Batarya önerisi için kurulu güç (kVA) gerekli: sınırlar kurulu güce göredir.");
    EXPECT_EQ(EnKucukBataryayiAra(s, aylar(s), {0, 0.99, 0.9, 9}).hata,
              "Kurulu güç 9 kVA ya da altında: reaktif tarife uygulanmaz, sınır yoktur; batarya "
              "önerisi gerekmez.");
}

TEST(BataryaArama, IptalEdilir)
{
    const Seri s = seriYap({{25, 5}});
    int cagri = 0;
    const AramaSonucu sonuc =
        EnKucukBataryayiAra(s, aylar(s), {0, 0.99, 0.9, 100}, [&](double) { return ++cagri < 3; });
    EXPECT_TRUE(sonuc.iptal);
    EXPECT_EQ(cagri, 3);
}

// Every bank the search may try, simulated in full and judged from its months.
std::optional<Batarya> kabaKuvvet(const Seri &s, const std::vector<AyAraligi> &a,
                                  const AramaAyarlari &ayar, int roleIndex)
{
    std::optional<Batarya> enIyi;
    for (int sema = 0; sema < 3; ++sema)
        for (int j = 1; j <= 200; ++j) {
            const Batarya b{ayar.sabitKvar, roleIndex, sema, j * 0.5};
            if (b.enBuyukKademeKvar() > 100)
                break;
            const BataryaSonucu sonuc =
                BataryayiSimuleEt(s, a, {b, ayar.hedefCos, ayar.kuruluGucKva});
            bool gecti = true;
            for (const BataryaAyi &ay : sonuc.aylar) {
                const AyOzeti &d = ay.sonra;
                gecti = gecti &&
                        d.enduktifOran.value_or(0) <= SinirPayi(*d.enduktifSinir, ayar.pay) &&
                        d.kapasitifOran.value_or(0) <= SinirPayi(*d.kapasitifSinir, ayar.pay);
            }
            if (gecti && (!enIyi || b.toplamKvar() < enIyi->toplamKvar()))
                enIyi = b;
        }
    return enIyi;
}

struct Uretim
{
    std::string ad;
    unsigned tohum;
    double olcek, kapasitifOlasiligi, sabit, hedefCos, pay;
    OneriYokNedeni neden; // of relay 5
};

void PrintTo(const Uretim &u, std::ostream *os)
{
    *os << u.ad;
}

class KabaKuvvetTablosu : public ::testing::TestWithParam<Uretim>
{
};

TEST_P(KabaKuvvetTablosu, AyniBatarya)
{
    const Uretim &u = GetParam();
    const Seri s = uretilmis(u.tohum, 60, u.olcek, u.kapasitifOlasiligi);
    const std::vector<AyAraligi> a = aylar(s);
    const AramaAyarlari ayar{u.sabit, u.hedefCos, u.pay, 160};
    const AramaSonucu tek = EnKucukBataryayiAra(s, a, ayar);
    const AramaSonucu cok = EnKucukBataryayiAra(s, a, ayar, {}, 3);
    ASSERT_EQ(tek.hata, "");
    for (int r = 0; r < RoleSayisi; ++r) {
        const auto &o = tek.roleler[static_cast<std::size_t>(r)];
        EXPECT_EQ(o.batarya, kabaKuvvet(s, a, ayar, r)) << Roleler[static_cast<std::size_t>(r)];
        EXPECT_EQ(o.batarya, cok.roleler[static_cast<std::size_t>(r)].batarya);
        EXPECT_EQ(o.neden == OneriYokNedeni::Yok, o.batarya.has_value());
    }
    EXPECT_EQ(tek.roleler[0].neden, u.neden);
}

INSTANTIATE_TEST_SUITE_P(
    Uretilmis, KabaKuvvetTablosu,
    ::testing::Values(
        Uretim{"yalniz_enduktif", 1, 200, 0, 0, 0.99, 0.9, OneriYokNedeni::Yok},
        Uretim{"gece_kapasitif_sabitli", 2, 300, 0.3, 5, 0.99, 0.9, OneriYokNedeni::Yok},
        Uretim{"hedef_1_paysiz", 8, 800, 0.01, 10, 1, 1, OneriYokNedeni::Yok},
        Uretim{"sabit_kondansator_fazla", 9, 40, 0.05, 6, 0.99, 0.9,
               OneriYokNedeni::SabitKapasitif},
        Uretim{"enduktif_yetmez", 6, 6000, 0, 0, 0.99, 0.9, OneriYokNedeni::Enduktif}),
    [](const auto &info) { return info.param.ad; });

TEST(BataryaDegismezleri, BirimSinirlariVeEnerji)
{
    const Seri s = uretilmis(7, 40, 250, 0.2);
    const std::vector<AyAraligi> a = aylar(s);
    for (const Batarya &b : {Batarya{0, 0, 0, 10}, Batarya{12.5, 1, 1, 7.5}, Batarya{3, 2, 2, 0.5},
                             Batarya{0, 3, 0, 100}}) {
        std::vector<AralikCiktisi> cikti;
        BataryayiSimuleEt(s, a, {b, 0.97, 160}, &cikti);
        for (const AralikCiktisi &c : cikti) {
            ASSERT_GE(c.m, 0);
            ASSERT_LE(c.m, b.birimSayisi());
            EXPECT_DOUBLE_EQ(c.qSonraKvar, c.qOnceKvar - b.sabitKvar - c.m * b.birimKvar);
        }
    }
    // A target of cos φ 0,3 asks for nothing here: no step switches and,
    // without a fixed capacitor, every energy stays as measured.
    std::vector<AralikCiktisi> cikti;
    const BataryaSonucu sonuc = BataryayiSimuleEt(s, a, {{0, 0, 0, 10}, 0.3, 160}, &cikti);
    for (const AralikCiktisi &c : cikti)
        ASSERT_EQ(c.m, 0);
    EXPECT_EQ(sonuc.anahtarlamaSayisi, 0);
    for (const BataryaAyi &ay : sonuc.aylar) {
        EXPECT_DOUBLE_EQ(ay.sonra.enduktif, ay.once.enduktif);
        EXPECT_DOUBLE_EQ(ay.sonra.kapasitif, ay.once.kapasitif);
        EXPECT_EQ(ay.sonra.aktif, ay.once.aktif);
    }
}

} // namespace
} // namespace dengevar::profil
