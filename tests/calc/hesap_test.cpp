// The pieces of the calculation: angles, the required power, the standard
// powers, the transformer rule, the groupings and the step texts.
#include "hata.h"
#include "hesap.h"
#include "sayi_metni.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace dengevar {
namespace {

TEST(ArcCos, TarifeGoreHesaplanir)
{
    // Checked exactly rather than with a tolerance, because a target cos φ of 1 must later give a
    // reactive power of exactly 0.
    EXPECT_EQ(ArcCos(1), 0.0L);
    EXPECT_NEAR(static_cast<double>(ArcCos(0.5L)), std::acos(0.5), 1e-15);
    // The factor turns radians into degrees, so cos φ 0,7 gives about 45,57°.
    EXPECT_NEAR(static_cast<double>(ArcCos(0.7L) * 57.29577951308232L), 45.5729959991943, 1e-12);
}

struct AritmetikDurum
{
    // Becomes the test's name suffix through the lambda below, so it must be unique and hold only
    // ASCII letters, digits and underscores.
    const char *ad;
    long double x;
    const char *mesaj;
};

class ArcCosHatasi : public ::testing::TestWithParam<AritmetikDurum>
{
};

TEST_P(ArcCosHatasi, PlatformHatasiVerir)
{
    try {
        // The result is dropped because the call has to throw. FAIL() records the failure and
        // returns instead of throwing, so the catch cannot hide it, and an exception of another
        // type is reported by the framework.
        ArcCos(GetParam().x);
        FAIL();
    } catch (const ArithmeticError &e) {
        EXPECT_STREQ(e.what(), GetParam().mesaj);
    }
}

// Each failure has its own message: zero divides by zero, while 1,01 and -2 make 1 − x² negative,
// which has no real root. 1e-4940 is still a nonzero 80-bit extended value, but its reciprocal,
// about 1E4940, is past that type's largest value of about 1,19E4932.
INSTANTIATE_TEST_SUITE_P(
    Tablo, ArcCosHatasi,
    ::testing::Values(AritmetikDurum{"sifir", 0.0L, "Floating point division by zero"},
                      AritmetikDurum{"birden_buyuk", 1.01L, "Invalid floating point operation"},
                      AritmetikDurum{"eksi_birden_kucuk", -2.0L,
                                     "Invalid floating point operation"},
                      AritmetikDurum{"sonsuz", INFINITY, "Invalid floating point operation"},
                      AritmetikDurum{"bolum_tasar", 1e-4940L, "Floating point overflow"}),
    [](const auto &bilgi) { return std::string(bilgi.param.ad); });

TEST(Tan, SinusBoluKosinus)
{
    EXPECT_EQ(Tan(0), 0.0L);
    // By hand this is √(1 − 0,7²) / 0,7 = 0,714143 / 0,7 = 1,020204; feeding ArcCos into Tan
    // checks the pair as the power formula uses it.
    EXPECT_NEAR(static_cast<double>(Tan(ArcCos(0.7L))), 1.02020406122041, 1e-14);
    EXPECT_NEAR(static_cast<double>(Tan(ArcCos(0.95L))), 0.328684105178863, 1e-15);
}

TEST(Tan, IslemciAraligiDisindaGecersizIslem)
{
    // Sine and cosine both give 0 beyond the processor's range: 0 / 0.
    EXPECT_THROW(Tan(0x1p64L), ArithmeticError);
}

TEST(KondansatorGucu, BaslangicMetinleri)
{
    // The initial texts give 18000 × 0,75 × (1,020204 − 0,328684) = 13500 × 0,691520, about
    // 9335,52. The expected texts hold 15 significant digits and a decimal comma, so they also pin
    // down formatNumber's rounding.
    const long double qc = KondansatorGucu(TTesisBilgileri{});
    EXPECT_EQ(formatNumber(qc), "9335,51940656085");
    EXPECT_EQ(formatNumber(qc / 1000), "9,33551940656085");
}

TEST(KondansatorGucu, Cos2BirIseQ2Sifir)
{
    TTesisBilgileri g;
    g.Cos2 = "1";
    // 18000 × 0,75 × √(1 − 0,7²) / 0,7 by hand (decimal, 40 digits):
    // 13772,754826475496…
    EXPECT_EQ(formatNumber(KondansatorGucu(g)), "13772,7548264755");
    // With Q2 at zero the capacitor power is the whole reactive power at Cos1, so both functions
    // must give the same text.
    EXPECT_EQ(formatNumber(ReaktifGuc(g, g.Cos1)), "13772,7548264755");
    EXPECT_EQ(ReaktifGuc(g, "1"), 0.0L);
}

TEST(KondansatorGucu, DonusturmeSirasi)
{
    // cos φ1 is converted before the installed power.
    TTesisBilgileri g;
    // Two fields are broken at once, and the message shows which one was converted first.
    g.Cos1 = "x";
    g.KuruluGuc = "y";
    try {
        KondansatorGucu(g);
        FAIL();
    } catch (const ConversionError &e) {
        EXPECT_STREQ(e.what(), "'x' is not a valid floating point value");
    }
    // Repairing cos φ1 lets the conversion go on. The installed power is still "y" and the demand
    // is now "z", so naming 'y' proves that the installed power is converted before the demand
    // percentage.
    g.Cos1 = "0,7";
    g.TalepYuzdesi = "z";
    try {
        KondansatorGucu(g);
        FAIL();
    } catch (const ConversionError &e) {
        EXPECT_STREQ(e.what(), "'y' is not a valid floating point value");
    }
}

TEST(KondansatorGucu, CokBuyukGucTasar)
{
    TTesisBilgileri g;
    // The text itself fits an 80-bit extended value, and so would the final result. The overflow
    // comes from an intermediate product: 1E4931 × 75 is 7,5E4932, past the limit of about
    // 1,19E4932. Scaling by 0,75 first would make this test fail.
    g.KuruluGuc = "1E4931";
    try {
        KondansatorGucu(g);
        FAIL();
    } catch (const ArithmeticError &e) {
        EXPECT_STREQ(e.what(), "Floating point overflow");
    }
}

struct YuvarlamaDurumu
{
    const char *ad;
    long double x;
    // Compared exactly, which works because multiples of 0,5 have an exact binary form.
    long double beklenen;
};

class StandartGuc : public ::testing::TestWithParam<YuvarlamaDurumu>
{
};

TEST_P(StandartGuc, YukariYuvarlanir)
{
    EXPECT_EQ(StandartGuceYuvarla(GetParam().x), GetParam().beklenen);
}

// Values go up to the next multiple of 0,5, and a value already on a step stays: 9,5 is kept while
// 9,5001 becomes 10. The trafo rows are 5 % of the transformer power, for example 315 × 0,05 =
// 15,75, which becomes 16. A negative value lands on the table's first entry, 0.
INSTANTIATE_TEST_SUITE_P(Tablo, StandartGuc,
                         ::testing::Values(YuvarlamaDurumu{"qc_9_3355", 9.3355L, 9.5L},
                                           YuvarlamaDurumu{"tam_9_5", 9.5L, 9.5L},
                                           YuvarlamaDurumu{"9_5001", 9.5001L, 10.0L},
                                           YuvarlamaDurumu{"en_kucuk_pozitif", 0.0001L, 0.5L},
                                           YuvarlamaDurumu{"sifir", 0.0L, 0.0L},
                                           YuvarlamaDurumu{"alti_yuz", 600.0L, 600.0L},
                                           YuvarlamaDurumu{"599_0001", 599.0001L, 599.5L},
                                           YuvarlamaDurumu{"trafo_125", 6.25L, 6.5L},
                                           YuvarlamaDurumu{"trafo_315", 15.75L, 16.0L},
                                           YuvarlamaDurumu{"trafo_1000", 50.0L, 50.0L},
                                           YuvarlamaDurumu{"negatif_ilk_girdi", -3.0L, 0.0L}),
                         [](const auto &bilgi) { return std::string(bilgi.param.ad); });

// Compares the rounding with a plain linear search. Sharing the name StandartGuc with the fixture
// does not clash, since the parameterised tests are registered under the prefix "Tablo/".
TEST(StandartGuc, TabloTaramasiylaAyni)
{
    const auto &tablo = StandartGucler();
    // Steps of 0,5 from 0 to 600, both ends included: 600 × 2 + 1 entries.
    ASSERT_EQ(tablo.size(), 1201u);
    EXPECT_EQ(tablo[0], 0.0L);
    EXPECT_EQ(tablo[1], 0.5L);
    EXPECT_EQ(tablo[1200], 600.0L);
    // Sixteenths are exact in binary and give eight samples per table step. For i = 149, x is
    // 9,3125 and the search stops at k = 19, which is 9,5. The search needs no bounds check
    // because x never exceeds the last entry, 600.
    for (int i = 0; i <= 600 * 16; ++i) {
        const long double x = i / 16.0L;
        std::size_t k = 0;
        while (tablo[k] < x)
            ++k;
        ASSERT_EQ(StandartGuceYuvarla(x), tablo[k]) << static_cast<double>(x);
    }
}

struct SabitDurum
{
    const char *ad;
    const char *trafo;
    const char *sabit;
};

class SabitGuc : public ::testing::TestWithParam<SabitDurum>
{
};

TEST_P(SabitGuc, LblSabitMetni)
{
    EXPECT_EQ(SabitGucuHesapla(GetParam().trafo), GetParam().sabit);
}

// The text is 5 % of the transformer power, rounded up to a standard power: 12 gives 0,6 and so
// "1", 1999 gives 99,95 and so "100". 2000 is the last power with a result; 2001 gives an empty
// text instead of an exception.
INSTANTIATE_TEST_SUITE_P(
    Tablo, SabitGuc,
    ::testing::Values(SabitDurum{"liste_0", "0", "0"}, SabitDurum{"liste_100", "100", "5"},
                      SabitDurum{"liste_125", "125", "6,5"}, SabitDurum{"liste_160", "160", "8"},
                      SabitDurum{"liste_200", "200", "10"}, SabitDurum{"liste_250", "250", "12,5"},
                      SabitDurum{"liste_315", "315", "16"}, SabitDurum{"liste_400", "400", "20"},
                      SabitDurum{"liste_500", "500", "25"}, SabitDurum{"liste_630", "630", "31,5"},
                      SabitDurum{"liste_800", "800", "40"}, SabitDurum{"liste_1000", "1000", "50"},
                      SabitDurum{"yazilan_1", "1", "0,5"}, SabitDurum{"yazilan_5", "5", "0,5"},
                      SabitDurum{"yazilan_12", "12", "1"},
                      SabitDurum{"yazilan_1250", "1250", "62,5"},
                      SabitDurum{"yazilan_1990", "1990", "99,5"},
                      SabitDurum{"yazilan_1999", "1999", "100"},
                      SabitDurum{"yazilan_2000_sinir", "2000", "100"},
                      SabitDurum{"yazilan_2001_bos", "2001", ""}),
    [](const auto &bilgi) { return std::string(bilgi.param.ad); });

// 0,05 has no exact binary form, so a product a hair above 31,5 for 630 would be rounded up to 32.
// The expected value divides by 20 instead, which is exact for these inputs.
TEST(SabitGuc, OnunHerKatiTamYarimKat)
{
    // 5 % of a multiple of 10 is a multiple of 0.5 and must not move up a step.
    for (int trafo = 0; trafo <= 2000; trafo += 10)
        ASSERT_EQ(SabitGucuHesapla(std::to_string(trafo)), formatNumber(trafo / 20.0L)) << trafo;
}

TEST(SabitGuc, SayiOlmayanMetinHata)
{
    // Text that is not a number throws, unlike a number above 2000, which only leaves the result
    // empty.
    EXPECT_THROW(SabitGucuHesapla("12a"), ConversionError);
}

TEST(Semalar, BirimSayilariVeCarpanlar)
{
    // Rows are the relays with 5, 7, 8 and 12 steps; columns are the schemes. For n steps the unit
    // counts are n for equal steps, 2n − 1 for one single and the rest double, and 2ⁿ − 1 for
    // binary steps: 5, 9 and 31 for n = 5.
    const int beklenen[4][3] = {{5, 9, 31}, {7, 13, 127}, {8, 15, 255}, {12, 23, 4095}};
    for (int r = 0; r < RoleSayisi; ++r)
        for (int k = 0; k < SemaSayisi; ++k) {
            EXPECT_EQ(BirimSayisi(r, k), beklenen[r][k]);
            int toplam = 0;
            for (int i = 0; i < Roleler[static_cast<std::size_t>(r)]; ++i)
                toplam += Carpan(r, k, i);
            EXPECT_EQ(toplam, beklenen[r][k]) << "the multipliers add up to the unit count";
        }
    // Arguments are relay index, scheme index and step index, each from 0. The twelfth binary step
    // is 2¹¹ units.
    EXPECT_EQ(Carpan(3, 2, 11), 2048);
    EXPECT_EQ(Carpan(0, 1, 0), 1);
    EXPECT_EQ(Carpan(0, 1, 4), 2);
}

TEST(Aralik, SinirlarNormalYolda)
{
    // Both limits belong to the accepted range, so 9 and 600 themselves continue.
    EXPECT_EQ(AraligiDenetle(9), AralikSonucu::Devam);
    EXPECT_EQ(AraligiDenetle(600), AralikSonucu::Devam);
    EXPECT_EQ(AraligiDenetle(600.01L), AralikSonucu::CokBuyuk);
    EXPECT_EQ(AraligiDenetle(8.99L), AralikSonucu::GerekYok);
    EXPECT_EQ(AraligiDenetle(-1), AralikSonucu::GerekYok);
}

TEST(Gruplar, BaslangicMetinleriyleBirimlerVeToplamlar)
{
    THesapSonucu s;
    // Each unit is the power divided by the scheme's unit count and rounded up to a standard
    // power; the total is that unit times the count. For relay 5, 9,3355 / 9 = 1,037 becomes 1,5,
    // and 1,5 × 9 = 13,5.
    const Toplamlar t = GruplariTesbitEt(KondansatorGucu(TTesisBilgileri{}) / 1000, "0", s);
    EXPECT_EQ(s.LblSabit, "0");
    const char *birimler[4][3] = {
        {"2", "1,5", "0,5"}, {"1,5", "1", "0,5"}, {"1,5", "1", "0,5"}, {"1", "0,5", "0,5"}};
    const long double toplamlar[4][3] = {
        {10, 13.5L, 15.5L}, {10.5L, 13, 63.5L}, {12, 15, 127.5L}, {12, 11.5L, 2047.5L}};
    for (std::size_t r = 0; r < 4; ++r)
        for (std::size_t k = 0; k < 3; ++k) {
            EXPECT_EQ(s.LblSec[r][k], birimler[r][k]) << r << k;
            EXPECT_EQ(t[r][k], toplamlar[r][k]) << r << k;
        }
    UygunToplamlariSec(t, s);
    // The smallest total of each relay wins, which need not be the first scheme: relay 12 takes
    // 11,5 from scheme 2 over 12 from scheme 1.
    EXPECT_EQ(s.LblUygunSec, (std::array<std::string, 4>{"10", "10,5", "12", "11,5"}));
}

TEST(Gruplar, EsitToplamdaKucukSemaNumarasi)
{
    THesapSonucu s;
    // 44,6 / 5 = 8,92 becomes 9 and 44,6 / 9 = 4,96 becomes 5, so schemes 1 and 2 both total 45.
    const Toplamlar t = GruplariTesbitEt(44.6L, "0", s);
    EXPECT_EQ(t[0][0], 45.0L);
    EXPECT_EQ(t[0][1], 45.0L);
    EXPECT_EQ(t[0][2], 46.5L);
    UygunToplamlariSec(t, s);
    EXPECT_EQ(s.LblUygunSec[0], "45");
    // Only the total is stored, not the scheme it came from, so this call looks for matching
    // schemes again from the texts. Both schemes match 45, and the later one's 5 + 4 × 10 replaces
    // the 5 × 9 of the first.
    GucleriUygunDegerlereCek(s);
    EXPECT_EQ(s.Lbl[0], "5 + 10 + 10 + 10 + 10") << "the last applying scheme's text stays";
}

TEST(Gruplar, AltiYuzKvar)
{
    THesapSonucu s;
    // The transformer's fixed power is reported but not taken off the required power: the unit
    // stays 600 / 5 = 120 despite the 6,5.
    const Toplamlar t = GruplariTesbitEt(600, "125", s);
    EXPECT_EQ(s.LblSabit, "6,5");
    EXPECT_EQ(s.LblSec[0][0], "120");
    EXPECT_EQ(t[0][0], 600.0L);
    UygunToplamlariSec(t, s);
    EXPECT_EQ(s.LblUygunSec[0], "600");
    EXPECT_EQ(s.LblUygunSec[1], "602") << "seven unit steps of 86 go past 600";
    GucleriUygunDegerlereCek(s);
    // The total of 600 is still selected; it is the step of 120 that gets the relay refused and
    // marked.
    EXPECT_EQ(s.Lbl[0], UygunOlmayanMetin);
    EXPECT_EQ(s.LblDenetle[0], "0");
}

TEST(Gruplar, TrafoDegeriSayiDegilseBirimlerYazilmaz)
{
    THesapSonucu s;
    EXPECT_THROW(GruplariTesbitEt(10, "", s), ConversionError);
    EXPECT_EQ(s.LblSabit, "0");
    // Still the field's initial text, so the transformer value has to be converted before the
    // units are written.
    EXPECT_EQ(s.LblSec[0][0], "LblSec5S1");
}

struct DizilisDurumu
{
    const char *ad;
    // Index into the relay arrays, not the step count: 0 to 3 stand for the relays with 5, 7, 8
    // and 12 steps.
    int roleIndex;
    const char *toplam;
    std::array<const char *, 3> birimler;
    std::vector<long double> kademeler; // empty when no scheme applies
    const char *grup;                   // the group text, written out by hand
};

class KademeGucleriTablosu : public ::testing::TestWithParam<DizilisDurumu>
{
};

// The diagram, the parts list and the windows read a grouping's steps here;
// the run's group text must list the same steps.
TEST_P(KademeGucleriTablosu, SonUyanSemaninAdimlari)
{
    const DizilisDurumu &d = GetParam();
    THesapSonucu s;
    // Only the tested relay is filled in, so KademeGucleri must manage without usable texts for
    // the other relays.
    s.LblUygunSec[static_cast<std::size_t>(d.roleIndex)] = d.toplam;
    s.LblSec[static_cast<std::size_t>(d.roleIndex)] = {d.birimler[0], d.birimler[1], d.birimler[2]};
    EXPECT_EQ(KademeGucleri(s, d.roleIndex), d.kademeler);
    // The rest needs a matching scheme to build a group text from.
    if (d.kademeler.empty())
        return;
    std::array<long double, 3> birim{};
    for (std::size_t k = 0; k < 3; ++k)
        birim[k] = parseNumber(d.birimler[k]);
    // Rebuilds the group text from the two helpers, so that a mismatch can be told apart from one
    // in GucleriUygunDegerlereCek, which is checked below.
    const int sema = UyanSonSema(parseNumber(d.toplam), birim, d.roleIndex);
    std::string grup;
    for (const std::string &m : KademeMetinleri(parseNumber(d.toplam), d.roleIndex, sema))
        grup += (grup.empty() ? "" : " + ") + m;
    EXPECT_EQ(grup, d.grup);
    // GucleriUygunDegerlereCek converts the texts of the four relays before it writes, so the
    // others need numbers or it would throw.
    for (int r = 0; r < RoleSayisi; ++r)
        if (r != d.roleIndex) {
            s.LblUygunSec[static_cast<std::size_t>(r)] = "1";
            s.LblSec[static_cast<std::size_t>(r)] = {"1", "1", "1"};
        }
    GucleriUygunDegerlereCek(s);
    EXPECT_EQ(s.Lbl[static_cast<std::size_t>(d.roleIndex)], d.grup);
}

// A scheme applies when unit × unit count equals the total. For 22,5, both 4,5 × 5 and 2,5 × 9
// match and the later scheme supplies the steps; for 11, the products 10, 13,5 and 15,5 all miss,
// so the list is empty.
INSTANTIATE_TEST_SUITE_P(
    Tablo, KademeGucleriTablosu,
    ::testing::Values(
        DizilisDurumu{
            "bes_esit", 0, "10", {"2", "1,5", "0,5"}, {2, 2, 2, 2, 2}, "2 + 2 + 2 + 2 + 2"},
        DizilisDurumu{"bes_esit_toplamda_ikinci_sema",
                      0,
                      "22,5",
                      {"4,5", "2,5", "1"},
                      {2.5L, 5, 5, 5, 5},
                      "2,5 + 5 + 5 + 5 + 5"},
        DizilisDurumu{
            "bes_ikili", 0, "15,5", {"3,5", "2", "0,5"}, {0.5L, 1, 2, 4, 8}, "0,5 + 1 + 2 + 4 + 8"},
        DizilisDurumu{"yedi_ikinci_sema",
                      1,
                      "13",
                      {"2", "1", "0,5"},
                      {1, 2, 2, 2, 2, 2, 2},
                      "1 + 2 + 2 + 2 + 2 + 2 + 2"},
        DizilisDurumu{"sekiz_esit",
                      2,
                      "12",
                      {"1,5", "1", "0,5"},
                      std::vector<long double>(8, 1.5L),
                      "1,5 + 1,5 + 1,5 + 1,5 + 1,5 + 1,5 + 1,5 + 1,5"},
        DizilisDurumu{"on_iki_ikinci_sema",
                      3,
                      "11,5",
                      {"1", "0,5", "0,5"},
                      {0.5L, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
                      "0,5 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1"},
        DizilisDurumu{"hicbir_sema_uymaz", 0, "11", {"2", "1,5", "0,5"}, {}, ""}),
    [](const auto &bilgi) { return std::string(bilgi.param.ad); });

struct KademeDurumu
{
    const char *ad;
    const char *toplam;
    std::array<const char *, 3> birimler;
    const char *grup;
    // True when the relay's mark must read "0"; otherwise the mark keeps its initial text.
    bool isaretli;
};

class Kademeler : public ::testing::TestWithParam<KademeDurumu>
{
};

TEST_P(Kademeler, BesKademeliRoleMetni)
{
    const KademeDurumu &d = GetParam();
    THesapSonucu s;
    // The other three relays hold a plain grouping so that every field converts.
    for (std::size_t r = 0; r < 4; ++r) {
        s.LblUygunSec[r] = "12";
        s.LblSec[r] = {"12", "12", "12"};
    }
    s.LblUygunSec[0] = d.toplam;
    s.LblSec[0] = {d.birimler[0], d.birimler[1], d.birimler[2]};
    GucleriUygunDegerlereCek(s);
    EXPECT_EQ(s.Lbl[0], d.grup);
    EXPECT_EQ(s.LblDenetle[0], d.isaretli ? "0" : "LblDenetle5");
}

// Steps of 100 pass and 104 is refused, whether as an equal step (520 / 5) or as the largest
// binary step (16 × 6,5 in 201,5). For 232,5 the equal steps of 46,5 would pass, but scheme 3
// matches as well (7,5 × 31) and its step of 120 decides. A total that matches no scheme gives "."
// and no mark.
INSTANTIATE_TEST_SUITE_P(
    Tablo, Kademeler,
    ::testing::Values(
        KademeDurumu{
            "yuz_kvar_kabul", "500", {"100", "56", "16,5"}, "100 + 100 + 100 + 100 + 100", false},
        KademeDurumu{"yuz_dort_isaretli",
                     "520",
                     {"104", "58", "17"},
                     "Uygun olmayan batarya değeri içeriyor",
                     true},
        KademeDurumu{"ikili_31", "31", {"6,5", "3,5", "1"}, "1 + 2 + 4 + 8 + 16", false},
        KademeDurumu{"ikili_15_5", "15,5", {"3,5", "2", "0,5"}, "0,5 + 1 + 2 + 4 + 8", false},
        KademeDurumu{"ikili_201_5_isaretli",
                     "201,5",
                     {"40,5", "22,5", "6,5"},
                     "Uygun olmayan batarya değeri içeriyor",
                     true},
        KademeDurumu{
            "esit_toplam_1_ve_2", "22,5", {"4,5", "2,5", "1"}, "2,5 + 5 + 5 + 5 + 5", false},
        KademeDurumu{"esit_toplam_1_ve_3_isaretli",
                     "232,5",
                     {"46,5", "26", "7,5"},
                     "Uygun olmayan batarya değeri içeriyor",
                     true},
        KademeDurumu{
            "tam_sayilar_ayracsiz", "70", {"14", "8", "2,5"}, "14 + 14 + 14 + 14 + 14", false},
        KademeDurumu{"hic_sema_uymaz", "71", {"14", "8", "2,5"}, ".", false}),
    [](const auto &bilgi) { return std::string(bilgi.param.ad); });

TEST(Kademeler, IsaretYeniVeriyleKalkar)
{
    THesapSonucu s;
    GruplariTesbitEt(600, "0", s);
    // The inner call has finished before UygunToplamlariSec starts, so the units are in s before
    // the totals are chosen.
    UygunToplamlariSec(GruplariTesbitEt(600, "0", s), s);
    GucleriUygunDegerlereCek(s);
    ASSERT_EQ(s.LblDenetle[0], "0");
    // The same s is reused on purpose: the marks left by the 600 run must be cleared by the next
    // successful run.
    UygunToplamlariSec(GruplariTesbitEt(9.3355L, "0", s), s);
    GucleriUygunDegerlereCek(s);
    EXPECT_EQ(s.LblDenetle, (std::array<std::string, 4>{"LblDenetle5", "LblDenetle7", "LblDenetle8",
                                                        "LblDenetle12"}));
}

TEST(Kademeler, HataOlursaHicbirSeyYazilmaz)
{
    THesapSonucu s;
    UygunToplamlariSec(GruplariTesbitEt(600, "0", s), s);
    GucleriUygunDegerlereCek(s);
    const std::string lbl5 = s.Lbl[0];
    // Breaks the third unit of the last relay, so that the first relay's fields are still valid
    // when the conversion fails.
    s.LblSec[3][2] = "";
    EXPECT_THROW(GucleriUygunDegerlereCek(s), ConversionError);
    // Relay 5 could have been worked out before the bad field was met, so an unchanged text shows
    // that no partial result is written.
    EXPECT_EQ(s.Lbl[0], lbl5);
    EXPECT_EQ(s.LblDenetle[0], "0") << "the marks are reset only after every field converted";
}

} // namespace
} // namespace dengevar
