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

// A branch's four ratings, for comparing in one go.
std::array<std::string, 4> dortlu(const DalParcalari &p)
{
    // The order has to match Bant::metinler and the literal rows in the tests, since the arrays
    // are compared position by position.
    return {p.sigorta, p.kontaktor, p.kablo, p.bara};
}

// A relay-5 input with the given total and unit steps; the other relays hold
// a total that no scheme reaches.
BoyutlandirmaGirdisi besKademe(const std::string &toplam, std::array<std::string, 3> birimler,
                               const char *sabit = "0")
{
    // Slot 0 belongs to relay 5, the one selected at the end. The other slots still need texts
    // that convert, because sizing also reads the unit steps of relays that are not selected.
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

// Starts from a fresh result and lets a ConversionError through. Tests that look at what was
// decided before an error call Boyutlandir themselves, as the result would be lost here.
Boyutlandirma boyutlandir(const BoyutlandirmaGirdisi &g)
{
    Boyutlandirma c;
    Boyutlandir(g, c);
    return c;
}

// An upper bound belongs to the band below it: 5 is still in band 1 and 5,5 is in band 2. Zero and
// negative values give band 0. Beyond the last bound the index goes one past the last band, 12 for
// steps and 23 for the main line, which corresponds to the TabloDisi rows further down.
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
    // Becomes part of the test's name, so it must be unique within the suite and hold only
    // letters, digits and underscores.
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
    // Five equal steps make the total five times the unit, so "0,5" needs "2,5". The two other
    // units are set to 1000 so that their schemes cannot match this total.
    const std::string toplam = formatNumber(parseNumber(guc) * 5);
    const Boyutlandirma b = boyutlandir(besKademe(toplam, {guc, "1000", "1000"}));
    const std::array<std::string, 4> beklenen{GetParam().metinler[0], GetParam().metinler[1],
                                              GetParam().metinler[2], GetParam().metinler[3]};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(b.kademeler[i].guc, guc);
        // ASSERT rather than EXPECT, because the next line dereferences the optional.
        ASSERT_TRUE(b.kademeler[i].parcalar) << i;
        EXPECT_EQ(dortlu(*b.kademeler[i].parcalar), beklenen) << i;
    }
}

// The rows sit on both sides of several bounds, for example 5 and 5,5 or 30 and 30,5. The bar text
// is empty up to 30 and starts at 30,5. At 100,5 the four texts are all TabloDisi.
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
    // With units of 1000 the schemes would give 5000, 9000 and 31000, so none meets the total. The
    // main line is sized from the total alone and is still filled in.
    const Boyutlandirma b = boyutlandir(besKademe(GetParam().toplam, {"1000", "1000", "1000"}));
    ASSERT_TRUE(b.ana);
    EXPECT_EQ(b.ana->salter, GetParam().metinler[0]);
    EXPECT_EQ(b.ana->kablo, GetParam().metinler[1]);
    EXPECT_EQ(b.ana->bara, GetParam().metinler[2]);
    for (const KademeBoyutu &k : b.kademeler) {
        EXPECT_FALSE(k.guc) << "no scheme applies, so no step is written";
        EXPECT_FALSE(k.parcalar);
    }
}

