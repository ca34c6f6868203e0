#include "an.h"
#include "aylar.h"

#include <gtest/gtest.h>

namespace dengevar::profil {
namespace {

// A series of `adet` intervals of `dk` minutes from `bas`, each with the same energies.
Seri duzSeri(Dakika bas, std::size_t adet, int dk, double aktif, double enduktif, double kapasitif)
{
    Seri s;
    s.aralikDk = dk;
    for (std::size_t i = 0; i < adet; ++i) {
        s.baslangic.push_back(bas + static_cast<Dakika>(i) * dk);
        s.uzunlukDk.push_back(dk);
        s.aktif.push_back(aktif);
        s.enduktif.push_back(enduktif);
        s.kapasitif.push_back(kapasitif);
        s.durum.push_back(AralikDurumu::Var);
    }
    return s;
}

TEST(AylaraBol, IntervalBelongsToTheMonthOfItsStart)
{
    // 31 July 23:00 to 1 August 01:00, hourly: the 23:00 interval ends at
    // midnight and is July's; July is not whole (it starts on the 31st).
    const Seri s = duzSeri(an(2025, 7, 31, 23), 2, 60, 1, 0, 0);
    const auto aylar = AylaraBol(s);
    ASSERT_EQ(aylar.size(), 2u);
    EXPECT_EQ(aylar[0].metin(), "2025-07");
    EXPECT_EQ(aylar[0].ilk, 0u);
    EXPECT_EQ(aylar[0].son, 1u);
    EXPECT_EQ(aylar[1].metin(), "2025-08");
    EXPECT_EQ(aylar[1].ilk, 1u);
    EXPECT_EQ(aylar[1].son, 2u);
    EXPECT_FALSE(aylar[0].tam);
    EXPECT_FALSE(aylar[1].tam);
}

TEST(AylaraBol, WholeMonthOnlyWhenCoveredAndNothingMissing)
{
    // February 2024 (a leap year): 29 days of hours, and the first hour of March.
    Seri s = duzSeri(an(2024, 2, 1), 29 * 24 + 1, 60, 1, 0, 0);
    auto aylar = AylaraBol(s);
    ASSERT_EQ(aylar.size(), 2u);
    EXPECT_TRUE(aylar[0].tam);
    EXPECT_FALSE(aylar[1].tam);

    s.durum[5] = AralikDurumu::Eksik;
    EXPECT_FALSE(AylaraBol(s)[0].tam);

    // A long interval inside the month is real energy: the month stays whole.
    Seri uzun = duzSeri(an(2024, 2, 1), 29 * 24 - 2, 60, 1, 0, 0);
    uzun.uzunlukDk[10] = 180;
    for (std::size_t i = 11; i < uzun.boyut(); ++i)
        uzun.baslangic[i] += 120;
    EXPECT_TRUE(AylaraBol(uzun)[0].tam);

    // December runs into the next year.
    EXPECT_TRUE(AylaraBol(duzSeri(an(2025, 12, 1), 31 * 24, 60, 1, 0, 0))[0].tam);
}

TEST(AylaraBol, LongIntervalAcrossTheMonthEndMakesNeitherWhole)
{
    Seri s = duzSeri(an(2025, 1, 1), 31 * 24 + 28 * 24, 60, 1, 0, 0);
    // Joins 31 Jan 23:00 and the first hour of February into one interval.
    const std::size_t i = 31 * 24 - 1;
    s.uzunlukDk[i] = 120;
    s.baslangic.erase(s.baslangic.begin() + i + 1);
    s.uzunlukDk.erase(s.uzunlukDk.begin() + i + 1);
    s.durum.erase(s.durum.begin() + i + 1);
    s.aktif.pop_back();
    s.enduktif.pop_back();
    s.kapasitif.pop_back();
    const auto aylar = AylaraBol(s);
    ASSERT_EQ(aylar.size(), 2u);
    EXPECT_FALSE(aylar[0].tam);
    EXPECT_FALSE(aylar[1].tam);
}

struct DegerlendirmeDurumu
{
    const char *ad;
    double aktif, enduktif, kapasitif;
    std::optional<double> kva;
    std::optional<double> enduktifSinir, kapasitifSinir;
    std::optional<bool> enduktifAsildi, kapasitifAsildi;
    std::optional<double> faturalananEnduktif, faturalananKapasitif;
};

class AyiDegerlendirTest : public testing::TestWithParam<DegerlendirmeDurumu>
{
};

TEST_P(AyiDegerlendirTest, LimitsFlagsAndBilledEnergy)
{
    const DegerlendirmeDurumu &d = GetParam();
    const AyOzeti o =
        AyiDegerlendir(AyAraligi{2025, 8, 0, 0, true}, d.aktif, d.enduktif, d.kapasitif, d.kva);
    EXPECT_TRUE(o.tam);
    EXPECT_EQ(o.enduktifSinir, d.enduktifSinir);
    EXPECT_EQ(o.kapasitifSinir, d.kapasitifSinir);
    EXPECT_EQ(o.enduktifAsildi, d.enduktifAsildi);
    EXPECT_EQ(o.kapasitifAsildi, d.kapasitifAsildi);
    EXPECT_EQ(o.faturalananEnduktif, d.faturalananEnduktif);
    EXPECT_EQ(o.faturalananKapasitif, d.faturalananKapasitif);
}

INSTANTIATE_TEST_SUITE_P(
    Aylar, AyiDegerlendirTest,
    testing::Values(
        DegerlendirmeDurumu{"kurulu_guc_yok", 100, 50, 50, std::nullopt, {}, {}, {}, {}, {}, {}},
        DegerlendirmeDurumu{"tarife_disi_9_kva", 100, 50, 50, 9, {}, {}, {}, {}, {}, {}},
        // 0.1 + 0.2 is a hair above 0.3 in binary; at 15 digits the ratio is the limit.
        DegerlendirmeDurumu{"oran_sinira_esit_asilmaz", 1000, 200, 150, 50, 20, 15, false, false, 0,
                            0},
        DegerlendirmeDurumu{"ondalik_tasma_sinirda_kalir", 3, 0.6000000000000001, 0.45, 50, 20, 15,
                            false, false, 0, 0},
        DegerlendirmeDurumu{"asilinca_tamami_faturalanir", 1000, 200.5, 151, 50, 20, 15, true, true,
                            200.5, 151},
        DegerlendirmeDurumu{"kucuk_abone_sinirlari", 100, 33, 21, 49.9, 33, 20, false, true, 0, 21},
        DegerlendirmeDurumu{"aktifsiz_reaktif_asar", 0, 0, 2, 50, 20, 15, false, true, 0, 2}),
    [](const testing::TestParamInfo<DegerlendirmeDurumu> &i) { return std::string(i.param.ad); });

TEST(AylariOzetle, MissingIntervalsAreNotSummedAndPeakIsPower)
{
    Seri s = duzSeri(an(2025, 8, 1), 4, 15, 2, 1, 0.5);
    s.aktif[1] = 5; // 20 kW over 15 minutes
    s.durum[2] = AralikDurumu::Eksik;
    s.aktif[2] = 100; // an Eksik interval's value is never used
    const auto ozet = AylariOzetle(s, AylaraBol(s), 100.0);
    ASSERT_EQ(ozet.size(), 1u);
    EXPECT_DOUBLE_EQ(ozet[0].aktif, 9);
    EXPECT_DOUBLE_EQ(ozet[0].enduktif, 3);
    EXPECT_DOUBLE_EQ(ozet[0].kapasitif, 1.5);
    EXPECT_EQ(ozet[0].enduktifOran, 33.3333333333333); // 15 significant digits
    EXPECT_DOUBLE_EQ(EnYuksekKw(s), 20);
}

} // namespace
} // namespace dengevar::profil
