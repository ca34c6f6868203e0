// The money of a profile: the reactive charge per month before and after the
// bank, the mean saving, and the payback from the cost of the bank's panel.
#include "fiyat_profil.h"
#include "tesis.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace dengevar {
namespace {

// A month with the billed energy (inductive + capacitive) before and after.
profil::BataryaAyi ay(int no, double onceEnduktif, double onceKapasitif, double sonraKapasitif)
{
    profil::BataryaAyi a;
    // The year is fixed, so month 1 is reported as "2026-01".
    a.ay.yil = 2026;
    a.ay.ay = no;
    a.once.faturalananEnduktif = onceEnduktif;
    a.once.faturalananKapasitif = onceKapasitif;
    // With no inductive energy left after the bank, the later charge depends on the capacitive
    // argument alone.
    a.sonra.faturalananEnduktif = 0;
    a.sonra.faturalananKapasitif = sonraKapasitif;
    return a;
}

// The start plant's relay 5: five equal 2 kVAR steps, no fixed capacitor.
const profil::Batarya BesKademe{0, 0, 0, 2};

// Prices all parts of the 2 kVAR x 5 bank: 5 x (100 + 12,5 + 40 + 3) + 250 + 20 + 1000 + 500 =
// 2547,5. The order matters, because a test below removes the relay by its position.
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
    // The comparison holds only if the first drawing is the relay with the same five steps as the
    // bank, so the test ends here otherwise.
    ASSERT_EQ(c.cizim.front().role, 5);
    const MalzemeListesi cizim = MalzemeListesiCikar(c.cizim.front());
    const MalzemeListesi banka = BataryaMalzemesi(BesKademe);
    EXPECT_EQ(banka.kondansatorler, cizim.kondansatorler);
    EXPECT_EQ(banka.sigortalar, cizim.sigortalar);
    EXPECT_EQ(banka.anaSalter, cizim.anaSalter);
    EXPECT_EQ(banka.sabitKol, cizim.sabitKol);
    // A fixed capacitor gets its branch.
    profil::Batarya sabitli = BesKademe;
    // Changed on a copy, since the shared bank must stay without a fixed capacitor for the other
    // tests.
    sabitli.sabitKvar = 5;
    ASSERT_TRUE(BataryaMalzemesi(sabitli).sabitKol);
    EXPECT_EQ(BataryaMalzemesi(sabitli).sabitKol->kondansator, "5");
}

TEST(ProfilParasi, IkiAyGeriOdeme)
{
    profil::BataryaSonucu s;
    s.aylar = {ay(1, 800, 200, 0), ay(2, 600, 0, 200)};
    // At 2,5 TL per unit, the first month goes from (800 + 200) x 2,5 = 2500 to 0 and the second
    // from 1500 to 500. The savings of 2500 and 1000 have a mean of 1750.
    const ProfilParasi p = ProfilParasiHesapla(s, BesKademe, 2.5, &Fiyatlar);
    ASSERT_EQ(p.aylar.size(), 2u);
    EXPECT_EQ(p.aylar[0].ay, "2026-01");
    EXPECT_DOUBLE_EQ(p.aylar[0].onceTl, 2500);
    EXPECT_DOUBLE_EQ(p.aylar[0].sonraTl, 0);
    EXPECT_DOUBLE_EQ(p.aylar[1].onceTl, 1500);
    EXPECT_DOUBLE_EQ(p.aylar[1].sonraTl, 500);
    EXPECT_DOUBLE_EQ(p.aylar[1].tasarrufTl, 1000);
    EXPECT_DOUBLE_EQ(p.ortalamaAylikTasarrufTl, 1750);
    // Stops the test before the optional cost is read; a payback also needs every part to be
    // priced.
    ASSERT_TRUE(p.maliyet && p.maliyet->tam());
    EXPECT_DOUBLE_EQ(p.maliyet->toplam, 2547.5);
    ASSERT_TRUE(p.geriOdemeAy);
    // The cost divided by the mean monthly saving, about 1,46 months, not rounded up to whole
    // months.
    EXPECT_DOUBLE_EQ(*p.geriOdemeAy, 2547.5 / 1750);
}

