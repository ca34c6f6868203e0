// Number texts: writing with 15 significant digits and a decimal comma, and
// reading back with a strict grammar.
#include "hata.h"
#include "sayi_metni.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <locale.h>
#include <random>
#include <string>

namespace dengevar {
namespace {

struct YazmaDurumu
{
    const char *ad;
    long double deger;
    const char *metin;
};

class SayiYazma : public ::testing::TestWithParam<YazmaDurumu>
{
};

TEST_P(SayiYazma, MetinTutar)
{
    EXPECT_EQ(formatNumber(GetParam().deger), GetParam().metin);
}

// Plain notation runs from 0,00001 up to 15 whole digits, and the choice is made after rounding:
// 999999999999999.5 becomes 1E15, and 0.0000099999999999999999 becomes 0,00001 rather than 1E-5.
// Trailing zeros are dropped and -0 loses its sign. The rows 1.000000000000005003 and
// 1.000000000000004997 would be the same number as doubles; they come out different only if the
// rounding works on the full long double.
const YazmaDurumu YazmaTablosu[] = {
    YazmaDurumu{"sifir", 0.0L, "0"}, YazmaDurumu{"eksi_sifir", -0.0L, "0"},
    YazmaDurumu{"yarim", 0.5L, "0,5"}, YazmaDurumu{"bir", 1.0L, "1"},
    YazmaDurumu{"dokuz_bucuk", 9.5L, "9,5"}, YazmaDurumu{"on", 10.0L, "10"},
    YazmaDurumu{"alti_yuz", 600.0L, "600"}, YazmaDurumu{"negatif", -1.25L, "-1,25"},
    YazmaDurumu{"ucte_iki", 2.0L / 3, "0,666666666666667"}, YazmaDurumu{"onda_bir", 0.1L, "0,1"},
    YazmaDurumu{"sinirda_kucuk", 0.00001L, "0,00001"},
    YazmaDurumu{"bilimsel_kucuk", 4.5e-6L, "4,5E-6"},
    YazmaDurumu{"bilimsel_negatif", -4.5e-6L, "-4,5E-6"},
    YazmaDurumu{"on_bes_basamak", 999999999999999.0L, "999999999999999"},
    YazmaDurumu{"yuvarlaninca_on_alti_basamak", 999999999999999.5L, "1E15"},
    YazmaDurumu{"on_alti_basamak", 1e15L, "1E15"},
    YazmaDurumu{"uzun_bilimsel", 123456789012345678.0L, "1,23456789012346E17"},
    YazmaDurumu{"buyuk_us", 1e4930L, "1E4930"},
    YazmaDurumu{"yuvarlaninca_sinira", 0.0000099999999999999999L, "0,00001"},
    YazmaDurumu{"kesir_yuvarlama", 0.1234567890123456L, "0,123456789012346"},
    // Just above a rounding boundary of the 15th digit
    YazmaDurumu{"genisletilmis_yuvarlama", 1.000000000000005003L, "1,00000000000001"},
    YazmaDurumu{"sinirin_hemen_alti", 1.000000000000004997L, "1"},
    YazmaDurumu{"kvar", 9.33551940656085L, "9,33551940656085"}};

INSTANTIATE_TEST_SUITE_P(Tablo, SayiYazma, ::testing::ValuesIn(YazmaTablosu),
                         [](const auto &bilgi) { return std::string(bilgi.param.ad); });

// Neither has a number text: parseNumber refuses inf and nan, so what was written could not be
// read back.
TEST(SayiYazma, SonsuzVeTanimsizYazilmaz)
{
    EXPECT_THROW(formatNumber(INFINITY), ArithmeticError);
    EXPECT_THROW(formatNumber(NAN), ArithmeticError);
}

struct OkumaDurumu
{
    const char *ad;
    const char *metin;
    long double deger;
};

class SayiOkuma : public ::testing::TestWithParam<OkumaDurumu>
{
};

TEST_P(SayiOkuma, DegerTutar)
{
    // Exact, without a tolerance: 0,70 must give the same long double as the literal 0.7L, so a
    // detour through double would fail.
    EXPECT_EQ(parseNumber(GetParam().metin), GetParam().deger);
}

// Digits may be missing on one side of the comma, outer spaces and a leading plus are accepted,
// and e serves as well as E. A number too small for the type becomes 0, while one too large is
// refused in the table further down.
const OkumaDurumu OkumaTablosu[] = {OkumaDurumu{"tam", "18000", 18000.0L},
                                    OkumaDurumu{"virgullu", "0,70", 0.7L},
                                    OkumaDurumu{"sinir_044", "0,44", 0.44L},
                                    OkumaDurumu{"bosluklu", "  75 ", 75.0L},
                                    OkumaDurumu{"arti_isaret", "+1,5", 1.5L},
                                    OkumaDurumu{"eksi", "-2", -2.0L},
                                    OkumaDurumu{"bastan_virgul", ",5", 0.5L},
                                    OkumaDurumu{"sondan_virgul", "5,", 5.0L},
                                    OkumaDurumu{"us", "1,5E3", 1500.0L},
                                    OkumaDurumu{"kucuk_us", "4,5e-6", 4.5e-6L},
                                    OkumaDurumu{"artili_us", "2E+2", 200.0L},
                                    OkumaDurumu{"bastaki_sifirlar", "095", 95.0L},
                                    OkumaDurumu{"cok_kucuk_sifir", "1E-99999", 0.0L},
                                    OkumaDurumu{"eksi_sifir", "-0", 0.0L}};

INSTANTIATE_TEST_SUITE_P(Tablo, SayiOkuma, ::testing::ValuesIn(OkumaTablosu),
                         [](const auto &bilgi) { return std::string(bilgi.param.ad); });

// The table cannot show this, since -0 == 0. The second text reaches its zero by underflow,
// another way to a signed zero.
TEST(SayiOkuma, EksiSifirIsaretsizOlur)
{
    EXPECT_FALSE(std::signbit(parseNumber("-0")));
    EXPECT_FALSE(std::signbit(parseNumber("-1E-99999")));
}

TEST(SayiOkuma, AltNormalDegerGeriOkunur)
{
    // Five steps of the smallest long double. Neighbours are a fifth of the value apart, so 15
    // digits identify it; the reader must not take a result this small for 0 or for an error.
    const long double kucuk = LDBL_TRUE_MIN * 5;
    EXPECT_EQ(parseNumber(formatNumber(kucuk)), kucuk);
}

struct HataliMetin
{
    const char *ad;
    // Not a const char *, since one row has a NUL inside its text.
    std::string metin;
};

class HataliSayi : public ::testing::TestWithParam<HataliMetin>
{
};

TEST_P(HataliSayi, DonusturmeHatasiVerir)
{
    const std::string &metin = GetParam().metin;
    try {
        parseNumber(metin);
        FAIL() << "accepted: " << metin;
    } catch (const ConversionError &e) {
        // what() is a C string: a NUL in the text ends the message there.
        const std::string beklenen = "'" + metin + "' is not a valid floating point value";
        // For 5 followed by a NUL both sides are an opening quote and the 5, nothing more.
        EXPECT_EQ(std::string(e.what()), std::string(beklenen.c_str()));
    }
}

// The length in bos_karakterli keeps the NUL; without it the text would be 5, a valid number.
// 2E4932 is above the largest extended long double, about 1,19E4932. A tab is refused although
// outer spaces pass, and a point is refused both as decimal sign and as thousands separator.
const HataliMetin HataliTablosu[] = {HataliMetin{"bos", ""},
                                     HataliMetin{"yalniz_bosluk", "   "},
                                     HataliMetin{"yalniz_virgul", ","},
                                     HataliMetin{"nokta", "1.5"},
                                     HataliMetin{"binlik_ayrac", "1.000"},
                                     HataliMetin{"iki_virgul", "1,2,3"},
                                     HataliMetin{"bosluklu_binlik", "1 000"},
                                     HataliMetin{"inf", "inf"},
                                     HataliMetin{"infinity", "Infinity"},
                                     HataliMetin{"nan", "nan"},
                                     HataliMetin{"onaltilik", "0x10"},
                                     HataliMetin{"us_rakamsiz", "1E"},
                                     HataliMetin{"us_isaretli_rakamsiz", "1E+"},
                                     HataliMetin{"yalniz_us", "E5"},
                                     HataliMetin{"cift_isaret", "--1"},
                                     HataliMetin{"yalniz_isaret", "-"},
                                     HataliMetin{"birimli", "18kW"},
                                     HataliMetin{"cok_buyuk", "1E99999"},
                                     HataliMetin{"genisletilmisten_buyuk", "2E4932"},
                                     HataliMetin{"sekme", "\t5"},
                                     HataliMetin{"bos_karakterli", std::string("5\0", 2)},
                                     HataliMetin{"us_virgullu", "1E2,5"},
                                     HataliMetin{"virgul_us", ",E5"}};

INSTANTIATE_TEST_SUITE_P(Tablo, HataliSayi, ::testing::ValuesIn(HataliTablosu),
                         [](const auto &bilgi) { return std::string(bilgi.param.ad); });

// The program's Qt application sets the C library's locale from the user's
// (LC_ALL, LANG). Number texts keep the decimal comma under a locale with a
// comma and under one with a point: every row of the tables above again.
// A locale that is missing fails rather than falling back to C, which has
// a point too and would hide a fault of the comma locale.
struct YerelAyar
{
    const char *ad;
    const char *ondalikAyirici;
};

// The locale belongs to the whole process, so the fixture puts back what it found; otherwise tests
// run later would inherit it.
class YerelAyarli : public ::testing::TestWithParam<YerelAyar>
{
protected:
    void SetUp() override
    {
        // A null name queries without changing anything. The next setlocale may overwrite the
        // returned string, hence the copy. It is made before the assertions because TearDown runs
        // even when one of them fails.
        const char *onceki = std::setlocale(LC_ALL, nullptr);
        m_eski = onceki ? onceki : "C";
        ASSERT_NE(std::setlocale(LC_ALL, GetParam().ad), nullptr)
            << GetParam().ad << " is missing: install locales-all (tools/deps.sh)";
        // Makes sure that the locale really sets the decimal sign the row stands for; else the
        // loops would prove nothing.
        ASSERT_STREQ(std::localeconv()->decimal_point, GetParam().ondalikAyirici);
    }
    void TearDown() override { std::setlocale(LC_ALL, m_eski.c_str()); }

private:
    std::string m_eski;
};

TEST_P(YerelAyarli, SayiMetinleriDegismez)
{
    for (const YazmaDurumu &d : YazmaTablosu)
        EXPECT_EQ(formatNumber(d.deger), d.metin) << d.ad;
    for (const OkumaDurumu &d : OkumaTablosu)
        EXPECT_EQ(parseNumber(d.metin), d.deger) << d.ad;
    for (const HataliMetin &d : HataliTablosu)
        EXPECT_THROW(parseNumber(d.metin), ConversionError) << d.ad;
}

INSTANTIATE_TEST_SUITE_P(Yerel, YerelAyarli,
                         ::testing::Values(YerelAyar{"tr_TR.UTF-8", ","},
                                           YerelAyar{"en_US.UTF-8", "."}),
                         [](const auto &bilgi) {
                             // The locale names contain a point and a hyphen, which a test name
                             // may not, so the decimal sign names the case.
                             return std::string(bilgi.param.ondalikAyirici[0] == ',' ? "virgullu"
                                                                                     : "noktali");
                         });

// The 15 digits must be those of the C library's correctly rounded "%.14Le".
long double printfDegeri(long double x)
{
    char tampon[64];
    std::snprintf(tampon, sizeof tampon, "%.14Le", x);
    // Written and read back under the same locale, so the decimal sign agrees whichever it is.
    return std::strtold(tampon, nullptr);
}

// Compares values, not texts, as the two notations differ. Different 15-digit numbers give
// different long doubles in this range, so equal values mean equal digits.
TEST(SayiYazma, PrintfIleAyniBasamaklar)
{
    std::mt19937_64 rastgele(20261215);
    // Reaches past both changes of notation, at 1E-5 and at 1E15.
    std::uniform_real_distribution<double> usDagilimi(-7, 17);
    for (int i = 0; i < 200000; ++i) {
        long double x = std::pow(10.0L, static_cast<long double>(usDagilimi(rastgele)));
        // Random low bits reach every part of the significand.
        x = std::nextafter(x, 0.0L);
        // 53 random bits scaled by 2^-80 give a factor less than 2^-27 above 1, so x keeps its
        // magnitude.
        x *= 1 + static_cast<long double>(rastgele() >> 11) * 0x1p-80L;
        if (i % 2)
            x = -x;
        ASSERT_EQ(parseNumber(formatNumber(x)), printfDegeri(x))
            << std::to_string(static_cast<double>(x));
    }
}

TEST(SayiYazma, YarimdaCifteYuvarlanir)
{
    // Exact ties of the 16th digit round to the even 15th, as printf does.
    EXPECT_EQ(formatNumber(123456789012345.5L), "123456789012346");
    EXPECT_EQ(formatNumber(123456789012346.5L), "123456789012346");
    // No tie, as this number is not exact in binary: the nearest long double lies just above the
    // half, so the last digit goes up to 3 although 2 is even.
    EXPECT_EQ(formatNumber(0.00012207031250000250L), "0,000122070312500003");
    EXPECT_EQ(formatNumber(999999999999999.5L), "1E15");
    EXPECT_EQ(formatNumber(0.0001L), "0,0001");
    // Sixteen nines: the rounding carries through all digits and raises the exponent.
    EXPECT_EQ(formatNumber(0.00009999999999999999L), "0,0001");
}

TEST(SayiMetni, YarimlarinKatlariGidisDonusteKorunur)
{
    // Covers 0 to 2400. Halves are exact in binary and need at most five digits here, so rounding
    // to 15 loses nothing.
    for (int k = 0; k <= 1200 * 4; ++k) {
        const long double deger = k * 0.5L;
        ASSERT_EQ(parseNumber(formatNumber(deger)), deger) << k;
    }
}

} // namespace
} // namespace dengevar
