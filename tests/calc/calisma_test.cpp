// One whole run of "Hesapla" without its window: the order of the progress
// points, the stops and the errors that end a run halfway.
#include "hata.h"
#include "hesap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dengevar {
namespace {

// Runs the calculation behind "Hesapla" through HesabiCalistir and checks its three outcomes: a
// complete run, a stop that returns a reason, and an exception. A callback passed into the run
// notes each progress point together with the text Label2 holds at that moment, which ties the
// order of writes to the order of points. Stops are checked on a result that an earlier run has
// already filled, so an output that must stay untouched can be told from one that was rewritten.
// Errors are checked by their message and by how many points came before them.
struct Kayit
{
    std::vector<Asama> asamalar;
    std::vector<std::string> label2;
    std::function<void(Asama)> geriCagri(const THesapSonucu &s)
    {
        // The result is captured by reference, so each call copies the text Label2 has right then.
        // The recorder and the result must both outlive the run.
        return [this, &s](Asama a) {
            asamalar.push_back(a);
            label2.push_back(s.Label2);
        };
    }
};

TEST(Calisma, BaslangicMetinleriTamCalisma)
{
    THesapSonucu s;
    Kayit k;
    EXPECT_EQ(HesabiCalistir(TTesisBilgileri{}, s, k.geriCagri(s)), CalismaSonucu::Tamam);
    EXPECT_EQ(k.asamalar,
              (std::vector<Asama>{Asama::Toparlaniyor, Asama::Hazirlandi, Asama::GruplarTesbit,
                                  Asama::AralikGecti, Asama::GruplarTesbitEdildi,
                                  Asama::GuclerCekiliyor, Asama::Tamamlandi}));
    // Label2 is written after the range check, before the groupings.
    EXPECT_EQ(k.label2[3], "---KVAR");
    // Index 4 is GruplarTesbitEdildi, one point after AralikGecti at index 3, so the write falls
    // between these two.
    EXPECT_EQ(k.label2[4], "9,5KVAR");
    EXPECT_EQ(s.LblHesaplanan, "9,33551940656085KVAR");
    EXPECT_EQ(s.Label2, "9,5KVAR");
    EXPECT_EQ(s.LblSabit, "0");
    EXPECT_EQ(s.LblSec[0], (std::array<std::string, 3>{"2", "1,5", "0,5"}));
    // Each entry is the sum of the matching step list below: 5 x 2 = 10, 7 x 1,5 = 10,5, 8 x 1,5 =
    // 12 and 0,5 + 11 x 1 = 11,5.
    EXPECT_EQ(s.LblUygunSec, (std::array<std::string, 4>{"10", "10,5", "12", "11,5"}));
    EXPECT_EQ(s.Lbl[0], "2 + 2 + 2 + 2 + 2");
    EXPECT_EQ(s.Lbl[1], "1,5 + 1,5 + 1,5 + 1,5 + 1,5 + 1,5 + 1,5");
    EXPECT_EQ(s.Lbl[2], "1,5 + 1,5 + 1,5 + 1,5 + 1,5 + 1,5 + 1,5 + 1,5");
    EXPECT_EQ(s.Lbl[3], "0,5 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1");
    EXPECT_EQ(s.LblDenetle, (std::array<std::string, 4>{"LblDenetle5", "LblDenetle7", "LblDenetle8",
                                                        "LblDenetle12"}));
}

TEST(Calisma, TrafoluTesisSabitGuc)
{
    TTesisBilgileri g;
    g.TrafoDurumu = 1;
    g.TrafoGucu = "125";
    THesapSonucu s;
    // Seeded with a text other than the expected one, so that a match can only come from the run
    // writing it.
    s.LblSabit = "5";
    ASSERT_EQ(HesabiCalistir(g, s), CalismaSonucu::Tamam);
    EXPECT_EQ(s.LblSabit, "6,5");
}

TEST(Calisma, SekizYuzKilovat)
{
    TTesisBilgileri g;
    g.KuruluGuc = "800000";
    g.TalepYuzdesi = "100";
    THesapSonucu s;
    ASSERT_EQ(HesabiCalistir(g, s), CalismaSonucu::Tamam);
    EXPECT_EQ(s.LblHesaplanan.substr(0, 5), "553,2");
    // A relay with no usable grouping gets this text in Lbl and "0" in LblDenetle, while the run
    // as a whole still ends with Tamam.
    EXPECT_EQ(s.Lbl[0], UygunOlmayanMetin);
    EXPECT_EQ(s.LblDenetle[0], "0");
    EXPECT_EQ(s.Lbl[1], "79,5 + 79,5 + 79,5 + 79,5 + 79,5 + 79,5 + 79,5");
    EXPECT_EQ(s.Lbl[2], "37 + 74 + 74 + 74 + 74 + 74 + 74 + 74");
    EXPECT_EQ(s.LblDenetle[1], "LblDenetle7");

    // A later run on small data takes the mark away.
    ASSERT_EQ(HesabiCalistir(TTesisBilgileri{}, s), CalismaSonucu::Tamam);
    EXPECT_EQ(s.LblDenetle[0], "LblDenetle5");
}

// One row of input that ends the run early; hesaplanan is the beginning of the expected text, not
// necessarily all of it.
struct DurmaDurumu
{
    const char *ad;
    const char *guc;
    const char *talep;
    const char *cos1;
    const char *cos2;
    CalismaSonucu sonuc;
    const char *hesaplanan;
};

class Durma : public ::testing::TestWithParam<DurmaDurumu>
{
};

TEST_P(Durma, YalnizHesaplananVeLabel2Degisir)
{
    const DurmaDurumu &d = GetParam();
    THesapSonucu s;
    // Fills every output with real values first; on a fresh result an output left alone could not
    // be told from one cleared by the stop.
    ASSERT_EQ(HesabiCalistir(TTesisBilgileri{}, s), CalismaSonucu::Tamam);
    const THesapSonucu onceki = s;

    TTesisBilgileri g;
    g.KuruluGuc = d.guc;
    g.TalepYuzdesi = d.talep;
    g.Cos1 = d.cos1;
    g.Cos2 = d.cos2;
    Kayit k;
    EXPECT_EQ(HesabiCalistir(g, s, k.geriCagri(s)), d.sonuc);
    // A stop comes after GruplarTesbit and before AralikGecti, so the range check is the last
    // thing reached.
    EXPECT_EQ(k.asamalar,
              (std::vector<Asama>{Asama::Toparlaniyor, Asama::Hazirlandi, Asama::GruplarTesbit}));
    EXPECT_EQ(s.LblHesaplanan.substr(0, std::string(d.hesaplanan).size()), d.hesaplanan);
    // The first run left "9,5KVAR" here, so the empty text shows that a stop clears it.
    EXPECT_EQ(s.Label2, "");
    EXPECT_EQ(s.LblSabit, onceki.LblSabit);
    EXPECT_EQ(s.LblSec, onceki.LblSec);
    EXPECT_EQ(s.LblUygunSec, onceki.LblUygunSec);
    EXPECT_EQ(s.Lbl, onceki.Lbl);
    EXPECT_EQ(s.LblDenetle, onceki.LblDenetle);
}

// The first row is 12 kW x 0,75 = 9 kW, times the difference of the tangents 1,0202 - 0,3287, or
// about 6,22. Equal cosines give 0, and swapping the start values only turns the sign, which also
// counts as nothing needed.
INSTANTIATE_TEST_SUITE_P(
    Tablo, Durma,
    ::testing::Values(DurmaDurumu{"on_iki_kilovat_gerek_yok", "12000", "75", "0,70", "0,95",
                                  CalismaSonucu::GerekYok, "6,22"},
                      DurmaDurumu{"bir_megavat_cok_buyuk", "1000000", "100", "0,5", "1",
                                  CalismaSonucu::CokBuyuk, "1732,05"},
                      DurmaDurumu{"esit_cos_sifir", "18000", "75", "0,80", "0,80",
                                  CalismaSonucu::GerekYok, "0KVAR"},
                      DurmaDurumu{"cos1_buyuk_negatif", "18000", "75", "0,95", "0,70",
                                  CalismaSonucu::GerekYok, "-9,33551940656085KVAR"}),
    [](const auto &bilgi) { return std::string(bilgi.param.ad); });

struct HataDurumu
{
    const char *ad;
    TTesisBilgileri girdi;
    const char *mesaj;
    std::size_t asamaSayisi;
};

// The pointer to member lets a table row name the one text it changes; the other fields keep their
// start values, so the error has a single cause.
TTesisBilgileri degistir(std::string TTesisBilgileri::*alan, const char *metin)
{
    TTesisBilgileri g;
    g.*alan = metin;
    return g;
}

class CalismaHatasi : public ::testing::TestWithParam<HataDurumu>
{
};

TEST_P(CalismaHatasi, YazilanlarKalir)
{
    const HataDurumu &d = GetParam();
    THesapSonucu s;
    Kayit k;
    try {
        HesabiCalistir(d.girdi, s, k.geriCagri(s));
        // Without this a run that throws nothing would pass. It also returns from the test, so the
        // count below is checked only after an error.
        FAIL() << "no error";
    } catch (const Error &e) {
        EXPECT_STREQ(e.what(), d.mesaj);
    }
    EXPECT_EQ(k.asamalar.size(), d.asamaSayisi);
}

// Two points mean that the error came after Hazirlandi and before GruplarTesbit. The transformer
// text is converted later, after AralikGecti, hence four. "1E4931" is accepted as a number and
// fails only as an overflow, not as a conversion.
INSTANTIATE_TEST_SUITE_P(
    Tablo, CalismaHatasi,
    ::testing::Values(HataDurumu{"birimli_kurulu_guc",
                                 degistir(&TTesisBilgileri::KuruluGuc, "18kW"),
                                 "'18kW' is not a valid floating point value", 2},
                      HataDurumu{"bos_talep", degistir(&TTesisBilgileri::TalepYuzdesi, ""),
                                 "'' is not a valid floating point value", 2},
                      HataDurumu{"cos_sifir", degistir(&TTesisBilgileri::Cos1, "0"),
                                 "Floating point division by zero", 2},
                      HataDurumu{"cos_birden_buyuk", degistir(&TTesisBilgileri::Cos2, "1,2"),
                                 "Invalid floating point operation", 2},
                      HataDurumu{"devasa_guc", degistir(&TTesisBilgileri::KuruluGuc, "1E4931"),
                                 "Floating point overflow", 2},
                      HataDurumu{"bos_trafo_degeri", degistir(&TTesisBilgileri::TrafoGucu, ""),
                                 "'' is not a valid floating point value", 4}),
    [](const auto &bilgi) { return std::string(bilgi.param.ad); });

TEST(Calisma, HataOncesiYazilanlarKalir)
{
    TTesisBilgileri g;
    g.TrafoGucu = "";
    THesapSonucu s;
    EXPECT_THROW(HesabiCalistir(g, s), ConversionError);
    EXPECT_EQ(s.LblHesaplanan, "9,33551940656085KVAR");
    EXPECT_EQ(s.Label2, "9,5KVAR");
    // Still the caption from before the run: a complete run puts "2" here, but the error came
    // before the groupings were written.
    EXPECT_EQ(s.LblSec[0][0], "LblSec5S1");
}

TEST(Calisma, BuyukTrafoLblSabitiBosaltir)
{
    TTesisBilgileri g;
    g.TrafoGucu = "2500";
    THesapSonucu s;
    ASSERT_EQ(HesabiCalistir(g, s), CalismaSonucu::Tamam);
    EXPECT_EQ(s.LblSabit, "");
}

} // namespace
} // namespace dengevar