// The three texts do not change at the same bounds: from 30 to 31 the breaker stays at 100, while
// the cable goes from 3x6 to 3x10 and a busbar becomes necessary.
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
    // The input comes from a real run on default plant data rather than from besKademe, so this
    // also covers boyutlandirmaGirdisi for the four relay sizes.
    ASSERT_EQ(HesabiCalistir(TTesisBilgileri{}, s), CalismaSonucu::Tamam);
    struct Beklenen
    {
        int role;
        std::vector<std::string> adimlar;
        const char *salter;
        const char *kablo;
    };
    // The steps add up to 10, 10,5, 12 and 11,5. Only the first stays within the bound of 10, so
    // it gets the 25 breaker and the others get 40. No step exceeds 2, which is why one row of
    // ratings serves them all.
    const std::vector<Beklenen> tablo = {
        {5, {"2", "2", "2", "2", "2"}, "25", "3x4"},
        {7, std::vector<std::string>(7, "1,5"), "40", "3x6"},
        {8, std::vector<std::string>(8, "1,5"), "40", "3x6"},
        {12, {"0,5", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1"}, "40", "3x6"},
    };
    const std::array<std::string, 4> satir1{"16A", "9A", "3x2,5", ""};
    const std::array<std::string, 4> bos{"", "", "", ""};
    for (const Beklenen &b : tablo) {
        Boyutlandirma c;
        Boyutlandir(boyutlandirmaGirdisi(s, b.role), c);
        EXPECT_EQ(c.role, b.role);
        EXPECT_FALSE(c.roleSecilmedi);
        // Slots past the last step are written with empty texts, not left unset. That differs from
        // the case where no scheme applies, in which the optionals stay empty.
        for (std::size_t i = 0; i < 12; ++i) {
            const bool var = i < b.adimlar.size();
            EXPECT_EQ(c.kademeler[i].guc, var ? b.adimlar[i] : "") << b.role << " " << i + 1;
            ASSERT_TRUE(c.kademeler[i].parcalar);
            EXPECT_EQ(dortlu(*c.kademeler[i].parcalar), var ? satir1 : bos)
                << b.role << " " << i + 1;
        }
        ASSERT_TRUE(c.ana);
        EXPECT_EQ(c.ana->salter, b.salter);
        EXPECT_EQ(c.ana->kablo, b.kablo);
        EXPECT_EQ(c.ana->bara, "Baraya gerek yok");
        EXPECT_FALSE(c.sabitKol) << "F = 0 leaves the fixed branch alone";
    }
}

TEST(Boyutlandirma, IkiliKademeler62)
{
    // Scheme 3 doubles from step to step, 1 + 2 + 4 + 8 + 16 = 31 units, and 31 * 2 = 62. The
    // other two miss the total: 5 * 12,5 = 62,5 and 9 * 7 = 63.
    const Boyutlandirma b = boyutlandir(besKademe("62", {"12,5", "7", "2"}));
    const std::array<const char *, 5> guc{"2", "4", "8", "16", "32"};
    const std::array<const char *, 5> sigorta{"16A", "16A", "25A", "50A", "100A"};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(b.kademeler[i].guc, guc[i]);
        EXPECT_EQ(b.kademeler[i].parcalar->sigorta, sigorta[i]);
    }
    EXPECT_EQ(b.kademeler[4].parcalar->bara, "25x3Cu");
    EXPECT_EQ(b.ana->salter, "160");
    EXPECT_EQ(b.ana->kablo, "3x35");
    EXPECT_EQ(b.ana->bara, "25x3 mm2Cu");
}

TEST(Boyutlandirma, EsitToplamdaSonSemaKalir)
{
    // Two schemes reach the total: 5 * 4,5 = 22,5 and, with one single and four double steps, 9 *
    // 2,5 = 22,5. The later one stands, so the steps are 2,5 and four times 5 instead of 4,5
    // throughout. Changing the order in which schemes are tried would change this result.
    const Boyutlandirma b = boyutlandir(besKademe("22,5", {"4,5", "2,5", "1"}));
    EXPECT_EQ(b.kademeler[0].guc, "2,5");
    for (std::size_t i = 1; i < 5; ++i)
        EXPECT_EQ(b.kademeler[i].guc, "5");
    EXPECT_EQ(b.kademeler[5].guc, "");
}

