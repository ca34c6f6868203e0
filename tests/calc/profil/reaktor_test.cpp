// The shunt reactor beside the bank: the relay rule with reactor steps on
// its thresholds and against the rule's own words, where the capacitive
// energy comes from, and the search for the smallest reactor on a plant
// worked by hand and against trying every size.
#include "batarya.h"
#include "ornek_seri.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <tuple>
#include <vector>

namespace dengevar::profil {
namespace {

struct Karar
{
    std::string ad;
    double ihtiyac, birim;
    int birimSayisi;
    double reaktor;
    int reaktorSayisi;
    RoleKonumu konum;
};

void PrintTo(const Karar &k, std::ostream *os)
{
    *os << k.ad;
}

class ReaktorluKararTablosu : public ::testing::TestWithParam<Karar>
{
};

TEST_P(ReaktorluKararTablosu, EnYakinKonum)
{
    const Karar &k = GetParam();
    EXPECT_EQ(RoleKarari(k.ihtiyac, k.birim, k.birimSayisi, k.reaktor, k.reaktorSayisi), k.konum);
}

// b = 10 kVAr, d = 5 units; reactor steps of 5 kVAr unless said.
INSTANTIATE_TEST_SUITE_P(
    Esikler, ReaktorluKararTablosu,
    ::testing::Values(
        Karar{"ihtiyac_sifir_hicbiri", 0, 10, 5, 5, 2, {0, 0}},
        Karar{"eksi_sifir_hicbiri", -0.0, 10, 5, 5, 2, {0, 0}},
        Karar{"nan_hicbiri", std::numeric_limits<double>::quiet_NaN(), 10, 5, 5, 2, {0, 0}},
        Karar{"pozitif_ihtiyacta_reaktor_bosta", 25, 10, 5, 5, 2, {2, 0}},
        Karar{"yarim_birim_esitlikte_hicbiri", 5, 10, 5, 5, 2, {0, 0}},
        Karar{"yarim_reaktor_esitlikte_hicbiri", -2.5, 10, 5, 5, 2, {0, 0}},
        Karar{"yarim_reaktorun_hemen_altinda_bir", std::nextafter(-2.5, -3.0), 10, 5, 5, 2, {0, 1}},
        Karar{"tam_bir_reaktor", -5, 10, 5, 5, 2, {0, 1}},
        Karar{"bir_bucuk_reaktor_esitlikte_bir", -7.5, 10, 5, 5, 2, {0, 1}},
        Karar{"bir_bucugun_hemen_altinda_iki", std::nextafter(-7.5, -8.0), 10, 5, 5, 2, {0, 2}},
        Karar{"tam_iki_reaktor", -10, 10, 5, 5, 2, {0, 2}},
        Karar{"reaktorlerden_buyuk", -1e300, 10, 5, 5, 2, {0, 2}},
        Karar{"tek_kademe_dolu", -7.5, 10, 5, 5, 1, {0, 1}},
        Karar{"kademesiz_reaktor_yok", -100, 10, 5, 5, 0, {0, 0}},
        // N = (b − r) / 2 = 3 with r = 4: one unit and one reactor step are
        // both 7 away, and nothing at all is 3 away.
        Karar{"birim_ile_reaktor_esit_uzakta_hicbiri", 3, 10, 5, 4, 2, {0, 0}},
        // r = b: one unit at N = 10 and one step at N = −10; 0 in between.
        Karar{"esit_guclerde_iki_yan", 10, 10, 5, 10, 1, {1, 0}},
        Karar{"esit_guclerde_reaktor_yani", -10, 10, 5, 10, 1, {0, 1}}),
    [](const auto &info) { return info.param.ad; });

// The rule in its own words: every combination it may hold, the nearest
// Q' to the target, a tie to the fewer switched units, the capacitor side
// first. Values on a grid of quarters make exact ties frequent.
RoleKonumu kurali(double n, double b, int d, double r, int kSayisi)
{
    RoleKonumu enIyi;
    double uzaklik = std::abs(n);
    const auto dene = [&](RoleKonumu c) {
        const double u = std::abs(n - c.m * b + c.k * r);
        const int birim = c.m + c.k, enIyiBirim = enIyi.m + enIyi.k;
        if (u < uzaklik || (u == uzaklik && (birim < enIyiBirim ||
                                             (birim == enIyiBirim && c.m > 0 && enIyi.k > 0)))) {
            enIyi = c;
            uzaklik = u;
        }
    };
    for (int m = 1; m <= d; ++m)
        dene({m, 0});
    for (int k = 1; k <= kSayisi; ++k)
        dene({0, k});
    return enIyi;
}

TEST(ReaktorluKarar, KuralinKendiSozleriyle)
{
    std::mt19937 rastgele(29);
    std::uniform_int_distribution<int> ceyrek(-400, 400), yarim(1, 40), birimler(1, 9), kad(0, 2);
    for (int deneme = 0; deneme < 200'000; ++deneme) {
        const double n = ceyrek(rastgele) * 0.25;
        const double b = yarim(rastgele) * 0.5, r = yarim(rastgele) * 0.5;
        const int d = birimler(rastgele), kSayisi = kad(rastgele);
        ASSERT_EQ(RoleKarari(n, b, d, r, kSayisi), kurali(n, b, d, r, kSayisi))
            << n << " " << b << " " << d << " " << r << " " << kSayisi;
    }
}

TEST(ReaktorluKarar, ReaktorsuzBugunkuKural)
{
    // K = 0: whatever r, the bank's own rule on random needs.
    std::mt19937 rastgele(7);
    std::uniform_real_distribution<double> u(-60, 60);
    for (int deneme = 0; deneme < 100'000; ++deneme) {
        const double n = u(rastgele);
        const RoleKonumu k = RoleKarari(n, 7.5, 5, 12.5, 0);
        ASSERT_EQ(k, kurali(n, 7.5, 5, 0, 0)) << n;
        ASSERT_EQ(k.m, RoleKarari(n, 7.5, 5).m) << n;
    }
}

// A night-capacitive plant worked by hand, 100 kVA (limits 20 % and 15 %,
// with the margin 0,9: 18 % and 13,5 %), cos φ2 = 1 so the target is Q' = 0.
// Two days of February 2025; each day 08:00–18:00 (40 quarters) draws
// P = 40 kW, Q = 30 kVAr, the other 56 quarters (14 h) P = 4 kW, Q = 0.
// A day holds 40 × 10 + 14 × 4 = 456 kWh, so a day may carry
// 456 × 13,5 % = 61,56 kVArh capacitive and 82,08 kVArh inductive.
// The bank: F = 10 kVAr, relay 5, scheme 1, b = 10 kVAr (5 units).
// Without a reactor: by day N = 20 → 2 units, Q' = 0; at night N = −10 →
// Q' = −10, 14 × 10 = 140 kVArh capacitive a day (30,7 %): it fails.
std::vector<Girdi> geceKapasitifTesis(double geceQ = 0)
{
    std::vector<Girdi> g;
    for (int gun = 0; gun < 2; ++gun)
        for (int i = 0; i < 96; ++i) {
            const bool mesai = i >= 32 && i < 72;
            g.push_back(mesai ? Girdi{10, 7.5, 0}
                              : Girdi{1, std::max(geceQ, 0.0) / 4, std::max(-geceQ, 0.0) / 4});
        }
    return g;
}

constexpr Dakika Subat2025 = Ocak2025 + 31 * 1440;

TEST(ReaktorArama, ElHesabiGeceKapasitif)
{
    const Seri s = seriYap(geceKapasitifTesis(), Subat2025);
    const Batarya banka{10, 0, 0, 10};
    const ReaktorAramaSonucu sonuc = EnKucukReaktoruAra(s, aylar(s), {banka, 1, 0.9, 100});
    ASSERT_EQ(sonuc.hata, "");
    ASSERT_FALSE(sonuc.iptal);

    // Fixed L ≤ 5: by day N = 20 + L keeps 2 units (Q' = L), at night
    // 14 (10 − L) capacitive: ≥ 70. For 5 < L < 10 the day takes 3 units
    // (Q' = L − 10) and the night leaves L − 10: 24 (10 − L) ≤ 61,56 needs
    // L ≥ 7,44. 7 gives 72, 7,5 gives 60: L = 7,5 kVAr.
    ASSERT_TRUE(sonuc.sabit.reaktor);
    EXPECT_EQ(*sonuc.sabit.reaktor, (Reaktor{7.5, 0, 0}));
    // One step r: by day nothing changes; at night N = −10 takes it
    // (r < 20), Q' = r − 10: 14 (10 − r) ≤ 61,56 needs r ≥ 5,61 → 6 kVAr.
    ASSERT_TRUE(sonuc.kademe1.reaktor);
    EXPECT_EQ(*sonuc.kademe1.reaktor, (Reaktor{0, 6, 1}));
    // Two steps of r: at night both while 10 / r ≥ 2,5, Q' = 2r − 10:
    // 14 (10 − 2r) ≤ 61,56 needs r ≥ 2,81 → 3 kVAr.
    ASSERT_TRUE(sonuc.kademe2.reaktor);
    EXPECT_EQ(*sonuc.kademe2.reaktor, (Reaktor{0, 3, 2}));
    // A smaller F' alone: for 5 ≤ F' the day keeps 2 units and the night
    // alone is 14 F' ≥ 70; below 5 the day takes 3 units (Q' = −F') and
    // 24 F' ≤ 61,56 needs F' ≤ 2,56: 2,5 kVAr.
    EXPECT_EQ(sonuc.sabitKondansatorYeter, 2.5);

    // The simulations carry the answers: two days of 60 kVArh (13,16 %).
    ASSERT_TRUE(sonuc.sabit.sonuc);
    EXPECT_DOUBLE_EQ(sonuc.sabit.sonuc->aylar.at(0).sonra.kapasitif, 120);
    EXPECT_DOUBLE_EQ(sonuc.sabit.sonuc->aylar.at(0).sonra.enduktif, 0);
    ASSERT_TRUE(sonuc.kademe1.sonuc);
    EXPECT_DOUBLE_EQ(sonuc.kademe1.sonuc->aylar.at(0).sonra.kapasitif, 2 * 14 * 4.0);
    // A step is on in every night quarter and in no other.
    EXPECT_EQ(sonuc.kademe1.sonuc->reaktorAraligi, 2 * 56);
    ASSERT_TRUE(sonuc.kademe2.sonuc);
    EXPECT_EQ(sonuc.kademe2.sonuc->reaktorAraligi, 2 * 56);
}

// A plant whose only trouble is capacitive, worked by hand: the same two
// February days, 100 kVA (18 % and 13,5 % with the margin), cos φ2 = 1. By
// day (08:00–18:00) P = 40 kW, Q = 2 kVAr; 00:00–08:00 LED lighting and a
// UPS leave P = 4 kW, Q = `geceQ`; 18:00–24:00 P = 4 kW, Q = 1 kVAr. A day
// holds 456 kWh: 61,56 kVArh capacitive and 82,08 inductive may pass.
std::vector<Girdi> yalnizKapasitifTesis(double geceQ)
{
    std::vector<Girdi> g;
    for (int gun = 0; gun < 2; ++gun)
        for (int i = 0; i < 96; ++i)
            g.push_back(i < 32    ? Girdi{1, std::max(geceQ, 0.0) / 4, std::max(-geceQ, 0.0) / 4}
                        : i < 72 ? Girdi{10, 0.5, 0}
                                 : Girdi{1, 0.25, 0});
    return g;
}

TEST(ReaktorArama, BataryasizElHesabi)
{
    // Q = −10 at night and F = 2: by day N = 0, 00:00–08:00 N = −12,
    // 18:00–24:00 N = −1. The plant alone leaves 8 × 10 = 80 kVArh
    // capacitive a day (17,5 %) and 26 inductive: no bank can help, so
    // the search runs beside F with no capacitor step.
    const Seri s = seriYap(yalnizKapasitifTesis(-10), Subat2025);
    AramaAyarlari bankaAramasi;
    bankaAramasi.sabitKvar = 2;
    bankaAramasi.hedefCos = 1;
    bankaAramasi.kuruluGucKva = 100;
    const AramaSonucu banka = EnKucukBataryayiAra(s, aylar(s), bankaAramasi);
    for (const RoleOnerisi &o : banka.roleler) {
        EXPECT_FALSE(o.batarya);
        EXPECT_EQ(o.neden, OneriYokNedeni::TesisKapasitif);
    }
    const ReaktorAramaSonucu sonuc =
        EnKucukReaktoruAra(s, aylar(s), {KademesizBatarya(2), 1, 0.9, 100});
    ASSERT_EQ(sonuc.hata, "");
    // Fixed L ≤ 1: 8 (12 − L) + 6 (1 − L) ≥ 88. For 1 < L ≤ 12 the evening
    // turns inductive: 8 (12 − L) ≤ 61,56 needs L ≥ 4,31, and 4,5 leaves
    // 60 capacitive, 10 × 4,5 + 6 × 3,5 = 66 inductive: L = 4,5 kVAr.
    ASSERT_TRUE(sonuc.sabit.reaktor);
    EXPECT_EQ(*sonuc.sabit.reaktor, (Reaktor{4.5, 0, 0}));
    EXPECT_DOUBLE_EQ(sonuc.sabit.sonuc->aylar.at(0).sonra.kapasitif, 2 * 60.0);
    EXPECT_DOUBLE_EQ(sonuc.sabit.sonuc->aylar.at(0).sonra.enduktif, 2 * 66.0);
    // One step r: the evening's N = −1 takes it only below r = 2, where the
    // night keeps ≥ 80. From r = 2 on: 8 (12 − r) + 6 ≤ 61,56 needs r ≥ 5,06:
    // r = 5,5 kVAr, 58 kVArh a day, switched in every night quarter only.
    ASSERT_TRUE(sonuc.kademe1.reaktor);
    EXPECT_EQ(*sonuc.kademe1.reaktor, (Reaktor{0, 5.5, 1}));
    EXPECT_DOUBLE_EQ(sonuc.kademe1.sonuc->aylar.at(0).sonra.kapasitif, 2 * 58.0);
    EXPECT_EQ(sonuc.kademe1.sonuc->reaktorAraligi, 2 * 32);
    EXPECT_EQ(sonuc.kademe1.sonuc->tamBataryaAraligi, 0);
    // Two steps of r ≤ 6 both close at night: 8 (12 − 2r) + 6 ≤ 61,56 needs
    // r ≥ 2,53: r = 3 kVAr (54 a day); below 2 the night keeps ≥ 64.
    ASSERT_TRUE(sonuc.kademe2.reaktor);
    EXPECT_EQ(*sonuc.kademe2.reaktor, (Reaktor{0, 3, 2}));
    EXPECT_DOUBLE_EQ(sonuc.kademe2.sonuc->aylar.at(0).sonra.kapasitif, 2 * 54.0);
    // Even no fixed capacitor leaves the plant's own 80: none smaller does.
    EXPECT_FALSE(sonuc.sabitKondansatorYeter);
    // The same on three threads.
    const ReaktorAramaSonucu cok =
        EnKucukReaktoruAra(s, aylar(s), {KademesizBatarya(2), 1, 0.9, 100}, {}, 3);
    EXPECT_EQ(cok.sabit.reaktor, sonuc.sabit.reaktor);
    EXPECT_EQ(cok.kademe1.reaktor, sonuc.kademe1.reaktor);
    EXPECT_EQ(cok.kademe2.reaktor, sonuc.kademe2.reaktor);

    // Q = −5 at night and F = 6: the plant alone keeps 40 kVArh; F is the
    // trouble. F' = 2 leaves 8 × 7 + 6 × 1 = 62 > 61,56, F' = 1,5 leaves
    // 8 × 6,5 + 6 × 0,5 = 55 and 5 inductive by day: 1,5 kVAr, as the bank
    // search's largest fixed capacitor.
    const Seri f = seriYap(yalnizKapasitifTesis(-5), Subat2025);
    bankaAramasi.sabitKvar = 6;
    const AramaSonucu fBanka = EnKucukBataryayiAra(f, aylar(f), bankaAramasi);
    EXPECT_EQ(fBanka.roleler[0].neden, OneriYokNedeni::SabitKapasitif);
    EXPECT_EQ(fBanka.roleler[0].enBuyukSabitKvar, 1.5);
    const ReaktorAramaSonucu fSonuc =
        EnKucukReaktoruAra(f, aylar(f), {KademesizBatarya(6), 1, 0.9, 100});
    ASSERT_EQ(fSonuc.hata, "");
    EXPECT_EQ(fSonuc.sabitKondansatorYeter, 1.5);
    EXPECT_TRUE(fSonuc.sabit.reaktor);

    // The same with no inductive and no capacitive trouble: nothing needed.
    const Seri bos = seriYap(yalnizKapasitifTesis(0), Subat2025);
    EXPECT_EQ(EnKucukReaktoruAra(bos, aylar(bos), {KademesizBatarya(0), 1, 0.9, 100}).sabit.neden,
              ReaktorYokNedeni::Gerekmez);
}

TEST(KademesizBatarya, YalnizSabitKondansator)
{
    // No step is ever switched, and only the fixed capacitor is judged.
    const Batarya b = KademesizBatarya(2);
    EXPECT_EQ(b.birimSayisi(), 0);
    EXPECT_EQ(b.toplamKvar(), 0);
    EXPECT_EQ(BataryaHatasi(b), "");
    EXPECT_EQ(BataryaHatasi(KademesizBatarya(-1)), "Sabit kondansatör gücü negatif olamaz.");
    EXPECT_EQ(RoleKarari(50, 10, 0), (RoleKonumu{0, 0}));
    EXPECT_EQ(RoleKarari(-50, 10, 0, 5, 2), (RoleKonumu{0, 2}));
    const Seri s = seriYap(yalnizKapasitifTesis(-10), Subat2025);
    const BataryaSonucu r = BataryayiSimuleEt(s, aylar(s), {b, 1, 100});
    EXPECT_EQ(r.anahtarlamaSayisi, 0);
    EXPECT_EQ(r.tamBataryaAraligi, 0);
    // The plant's 80 and F's 2 × 8 + 2 × 6 a day.
    EXPECT_DOUBLE_EQ(r.aylar.at(0).sonra.kapasitif, 2 * 102.0);
    // The evening's 6 kVArh a day are F's: the plant alone is inductive then.
    EXPECT_DOUBLE_EQ(r.aylar.at(0).kaynak.sabitKondansator, 2 * 6.0);
}

TEST(ReaktorArama, SayimlarVeKaynak)
{
    const Seri s = seriYap(geceKapasitifTesis(), Subat2025);
    const BataryaSonucu r =
        BataryayiSimuleEt(s, aylar(s), {{10, 0, 0, 10}, 1, 100, Reaktor{0, 6, 1}});
    // Day 1: 00:00–08:00 step on; 08:00 step out, 2 units in (3); 18:00
    // units out, step in (3); day 2 the same at 08:00 and 18:00: 12.
    EXPECT_EQ(r.anahtarlamaSayisi, 12);
    EXPECT_EQ(r.tamBataryaAraligi, 0);
    EXPECT_EQ(r.sabitKapasitifAraligi, 2 * 56);
    // Every kVArh is the fixed capacitor's (the plant alone has Q ≥ 0), at
    // night hours, on Saturday and Sunday (2025-02-01 was a Saturday).
    const KapasitifKaynak &k = r.aylar.at(0).kaynak;
    EXPECT_DOUBLE_EQ(k.sabitKondansator, 112);
    for (std::size_t saat = 0; saat < 24; ++saat)
        EXPECT_DOUBLE_EQ(k.saat[saat], saat >= 8 && saat < 18 ? 0 : 2 * 4.0) << saat;
    EXPECT_DOUBLE_EQ(k.gun[5], 56);
    EXPECT_DOUBLE_EQ(k.gun[6], 56);
    EXPECT_DOUBLE_EQ(k.gun[0] + k.gun[1] + k.gun[2] + k.gun[3] + k.gun[4], 0);
}

TEST(KapasitifKaynak, TesisinKendisiVeSabitKondansator)
{
    // Wednesday 2025-01-01: 00:00 the plant is capacitive of its own
    // (Q = −4), 01:00 Q = 2 but F = 6 leaves −4, 02:00 Q = 8 leaves 2
    // inductive. No relay units act (cos φ2 0,3 asks for nothing).
    std::vector<Girdi> g(12, Girdi{1, 0, 0, AralikDurumu::Eksik});
    g[0] = {1, 0, 1};
    g[4] = {1, 0.5, 0};
    g[8] = {1, 2, 0};
    const Seri s = seriYap(g);
    const BataryaSonucu r = BataryayiSimuleEt(s, aylar(s), {{6, 0, 0, 10}, 0.3, 100});
    const KapasitifKaynak &k = r.aylar.at(0).kaynak;
    EXPECT_DOUBLE_EQ(k.saat[0], 2.5); // (4 + 6) × 0,25 h
    EXPECT_DOUBLE_EQ(k.saat[1], 1);
    EXPECT_DOUBLE_EQ(k.saat[2], 0);
    EXPECT_DOUBLE_EQ(k.gun[2], 3.5);
    EXPECT_DOUBLE_EQ(k.sabitKondansator, 1);
    EXPECT_DOUBLE_EQ(r.aylar.at(0).sonra.kapasitif, 3.5);
}

struct YokDurumu
{
    std::string ad;
    double geceQ;
    Batarya banka;
    ReaktorYokNedeni neden;
    std::string sabitMetni;
};

void PrintTo(const YokDurumu &y, std::ostream *os)
{
    *os << y.ad;
}

class ReaktorYokTablosu : public ::testing::TestWithParam<YokDurumu>
{
};

TEST_P(ReaktorYokTablosu, Neden)
{
    const YokDurumu &y = GetParam();
    const Seri s = seriYap(geceKapasitifTesis(y.geceQ), Subat2025);
    const ReaktorAramaSonucu sonuc = EnKucukReaktoruAra(s, aylar(s), {y.banka, 1, 0.9, 100});
    ASSERT_EQ(sonuc.hata, "");
    for (const ReaktorOnerisi *o : {&sonuc.sabit, &sonuc.kademe1, &sonuc.kademe2}) {
        EXPECT_EQ(o->neden, y.neden);
        EXPECT_FALSE(o->reaktor);
        EXPECT_FALSE(o->sonuc);
    }
    EXPECT_EQ(sonuc.sabit.yokMetni, y.sabitMetni);
    EXPECT_FALSE(sonuc.sabitKondansatorYeter);
}

INSTANTIATE_TEST_SUITE_P(
    Durumlar, ReaktorYokTablosu,
    ::testing::Values(
        // Without F the bank leaves Q' = 0 everywhere.
        YokDurumu{"gerekmez", 0, {0, 0, 0, 10}, ReaktorYokNedeni::Gerekmez,
                  "Batarya reaktörsüz de her ay iki sınırın altında kalıyor: reaktör gerekmez."},
        // 300 kVAr capacitive of its own at night: 100 kVAr fixed or 2 × 100
        // in steps leave too much.
        YokDurumu{"tesis_cok_kapasitif", -300, {0, 0, 0, 10}, ReaktorYokNedeni::Kapasitif,
                  "Sabit reaktör: 100 kVAr'a kadar hiçbir güç her ay kapasitif sınırın altında "
                  "tutmuyor."},
        // 5 units of 0,5 kVAr leave 17,5 kVAr by day: 175 kVArh a day,
        // 38 %; a reactor only adds to it.
        YokDurumu{"batarya_kucuk", 0, {10, 0, 0, 0.5}, ReaktorYokNedeni::IkiSinir,
                  "Sabit reaktör: 100 kVAr'a kadar hiçbir güç iki sınırı birlikte tutturmuyor: "
                  "kapasitif sınırı tutan güçler endüktif sınırı aşıyor."}),
    [](const auto &info) { return info.param.ad; });

TEST(ReaktorArama, AyarHatalariVeIptal)
{
    const Seri s = seriYap(geceKapasitifTesis(), Subat2025);
    const std::vector<AyAraligi> a = aylar(s);
    EXPECT_EQ(EnKucukReaktoruAra(s, a, {{10, 0, 0, 10}, 1, 0.9, 0}).hata,
              "Reaktör önerisi için kurulu güç (kVA) gerekli: sınırlar kurulu güce göredir.");
    EXPECT_EQ(EnKucukReaktoruAra(s, a, {{10, 0, 0, 10}, 1, 0.9, 9}).hata,
              "Kurulu güç 9 kVA ya da altında: reaktif tarife uygulanmaz, sınır yoktur; reaktör "
              "önerisi gerekmez.");
    EXPECT_EQ(EnKucukReaktoruAra(s, a, {{10, 0, 0, 6.25}, 1, 0.9, 100}).hata,
              "Birim kademe gücü standart bir kondansatör gücü olmalı (0,5 kVAr'ın katı): "
              "6,25 kVAr.");
    int cagri = 0;
    const ReaktorAramaSonucu iptal = EnKucukReaktoruAra(s, a, {{10, 0, 0, 10}, 1, 0.9, 100},
                                                        [&](double) { return ++cagri < 4; });
    EXPECT_TRUE(iptal.iptal);
    EXPECT_EQ(cagri, 4);
}

struct ReaktorDegeri
{
    std::string ad;
    Reaktor reaktor;
    std::string hata;
};

void PrintTo(const ReaktorDegeri &d, std::ostream *os)
{
    *os << d.ad;
}

class ReaktorHatasiTablosu : public ::testing::TestWithParam<ReaktorDegeri>
{
};

TEST_P(ReaktorHatasiTablosu, Mesaj)
{
    EXPECT_EQ(ReaktorHatasi(GetParam().reaktor), GetParam().hata);
}

INSTANTIATE_TEST_SUITE_P(
    Degerler, ReaktorHatasiTablosu,
    ::testing::Values(
        ReaktorDegeri{"yok", {}, ""}, ReaktorDegeri{"sabit_ve_iki_kademe", {2.5, 100, 2}, ""},
        ReaktorDegeri{"kademesizken_kademe_gucu_bakilmaz", {0, 0.3, 0}, ""},
        ReaktorDegeri{"sabit_yarimin_kati_degil",
                      {1.2, 0, 0},
                      "Sabit reaktör gücü 0 ya da 0,5 kVAr'ın katı olmalı: 1,2 kVAr."},
        ReaktorDegeri{"sabit_negatif",
                      {-0.5, 0, 0},
                      "Sabit reaktör gücü 0 ya da 0,5 kVAr'ın katı olmalı: -0,5 kVAr."},
        ReaktorDegeri{"sabit_100_ustu",
                      {100.5, 0, 0},
                      "Sabit reaktör gücü 100 kVAr'ı geçemez: 100,5 kVAr."},
        ReaktorDegeri{"kademe_sifir",
                      {0, 0, 1},
                      "Reaktör kademe gücü 0,5 kVAr'ın katı olmalı: 0 kVAr."},
        ReaktorDegeri{"kademe_100_ustu",
                      {0, 101, 2},
                      "Reaktör kademe gücü 100 kVAr'ı geçemez: 101 kVAr."},
        ReaktorDegeri{"uc_kademe", {0, 5, 3}, "Reaktör kademe sayısı 0, 1 ya da 2 olmalı."}),
    [](const auto &info) { return info.param.ad; });

// Every size the search may try, simulated in full and judged from its months.
bool gecer(const BataryaSonucu &sonuc, double pay)
{
    for (const BataryaAyi &ay : sonuc.aylar) {
        const AyOzeti &d = ay.sonra;
        if (d.enduktifOran.value_or(0) > SinirPayi(*d.enduktifSinir, pay) ||
            d.kapasitifOran.value_or(0) > SinirPayi(*d.kapasitifSinir, pay))
            return false;
    }
    return true;
}

std::optional<Reaktor> kabaKuvvet(const Seri &s, const std::vector<AyAraligi> &a,
                                  const ReaktorAramaAyarlari &ayar, int kSayisi)
{
    for (int j = 1; j <= 200; ++j) {
        const Reaktor r =
            kSayisi == 0 ? Reaktor{j * 0.5, 0, 0} : Reaktor{0, j * 0.5, kSayisi};
        if (gecer(BataryayiSimuleEt(s, a, {ayar.batarya, ayar.hedefCos, ayar.kuruluGucKva, r}),
                  ayar.pay))
            return r;
    }
    return std::nullopt;
}

TEST(ReaktorArama, KabaKuvvetVeIsParcacigi)
{
    // Made-up plants with a fixed capacitor too large for their quiet hours.
    for (const auto &[tohum, olcek, sabit, birim] :
         {std::tuple{3u, 120.0, 25.0, 7.5}, std::tuple{4u, 300.0, 60.0, 20.0},
          std::tuple{5u, 60.0, 9.5, 2.5}}) {
        const Seri s = uretilmis(tohum, 60, olcek, 0.3);
        const std::vector<AyAraligi> a = aylar(s);
        const ReaktorAramaAyarlari ayar{{sabit, 1, 1, birim}, 0.99, 0.9, 160};
        const ReaktorAramaSonucu tek = EnKucukReaktoruAra(s, a, ayar);
        const ReaktorAramaSonucu cok = EnKucukReaktoruAra(s, a, ayar, {}, 3);
        ASSERT_EQ(tek.hata, "");
        EXPECT_EQ(tek.sabit.reaktor, kabaKuvvet(s, a, ayar, 0)) << tohum;
        EXPECT_EQ(tek.kademe1.reaktor, kabaKuvvet(s, a, ayar, 1)) << tohum;
        EXPECT_EQ(tek.kademe2.reaktor, kabaKuvvet(s, a, ayar, 2)) << tohum;
        for (const auto &[x, y] : {std::pair{&tek.sabit, &cok.sabit},
                                   std::pair{&tek.kademe1, &cok.kademe1},
                                   std::pair{&tek.kademe2, &cok.kademe2}}) {
            EXPECT_EQ(x->reaktor, y->reaktor) << tohum;
            EXPECT_EQ(x->neden, y->neden) << tohum;
            EXPECT_EQ(x->yokMetni, y->yokMetni) << tohum;
        }
        EXPECT_EQ(tek.sabitKondansatorYeter, cok.sabitKondansatorYeter) << tohum;
        // The smaller fixed capacitor: the largest standard one below F with
        // which the bank alone keeps every month.
        std::optional<double> enBuyuk;
        for (double f = std::ceil(sabit / 0.5) * 0.5 - 0.5; f >= 0 && !enBuyuk; f -= 0.5) {
            Batarya b = ayar.batarya;
            b.sabitKvar = f;
            if (gecer(BataryayiSimuleEt(s, a, {b, ayar.hedefCos, ayar.kuruluGucKva}), ayar.pay))
                enBuyuk = f;
        }
        EXPECT_EQ(tek.sabitKondansatorYeter, enBuyuk) << tohum;
    }
}

} // namespace
} // namespace dengevar::profil
