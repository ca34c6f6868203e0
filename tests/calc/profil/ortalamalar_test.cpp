// The hour-of-day and day-of-week averages of the net reactive power, and the
// day and minute of a point in time they rest on.
#include "an.h"
#include "ortalamalar.h"

#include <gtest/gtest.h>

#include <tuple>

namespace dengevar::profil {
namespace {

void ekle(Seri &s, Dakika bas, int dk, double ri, double rc, AralikDurumu durum = AralikDurumu::Var)
{
    s.baslangic.push_back(bas);
    s.uzunlukDk.push_back(dk);
    s.aktif.push_back(0);
    s.enduktif.push_back(ri);
    s.kapasitif.push_back(rc);
    s.durum.push_back(durum);
}

class GunVeDakikasi : public testing::TestWithParam<std::tuple<Dakika, Dakika, Dakika>>
{
};

TEST_P(GunVeDakikasi, FloorsBefore1970)
{
    const auto [t, gun, dakika] = GetParam();
    const GunVeDakika g = GunuVeDakikasi(t);
    EXPECT_EQ(g.gun, gun);
    EXPECT_EQ(g.dakika, dakika);
}

INSTANTIATE_TEST_SUITE_P(Sinirlar, GunVeDakikasi,
                         testing::Values(std::tuple<Dakika, Dakika, Dakika>{0, 0, 0},
                                         std::tuple<Dakika, Dakika, Dakika>{1439, 0, 1439},
                                         std::tuple<Dakika, Dakika, Dakika>{1440, 1, 0},
                                         std::tuple<Dakika, Dakika, Dakika>{-1, -1, 1439},
                                         std::tuple<Dakika, Dakika, Dakika>{-1440, -1, 0},
                                         std::tuple<Dakika, Dakika, Dakika>{-1441, -2, 1439}));

TEST(ReaktifOrtalamalari, ByHourOfStartAndWeekdayMondayFirst)
{
    Seri s;
    // Monday 1 January 2024, 08:00 and 08:15: Q = 4 / 0.25 h = 16 and 0 kVAr.
    ekle(s, an(2024, 1, 1, 8, 0), 15, 5, 1);
    ekle(s, an(2024, 1, 1, 8, 15), 15, 2, 2);
    // Sunday 7 January, 23:00, an hour of capacitive power: Q = −3.
    ekle(s, an(2024, 1, 7, 23), 60, 0, 3);
    // An index file's long interval: 4 kVArh over two hours is 2 kVAr, at its start hour.
    ekle(s, an(2024, 1, 3, 10), 120, 4, 0, AralikDurumu::UzunAralik);
    // Missing: counts nowhere, though its zeros would pull hour 8 down.
    ekle(s, an(2024, 1, 2, 8, 30), 15, 0, 0, AralikDurumu::Eksik);

    const ReaktifOrtalamalari o = ReaktifOrtalamalariniHesapla(s);
    EXPECT_DOUBLE_EQ(o.saat[8], 8);
    EXPECT_DOUBLE_EQ(o.saat[23], -3);
    EXPECT_DOUBLE_EQ(o.saat[10], 2);
    EXPECT_DOUBLE_EQ(o.saat[11], 0);
    EXPECT_DOUBLE_EQ(o.gun[0], 8);  // Monday
    EXPECT_DOUBLE_EQ(o.gun[1], 0);  // Tuesday: only the missing interval
    EXPECT_DOUBLE_EQ(o.gun[2], 2);  // Wednesday
    EXPECT_DOUBLE_EQ(o.gun[6], -3); // Sunday
}

TEST(ReaktifOrtalamalari, BeforeTheEpochFallsOnTheRightDayAndHour)
{
    Seri s;
    // Wednesday 31 December 1969, 23:30.
    ekle(s, an(1969, 12, 31, 23, 30), 30, 1, 0);
    const ReaktifOrtalamalari o = ReaktifOrtalamalariniHesapla(s);
    EXPECT_DOUBLE_EQ(o.saat[23], 2);
    EXPECT_DOUBLE_EQ(o.gun[2], 2);
    EXPECT_DOUBLE_EQ(o.gun[3], 0);
}

} // namespace
} // namespace dengevar::profil
