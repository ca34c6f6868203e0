// The one-pass reading of plain numbers gives what the general grammar
// gives, and only for texts that grammar reads the same way.
#include "okuma/sayilar.h"

#include <gtest/gtest.h>

#include <cmath>

namespace dengevar::profil::okuma {
namespace {

// One text, the decimal mark it is read with, and whether duzSayi takes it. A row with duz false
// checks the refusal alone and expects nothing of the value.
struct DuzSayiDurumu
{
    const char *ad;
    const char *metin;
    char ondalik;
    bool duz; // read by the one-pass path
};

class DuzSayiTablosu : public ::testing::TestWithParam<DuzSayiDurumu>
{
};

TEST_P(DuzSayiTablosu, GenelOkumaylaAyni)
{
    const DuzSayiDurumu &d = GetParam();
    // Neither start value can be the right answer of an accepted row, so a duzSayi that returned
    // true without filling its outputs would fail the comparisons below.
    double deger = -1;
    std::uint8_t basamak = 99;
    ASSERT_EQ(duzSayi(d.metin, d.ondalik, deger, basamak), d.duz);
    if (!d.duz)
        return;
    const auto genel = sayiCoz(d.metin, d.ondalik);
    ASSERT_TRUE(genel.has_value());
    EXPECT_EQ(deger, *genel); // bit for bit: the same digits reach from_chars
    EXPECT_EQ(basamak, basamakSayisi(d.metin, d.ondalik));
}

// The mark passed in decides: 46,978 is plain with ',' while 1.234 is refused with it, because the
// dot is then not the decimal mark. Where a mark stands it needs digits on both sides, so 5. and
// .5 are refused, and so is a run of 49 digits with nothing else in it.
INSTANTIATE_TEST_SUITE_P(
    Metinler, DuzSayiTablosu,
    ::testing::Values(
        DuzSayiDurumu{"tam", "40", '.', true}, DuzSayiDurumu{"nokta", "125000.500", '.', true},
        DuzSayiDurumu{"virgul", "46,978", ',', true},
        DuzSayiDurumu{"sifirla_baslayan", "0,370", ',', true},
        DuzSayiDurumu{"on_yedi_basamak", "12345678901234567.25", '.', true},
        DuzSayiDurumu{"otuz_basamaktan_cok", "1.0000000000000000000000000000000001", '.', true},
        // Anything else goes the general way, which reads it as its own grammar says.
        DuzSayiDurumu{"grup", "1.046,978", ',', false},
        DuzSayiDurumu{"oteki_isaret", "1.234", ',', false}, DuzSayiDurumu{"us", "1e5", '.', false},
        DuzSayiDurumu{"eksi", "-5", '.', false}, DuzSayiDurumu{"isaretle_biten", "5.", '.', false},
        DuzSayiDurumu{"isaretle_baslayan", ".5", '.', false}, DuzSayiDurumu{"bos", "", '.', false},
        DuzSayiDurumu{"tire", "-", '.', false},
        DuzSayiDurumu{"cok_uzun", "1234567890123456789012345678901234567890123456789", '.', false}),
    [](const auto &i) { return std::string(i.param.ad); });

struct IpucuDurumu
{
    const char *ad;
    const char *metin;
    Ondalik beklenen;
};

class OndalikIpucuTablosu : public ::testing::TestWithParam<IpucuDurumu>
{
};

TEST_P(OndalikIpucuTablosu, Ipucu)
{
    EXPECT_EQ(ondalikIpucu(GetParam().metin), GetParam().beklenen);
}

// One mark before exactly three digits can be a group or a decimal mark, hence Belirsiz for
// 46,978. A leading 0, four digits before the mark or an exponent rules out grouping, and a mark
// that repeats must be the group mark, so 1,234,567 points to the dot.
INSTANTIATE_TEST_SUITE_P(
    Metinler, OndalikIpucuTablosu,
    ::testing::Values(IpucuDurumu{"isaretsiz", "40", Ondalik::Bilinmez},
                      IpucuDurumu{"uc_basamak_belirsiz", "46,978", Ondalik::Belirsiz},
                      IpucuDurumu{"sifirla_virgul", "0,370", Ondalik::Virgul},
                      IpucuDurumu{"dort_tam_basamak", "1000,000", Ondalik::Virgul},
                      IpucuDurumu{"iki_ondalik", "12.50", Ondalik::Nokta},
                      IpucuDurumu{"bosluklu", " 1.234 ", Ondalik::Belirsiz},
                      IpucuDurumu{"grup_ve_ondalik", "1.046,978", Ondalik::Virgul},
                      IpucuDurumu{"tekrarlanan_grup", "1,234,567", Ondalik::Nokta},
                      IpucuDurumu{"us", "1.234e3", Ondalik::Nokta},
                      IpucuDurumu{"sayi_degil", "abc", Ondalik::Gecersiz}),
    [](const auto &i) { return std::string(i.param.ad); });

} // namespace
} // namespace dengevar::profil::okuma
