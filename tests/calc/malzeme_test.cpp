// The parts list of a relay's panel, for plants worked by hand.
#include "malzeme.h"
#include "tesis.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dengevar {
namespace {

using Kalemler = std::vector<MalzemeKalemi>;

struct MalzemeDurumu
{
    const char *ad;
    Tesis tesis;
    int role;
    Kalemler kondansatorler;
    Kalemler sigortalar;
    Kalemler kontaktorler;
    Kalemler kablolar;
    Kalemler kademeBaralari;
    const char *anaSalter;
    const char *anaKablo;
    std::optional<std::string> bara;
    std::optional<SabitKolMalzemesi> sabitKol;
};

class Malzeme : public ::testing::TestWithParam<MalzemeDurumu>
{
};

TEST_P(Malzeme, ElleHesaplanan)
{
    const MalzemeDurumu &d = GetParam();
    const TesisCalismasi c = TesisiHesapla(d.tesis);
    ASSERT_EQ(c.durum, Durum::Tamam);
    const Boyutlandirma *cizim = nullptr;
    for (const Boyutlandirma &b : c.cizim)
        if (b.role == d.role)
            cizim = &b;
    ASSERT_NE(cizim, nullptr) << "relay " << d.role << " is marked";
    const MalzemeListesi m = MalzemeListesiCikar(*cizim);
    EXPECT_EQ(m.role, d.role);
    EXPECT_EQ(m.kondansatorler, d.kondansatorler);
    EXPECT_EQ(m.sigortalar, d.sigortalar);
    EXPECT_EQ(m.kontaktorler, d.kontaktorler);
    EXPECT_EQ(m.kablolar, d.kablolar);
    EXPECT_EQ(m.kademeBaralari, d.kademeBaralari);
    EXPECT_EQ(m.anaSalter, d.anaSalter);
    EXPECT_EQ(m.anaKablo, d.anaKablo);
    EXPECT_EQ(m.bara, d.bara);
    EXPECT_EQ(m.sabitKol, d.sabitKol);
}

INSTANTIATE_TEST_SUITE_P(
    Tablo, Malzeme,
    ::testing::Values(
        // Qc 9,34: relay 5 by equal steps of 2 kVAR, total 10.
        MalzemeDurumu{"baslangic_bes_kademe",
                      Tesis{},
                      5,
                      {{"2", 5}},
                      {{"16A", 5}},
                      {{"9A", 5}},
                      {{"3x2,5", 5}},
                      {},
                      "25",
                      "3x4",
                      std::nullopt,
                      std::nullopt},
        // Relay 12 by scheme 2 (unit 0,5): one 0,5 and eleven 1 kVAR, total 11,5.
        MalzemeDurumu{"baslangic_on_iki_kademe",
                      Tesis{},
                      12,
                      {{"0,5", 1}, {"1", 11}},
                      {{"16A", 12}},
                      {{"9A", 12}},
                      {{"3x2,5", 12}},
                      {},
                      "40",
                      "3x6",
                      std::nullopt,
                      std::nullopt},
        // Qc 15,30 with a 100 kVA transformer: relay 5 by binary steps of 0,5
        // (total 15,5 beats 17,5 and 18); the 8 kVAR step is in the second band;
        // the fixed capacitor of 5 kVAR gets its own branch.
        MalzemeDurumu{"trafolu_ikili_kademeler",
                      tesisGirdisi("29500", "75", "0,70", "0,95", 1, "100"),
                      5,
                      {{"0,5", 1}, {"1", 1}, {"2", 1}, {"4", 1}, {"8", 1}},
                      {{"16A", 4}, {"25A", 1}},
                      {{"9A", 4}, {"16A", 1}},
                      {{"3x2,5", 4}, {"3x4", 1}},
                      {},
                      "63",
                      "3x6",
                      std::nullopt,
                      SabitKolMalzemesi{"5", "16A", "9A", "3x2,5"}},
        // Qc 553,2: relay 8 by scheme 2 (unit 37, total 555): one 37 and seven
        // 74 kVAR steps, every one with a copper bar; the busbar of the top band.
        MalzemeDurumu{"buyuk_tesis_sekiz_kademe",
                      tesisGirdisi("800000", "100", "0,70", "0,95", 1, "1000"),
                      8,
                      {{"37", 1}, {"74", 7}},
                      {{"100A", 1}, {"200A NH", 7}},
                      {{"63A", 1}, {"115A", 7}},
                      {{"10", 1}, {"35", 7}},
                      {{"25x3Cu", 8}},
                      "1000",
                      "4x(3x95)",
                      "40x10 mm2Cu",
                      SabitKolMalzemesi{"50", "125A", "80A", "16"}}),
    [](const auto &bilgi) { return std::string(bilgi.param.ad); });

TEST(Malzeme, KademesizBoyutlandirmaBosListe)
{
    // A relay whose total matches no scheme gets its main parts only.
    Boyutlandirma b;
    b.role = 5;
    b.ana = AnaBoyut{"25", "3x4", BaraGerekYok};
    const MalzemeListesi m = MalzemeListesiCikar(b);
    EXPECT_TRUE(m.kondansatorler.empty());
    EXPECT_TRUE(m.sigortalar.empty());
    EXPECT_EQ(m.anaSalter, "25");
    EXPECT_FALSE(m.bara);
}

} // namespace
} // namespace dengevar
