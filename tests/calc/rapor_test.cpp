// The 32 lines of the report.
#include "baslangic_raporu.h"
#include "hata.h"
#include "hesap.h"
#include "rapor.h"

#include <gtest/gtest.h>

namespace dengevar {
namespace {

// The report of an untouched plant is compared whole, so a change to the text or order of its
// lines shows here.
TEST(Rapor, BaslangicMetinleriyle)
{
    const TTesisBilgileri g;
    THesapSonucu s;
    ASSERT_EQ(HesabiCalistir(g, s), CalismaSonucu::Tamam);
    const std::vector<std::string> beklenen(test::BaslangicRaporu.begin(),
                                            test::BaslangicRaporu.end());
    EXPECT_EQ(RaporSatirlari(g, s), beklenen);
}

TEST(Rapor, Cos2BirIkenQ2Sifir)
{
    TTesisBilgileri g;
    g.Cos2 = "1";
    // A power factor of 1 has tangent 0, so Q2 vanishes. The result passed in is
    // default-constructed: the lines checked here come from the plant's texts and need no finished
    // run.
    const auto satirlar = RaporSatirlari(g, THesapSonucu{});
    ASSERT_EQ(satirlar.size(), 32u);
    EXPECT_EQ(satirlar[12], "Q2 = 0");
    EXPECT_EQ(satirlar[18], "TanQ2 = + Tan0 = 0");
    EXPECT_EQ(satirlar[20], "Q2 = 0");
    EXPECT_EQ(satirlar[24], "Qc = 13772,7548264755");
}

TEST(Rapor, IsaretliRoleUyariMetniyle)
{
    TTesisBilgileri g;
    g.KuruluGuc = "800000";
    g.TalepYuzdesi = "100";
    THesapSonucu s;
    ASSERT_EQ(HesabiCalistir(g, s), CalismaSonucu::Tamam);
    // 553,5 kVAR over the relay's 5, 9 and 31 units: 5 × 111 = 555, 9 × 61,5
    // = 553,5 (steps 61,5 and 4 × 123, marked), 31 × 18 = 558; the least wins.
    EXPECT_EQ(RaporSatirlari(g, s)[28],
              "5 Kademeli Röle İçin Grup dizilişi :Uygun olmayan batarya değeri içeriyor = 553,5");
}

TEST(Rapor, HataOncekiSatirlarKalir)
{
    TTesisBilgileri g;
    g.KuruluGuc = "x";
    // The vector belongs to the caller and is filled line by line, so the lines made before the
    // exception survive it. The fourth shows the installed power as typed, and x does no harm
    // there.
    std::vector<std::string> satirlar;
    EXPECT_THROW(RaporSatirlariniUret(g, THesapSonucu{}, satirlar), ConversionError);
    ASSERT_EQ(satirlar.size(), 16u) << "line 17 is the first to convert the installed power";
    EXPECT_EQ(satirlar.back(), "Q1 = P x TanQ1");
    EXPECT_EQ(satirlar[3], "Kurulu Gücü :x");
}

} // namespace
} // namespace dengevar
