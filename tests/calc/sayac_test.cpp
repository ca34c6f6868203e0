// The reactive-energy check of a billing period from meter readings: the two
// classes and their limits, the exemption, the index form, the power and the
// capacitor from working hours, the refused inputs, the transfer to the
// main window and the readings' section of the plant file.
#include "sayac.h"
#include "tesis_dosyasi.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

namespace dengevar {
namespace {

// Builds an input in consumption form. Giris stays at its default, which the last test of this
// file shows to be "tuketim". The arguments are typed texts with a decimal comma. An empty saat is
// allowed and leaves the average power and the capacitor uncomputed; an empty hedef is an error.
SayacGirdisi tuketim(const char *aktif, const char *enduktif, const char *kapasitif,
                     const char *kva, const char *saat = "", const char *hedef = "0,99")
{
    SayacGirdisi g;
    g.Aktif = aktif;
    g.Enduktif = enduktif;
    g.Kapasitif = kapasitif;
    g.KuruluGucKva = kva;
    g.Saat = saat;
    g.HedefCos = hedef;
    return g;
}

// Builds an input in index form, where a consumption is (last - first) × multiplier. Saat and
// HedefCos keep the defaults of SayacGirdisi, with which the calculation succeeds but gives no
// average power.
SayacGirdisi endeks(SayacEndeksi aktif, SayacEndeksi enduktif, SayacEndeksi kapasitif,
                    const char *carpan, const char *kva)
{
    SayacGirdisi g;
    g.Giris = SayacGirisi::Endeks;
    g.AktifEndeks = std::move(aktif);
    g.EnduktifEndeks = std::move(enduktif);
    g.KapasitifEndeks = std::move(kapasitif);
    g.Carpan = carpan;
    g.KuruluGucKva = kva;
    return g;
}

// A period worked by hand. Limits empty: the tariff does not apply.
struct Donem
{
    // Becomes the suffix of the test's name, so it must be unique in its table and hold just ASCII
    // letters, digits and underscores; GoogleTest refuses other names.
    std::string ad;
    SayacGirdisi girdi;
    // Expected energies after the multiplier: indexes 1200 and 1250 with multiplier 40 are 2000
    // here, not 50.
    long double aktif, enduktif, kapasitif;
    long double enduktifOran, kapasitifOran;
    std::optional<long double> enduktifSinir, kapasitifSinir;
    // Empty, not false, when the tariff does not apply: there was no limit to exceed.
    std::optional<bool> enduktifAsildi, kapasitifAsildi;
    // Billing is all or nothing. A kept limit gives 0; an exceeded one gives the whole reactive
    // energy, not the part above the limit, so 200,1 against a limit of 200 bills 200,1.
    std::optional<long double> faturaEnduktif, faturaKapasitif;
    // From the active and inductive energies alone, Ea / √(Ea² + Ri²). In the 9 kVA row the
    // capacitive 300 has no part in it: 1000 / √(1000² + 500²).
    long double cos1;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of Donem. Without it a failing row would be shown as raw bytes.
void PrintTo(const Donem &d, std::ostream *os)
{
    *os << d.ad;
}

// Equal up to the last few bits of a double.
void yakin(long double gercek, long double beklenen, const char *ne)
{
    // The tolerance is relative above 1 and absolute below: 2e-9 for an energy of 2000, 1e-12 for
    // a cos φ or an expected 0, where a purely relative one would demand exact equality.
    EXPECT_NEAR(static_cast<double>(gercek), static_cast<double>(beklenen),
                1e-12 * std::max(1.0L, std::fabs(beklenen)))
        << ne;
}

// Two absent values agree, and an absent one against a present one fails, so a result that should
// be missing cannot pass as 0.
void yakin(const std::optional<long double> &gercek, const std::optional<long double> &beklenen,
           const char *ne)
{
    // Guards the dereference of gercek below. A fatal assertion leaves just this function, so the
    // calling test goes on to its remaining values.
    ASSERT_EQ(gercek.has_value(), beklenen.has_value()) << ne;
    if (beklenen)
        yakin(*gercek, *beklenen, ne);
}

class SayacDonemi : public ::testing::TestWithParam<Donem>
{
};

TEST_P(SayacDonemi, OranlarSinirlarVeFatura)
{
    const Donem &d = GetParam();
    const SayacHesabi h = SayacDegerleriniHesapla(d.girdi);
    // The result is optional and is dereferenced below, so the test must stop here without one;
    // hata then says why.
    ASSERT_TRUE(h.sonuc) << h.hata;
    EXPECT_EQ(h.hata, "");
    const SayacSonucu &s = *h.sonuc;
    yakin(s.Aktif, d.aktif, "aktif");
    yakin(s.Enduktif, d.enduktif, "endüktif");
    yakin(s.Kapasitif, d.kapasitif, "kapasitif");
    yakin(s.EnduktifOran, d.enduktifOran, "endüktif oran");
    yakin(s.KapasitifOran, d.kapasitifOran, "kapasitif oran");
    yakin(s.EnduktifSinir, d.enduktifSinir, "endüktif sınır");
    yakin(s.KapasitifSinir, d.kapasitifSinir, "kapasitif sınır");
    // Compared as optionals: in the exempt row the expected empty value does not match false.
    EXPECT_EQ(s.EnduktifAsildi, d.enduktifAsildi);
    EXPECT_EQ(s.KapasitifAsildi, d.kapasitifAsildi);
    yakin(s.FaturalananEnduktif, d.faturaEnduktif, "faturalanan endüktif");
    yakin(s.FaturalananKapasitif, d.faturaKapasitif, "faturalanan kapasitif");
    yakin(s.Cos1, d.cos1, "cos φ1");
    // The exemption flag must agree with the absence of a limit: true for the 9 kVA row, false for
    // the others.
    EXPECT_EQ(s.TarifeDisi, !d.enduktifSinir.has_value());
    EXPECT_FALSE(s.OrtalamaGuc) << "no hours, no power";
    EXPECT_FALSE(s.GerekliGuc);
}

// 1 / √(1 + 0,20²) = 1 / √1,04. Rows with a ratio of exactly 20 % share it whatever their
// energies: 200 of 1000 and 400 of 2000.
constexpr long double Cos20 = 0.98058067569092012L; // Ri = 20 % of Ea
constexpr long double Cos33 = 0.94962864910273281L; // Ri = 33 % of Ea

// The rows stand on both sides of the edges. A limit is exceeded strictly above it: 200 of 1000 is
// 20 % and passes, 200,1 does not. By kVA, 9 is exempt, 9,01 and 49,99 are in the small class and
// 50 is in the large one. In the index rows (1250 - 1200) × 40 = 2000 and (110 - 100) × 40 = 400,
// again 20 %. The row with 12345,67 has the same differences from texts without an exact binary
// form; a rounding residue must not tip its ratio over the limit.
INSTANTIATE_TEST_SUITE_P(
    Elle, SayacDonemi,
    ::testing::Values(
        // 50 kVA and more: 20 % / 15 %
        Donem{"buyuk_tam_sinirda_asilmaz", tuketim("1000", "200", "150", "100"), 1000, 200, 150, 20,
              15, 20, 15, false, false, 0, 0, Cos20},
        Donem{"buyuk_sinirin_az_altinda", tuketim("1000", "199,9", "149,9", "100"), 1000, 199.9L,
              149.9L, 19.99L, 14.99L, 20, 15, false, false, 0, 0,
              1000 / std::sqrt(1000 * 1000 + 199.9L * 199.9L)},
        Donem{"buyuk_az_asildi_tumu_faturalanir", tuketim("1000", "200,1", "150,1", "100"), 1000,
              200.1L, 150.1L, 20.01L, 15.01L, 20, 15, true, true, 200.1L, 150.1L,
              1000 / std::sqrt(1000 * 1000 + 200.1L * 200.1L)},
        Donem{"50_kva_buyuk_sinifta", tuketim("1000", "250", "0", "50"), 1000, 250, 0, 25, 0, 20,
              15, true, false, 250, 0, 1000 / std::sqrt(1000 * 1000 + 250 * 250.0L)},
        // below 50 kVA: 33 % / 20 %
        Donem{"49_99_kva_kucuk_sinifta", tuketim("1000", "250", "0", "49,99"), 1000, 250, 0, 25, 0,
              33, 20, false, false, 0, 0, 1000 / std::sqrt(1000 * 1000 + 250 * 250.0L)},
        Donem{"kucuk_tam_sinirda_asilmaz", tuketim("1000", "330", "200", "30"), 1000, 330, 200, 33,
              20, 33, 20, false, false, 0, 0, Cos33},
        Donem{"kucuk_sinirin_az_altinda", tuketim("1000", "329,9", "199,9", "30"), 1000, 329.9L,
              199.9L, 32.99L, 19.99L, 33, 20, false, false, 0, 0,
              1000 / std::sqrt(1000 * 1000 + 329.9L * 329.9L)},
        Donem{"kucuk_az_asildi", tuketim("1000", "330,1", "200,1", "30"), 1000, 330.1L, 200.1L,
              33.01L, 20.01L, 33, 20, true, true, 330.1L, 200.1L,
              1000 / std::sqrt(1000 * 1000 + 330.1L * 330.1L)},
        Donem{"yalniz_kapasitif_asildi", tuketim("1000", "100", "250", "30"), 1000, 100, 250, 10,
              25, 33, 20, false, true, 0, 250, 1000 / std::sqrt(1000 * 1000 + 100 * 100.0L)},
        Donem{"kapasitif_yok", tuketim("1000", "400", "0", "160"), 1000, 400, 0, 40, 0, 20, 15,
              true, false, 400, 0, 1000 / std::sqrt(1000 * 1000 + 400 * 400.0L)},
        // up to and including 9 kVA the tariff does not apply
        Donem{"9_kva_tarife_disi", tuketim("1000", "500", "300", "9"), 1000, 500, 300, 50, 30,
              std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
              1000 / std::sqrt(1000 * 1000 + 500 * 500.0L)},
        Donem{"9_01_kva_kucuk_sinifta", tuketim("1000", "500", "300", "9,01"), 1000, 500, 300, 50,
              30, 33, 20, true, true, 500, 300, 1000 / std::sqrt(1000 * 1000 + 500 * 500.0L)},
        // indexes: (last - first) × multiplier
        Donem{"endeks_carpanla_tam_sinirda",
              endeks({"1200", "1250"}, {"100", "110"}, {"7", "7"}, "40", "100"), 2000, 400, 0, 20,
              0, 20, 15, false, false, 0, 0, Cos20},
        Donem{"ondalik_endeks_farki_sinirda_kalir",
              endeks({"12345,67", "12395,67"}, {"345,55", "355,55"}, {"0,3", "0,9"}, "40", "100"),
              2000, 400, 24, 20, 1.2L, 20, 15, false, false, 0, 0, Cos20},
        Donem{"endeks_carpan_1_asildi",
              endeks({"0", "1000"}, {"5000", "5200,5"}, {"10", "160,5"}, "1", "75"), 1000, 200.5L,
              150.5L, 20.05L, 15.05L, 20, 15, true, true, 200.5L, 150.5L,
              1000 / std::sqrt(1000 * 1000 + 200.5L * 200.5L)}),
    [](const auto &info) { return info.param.ad; });

// SinirCos turns a limit in percent into the cos φ at which the inductive ratio just reaches it, 1
// / √(1 + (p/100)²): 20 gives 0,98058 and 33 gives 0,94963.
TEST(SinirCos, SinirlarinGucKatsayisi)
{
    EXPECT_NEAR(static_cast<double>(SinirCos(20)), 0.98058, 5e-6);
    EXPECT_NEAR(static_cast<double>(SinirCos(33)), 0.94963, 5e-6);
    const SayacHesabi buyuk = SayacDegerleriniHesapla(tuketim("1000", "200", "0", "100"));
    ASSERT_TRUE(buyuk.sonuc);
    // Exact equality: the result must hold the very value SinirCos returns for the limit of its
    // class, 20 at 100 kVA and 33 at 10 kVA.
    EXPECT_EQ(buyuk.sonuc->EnduktifSinirCos, SinirCos(20));
    const SayacHesabi kucuk = SayacDegerleriniHesapla(tuketim("1000", "200", "0", "10"));
    ASSERT_TRUE(kucuk.sonuc);
    EXPECT_EQ(kucuk.sonuc->EnduktifSinirCos, SinirCos(33));
}

// Target cos φ2 against the inductive limit, and the capacitor from hours.
struct Hedef
{
    std::string ad;
    SayacGirdisi girdi;
    // True when the target's tan φ2 in percent is above the inductive limit of the class, false
    // when it keeps to it, empty when no limit applies.
    std::optional<bool> uyari;
    // The kW are active energy over hours; the kvar are that power × (tan φ1 - tan φ2), but not
    // below 0. Both are empty when no hours are given.
    std::optional<long double> ortalamaKw, gerekliKvar;
};

void PrintTo(const Hedef &h, std::ostream *os)
{
    *os << h.ad;
}

class SayacHedefi : public ::testing::TestWithParam<Hedef>
{
};

TEST_P(SayacHedefi, UyariVeKondansator)
{
    const Hedef &p = GetParam();
    const SayacHesabi h = SayacDegerleriniHesapla(p.girdi);
    ASSERT_TRUE(h.sonuc) << h.hata;
    EXPECT_EQ(h.sonuc->HedefUyarisi, p.uyari);
    yakin(h.sonuc->OrtalamaGuc, p.ortalamaKw, "ortalama güç");
    yakin(h.sonuc->GerekliGuc, p.gerekliKvar, "gerekli güç");
    const auto notlar = SayacNotlari(*h.sonuc);
    // One note for a warning and one for the exempt class, none when the target is in order. An
    // empty uyari counts in the second term, since value_or(false) makes it 0 in the first.
    EXPECT_EQ(notlar.size(), (p.uyari.value_or(false) ? 1u : 0u) + (p.uyari ? 0u : 1u));
}

// 17600 in 176 hours is 100 kW. With 1000 and 100 tan φ1 is 0,1, already below the 0,1425 of cos φ
// 0,99, so the capacitor is 0 and not negative. A target of 1 has tan φ2 = 0, which leaves the
// full 100 × 0,5 = 50 kvar. The target 0,5 on 5 kVA gets no warning, because no limit applies
// there.
INSTANTIATE_TEST_SUITE_P(
    Elle, SayacHedefi,
    ::testing::Values(
        // tan φ1 = 1, tan φ2(0,99) = 0,142492282622888: 100 × 0,857507717377112
        Hedef{"176_saat_100_kw", tuketim("17600", "17600", "0", "100", "176"), false, 100,
              85.7507717377112L},
        Hedef{"saatsiz_guc_yok", tuketim("17600", "17600", "0", "100"), false, std::nullopt,
              std::nullopt},
        Hedef{"hedef_zaten_tutuluyor_kondansator_sifir", tuketim("1000", "100", "0", "100", "10"),
              false, 100, 0},
        Hedef{"hedef_1_tum_reaktif", tuketim("1000", "500", "0", "100", "10", "1"), false, 100, 50},
        // tan φ2 × 100: 0,98 → 20,31 above 20; 0,95 → 32,87 below 33; 0,94 → 36,30
        Hedef{"buyuk_hedef_0_98_uyari", tuketim("1000", "500", "0", "100", "", "0,98"), true,
              std::nullopt, std::nullopt},
        Hedef{"kucuk_hedef_0_95_gecer", tuketim("1000", "500", "0", "30", "", "0,95"), false,
              std::nullopt, std::nullopt},
        Hedef{"kucuk_hedef_0_94_uyari", tuketim("1000", "500", "0", "30", "", "0,94"), true,
              std::nullopt, std::nullopt},
        Hedef{"tarife_disi_uyari_yok", tuketim("1000", "500", "0", "5", "", "0,5"), std::nullopt,
              std::nullopt, std::nullopt}),
    [](const auto &info) { return info.param.ad; });

// Input that cannot be used: the message names the field.
struct Hatali
{
    std::string ad;
    SayacGirdisi girdi;
    std::string mesaj;
};

void PrintTo(const Hatali &h, std::ostream *os)
{
    *os << h.ad;
}

class SayacHatasi : public ::testing::TestWithParam<Hatali>
{
};

TEST_P(SayacHatasi, MesajAlaniAdlandirir)
{
    const SayacHesabi h = SayacDegerleriniHesapla(GetParam().girdi);
    EXPECT_FALSE(h.sonuc);
    EXPECT_EQ(h.hata, GetParam().mesaj);
}

// The indexes are valid in themselves, 10 active and 1 inductive, so a refusal can come from the
// multiplier alone.
SayacGirdisi carpanli(const char *carpan)
{
    return endeks({"0", "10"}, {"0", "1"}, {"0", "0"}, carpan, "100");
}

// The decimal sign is the comma, so 1.5 is refused, and 1O ends in a letter. A last index below
// the first is not taken for a meter that wrapped round. The last three rows hold numbers that can
// be read but not computed with: 1E4000 fits an extended long double but not a double, 1E4000 /
// 1E-4000 would be 1E8000, and 1E4932 × 1E4932 leaves the long double range too.
INSTANTIATE_TEST_SUITE_P(
    Tablo, SayacHatasi,
    ::testing::Values(
        Hatali{"aktif_bos", tuketim("", "1", "1", "100"), "Aktif tüketim boş olamaz."},
        Hatali{"enduktif_yalniz_bosluk", tuketim("10", "  ", "1", "100"),
               "Endüktif tüketim boş olamaz."},
        Hatali{"kapasitif_sayi_degil", tuketim("10", "1", "1.5", "100"),
               "Kapasitif tüketim bir sayı değil: '1.5'."},
        Hatali{"aktif_nan", tuketim("nan", "1", "1", "100"),
               "Aktif tüketim bir sayı değil: 'nan'."},
        Hatali{"aktif_inf", tuketim("inf", "1", "1", "100"),
               "Aktif tüketim bir sayı değil: 'inf'."},
        Hatali{"enduktif_negatif", tuketim("10", "-1", "1", "100"),
               "Endüktif tüketim negatif olamaz."},
        Hatali{"aktif_sifir", tuketim("0", "0", "0", "100"),
               "Aktif tüketim sıfır olamaz: oranlar aktif enerjiye göredir."},
        Hatali{"kva_bos", tuketim("10", "1", "1", ""), "Kurulu güç (kVA) boş olamaz."},
        Hatali{"kva_sifir", tuketim("10", "1", "1", "0"),
               "Kurulu güç (kVA) sıfırdan büyük olmalı."},
        Hatali{"saat_sifir", tuketim("10", "1", "1", "100", "0"),
               "Çalışma saati sıfırdan büyük olmalı."},
        Hatali{"saat_negatif", tuketim("10", "1", "1", "100", "-176"),
               "Çalışma saati negatif olamaz."},
        Hatali{"saat_sayi_degil", tuketim("10", "1", "1", "100", "176 h"),
               "Çalışma saati bir sayı değil: '176 h'."},
        Hatali{"hedef_bos", tuketim("10", "1", "1", "100", "", ""), "Hedef cos φ2 boş olamaz."},
        Hatali{"hedef_sifir", tuketim("10", "1", "1", "100", "", "0"),
               "Hedef cos φ2 0'dan büyük, 1'den küçük ya da 1'e eşit olmalı."},
        Hatali{"hedef_1_i_asar", tuketim("10", "1", "1", "100", "", "1,0001"),
               "Hedef cos φ2 0'dan büyük, 1'den küçük ya da 1'e eşit olmalı."},
        Hatali{"hedef_negatif", tuketim("10", "1", "1", "100", "", "-0,9"),
               "Hedef cos φ2 negatif olamaz."},
        Hatali{"enduktif_son_endeks_ilkten_kucuk",
               endeks({"0", "10"}, {"99999", "12"}, {"0", "0"}, "1", "100"),
               "Endüktif son endeks ilk endeksten küçük olamaz (sayaç başa döndüyse tüketimi "
               "doğrudan girin)."},
        Hatali{"kapasitif_ilk_endeks_bos", endeks({"0", "10"}, {"0", "1"}, {"", "0"}, "1", "100"),
               "Kapasitif ilk endeks boş olamaz."},
        Hatali{"aktif_son_endeks_sayi_degil",
               endeks({"0", "1O"}, {"0", "1"}, {"0", "0"}, "1", "100"),
               "Aktif son endeks bir sayı değil: '1O'."},
        Hatali{"aktif_endeksler_esit_aktif_sifir",
               endeks({"5", "5"}, {"0", "1"}, {"0", "0"}, "1", "100"),
               "Aktif tüketim sıfır olamaz: oranlar aktif enerjiye göredir."},
        Hatali{"carpan_sifir", carpanli("0"), "Çarpan sıfırdan büyük olmalı."},
        Hatali{"carpan_negatif", carpanli("-40"), "Çarpan negatif olamaz."},
        Hatali{"carpan_bos", carpanli(""), "Çarpan boş olamaz."},
        Hatali{"dev_aktif_double_a_sigmaz", tuketim("1E4000", "1", "1", "100"),
               "Değerler hesaplanamayacak kadar büyük ya da aktif tüketim çok küçük."},
        Hatali{"minik_aktif_oran_tasar", tuketim("1E-4000", "1E4000", "0", "100"),
               "Değerler hesaplanamayacak kadar büyük."},
        Hatali{"endeks_farki_tasar",
               endeks({"0", "1E4932"}, {"0", "1"}, {"0", "0"}, "1E4932", "100"),
               "Değerler hesaplanamayacak kadar büyük."}),
    [](const auto &info) { return info.param.ad; });

// In consumption form the index texts and the multiplier are not checked. In index form x would be
// refused as no number and the empty multiplier as missing, yet here they must not block the
// calculation.
TEST(SayacHesabi, TuketimKipiEndeksleriOkumaz)
{
    SayacGirdisi g = tuketim("1000", "100", "0", "100");
    g.AktifEndeks = {"x", ""};
    g.Carpan = "";
    EXPECT_TRUE(SayacDegerleriniHesapla(g).sonuc);
}

// Fixed notation, rounded to nearest and padded with zeros, unlike formatNumber, which writes 1
// for the first value.
TEST(DortOndalik, DortOndalikVeVirgul)
{
    EXPECT_EQ(dortOndalik(1), "1,0000");
    EXPECT_EQ(dortOndalik(0.70710678L), "0,7071");
    EXPECT_EQ(dortOndalik(0.98058L), "0,9806");
    EXPECT_EQ(dortOndalik(0.09L), "0,0900");
}

// The plant the readings give the main window.
struct Aktarim
{
    std::string ad;
    SayacGirdisi girdi;
    TTesisBilgileri mevcut;
    // Texts as the main window takes them: power in whole watts, so 100 kW is 100000, and cos φ1
    // with four decimals. Not compared in the row without hours.
    std::string kuruluGuc, cos1;
    std::vector<std::string> engeller;
};

void PrintTo(const Aktarim &a, std::ostream *os)
{
    *os << a.ad;
}

// A main window with a transformer. Its rating is then checked against the installed power: for
// 150 kW a rating of 100 is refused and 160 passes.
TTesisBilgileri trafolu(const char *guc)
{
    TTesisBilgileri t;
    t.TrafoDurumu = 1;
    t.TrafoGucu = guc;
    return t;
}

class SayacAktarimTesti : public ::testing::TestWithParam<Aktarim>
{
};

TEST_P(SayacAktarimTesti, TesisVeDenetim)
{
    const Aktarim &p = GetParam();
    const SayacHesabi h = SayacDegerleriniHesapla(p.girdi);
    ASSERT_TRUE(h.sonuc) << h.hata;
    const SayacAktarimi a = AnaPencereyeAktarim(*h.sonuc, p.mevcut);
    EXPECT_EQ(a.engeller, p.engeller);
    EXPECT_EQ(a.yazilabilir(), p.engeller.empty());
    // Without hours there is no average power to make an installed power from, so the row ends
    // with its reason and the plant is not looked at.
    if (!h.sonuc->OrtalamaGuc)
        return;
    EXPECT_EQ(a.tesis.KuruluGuc, p.kuruluGuc);
    EXPECT_EQ(a.tesis.TalepYuzdesi, "100");
    EXPECT_EQ(a.tesis.Cos1, p.cos1);
    // The target goes over as typed, 0,99 and not 0,9900, while Cos1 is computed and formatted.
    EXPECT_EQ(a.tesis.Cos2, p.girdi.HedefCos);
    // The readings say nothing about a transformer, so the present one has to survive the
    // transfer.
    EXPECT_EQ(a.tesis.TrafoDurumu, p.mevcut.TrafoDurumu);
    EXPECT_EQ(a.tesis.TrafoGucu, p.mevcut.TrafoGucu);
}

// 1500 active and 1000 inductive give 1500 / √(1500² + 1000²) = 0,83205, written 0,8321. With cos
// φ1 0,3162 and target 0,6 both values are out of range, yet one reason is expected, the one for
// Cos1; the row with 0,8944 brings out the one for Cos2. Without reactive energy cos φ1 is 1,0000,
// above the target 0,99, and is refused.
INSTANTIATE_TEST_SUITE_P(
    Tablo, SayacAktarimTesti,
    ::testing::Values(
        Aktarim{"100_kw_kabul",
                tuketim("17600", "17600", "0", "100", "176"),
                {},
                "100000",
                "0,7071",
                {}},
        // 5681,818 W and 333333,33 W: to the nearest watt, not up
        Aktarim{
            "en_yakin_watta", tuketim("1000", "500", "0", "100", "176"), {}, "5682", "0,8944", {}},
        Aktarim{"asagi_yuvarlanir",
                tuketim("1000", "500", "0", "100", "0,003"),
                {},
                "333333333",
                "0,8944",
                {}},
        Aktarim{"trafo_korunur_ve_reddeder",
                tuketim("1500", "1000", "0", "100", "10"),
                trafolu("100"),
                "150000",
                "0,8321",
                {"Trafo değeri kurulu güçten küçük olamaz"}},
        Aktarim{"trafo_yeterli",
                tuketim("1500", "1000", "0", "100", "10"),
                trafolu("160"),
                "150000",
                "0,8321",
                {}},
        Aktarim{"cos1_0_44_alti",
                tuketim("1000", "3000", "0", "100", "10"),
                {},
                "100000",
                "0,3162",
                {"CosQ1 0,44 ten küçük olamaz"}},
        Aktarim{"hedef_0_7_alti",
                tuketim("1000", "3000", "0", "100", "10", "0,6"),
                {},
                "100000",
                "0,3162",
                {"CosQ1 0,44 ten küçük olamaz"}},
        Aktarim{"hedef_ana_pencerede_0_7_alti",
                tuketim("1000", "500", "0", "100", "10", "0,6"),
                {},
                "100000",
                "0,8944",
                {"CosQ2 0,7 den küçük olamaz"}},
        Aktarim{"reaktifsiz_cos1_hedefi_asar",
                tuketim("1000", "0", "0", "100", "10"),
                {},
                "100000",
                "1,0000",
                {"CosQ1 değeri CosQ2 den büyük olamaz"}},
        Aktarim{"saatsiz_aktarilamaz",
                tuketim("1000", "500", "0", "100"),
                {},
                "",
                "",
                {"Kurulu güç ortalama güçten bulunur: önce çalışma saatini girin."}}),
    [](const auto &info) { return info.param.ad; });

// The readings in the plant file: every text comes back byte for byte, and
// the whole file is written the same again.
struct Bolum
{
    std::string ad;
    SayacGirdisi girdi;
};

void PrintTo(const Bolum &b, std::ostream *os)
{
    *os << b.ad;
}

class SayacBolumuGidisDonus : public ::testing::TestWithParam<Bolum>
{
};

TEST_P(SayacBolumuGidisDonus, MetinlerAynenDoner)
{
    const SayacGirdisi &g = GetParam().girdi;
    TesisDosyasi d;
    ASSERT_TRUE(d.bolumYaz(SayacBolumuAdi, SayacBolumu(g)));
    const std::string yazilan = TesisDosyasiniYaz(d);
    const TesisDosyasiSonucu okunan = TesisDosyasiniCoz(yazilan, "f.dengevar");
    ASSERT_TRUE(okunan.dosya) << okunan.hata;
    // A null pointer means the section is absent, so this must hold before the dereference below.
    ASSERT_NE(okunan.dosya->bolum(SayacBolumuAdi), nullptr);
    const SayacBolumuSonucu geri = SayacBolumunuOku(*okunan.dosya->bolum(SayacBolumuAdi));
    ASSERT_TRUE(geri.girdi) << geri.hata;
    EXPECT_TRUE(*geri.girdi == g);
    // Writing what was read gives the same bytes, so saving an unchanged plant leaves its file as
    // it was.
    EXPECT_EQ(TesisDosyasiniYaz(*okunan.dosya), yazilan);
}

// Texts such as 001200 and ,5 would come back changed if the section stored numbers; it must keep
// the typed characters, even a lone pair of commas. The last row is as long as GirdiMetniEnUzun
// allows, which the reader still has to accept.
INSTANTIATE_TEST_SUITE_P(
    Tablo, SayacBolumuGidisDonus,
    ::testing::Values(Bolum{"tuketimler", tuketim("17600", "4000,5", "0", "100", "176", "0,98")},
                      Bolum{"endeksler_carpanli",
                            endeks({"001200", "1250,"}, {",5", "110"}, {"7", "7"}, "40", "100")},
                      // Half-typed readings are saved as they stand: they need not compute.
                      Bolum{"yarim_yazilmis", tuketim("", ",,", "0", "", "", "")},
                      Bolum{"yalniz_kip_degisti",
                            [] {
                                // Differs from an untouched input in the form alone. That must be
                                // enough for a section to be written, or the choice would be lost
                                // on reading back.
                                SayacGirdisi g;
                                g.Giris = SayacGirisi::Endeks;
                                return g;
                            }()},
                      Bolum{"en_uzun_metin",
                            tuketim(std::string(GirdiMetniEnUzun, '9').c_str(), "1", "1", "100")}),
    [](const auto &info) { return info.param.ad; });

// An untouched input gives a null section. Once something is typed, the section holds its full set
// of keys, the index fields included though the form is consumption.
TEST(SayacBolumu, HicbirSeyYazilmamissaBolumYok)
{
    EXPECT_TRUE(SayacBolumu(SayacGirdisi{}).is_null());
    const nlohmann::ordered_json j = SayacBolumu(tuketim("1", "2", "3", "4"));
    std::vector<std::string> anahtarlar;
    for (const auto &[anahtar, deger] : j.items())
        anahtarlar.push_back(anahtar);
    // The keys are compared in order, which ordered_json keeps as inserted; another order would
    // change the bytes of a saved plant.
    const std::vector<std::string> sira = {
        "giris",     "aktif",          "enduktif",     "kapasitif",     "aktif_ilk",
        "aktif_son", "enduktif_ilk",   "enduktif_son", "kapasitif_ilk", "kapasitif_son",
        "carpan",    "kurulu_guc_kva", "saat",         "hedef_cos"};
    EXPECT_EQ(anahtarlar, sira);
    EXPECT_EQ(j.at("giris"), "tuketim");
    EXPECT_EQ(j.at("carpan"), "1");
}

} // namespace
} // namespace dengevar