TEST(ProfilParasi, ReaktorKollariKademeTablosundan)
{
    // A fixed reactor of 7,5 kVAr and two steps of 3 kVAr: each branch takes
    // the parts a capacitor step of its power takes in a drawn bank.
    const profil::Reaktor reaktor{7.5, 3, 2};
    const MalzemeListesi m = BataryaMalzemesi(BesKademe, reaktor);
    // Banks of a single step power serve as the reference, so the expected fuse, contactor and
    // cable come from the step table itself and follow it if it changes.
    const MalzemeListesi yedibucuk = BataryaMalzemesi({0, 0, 0, 7.5});
    const MalzemeListesi uc = BataryaMalzemesi({0, 0, 0, 3});
    // The fixed reactor comes first with a count of 1, then the equal steps as one entry with
    // their number.
    ASSERT_EQ(m.reaktorKollari.size(), 2u);
    EXPECT_EQ(m.reaktorKollari[0],
              (ReaktorKolMalzemesi{"7,5", yedibucuk.sigortalar.at(0).deger,
                                   yedibucuk.kontaktorler.at(0).deger,
                                   yedibucuk.kablolar.at(0).deger, 1}));
    EXPECT_EQ(m.reaktorKollari[1],
              (ReaktorKolMalzemesi{"3", uc.sigortalar.at(0).deger, uc.kontaktorler.at(0).deger,
                                   uc.kablolar.at(0).deger, 2}));
    // The bank's own parts stay as they were; no reactor, no branch.
    EXPECT_EQ(m.kondansatorler, BataryaMalzemesi(BesKademe).kondansatorler);
    // A step power with a step count of 0 and no fixed part makes no branch.
    EXPECT_TRUE(BataryaMalzemesi(BesKademe, {0, 3, 0}).reaktorKollari.empty());

    // Priced as `reaktor` by its kVAr, its fuse, contactor and cable with the
    // bank's; a price list without reactors names them as unpriced.
    FiyatListesi fiyatlar = Fiyatlar;
    fiyatlar.satirlar.push_back({"reaktor", "7,5", 900});
    fiyatlar.satirlar.push_back({"reaktor", "3", 400});
    // Uses the shared list, which has no reactor prices, and not the extended copy whose name
    // differs only in its first letter.
    const Maliyet eksik = MaliyetHesapla(m, Fiyatlar);
    EXPECT_FALSE(eksik.tam());
    EXPECT_NE(std::find(eksik.eksik.begin(), eksik.eksik.end(), EksikFiyat{"reaktor", "7,5"}),
              eksik.eksik.end());
    const Maliyet sadeceBanka = MaliyetHesapla(BataryaMalzemesi(BesKademe), fiyatlar);
    const Maliyet reaktorlu = MaliyetHesapla(m, fiyatlar);
    double reaktorler = 0;
    for (const MaliyetKalemi &k : reaktorlu.kalemler)
        if (k.kalem == "reaktor")
            reaktorler += k.tutar.value_or(0);
    // A reactor line without a price would add 0 to the sum and so fail this comparison.
    EXPECT_DOUBLE_EQ(reaktorler, 900 + 2 * 400);

    profil::BataryaSonucu s;
    s.aylar = {ay(1, 0, 800, 0)};
    const ProfilParasi p = ProfilParasiHesapla(s, BesKademe, 2.5, &fiyatlar, reaktor);
    ASSERT_TRUE(p.maliyet);
    EXPECT_DOUBLE_EQ(p.maliyet->toplam, reaktorlu.toplam);
    // The branches also bring fuses, contactors and cables, which raise the total where the list
    // prices them, so this is only a lower bound.
    EXPECT_GE(p.maliyet->toplam, sadeceBanka.toplam + 900 + 2 * 400);
}

// One case without a payback and the sentence that explains it. The missing-price flag matters
// only when a price list is given.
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
    // A null pointer stands for no price list at all, which gets a different reason from a list
    // with a gap in it.
    const FiyatListesi *f = !d.fiyatListesi ? nullptr : d.eksikFiyat ? &eksik : &Fiyatlar;
    const ProfilParasi p = ProfilParasiHesapla(s, BesKademe, 2.5, f);
    EXPECT_FALSE(p.geriOdemeAy);
    EXPECT_EQ(p.geriOdemeYok, d.neden);
}

// Zero savings and an empty month list give the same reason, so neither ends in a division by
// zero. The other two rows save 100 x 2,5 = 250, which leaves the cost as the only obstacle.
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