TEST(Boyutlandirma, YuzunUstundekiAdimTabloDisi)
{
    // 232,5 by scheme 3 has a largest step of 120 kVAR.
    const Boyutlandirma b = boyutlandir(besKademe("232,5", {"46,5", "26", "7,5"}));
    // The steps are 7,5, 15, 30, 60 and 120. Scheme 1 meets the total too (5 * 46,5), but the
    // later match stands. Being outside the table concerns a single step; the one before it keeps
    // its normal ratings.
    EXPECT_EQ(b.kademeler[4].guc, "120");
    EXPECT_EQ(dortlu(*b.kademeler[4].parcalar),
              (std::array<std::string, 4>{TabloDisi, TabloDisi, TabloDisi, TabloDisi}));
    EXPECT_EQ(b.kademeler[3].parcalar->sigorta, "160A NH") << "60 kVAR";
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
    // A total of 10 with a unit of 2 is a valid scheme 1 case, so sizing runs to its end while the
    // checks look only at the fixed branch. Its power must come back as the same text that went
    // in.
    const Boyutlandirma b = boyutlandir(besKademe("10", {"2", "1000", "1000"}, GetParam().sabit));
    ASSERT_TRUE(b.sabitKol);
    EXPECT_EQ(b.sabitKol->sigorta, GetParam().metinler[0]);
    EXPECT_EQ(b.sabitKol->kontaktor, GetParam().metinler[1]);
    EXPECT_EQ(b.sabitKol->kablo, GetParam().metinler[2]);
    EXPECT_EQ(b.sabitKol->guc, GetParam().sabit);
}

// The fixed branch gives the same ratings as a step of equal power: 31,5 has the fuse, contactor
// and cable of the 30,5 and 40 rows above.
INSTANTIATE_TEST_SUITE_P(Tablo, SabitKol,
                         ::testing::Values(SabitBant{"trafo_100", "5", {"16A", "9A", "3x2,5"}},
                                           SabitBant{"trafo_630", "31,5", {"100A", "63A", "10"}},
                                           SabitBant{"trafo_1000", "50", {"125A", "80A", "16"}},
                                           SabitBant{
                                               "trafo_2000", "100", {"250A NH", "160A", "50"}}),
                         [](const auto &bilgi) { return std::string(bilgi.param.ad); });

TEST(Boyutlandirma, SabitSifirKolaDokunmaz)
{
    EXPECT_FALSE(boyutlandir(besKademe("10", {"2", "1000", "1000"}, "0")).sabitKol);
}

TEST(Boyutlandirma, RoleSecilmedi)
{
    // The fixed capacitor is set to "5" so that its branch has something to decide; this shows
    // that it does not depend on a relay being chosen.
    BoyutlandirmaGirdisi g = besKademe("10", {"2", "1000", "1000"}, "5");
    g.secilenRole = 0;
    const Boyutlandirma b = boyutlandir(g);
    EXPECT_TRUE(b.roleSecilmedi);
    EXPECT_EQ(b.role, 0);
    // Only the fixed branch is decided.
    EXPECT_TRUE(b.sabitKol);
    EXPECT_FALSE(b.ana);
    for (const KademeBoyutu &k : b.kademeler)
        EXPECT_FALSE(k.guc || k.parcalar);
}

TEST(Boyutlandirma, BosLblSabitHicbirSeyYazdirmaz)
{
    // The result is created outside the call, so it can still be inspected after the exception.
    // The fixed capacitor's text is converted before anything is stored, and an empty text does
    // not count as 0.
    Boyutlandirma b;
    EXPECT_THROW(Boyutlandir(besKademe("10", {"2", "1000", "1000"}, ""), b), ConversionError);
    EXPECT_FALSE(b.sabitKol);
    EXPECT_FALSE(b.ana);
}

TEST(Boyutlandirma, GizliKopyaHatasiSabitKoldanSonra)
{
    BoyutlandirmaGirdisi g = besKademe("10", {"2", "1000", "1000"}, "5");
    // The bad text sits with another relay while relay 5 is selected, so the error shows that unit
    // steps of unselected relays are converted as well.
    g.LblSec[3][2] = "LblSec12S3";
    Boyutlandirma b;
    // A try block is used instead of EXPECT_THROW because the message is checked too; it has to
    // name the text that failed. FAIL() covers the case where nothing is thrown.
    try {
        Boyutlandir(g, b);
        FAIL();
    } catch (const ConversionError &e) {
        EXPECT_STREQ(e.what(), "'LblSec12S3' is not a valid floating point value");
    }
    // The fixed branch decided before the error stays; nothing after it.
    ASSERT_TRUE(b.sabitKol);
    EXPECT_EQ(b.sabitKol->sigorta, "16A");
    EXPECT_EQ(b.role, 0);
    EXPECT_FALSE(b.ana);
    EXPECT_FALSE(b.kademeler[0].guc);
}

} // namespace
} // namespace dengevar
