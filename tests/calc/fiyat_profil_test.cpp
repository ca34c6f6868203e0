// The money of a profile: the reactive charge per month before and after the
// bank, the mean saving, and the payback from the cost of the bank's panel.
#include "fiyat_profil.h"
#include "tesis.h"

#include <gtest/gtest.h>

namespace dengevar {
namespace {

// A month with the billed energy (inductive + capacitive) before and after.
profil::BataryaAyi ay(int no, double onceEnduktif, double onceKapasitif, double sonraKapasitif)
{
    profil::BataryaAyi a;
    a.ay.yil = 2026;
    a.ay.ay = no;
    a.once.faturalananEnduktif = onceEnduktif;
    a.once.faturalananKapasitif = onceKapasitif;
    a.sonra.faturalananEnduktif = 0;
    a.sonra.faturalananKapasitif = sonraKapasitif;
    return a;
}

// The start plant's relay 5: five equal 2 kVAR steps, no fixed capacitor.
const profil::Batarya BesKademe{0, 0, 0, 2};

const FiyatListesi Fiyatlar{{{"kondansator", "2", 100},
                             {"sigorta", "16A", 12.5},
                             {"kontaktor", "9A", 40},
                             {"kablo", "3x2,5", 3},
                             {"ana_salter", "25", 250},
                             {"ana_kablo", "3x4", 20},
                             {"role", "5", 1000},
                             {"diger", "Pano", 500}}};

TEST(ProfilParasi, BataryaninMalzemesiCizimle)
{
    const TesisCalismasi c = TesisiHesapla(Tesis{});
    ASSERT_EQ(c.cizim.front().role, 5);
    const MalzemeListesi cizim = MalzemeListesiCikar(c.cizim.front());
    const MalzemeListesi banka = BataryaMalzemesi(BesKademe);
    EXPECT_EQ(banka.kondansatorler, cizim.kondansatorler);
    EXPECT_EQ(banka.sigortalar, cizim.sigortalar);
    EXPECT_EQ(banka.anaSalter, cizim.anaSalter);
    EXPECT_EQ(banka.sabitKol, cizim.sabitKol);
    // A fixed capacitor gets its branch.
    profil::Batarya sabitli = BesKademe;
    sabitli.sabitKvar = 5;
    ASSERT_TRUE(BataryaMalzemesi(sabitli).sabitKol);
    EXPECT_EQ(BataryaMalzemesi(sabitli).sabitKol->kondansator, "5");
}

TEST(ProfilParasi, IkiAyGeriOdeme)
{
    profil::BataryaSonucu s;
    s.aylar = {ay(1, 800, 200, 0), ay(2, 600, 0, 200)};
    const ProfilParasi p = ProfilParasiHesapla(s, BesKademe, 2.5, &Fiyatlar);
    ASSERT_EQ(p.aylar.size(), 2u);
    EXPECT_EQ(p.aylar[0].ay, "2026-01");
    EXPECT_DOUBLE_EQ(p.aylar[0].onceTl, 2500);
    EXPECT_DOUBLE_EQ(p.aylar[0].sonraTl, 0);
    EXPECT_DOUBLE_EQ(p.aylar[1].onceTl, 1500);
    EXPECT_DOUBLE_EQ(p.aylar[1].sonraTl, 500);
    EXPECT_DOUBLE_EQ(p.aylar[1].tasarrufTl, 1000);
    EXPECT_DOUBLE_EQ(p.ortalamaAylikTasarrufTl, 1750);
    ASSERT_TRUE(p.maliyet && p.maliyet->tam());
    EXPECT_DOUBLE_EQ(p.maliyet->toplam, 2547.5);
    ASSERT_TRUE(p.geriOdemeAy);
    EXPECT_DOUBLE_EQ(*p.geriOdemeAy, 2547.5 / 1750);
}

struct GeriOdemesiz
{
    const char *ad;
    std::vector<profil::BataryaAyi> aylar;
    bool fiyatListesi;
    bool eksikFiyat;
    const char *neden;
};

class ProfilParasiYok : public ::testing::TestWithParam<GeriOdemesiz>
{
};

TEST_P(ProfilParasiYok, NedeniSoylenir)
{
    const GeriOdemesiz &d = GetParam();
    profil::BataryaSonucu s;
    s.aylar = d.aylar;
    FiyatListesi eksik = Fiyatlar;
    eksik.satirlar.erase(eksik.satirlar.begin() + 6); // the relay
    const FiyatListesi *f = !d.fiyatListesi ? nullptr : d.eksikFiyat ? &eksik : &Fiyatlar;
    const ProfilParasi p = ProfilParasiHesapla(s, BesKademe, 2.5, f);
    EXPECT_FALSE(p.geriOdemeAy);
    EXPECT_EQ(p.geriOdemeYok, d.neden);
}

INSTANTIATE_TEST_SUITE_P(
    Tablo, ProfilParasiYok,
    ::testing::Values(
        GeriOdemesiz{"tasarruf_sifir",
                     {ay(1, 0, 0, 0), ay(2, 0, 0, 0)},
                     true,
                     false,
                     "Tasarruf yok: batarya aylık reaktif bedeli ortalamada azaltmıyor; geri "
                     "ödeme süresi hesaplanamaz."},
        GeriOdemesiz{"ay_yok",
                     {},
                     true,
                     false,
                     "Tasarruf yok: batarya aylık reaktif bedeli ortalamada azaltmıyor; geri "
                     "ödeme süresi hesaplanamaz."},
        GeriOdemesiz{"fiyat_listesi_yok",
                     {ay(1, 100, 0, 0)},
                     false,
                     false,
                     "Fiyat listesi verilmedi: bataryanın maliyeti bilinmiyor."},
        GeriOdemesiz{"eksik_fiyat",
                     {ay(1, 100, 0, 0)},
                     true,
                     true,
                     "Maliyet eksik: fiyatı olmayan parçalar var; geri ödeme süresi "
                     "hesaplanmadı."}),
    [](const auto &bilgi) { return std::string(bilgi.param.ad); });

} // namespace
} // namespace dengevar
