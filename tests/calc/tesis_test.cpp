// The whole work of one plant: how it ends for each kind of plant, what it
// keeps, and the start value of LblSabit from the transformer.
#include "tesis.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dengevar {
namespace {

// One plant and the way its calculation must end, including which parts of the outcome are filled
// in.
struct TesisDurumu
{
    const char *ad;
    Tesis girdi;
    Durum durum;
    // Set only when a text could not be turned into a number. A plant refused for its values, such
    // as Cos1 "0,43", has none.
    std::optional<std::string> hata;
    // Tells whether the plant got past the checks: a run that starts and then stops, even on a
    // conversion error, still has a result.
    bool sonucVar;
    // Relay numbers in the order of the drawings, empty unless the run is complete.
    std::vector<int> cizilenRoleler;
};

class TesisSonu : public ::testing::TestWithParam<TesisDurumu>
{
};

TEST_P(TesisSonu, DurumHataVeCizim)
{
    const TesisDurumu &d = GetParam();
    const TesisCalismasi c = TesisiHesapla(d.girdi);
    EXPECT_EQ(c.durum, d.durum);
    EXPECT_EQ(c.hata, d.hata);
    EXPECT_EQ(c.sonuc.has_value(), d.sonucVar);
    // The report is all or nothing: 32 lines after a complete run and none for any other ending.
    EXPECT_EQ(c.rapor.size(), d.durum == Durum::Tamam ? 32u : 0u);
    std::vector<int> roleler;
    for (const Boyutlandirma &b : c.cizim)
        roleler.push_back(b.role);
    EXPECT_EQ(roleler, d.cizilenRoleler);
}

// The two conversion errors differ in where they arise. Cos1 is already read by the checks, so ","
// is refused with no result; "18kW" passes them and fails in the calculation, which leaves a
// result behind. In the last row the run is complete, yet relay 5 is missing from the drawings.
INSTANTIATE_TEST_SUITE_P(
    Tablo, TesisSonu,
    ::testing::Values(
        TesisDurumu{"baslangic", Tesis{}, Durum::Tamam, std::nullopt, true, {5, 7, 8, 12}},
        TesisDurumu{"cos1_kucuk_reddedilir",
                    tesisGirdisi("18000", "75", "0,43", "0,95", 0, ""),
                    Durum::Reddedildi,
                    std::nullopt,
                    false,
                    {}},
        TesisDurumu{"denetimde_donusturme_hatasi",
                    tesisGirdisi("18000", "75", ",", "0,95", 0, ""),
                    Durum::Reddedildi,
                    "',' is not a valid floating point value",
                    false,
                    {}},
        TesisDurumu{"calismada_donusturme_hatasi",
                    tesisGirdisi("18kW", "75", "0,70", "0,95", 0, ""),
                    Durum::Hata,
                    "'18kW' is not a valid floating point value",
                    true,
                    {}},
        TesisDurumu{"gerek_yok",
                    tesisGirdisi("12000", "75", "0,70", "0,95", 0, ""),
                    Durum::GerekYok,
                    std::nullopt,
                    true,
                    {}},
        TesisDurumu{"cok_buyuk",
                    tesisGirdisi("1000000", "100", "0,5", "1", 0, "0"),
                    Durum::CokBuyuk,
                    std::nullopt,
                    true,
                    {}},
        TesisDurumu{"isaretli_role_cizilmez",
                    tesisGirdisi("800000", "100", "0,70", "0,95", 0, "0"),
                    Durum::Tamam,
                    std::nullopt,
                    true,
                    {7, 8, 12}}),
    [](const auto &bilgi) { return std::string(bilgi.param.ad); });

TEST(TesisGirdisi, TrafosuzTesisDegeriSifirlar)
{
    EXPECT_EQ(tesisGirdisi("1", "2", "3", "4", 0, "630").TrafoGucu, "0");
    EXPECT_EQ(tesisGirdisi("1", "2", "3", "4", 1, "630").TrafoGucu, "630");
    // A state of 7 is taken as no transformer, and is stored as 0.
    EXPECT_EQ(tesisGirdisi("1", "2", "3", "4", 7, "630").TrafoDurumu, 0);
}

// Looks at the first drawing, relay 5, with and without a transformer.
TEST(TesisiHesapla, SabitKolYalnizTrafoluTesiste)
{
    const TesisCalismasi trafosuz = TesisiHesapla(Tesis{});
    ASSERT_EQ(trafosuz.durum, Durum::Tamam);
    EXPECT_FALSE(trafosuz.cizim[0].sabitKol);

    const TesisCalismasi trafolu =
        TesisiHesapla(tesisGirdisi("18000", "75", "0,70", "0,95", 1, "630"));
    ASSERT_EQ(trafolu.durum, Durum::Tamam);
    // The transformer's 31,5 must reach both the result and the fixed branch of the drawing, where
    // a 100A fuse goes with it.
    EXPECT_EQ(trafolu.sonuc->LblSabit, "31,5");
    // Stops the test if the branch is missing, as the next lines look into the optional.
    ASSERT_TRUE(trafolu.cizim[0].sabitKol);
    EXPECT_EQ(trafolu.cizim[0].sabitKol->sigorta, "100A");
    EXPECT_EQ(trafolu.cizim[0].sabitKol->guc, "31,5");
}

TEST(TesisiHesapla, DurdurulanCalismaSabitiBaslangicDegerindeBirakir)
{
    // A stopped run never reaches the groupings, so LblSabit stays as the
    // transformer handlers left it.
    const TesisCalismasi c = TesisiHesapla(tesisGirdisi("12000", "75", "0,70", "0,95", 1, "125"));
    // The same 12000 and 75 end this way without a transformer too, so the transformer does not
    // change where the run stops.
    ASSERT_EQ(c.durum, Durum::GerekYok);
    EXPECT_EQ(c.sonuc->LblSabit, "6,5");
    EXPECT_EQ(c.sonuc->Label2, "");
    // Still the placeholder, as no grouping was chosen.
    EXPECT_EQ(c.sonuc->LblUygunSec[0], "...");
}

} // namespace
} // namespace dengevar
