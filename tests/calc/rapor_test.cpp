// The 32 lines of the report.
#include "hata.h"
#include "hesap.h"
#include "rapor.h"

#include <gtest/gtest.h>

namespace dengevar {
namespace {

TEST(Rapor, BaslangicMetinleriyle)
{
    const TTesisBilgileri g;
    THesapSonucu s;
    ASSERT_EQ(HesabiCalistir(g, s), CalismaSonucu::Tamam);
    const std::vector<std::string> beklenen = {
        "Trafo Gücü :0",
        "Trafo Dengevar Gücü :0",
        "",
        "Kurulu Gücü :18000",
        "Talep Yüzdesi :75",
        "",
        "Mevcut CosQ Değeri :",
        "CosQ1 = 0,70",
        "Q1 = 45,5729959991943",
        "",
        "İstenen CosQ Değeri :",
        "CosQ2 = :0,95",
        "Q2 = 18,1948723387668",
        "",
        "TanQ1 = + Tan45,5729959991943 = 1,02020406122041",
        "Q1 = P x TanQ1",
        "Q1 = 13772,7548264755",
        "",
        "TanQ2 = + Tan18,1948723387668 = 0,328684105178863",
        "Q2 = P x TanQ2",
        "Q2 = 4437,23541991465",
        "",
        "Kurulması gereken dengevar gücü değeri",
        "Qc = Q1 - Q2",
        "Qc = 9335,51940656085",
        "Hesaplanan Kondansatör Gücü :9,5KVAR(Yuvarlama)",
        "",
        "Buna Göre : ",
        "5 Kademeli Röle İçin Grup dizilişi :2 + 2 + 2 + 2 + 2 = 10",
        "7 Kademeli Röle İçin Grup dizilişi :1,5 + 1,5 + 1,5 + 1,5 + 1,5 + 1,5 + 1,5 = 10,5",
        "8 Kademeli Röle İçin Grup dizilişi :1,5 + 1,5 + 1,5 + 1,5 + 1,5 + 1,5 + 1,5 + 1,5 = 12",
        "12 Kademeli Röle İçin Grup dizilişi :0,5 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 = "
        "11,5",
    };
    EXPECT_EQ(RaporSatirlari(g, s), beklenen);
}

TEST(Rapor, Cos2BirIkenQ2Sifir)
{
    TTesisBilgileri g;
    g.Cos2 = "1";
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
    EXPECT_EQ(RaporSatirlari(g, s)[28],
              "5 Kademeli Röle İçin Grup dizilişi :Uygun olmayan batarya değeri içeriyor = " +
                  s.LblUygunSec[0]);
}

TEST(Rapor, HataOncekiSatirlarKalir)
{
    TTesisBilgileri g;
    g.KuruluGuc = "x";
    std::vector<std::string> satirlar;
    EXPECT_THROW(RaporSatirlariniUret(g, THesapSonucu{}, satirlar), ConversionError);
    ASSERT_EQ(satirlar.size(), 16u) << "line 17 is the first to convert the installed power";
    EXPECT_EQ(satirlar.back(), "Q1 = P x TanQ1");
    EXPECT_EQ(satirlar[3], "Kurulu Gücü :x");
}

} // namespace
} // namespace dengevar
