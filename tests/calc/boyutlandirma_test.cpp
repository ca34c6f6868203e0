// The component sizing of the diagram: band lookups at their bounds, the
// steps of each scheme and the fixed capacitor's branch.
#include "boyutlandirma.h"
#include "hata.h"
#include "hesap.h"
#include "sayi_metni.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace dengevar {
namespace {

using Etiketler = std::map<std::string, std::string>;

// The last text written into each label.
Etiketler son(const BoyutlandirmaCiktisi &c)
{
    Etiketler e;
    for (const auto &[ad, metin] : c.etiketler)
        e[ad] = metin;
    return e;
}

// A relay-5 input with the given total and unit steps; the other relays hold
// a total that no scheme reaches.
BoyutlandirmaGirdisi besKademe(const std::string &toplam, std::array<std::string, 3> birimler,
                               const char *sabit = "0")
{
    BoyutlandirmaGirdisi g;
    for (std::size_t r = 0; r < 4; ++r) {
        g.LblUygunSec[r] = "12";
        g.LblSec[r] = {"12", "12", "12"};
    }
    g.LblUygunSec[0] = toplam;
    g.LblSec[0] = birimler;
    g.LblSabit = sabit;
    g.secilenRole = 5;
    return g;
}

Etiketler boyutlandir(const BoyutlandirmaGirdisi &g)
{
    BoyutlandirmaCiktisi c;
    Boyutlandir(g, c);
    return son(c);
}

TEST(BantBul, SinirlarAlttakiBantta)
{
    const auto &s = KademeSinirlari();
    EXPECT_EQ(BantBul(s, 0), 0);
    EXPECT_EQ(BantBul(s, -1), 0);
    EXPECT_EQ(BantBul(s, 0.5L), 1);
    EXPECT_EQ(BantBul(s, 5), 1);
    EXPECT_EQ(BantBul(s, 5.5L), 2);
    EXPECT_EQ(BantBul(s, 100), 11);
    EXPECT_EQ(BantBul(s, 100.5L), 12);
    EXPECT_EQ(BantBul(AnaSinirlar(), 600), 22);
    EXPECT_EQ(BantBul(AnaSinirlar(), 602), 23);
}

struct Bant
{
    const char *ad;
    const char *guc;
    std::array<const char *, 4> metinler; // fuse, contactor, cable, bar
};

class KademeBantlari : public ::testing::TestWithParam<Bant>
{
};

TEST_P(KademeBantlari, BesEsitKademe)
{
    const std::string guc = GetParam().guc;
    const std::string toplam = formatNumber(parseNumber(guc) * 5);
    const Etiketler e = boyutlandir(besKademe(toplam, {guc, "1000", "1000"}));
    for (int i = 1; i <= 5; ++i) {
        const std::string no = std::to_string(i);
        EXPECT_EQ(e.at("LblR" + no), guc);
        EXPECT_EQ(e.at("LblKS" + no), GetParam().metinler[0]);
        EXPECT_EQ(e.at("LblKON" + no), GetParam().metinler[1]);
        EXPECT_EQ(e.at("LblKKAB" + no), GetParam().metinler[2]);
        EXPECT_EQ(e.at("LblKB" + no), GetParam().metinler[3]);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tablo, KademeBantlari,
    ::testing::Values(
        Bant{"yarim", "0,5", {"16A", "9A", "3x2,5", ""}},
        Bant{"bes", "5", {"16A", "9A", "3x2,5", ""}},
        Bant{"bes_bucuk", "5,5", {"25A", "16A", "3x4", ""}},
        Bant{"on", "10", {"25A", "16A", "3x4", ""}},
        Bant{"on_bucuk", "10,5", {"40A", "32A", "3x6", ""}},
        Bant{"on_bes", "15", {"40A", "32A", "3x6", ""}},
        Bant{"yirmi", "20", {"50A", "32A", "6", ""}},
        Bant{"yirmi_bes", "25", {"63A", "40A", "6", ""}},
        Bant{"otuz", "30", {"80A", "45A", "6", ""}},
        Bant{"otuz_bucuk", "30,5", {"100A", "63A", "10", "25x3Cu"}},
        Bant{"kirk", "40", {"100A", "63A", "10", "25x3Cu"}},
        Bant{"elli", "50", {"125A", "80A", "16", "25x3Cu"}},
        Bant{"altmis", "60", {"160A NH", "90A", "25", "25x3Cu"}},
        Bant{"seksen", "80", {"200A NH", "115A", "35", "25x3Cu"}},
        Bant{"yuz", "100", {"250A NH", "160A", "50", "25x3Cu"}},
        Bant{"yuz_bucuk_tablo_disi", "100,5", {TabloDisi, TabloDisi, TabloDisi, TabloDisi}}),
    [](const auto &bilgi) { return std::string(bilgi.param.ad); });

struct AnaBant
{
    const char *ad;
    const char *toplam;
    std::array<const char *, 3> metinler; // breaker, cable, busbar
};

class AnaBantlar : public ::testing::TestWithParam<AnaBant>
{
};

TEST_P(AnaBantlar, AnaSalterKabloBara)
{
    const Etiketler e = boyutlandir(besKademe(GetParam().toplam, {"1000", "1000", "1000"}));
    EXPECT_EQ(e.at("LblATMS"), GetParam().metinler[0]);
    EXPECT_EQ(e.at("LblAKAB"), GetParam().metinler[1]);
    EXPECT_EQ(e.at("LblAB"), GetParam().metinler[2]);
    EXPECT_EQ(e.count("LblR1"), 0u) << "no scheme applies, so no step is written";
}

INSTANTIATE_TEST_SUITE_P(
    Tablo, AnaBantlar,
    ::testing::Values(AnaBant{"bes", "5", {"16", "3x2,5", "Baraya gerek yok"}},
                      AnaBant{"on", "10", {"25", "3x4", "Baraya gerek yok"}},
                      AnaBant{"otuz", "30", {"100", "3x6", "Baraya gerek yok"}},
                      AnaBant{"otuz_bir", "31", {"100", "3x10", "25x3 mm2Cu"}},
                      AnaBant{"yuz", "100", {"200", "3x50", "25x3 mm2Cu"}},
                      AnaBant{"yuz_bucuk", "100,5", {"250", "3x70", "30x5 mm2Cu"}},
                      AnaBant{"iki_yuz", "200", {"400", "2x(3x50)", "30x5 mm2Cu"}},
                      AnaBant{"iki_yuz_elli", "250", {"400", "2x(3x70)", "40x5 mm2Cu"}},
                      AnaBant{"dort_yuz_elli_bucuk", "450,5", {"1000", "3x(3x95)", "40x10 mm2Cu"}},
                      AnaBant{"alti_yuz", "600", {"1000", "4x(3x95)", "40x10 mm2Cu"}},
                      AnaBant{"alti_yuz_iki_tablo_disi", "602", {TabloDisi, TabloDisi, TabloDisi}}),
    [](const auto &bilgi) { return std::string(bilgi.param.ad); });

TEST(Boyutlandirma, BaslangicSonuclari)
{
    THesapSonucu s;
    ASSERT_EQ(HesabiCalistir(TTesisBilgileri{}, s), CalismaSonucu::Tamam);
    struct Beklenen
    {
        int role;
        std::vector<std::string> adimlar;
        const char *salter;
        const char *kablo;
    };
    const std::vector<Beklenen> tablo = {
        {5, {"2", "2", "2", "2", "2"}, "25", "3x4"},
        {7, std::vector<std::string>(7, "1,5"), "40", "3x6"},
        {8, std::vector<std::string>(8, "1,5"), "40", "3x6"},
        {12, {"0,5", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1"}, "40", "3x6"},
    };
    for (const Beklenen &b : tablo) {
        BoyutlandirmaCiktisi c;
        Boyutlandir(boyutlandirmaGirdisi(s, b.role), c);
        const Etiketler e = son(c);
        EXPECT_EQ(c.gorunurResim, b.role);
        EXPECT_FALSE(c.roleSecilmedi);
        for (std::size_t i = 0; i < 12; ++i) {
            const std::string no = std::to_string(i + 1);
            const bool var = i < b.adimlar.size();
            EXPECT_EQ(e.at("LblR" + no), var ? b.adimlar[i] : "") << b.role << " " << no;
            EXPECT_EQ(e.at("LblKS" + no), var ? "16A" : "");
            EXPECT_EQ(e.at("LblKON" + no), var ? "9A" : "");
            EXPECT_EQ(e.at("LblKKAB" + no), var ? "3x2,5" : "");
            EXPECT_EQ(e.at("LblKB" + no), "");
        }
        EXPECT_EQ(e.at("LblATMS"), b.salter);
        EXPECT_EQ(e.at("LblAKAB"), b.kablo);
        EXPECT_EQ(e.at("LblAB"), "Baraya gerek yok");
        EXPECT_EQ(e.count("LblSbSig"), 0u) << "F = 0 leaves the fixed branch alone";
    }
}

TEST(Boyutlandirma, Panel3Konumlari)
{
    THesapSonucu s;
    ASSERT_EQ(HesabiCalistir(TTesisBilgileri{}, s), CalismaSonucu::Tamam);
    const std::map<int, int> sol = {{5, 450}, {7, 560}, {8, 620}, {12, 835}};
    for (const auto &[role, x] : sol) {
        BoyutlandirmaCiktisi c;
        Boyutlandir(boyutlandirmaGirdisi(s, role), c);
        EXPECT_EQ(c.panel3Sol, x);
    }
}

TEST(Boyutlandirma, IkiliKademeler62)
{
    const Etiketler e = boyutlandir(besKademe("62", {"12,5", "7", "2"}));
    const std::array<const char *, 5> guc{"2", "4", "8", "16", "32"};
    const std::array<const char *, 5> sigorta{"16A", "16A", "25A", "50A", "100A"};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(e.at("LblR" + std::to_string(i + 1)), guc[i]);
        EXPECT_EQ(e.at("LblKS" + std::to_string(i + 1)), sigorta[i]);
    }
    EXPECT_EQ(e.at("LblKB5"), "25x3Cu");
    EXPECT_EQ(e.at("LblATMS"), "160");
    EXPECT_EQ(e.at("LblAKAB"), "3x35");
    EXPECT_EQ(e.at("LblAB"), "25x3 mm2Cu");
}

TEST(Boyutlandirma, EsitToplamdaSonSemaKalir)
{
    const Etiketler e = boyutlandir(besKademe("22,5", {"4,5", "2,5", "1"}));
    EXPECT_EQ(e.at("LblR1"), "2,5");
    for (int i = 2; i <= 5; ++i)
        EXPECT_EQ(e.at("LblR" + std::to_string(i)), "5");
}

TEST(Boyutlandirma, YuzunUstundekiAdimTabloDisi)
{
    // 232,5 by scheme 3 has a largest step of 120 kVAR.
    const Etiketler e = boyutlandir(besKademe("232,5", {"46,5", "26", "7,5"}));
    EXPECT_EQ(e.at("LblR5"), "120");
    EXPECT_EQ(e.at("LblKS5"), TabloDisi);
    EXPECT_EQ(e.at("LblKB5"), TabloDisi);
    EXPECT_EQ(e.at("LblKS4"), "160A NH") << "60 kVAR";
}

struct SabitBant
{
    const char *ad;
    const char *sabit;
    std::array<const char *, 3> metinler;
};

class SabitKol : public ::testing::TestWithParam<SabitBant>
{
};

TEST_P(SabitKol, SabitKondansatorEtiketleri)
{
    const Etiketler e = boyutlandir(besKademe("10", {"2", "1000", "1000"}, GetParam().sabit));
    EXPECT_EQ(e.at("LblSbSig"), GetParam().metinler[0]);
    EXPECT_EQ(e.at("LblSbKon"), GetParam().metinler[1]);
    EXPECT_EQ(e.at("LblSbKab"), GetParam().metinler[2]);
    EXPECT_EQ(e.at("LblSbBat"), GetParam().sabit);
}

INSTANTIATE_TEST_SUITE_P(Tablo, SabitKol,
                         ::testing::Values(SabitBant{"trafo_100", "5", {"16A", "9A", "3x2,5"}},
                                           SabitBant{"trafo_630", "31,5", {"100A", "63A", "10"}},
                                           SabitBant{"trafo_1000", "50", {"125A", "80A", "16"}},
                                           SabitBant{
                                               "trafo_2000", "100", {"250A NH", "160A", "50"}}),
                         [](const auto &bilgi) { return std::string(bilgi.param.ad); });

TEST(Boyutlandirma, SabitSifirKolaDokunmaz)
{
    const Etiketler e = boyutlandir(besKademe("10", {"2", "1000", "1000"}, "0"));
    for (const char *ad : {"LblSbSig", "LblSbKon", "LblSbKab", "LblSbBat"})
        EXPECT_EQ(e.count(ad), 0u) << ad;
}

TEST(Boyutlandirma, RoleSecilmedi)
{
    BoyutlandirmaGirdisi g = besKademe("10", {"2", "1000", "1000"}, "5");
    g.secilenRole = 0;
    BoyutlandirmaCiktisi c;
    Boyutlandir(g, c);
    EXPECT_TRUE(c.roleSecilmedi);
    EXPECT_EQ(c.panel3Sol, -1);
    EXPECT_EQ(c.gorunurResim, 0);
    // Only the fixed branch is written.
    ASSERT_EQ(c.etiketler.size(), 4u);
    EXPECT_EQ(c.etiketler[0].first, "LblSbSig");
}

TEST(Boyutlandirma, BosLblSabitHicbirSeyYazdirmaz)
{
    BoyutlandirmaCiktisi c;
    EXPECT_THROW(Boyutlandir(besKademe("10", {"2", "1000", "1000"}, ""), c), ConversionError);
    EXPECT_TRUE(c.etiketler.empty());
}

TEST(Boyutlandirma, GizliKopyaHatasiSabitKoldanSonra)
{
    BoyutlandirmaGirdisi g = besKademe("10", {"2", "1000", "1000"}, "5");
    g.LblSec[3][2] = "LblSec12S3";
    BoyutlandirmaCiktisi c;
    try {
        Boyutlandir(g, c);
        FAIL();
    } catch (const ConversionError &e) {
        EXPECT_STREQ(e.what(), "'LblSec12S3' is not a valid floating point value");
    }
    EXPECT_EQ(c.etiketler.size(), 4u);
}

} // namespace
} // namespace dengevar
