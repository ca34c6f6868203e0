// The resonance check: banks worked by hand, the advice at each threshold,
// the detuned steps of each tuning factor, the refused inputs, and the bank
// of a relay taken from a complete run, the supply as typed and its section
// of the plant file.
#include "rezonans.h"

#include "hata.h"
#include "hesap.h"
#include "tesis_dosyasi.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace dengevar {
namespace {

// Input fed by a transformer rating. ukYuzde stays unset, so the default for the rating applies
// unless a test sets it, and skKva stays unset because giving both supplies is refused.
RezonansGirdisi trafolu(long double sn, std::vector<long double> kademeler, long double sabit = 0,
                        std::optional<long double> gh = std::nullopt)
{
    RezonansGirdisi g;
    g.trafoGucuKva = sn;
    g.kademelerKvar = std::move(kademeler);
    g.sabitKvar = sabit;
    g.harmonikYukKva = gh;
    return g;
}

// Input fed by a short-circuit power typed directly. It must carry no ukYuzde, which is accepted
// only together with a transformer rating.
RezonansGirdisi skIle(long double sk, std::vector<long double> kademeler)
{
    RezonansGirdisi g;
    g.skKva = sk;
    g.kademelerKvar = std::move(kademeler);
    return g;
}

// One expected switching stage: q is the running total of capacitor power, not the size of the
// step, and stage 0 stands for the fixed capacitor alone. An empty harmonik means that h lies
// outside every band.
struct Asama
{
    int kademe;
    double q;
    double h;
    std::optional<int> harmonik;
};

// A bank with its expected short-circuit power, its stages in switching order, and the advice that
// follows from them.
struct BataryaDurumu
{
    std::string ad;
    RezonansGirdisi girdi;
    double sk;
    std::vector<Asama> asamalar;
    Oneri oneri;
};

class Batarya : public ::testing::TestWithParam<BataryaDurumu>
{
};

TEST_P(Batarya, AsamalarVeOneri)
{
    const BataryaDurumu &d = GetParam();
    const RezonansSonucu s = RezonansHesapla(d.girdi);
    // The streamed message is evaluated only when the assertion fails, that is when hata holds a
    // text, so the dereference is valid here and in the tests below.
    ASSERT_TRUE(s.tamam()) << *s.hata;
    // The tolerance is relative because S_k runs from about 80 to 16667 kVA over the rows.
    EXPECT_NEAR(static_cast<double>(s.skKva), d.sk, 1e-9 * d.sk);
    // The sizes must match before the loop, which indexes both lists with the same i.
    ASSERT_EQ(s.kademeler.size(), d.asamalar.size());
    for (std::size_t i = 0; i < d.asamalar.size(); ++i) {
        const RezonansKademesi &k = s.kademeler[i];
        SCOPED_TRACE("aşama " + std::to_string(i));
        EXPECT_EQ(k.kademe, d.asamalar[i].kademe);
        EXPECT_DOUBLE_EQ(static_cast<double>(k.qKvar), d.asamalar[i].q);
        EXPECT_NEAR(static_cast<double>(k.h), d.asamalar[i].h, 1e-9);
        // The resonance frequency is h times the 50 Hz mains, so h = 7,2457 means about 362,3 Hz.
        // An error of 1e-9 in h grows to 5e-8 here, hence the wider tolerance.
        EXPECT_NEAR(static_cast<double>(k.fHz), 50 * d.asamalar[i].h, 1e-7);
        EXPECT_EQ(k.yakinHarmonik, d.asamalar[i].harmonik);
    }
    EXPECT_EQ(s.oneri, d.oneri) << oneriAdi(s.oneri);
    // No row of this table gives a harmonic load, so there must be no share at all, not a share of
    // 0.
    EXPECT_FALSE(s.harmonikOranYuzde.has_value());
}

// Each h is √(S_k / q) over the running total: 15750 / 300 = 52,5 gives 7,2457. A band reaches 10
// % to either side of its harmonic, so 12,55 is past the 11th (up to 12,1) but inside the 13th
// (from 11,7). The edge rows use exact squares: 81 / 4 = 20,25 gives 4,5 and 121 / 4 = 30,25 gives
// 5,5.
INSTANTIATE_TEST_SUITE_P(
    ElleHesaplanan, Batarya,
    ::testing::Values(
        // S_k = 630 / 0,04 = 15750 kVA; 300 kVAr gives h ≈ 7,25, inside 6,3 … 7,7
        BataryaDurumu{"trafo630_300kvar_7_bandinda",
                      trafolu(630, {100, 100, 100}),
                      15750,
                      {{1, 100, 12.549900398011133, 13},
                       {2, 200, 8.874119674649425, std::nullopt},
                       {3, 300, 7.245688373094719, 7}},
                      Oneri::AyarliKademe},
        // the fixed capacitor is stage 0; every h lies between the 7th and 11th bands
        BataryaDurumu{"her_banttan_uzak",
                      trafolu(630, {20, 20}, 180),
                      15750,
                      {{0, 180, 9.354143466934854, std::nullopt},
                       {1, 200, 8.874119674649425, std::nullopt},
                       {2, 220, 8.461141122266493, std::nullopt}},
                      Oneri::Standart},
        // above 630 kVA u_k is 6 %: S_k = 1000 / 0,06
        BataryaDurumu{"trafo1000_uk6",
                      trafolu(1000, {200}),
                      1000 / 0.06,
                      {{1, 200, 9.128709291752768, std::nullopt}},
                      Oneri::Standart},
        // h exactly 4,5 and 5,5: the edges of the 5th band belong to it
        BataryaDurumu{"bant_kenarlari", skIle(81, {4}), 81, {{1, 4, 4.5, 5}}, Oneri::AyarliKademe},
        BataryaDurumu{
            "bant_ust_kenari", skIle(121, {4}), 121, {{1, 4, 5.5, 5}}, Oneri::AyarliKademe},
        BataryaDurumu{"bant_disi_4_48",
                      skIle(4.48L * 4.48L * 4, {4}),
                      4.48 * 4.48 * 4,
                      {{1, 4, 4.48, std::nullopt}},
                      Oneri::Standart},
        // h = 12 lies in the bands of 11 and 13 alike, one unit from each: the lower wins
        BataryaDurumu{"ortak_bantta_yakin_olan",
                      skIle(576, {4, 1}),
                      576,
                      {{1, 4, 12, 11}, {2, 5, 10.73312629199899, 11}},
                      Oneri::AyarliKademe}),
    [](const auto &bilgi) { return bilgi.param.ad; });

TEST(Rezonans, UkVarsayilaniVeVerilen)
{
    // The limit itself belongs to the smaller value: 630 kVA still gets 4 %, anything above it 6
    // %.
    EXPECT_EQ(VarsayilanUk(630), 4);
    EXPECT_EQ(VarsayilanUk(630.5L), 6);
    RezonansGirdisi g = trafolu(630, {300});
    // A given u_k replaces the default of 4 % for this rating, so S_k becomes 630 / 0,06 = 10500
    // kVA instead of 15750.
    g.ukYuzde = 6;
    const RezonansSonucu s = RezonansHesapla(g);
    ASSERT_TRUE(s.tamam());
    EXPECT_EQ(s.ukYuzde, 6);
    EXPECT_NEAR(static_cast<double>(s.skKva), 10500, 1e-9);
}

// An input with the harmonic share in percent of the transformer rating and the advice expected.
// An empty oran means that no share may be reported.
struct OneriDurumu
{
    std::string ad;
    RezonansGirdisi girdi;
    std::optional<double> oran;
    Oneri oneri;
};

class OneriEsigi : public ::testing::TestWithParam<OneriDurumu>
{
};

TEST_P(OneriEsigi, OranaVeRiskeGore)
{
    const RezonansSonucu s = RezonansHesapla(GetParam().girdi);
    ASSERT_TRUE(s.tamam()) << *s.hata;
    EXPECT_EQ(s.oneri, GetParam().oneri) << oneriAdi(s.oneri);
    // Presence is compared first, so the dereference of both optionals below is valid whenever the
    // row expects a share.
    ASSERT_EQ(s.harmonikOranYuzde.has_value(), GetParam().oran.has_value());
    if (GetParam().oran) {
        EXPECT_DOUBLE_EQ(static_cast<double>(*s.harmonikOranYuzde), *GetParam().oran);
    }
}

// 1000 kVA with one 200 kVAr step (h ≈ 9,13) is clear of every band; the
// bank with 300 kVAr on 630 kVA sits in the 7th.
RezonansGirdisi temiz(double gh)
{
    // On 1000 kVA the share in percent is G_h / 10, so 150,5 kVA is 15,05 %, just past the first
    // limit. The stage stays out of the bands because 9,13 lies between 7,7 and 9,9, which leaves
    // the share alone to decide.
    return trafolu(1000, {200}, 0, gh);
}
RezonansGirdisi riskli(double gh)
{
    // Here the share is taken of 630 kVA: 63 kVA is 10 %, which would be Standart without the
    // resonance, and 630 kVA is 100 %.
    return trafolu(630, {300}, 0, gh);
}
// Works on a copy and removes G_h. An absent load differs from a load of 0, which still yields a
// share of 0 %.
RezonansGirdisi ghsiz(RezonansGirdisi g)
{
    g.harmonikYukKva.reset();
    return g;
}

// Each limit belongs to the milder advice: 15 % is still Standart, 25 % still YuksekGerilim and 50
// % still AyarliKademe. A stage inside a band can raise the advice to AyarliKademe but does not
// lower HarmonikEtudu.
INSTANTIATE_TEST_SUITE_P(
    Esikler, OneriEsigi,
    ::testing::Values(
        OneriDurumu{"g_15_standart", temiz(150), 15, Oneri::Standart},
        OneriDurumu{"g_15_05_yuksek_gerilim", temiz(150.5), 15.05, Oneri::YuksekGerilim},
        OneriDurumu{"g_25_yuksek_gerilim", temiz(250), 25, Oneri::YuksekGerilim},
        OneriDurumu{"g_25_1_ayarli", temiz(251), 25.1, Oneri::AyarliKademe},
        OneriDurumu{"g_50_ayarli", temiz(500), 50, Oneri::AyarliKademe},
        OneriDurumu{"g_50_1_etut", temiz(501), 50.1, Oneri::HarmonikEtudu},
        OneriDurumu{"g_0_standart", temiz(0), 0, Oneri::Standart},
        OneriDurumu{"risk_standardi_ayarliya_cikarir", riskli(63), 10, Oneri::AyarliKademe},
        OneriDurumu{"risk_etudu_dusurmez", riskli(630), 100, Oneri::HarmonikEtudu},
        // without G_h the stages alone decide
        OneriDurumu{"gh_yok_riskli", ghsiz(riskli(0)), std::nullopt, Oneri::AyarliKademe},
        OneriDurumu{"gh_yok_temiz", ghsiz(temiz(0)), std::nullopt, Oneri::Standart},
        // a typed S_k has no rating to relate G_h to: the stages decide
        OneriDurumu{"trafosuz_gh_orani_yok",
                    [] {
                        // 16000 / 200 = 80 gives h ≈ 8,94, clear of the 7th and 11th bands, so the
                        // advice stays Standart however large the 900 kVA would be as a share.
                        RezonansGirdisi g = skIle(16000, {200});
                        g.harmonikYukKva = 900;
                        return g;
                    }(),
                    std::nullopt, Oneri::Standart}),
    [](const auto &bilgi) { return bilgi.param.ad; });

// Expected values of one tuning factor p, in percent: the tuning frequency, the voltage the
// capacitor sees, the rated voltage chosen for it, and the figures of one detuned step.
struct AyarDurumu
{
    std::string ad;
    double p;
    double ft;
    double uc;
    double uAnma;
    double qAnma50; // for a step of 50 kVAr
    double lMh50;
};

// The index picks the option in s.ayarli, so the rows depend on the options coming in the order
// 5,67, 7 and 14 %.
class AyarFaktoru : public ::testing::TestWithParam<std::pair<std::size_t, AyarDurumu>>
{
};

TEST_P(AyarFaktoru, AnmaGerilimiVeKademeler)
{
    const auto &[i, d] = GetParam();
    const RezonansSonucu s = RezonansHesapla(trafolu(630, {50, 25}));
    ASSERT_TRUE(s.tamam());
    // Both size checks are fatal because the lines after them index into the lists.
    ASSERT_EQ(s.ayarli.size(), 3u);
    const AyarliSecenek &a = s.ayarli[i];
    EXPECT_DOUBLE_EQ(static_cast<double>(a.pYuzde), d.p);
    EXPECT_NEAR(static_cast<double>(a.ftHz), d.ft, 1e-9);
    EXPECT_NEAR(static_cast<double>(a.ucV), d.uc, 1e-9);
    // Compared exactly: the rating is a nominal voltage above ucV, not a computed one, for example
    // 440 V for 430,1 V.
    EXPECT_EQ(a.uAnmaV, d.uAnma);
    ASSERT_EQ(a.kademeler.size(), 2u);
    EXPECT_NEAR(static_cast<double>(a.kademeler[0].qAnmaKvar), d.qAnma50, 1e-9);
    EXPECT_NEAR(static_cast<double>(a.kademeler[0].lMh), d.lMh50, 1e-12);
    // The current depends on the step and the mains alone, 50 kVAr / (√3 × 400 V) ≈ 72,17 A, so
    // the same figure holds for all three factors.
    EXPECT_NEAR(static_cast<double>(a.kademeler[0].iA), 72.16878364870323, 1e-9);
    // half the step: half the rated power and current, twice the inductance
    EXPECT_NEAR(static_cast<double>(a.kademeler[1].qAnmaKvar), d.qAnma50 / 2, 1e-9);
    EXPECT_NEAR(static_cast<double>(a.kademeler[1].lMh), d.lMh50 * 2, 1e-12);
    EXPECT_NEAR(static_cast<double>(a.kademeler[1].iA), 72.16878364870323 / 2, 1e-9);
}

// Traced for p = 7 %: the frequency is 50 / √0,07 ≈ 188,98 Hz and the capacitor voltage 400 / 0,93
// ≈ 430,1 V, rated 440 V. The rated power is 50 × 0,93 × (440 / 400)² = 56,265 kVAr. The reactance
// is 0,07 / 0,93 × 3,2 Ω ≈ 0,2409 Ω, which at 50 Hz is 0,7667 mH.
INSTANTIATE_TEST_SUITE_P(
    UcFaktor, AyarFaktoru,
    ::testing::Values(
        std::pair{std::size_t{0}, AyarDurumu{"p5_67_440V", 5.67, 209.98026278290402,
                                             424.043252411746, 440, 57.06965, 0.6122563950936816}},
        std::pair{std::size_t{1}, AyarDurumu{"p7_440V", 7, 188.9822365046136, 430.10752688172045,
                                             440, 56.265, 0.7666818763996681}},
        std::pair{std::size_t{2}, AyarDurumu{"p14_480V", 14, 133.63062095621217, 465.1162790697675,
                                             480, 61.92, 1.6581724303527707}}),
    [](const auto &bilgi) { return bilgi.param.second.ad; });

// An input that must be refused, with the whole message, which names the field at fault.
struct HataDurumu
{
    std::string ad;
    RezonansGirdisi girdi;
    std::string mesaj;
};

class GecersizGirdi : public ::testing::TestWithParam<HataDurumu>
{
};

// A refusal leaves no partial result: both lists stay empty, so a caller that reads them shows
// nothing instead of half a bank.
TEST_P(GecersizGirdi, AlaniAdlandiranMesaj)
{
    const RezonansSonucu s = RezonansHesapla(GetParam().girdi);
    ASSERT_FALSE(s.tamam());
    EXPECT_EQ(*s.hata, GetParam().mesaj);
    EXPECT_TRUE(s.kademeler.empty());
    EXPECT_TRUE(s.ayarli.empty());
}

// Changes a copy, so a row can start from a valid input and break one thing. The plain function
// pointer accepts only lambdas without captures.
RezonansGirdisi degistir(RezonansGirdisi g, void (*f)(RezonansGirdisi &))
{
    f(g);
    return g;
}

constexpr long double inf = std::numeric_limits<long double>::infinity();
// NaN compares false with every bound, so a test such as x <= 0 would not catch it. The rows using
// it therefore expect the message about a finite number, not the one about the range.
constexpr long double nan = std::numeric_limits<long double>::quiet_NaN();

// Steps are numbered from 1 in the messages, so {10, 0} blames the second. In the last two rows
// the inputs are finite but the results are not usable: a step of 1e-310 kVAr asks for an
// inductance beyond the largest double, about 1,8e308, and 1e300 / 1e-302 makes S_k 1e602.
INSTANTIATE_TEST_SUITE_P(
    Red, GecersizGirdi,
    ::testing::Values(
        HataDurumu{"trafo_sifir", trafolu(0, {10}), "Trafo gücü sıfırdan büyük olmalı"},
        HataDurumu{"trafo_negatif", trafolu(-100, {10}), "Trafo gücü sıfırdan büyük olmalı"},
        HataDurumu{"trafo_sonsuz", trafolu(inf, {10}), "Trafo gücü sonlu bir sayı olmalı"},
        HataDurumu{"uk_sifir",
                   degistir(trafolu(630, {10}), [](RezonansGirdisi &g) { g.ukYuzde = 0; }),
                   "Kısa devre gerilimi u_k yüzde 0 ile 100 arasında olmalı (ikisi de hariç)"},
        HataDurumu{"uk_yuz",
                   degistir(trafolu(630, {10}), [](RezonansGirdisi &g) { g.ukYuzde = 100; }),
                   "Kısa devre gerilimi u_k yüzde 0 ile 100 arasında olmalı (ikisi de hariç)"},
        HataDurumu{"uk_nan",
                   degistir(trafolu(630, {10}), [](RezonansGirdisi &g) { g.ukYuzde = nan; }),
                   "Kısa devre gerilimi u_k sonlu bir sayı olmalı"},
        HataDurumu{"sk_sifir", skIle(0, {10}), "Kısa devre gücü S_k sıfırdan büyük olmalı"},
        HataDurumu{"sk_nan", skIle(nan, {10}), "Kısa devre gücü S_k sonlu bir sayı olmalı"},
        HataDurumu{"besleme_yok",
                   degistir(skIle(1, {10}), [](RezonansGirdisi &g) { g.skKva.reset(); }),
                   "Trafo gücü veya kısa devre gücü S_k gerekli"},
        HataDurumu{"iki_besleme",
                   degistir(skIle(1, {10}), [](RezonansGirdisi &g) { g.trafoGucuKva = 630; }),
                   "Trafo gücü ile kısa devre gücü S_k birlikte verilemez; birini seçin"},
        HataDurumu{"uk_trafosuz",
                   degistir(skIle(1, {10}), [](RezonansGirdisi &g) { g.ukYuzde = 4; }),
                   "Kısa devre gerilimi u_k yalnız trafo gücüyle birlikte verilir"},
        HataDurumu{"gh_negatif", trafolu(630, {10}, 0, -1), "Harmonik yük gücü G_h negatif olamaz"},
        HataDurumu{"gh_sonsuz", trafolu(630, {10}, 0, inf),
                   "Harmonik yük gücü G_h sonlu bir sayı olmalı"},
        HataDurumu{"sabit_negatif", trafolu(630, {10}, -0.5),
                   "Sabit kondansatör gücü negatif olamaz"},
        HataDurumu{"sabit_nan", trafolu(630, {10}, nan),
                   "Sabit kondansatör gücü sonlu bir sayı olmalı"},
        HataDurumu{"kademe_yok", trafolu(630, {}), "Kademe gücü yok: en az bir kademe gerekli"},
        HataDurumu{"kademe_sifir", trafolu(630, {10, 0}), "2. kademe gücü sıfırdan büyük olmalı"},
        HataDurumu{"kademe_negatif", trafolu(630, {-10}), "1. kademe gücü sıfırdan büyük olmalı"},
        HataDurumu{"kademe_sonsuz", trafolu(630, {10, 10, inf}),
                   "3. kademe gücü sonlu bir sayı olmalı"},
        // each value is finite, yet h or L would leave the range of a double
        HataDurumu{"asiri_kucuk_kademe", trafolu(630, {1e-310L}),
                   "Girilen değerler hesaplanamayacak kadar büyük veya küçük"},
        HataDurumu{"asiri_buyuk_uk_orani",
                   degistir(trafolu(1e300L, {10}), [](RezonansGirdisi &g) { g.ukYuzde = 1e-300L; }),
                   "Girilen değerler hesaplanamayacak kadar büyük veya küçük"}),
    [](const auto &bilgi) { return bilgi.param.ad; });

TEST(Rezonans, RoleBataryasiTamCalismadan)
{
    TTesisBilgileri girdi;
    girdi.TrafoDurumu = 1;
    girdi.TrafoGucu = "125";
    THesapSonucu sonuc;
    ASSERT_EQ(HesabiCalistir(girdi, sonuc), CalismaSonucu::Tamam);
    // 5 % of 125 kVA pulled up to 6,5; relay 12 is 0,5 + 1 × 11
    const RoleBataryasi b = RoleninBataryasi(sonuc, roleIndeksi(12));
    // 5 % of 125 kVA is 6,25, raised to the next half. Halves are exact in binary, so the
    // comparisons here need no tolerance.
    EXPECT_EQ(b.sabitKvar, 6.5L);
    const std::vector<long double> beklenen{0.5L, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    EXPECT_EQ(b.kademelerKvar, beklenen);
    const RezonansSonucu s = RezonansHesapla([&] {
        RezonansGirdisi g;
        g.trafoGucuKva = 125;
        g.sabitKvar = b.sabitKvar;
        g.kademelerKvar = b.kademelerKvar;
        return g;
    }());
    ASSERT_TRUE(s.tamam());
    // Twelve relay steps and the fixed capacitor as stage 0 make 13 stages; the last total is 6,5
    // + 0,5 + 11 = 18 kVAr.
    ASSERT_EQ(s.kademeler.size(), 13u);
    EXPECT_EQ(s.kademeler.front().kademe, 0);
    EXPECT_EQ(s.kademeler.back().qKvar, 18);
}

// RoleninBataryasi lets the conversion error out when the fixed capacitor's text is empty.
// RoleRezonanslari turns the same fault into a message, as its own test checks.
TEST(Rezonans, RoleBataryasiBosSabitDonusturmeHatasi)
{
    THesapSonucu sonuc;
    sonuc.LblSabit = "";
    EXPECT_THROW(RoleninBataryasi(sonuc, 0), ConversionError);
}

TEST(Rezonans, TesisTrafoGucu)
{
    TTesisBilgileri t;
    t.TrafoDurumu = 1;
    t.TrafoGucu = "630";
    EXPECT_EQ(TesisTrafoGucu(t), 630);
    // A rating of zero, an empty text, a dot and a negative number all give an empty optional, not
    // an exception.
    for (const char *metin : {"0", "", "1.5", "-100"}) {
        t.TrafoGucu = metin;
        EXPECT_FALSE(TesisTrafoGucu(t)) << metin;
    }
    t.TrafoDurumu = 0;
    t.TrafoGucu = "630"; // a rating left behind without "Trafolu Tesis" counts for nothing
    EXPECT_FALSE(TesisTrafoGucu(t));
}

// The second argument is the largest number of decimals: 424,04 rounded to one would end in a
// zero, which is dropped with its comma. A negative value that rounds to zero loses its sign. The
// last line needs a long double with a wider range than double.
TEST(Rezonans, YuvarlakMetin)
{
    EXPECT_EQ(yuvarlakMetin(7.245688373094719L, 2), "7,25");
    EXPECT_EQ(yuvarlakMetin(424.043252411746L, 1), "424");
    EXPECT_EQ(yuvarlakMetin(-0.001L, 2), "0");
    EXPECT_EQ(yuvarlakMetin(1e4000L, 2), "1E4000");
}

// The supply's texts as the window, the plant file and the PDF hand them over.
struct MetinDurumu
{
    std::string ad;
    // Empty for a plant without a transformer, in which case the typed S_k has to supply the bank.
    std::optional<long double> trafo;
    RezonansMetinleri metinler;
    std::string hata;   // empty: computed
    long double sk = 0; // when computed
    std::optional<long double> oran = std::nullopt;
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of the type. Without
// it a failing row would be printed as raw bytes.
void PrintTo(const MetinDurumu &d, std::ostream *os)
{
    *os << d.ad;
}

class RezonansMetinleriyle : public ::testing::TestWithParam<MetinDurumu>
{
};

TEST_P(RezonansMetinleriyle, BeslemeVeHata)
{
    const MetinDurumu &d = GetParam();
    // The bank is the same for every row, two steps and no fixed capacitor, so only the supply
    // texts decide the outcome and a computed row has two stages.
    const RezonansSonucu s = RezonansDenetle(d.trafo, RoleBataryasi{0, {10, 20}}, d.metinler);
    if (!d.hata.empty()) {
        EXPECT_EQ(s.hata.value_or("hesaplandı"), d.hata);
        EXPECT_TRUE(s.kademeler.empty());
        return;
    }
    ASSERT_TRUE(s.tamam()) << *s.hata;
    EXPECT_NEAR(static_cast<double>(s.skKva), static_cast<double>(d.sk), 1e-9);
    EXPECT_EQ(s.harmonikOranYuzde, d.oran);
    EXPECT_EQ(s.kademeler.size(), 2u);
}

// The three texts are u_k, S_k and G_h. With a rating the S_k text is not even parsed, so yok
// passes there; without one the same holds for u_k. Surrounding blanks are dropped before reading
// and quoting, and the decimal mark is the comma: 4,5 gives 1000 / 0,045 while 4.5 is refused.
INSTANTIATE_TEST_SUITE_P(
    Tablo, RezonansMetinleriyle,
    ::testing::Values(
        MetinDurumu{"trafo_1000_uk_bos_varsayilan_6", 1000, {}, "", 1000 / 0.06L},
        MetinDurumu{"trafo_630_uk_bos_varsayilan_4", 630, {}, "", 15750},
        MetinDurumu{"trafo_uk_bosluklu_5", 1000, {" 5 ", "", ""}, "", 20000},
        MetinDurumu{"trafo_uk_virgullu", 1000, {"4,5", "", ""}, "", 1000 / 0.045L},
        MetinDurumu{"trafo_sk_kullanilmaz", 1000, {"", "yok", ""}, "", 1000 / 0.06L},
        MetinDurumu{"trafo_gh_oran", 1000, {"", "", "600"}, "", 1000 / 0.06L, 60},
        MetinDurumu{"trafo_uk_noktali",
                    1000,
                    {"4.5", "", ""},
                    "Kısa devre gerilimi u_k sayı olmalı: '4.5'"},
        MetinDurumu{"trafo_uk_sifir",
                    1000,
                    {"0", "", ""},
                    "Kısa devre gerilimi u_k yüzde 0 ile 100 arasında olmalı (ikisi de hariç)"},
        MetinDurumu{
            "trafo_gh_metin", 1000, {"", "", " yok "}, "Harmonik yük gücü G_h sayı olmalı: 'yok'"},
        MetinDurumu{
            "trafosuz_sk_yok", std::nullopt, {"5", "", "100"}, "Kısa devre gücü S_k girin (kVA)."},
        MetinDurumu{
            "trafosuz_sk_bosluk", std::nullopt, {"", "  ", ""}, "Kısa devre gücü S_k girin (kVA)."},
        MetinDurumu{"trafosuz_sk_metin",
                    std::nullopt,
                    {"", "x1", ""},
                    "Kısa devre gücü S_k sayı olmalı: 'x1'"},
        MetinDurumu{"trafosuz_sk_negatif",
                    std::nullopt,
                    {"", "-250", ""},
                    "Kısa devre gücü S_k sıfırdan büyük olmalı"},
        // the rating to relate G_h to is missing: no share, the stages decide
        MetinDurumu{
            "trafosuz_uk_kullanilmaz_gh_oransiz", std::nullopt, {"yok", "250", "100"}, "", 250}),
    [](const auto &bilgi) { return bilgi.param.ad; });

// 800 kW at 100 % marks relay 5; the others are checked on the plant's
// transformer with the default u_k, each on its own bank.
TEST(Rezonans, RoleRezonanslariIsaretsizRoleler)
{
    TTesisBilgileri tesis;
    tesis.KuruluGuc = "800000";
    tesis.TalepYuzdesi = "100";
    tesis.TrafoDurumu = 1;
    tesis.TrafoGucu = "1000";
    THesapSonucu sonuc;
    sonuc.LblSabit = TrafoSabiti(1, "1000");
    ASSERT_EQ(HesabiCalistir(tesis, sonuc), CalismaSonucu::Tamam);
    const std::vector<RoleRezonansi> r = RoleRezonanslari(tesis, sonuc, {});
    // By hand: 553,5 kVAR; the fixed capacitor 5 % of 1000 kVA = 50; relay 7
    // 7 × 79,5 = 556,5, relay 8 37 + 7 × 74 = 555, relay 12 12 × 46,5 = 558;
    // S_k = 1000 / 0,06 and the last h = √(S_k / (50 + total)) (decimal).
    struct Beklenen
    {
        int role;
        std::size_t asama;
        long double ilkKademe, sonQ;
        double sonH;
    };
    // Traced for relay 7: seven steps and stage 0 make 8 stages, the last total is 50 + 556,5 =
    // 606,5 kVAr, and √(16666,67 / 606,5) ≈ 5,2421.
    const Beklenen beklenen[] = {{7, 8, 79.5L, 606.5L, 5.24214430783963},
                                 {8, 9, 37, 605, 5.24863881081478},
                                 {12, 13, 46.5L, 608, 5.23567385364619}};
    ASSERT_EQ(r.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        const RezonansSonucu &s = r[i].sonuc;
        const Beklenen &b = beklenen[i];
        EXPECT_EQ(r[i].role, b.role);
        ASSERT_TRUE(s.tamam()) << *s.hata;
        ASSERT_EQ(s.kademeler.size(), b.asama) << b.role;
        EXPECT_EQ(s.kademeler.front().qKvar, 50) << b.role;
        // Totals include the fixed capacitor from the start, so the first relay step of 79,5 kVAr
        // shows up as 129,5.
        EXPECT_EQ(s.kademeler[1].qKvar, 50 + b.ilkKademe) << b.role;
        EXPECT_EQ(s.kademeler.back().qKvar, b.sonQ) << b.role;
        EXPECT_NEAR(static_cast<double>(s.kademeler.back().h), b.sonH, 1e-12) << b.role;
        EXPECT_EQ(s.ukYuzde, 6);
    }
    // 16666,67 / 129,5 gives h ≈ 11,35, inside the 11th band (9,9 … 12,1) and below the start of
    // the 13th at 11,7.
    EXPECT_EQ(r[0].sonuc.kademeler[1].yakinHarmonik, 11);

    // A transformer-less plant without S_k: each relay says what is missing.
    tesis.TrafoDurumu = 0;
    // The plant changes but sonuc is kept, so the relays stay the same and only their supply goes
    // missing.
    tesis.TrafoGucu = "0";
    for (const RoleRezonansi &rr : RoleRezonanslari(tesis, sonuc, {}))
        EXPECT_EQ(rr.sonuc.hata.value_or(""), "Kısa devre gücü S_k girin (kVA).");

    // Result texts that are no numbers are refused, not thrown.
    sonuc.LblSabit = "";
    // S_k is given as 250 so that the supply is complete and the emptied fixed capacitor is the
    // only fault left.
    const std::vector<RoleRezonansi> bozuk = RoleRezonanslari(tesis, sonuc, {"", "250", ""});
    ASSERT_EQ(bozuk.size(), 3u);
    // Only the start of the message is compared, because the reason for the failed conversion
    // follows the colon.
    EXPECT_EQ(bozuk[0].sonuc.hata.value_or("").rfind("Röle kademeleri okunamadı: ", 0), 0u);
}

// The typed texts in the plant file: every text comes back byte for byte.
struct MetinBolumu
{
    std::string ad;
    RezonansMetinleri metinler;
};

// Prints a failing row by its name, found by argument lookup like the overload for MetinDurumu.
void PrintTo(const MetinBolumu &b, std::ostream *os)
{
    *os << b.ad;
}

class RezonansBolumuGidisDonus : public ::testing::TestWithParam<MetinBolumu>
{
};

// Follows the texts through the whole chain: section, plant file text, parsed file, section and
// texts again. Writing the parsed file once more must give the same bytes, so opening and saving
// an unchanged plant leaves its file as it was.
TEST_P(RezonansBolumuGidisDonus, MetinlerAynenDoner)
{
    const RezonansMetinleri &m = GetParam().metinler;
    TesisDosyasi d;
    ASSERT_TRUE(d.bolumYaz(RezonansBolumuAdi, RezonansBolumu(m)));
    const std::string yazilan = TesisDosyasiniYaz(d);
    const TesisDosyasiSonucu okunan = TesisDosyasiniCoz(yazilan, "f.dengevar");
    ASSERT_TRUE(okunan.dosya) << okunan.hata;
    // A missing section comes back as a null pointer, so this must be fatal before the dereference
    // in the next step.
    ASSERT_NE(okunan.dosya->bolum(RezonansBolumuAdi), nullptr);
    const RezonansBolumuSonucu geri = RezonansBolumunuOku(*okunan.dosya->bolum(RezonansBolumuAdi));
    ASSERT_TRUE(geri.metinler) << geri.hata;
    EXPECT_TRUE(*geri.metinler == m);
    EXPECT_EQ(TesisDosyasiniYaz(*okunan.dosya), yazilan);
}

// The section stores texts, not numbers, and does not judge them: 4.5 and -1 survive although the
// check would refuse them, and blanks and letters beyond ASCII are kept. The last row sits exactly
// at GirdiMetniEnUzun, the longest text accepted.
INSTANTIATE_TEST_SUITE_P(
    Tablo, RezonansBolumuGidisDonus,
    ::testing::Values(MetinBolumu{"uc_alan", {"4,5", "25000", "94,5"}},
                      MetinBolumu{"yalniz_gh", {"", "", "120"}},
                      // what the window lets through is kept, numbers or not
                      MetinBolumu{"sayi_olmayan_metinler", {"4.5", "-1", " yok ş "}},
                      MetinBolumu{"en_uzun_metin", {std::string(GirdiMetniEnUzun, '9'), "", ""}}),
    [](const auto &bilgi) { return bilgi.param.ad; });

// Three empty texts give a null section. As soon as one is filled, all three keys are written, the
// empty ones too. The dump is compared as text, so the order of the keys counts as well.
TEST(RezonansBolumu, HicbirSeyYazilmamissaBolumYok)
{
    EXPECT_TRUE(RezonansBolumu(RezonansMetinleri{}).is_null());
    EXPECT_EQ(RezonansBolumu({"", "250", ""}).dump(),
              R"({"uk_yuzde":"","sk_kva":"250","harmonik_yuk_kva":""})");
}

} // namespace
} // namespace dengevar
