// The checks of the plant data: the two chains, the fourteen messages, the
// bounds and the conversion error that ends both chains; the key filters.
#include "denetim.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dengevar {
namespace {

// Checks the validation of the plant data and the filters for typed keys. TesisBilgileriniDenetle
// works through a transformer chain and then a data chain; each gives at most one message, its
// first, so a plant can collect two. A text that does not convert ends both chains at once, but a
// message already given stays in the result beside the error. The constants here are compared
// letter for letter, so the trailing space in the first one counts.
const std::string M1 = "Trafo değeri seçin veya \"Trafosuz tesis\" seçeneğini işaretleyin ";
// The rating in kVA is held against the installed power in watts divided by 1000: 18 passes for
// 18000 and 0 does not.
const std::string M2 = "Trafo değeri kurulu güçten küçük olamaz";
// The bound itself passes: 1000 is accepted and 1250 is refused.
const std::string M3 = "Trafo değeri 1000 KVA dan büyük olduğundan hesap yapılmadı";
// The four empty-text messages come before any conversion in the data chain, so an empty CosQ2 is
// reported even when the demand reads "abc". Among themselves they follow the field order, and
// only the first is given.
const std::string M4 = "Kurulu Gücü boş geçemezsiniz.";
const std::string M5 = "Talep Yüzdesini boş geçemezsiniz.";
const std::string M6 = "CosQ1 i boş geçemezsiniz.";
const std::string M7 = "CosQ2 i boş geçemezsiniz.";
// Tested ahead of the 60 to 100 message, so 101 gets this one, while 59 and 0 get the next.
const std::string M8 = "Talep yüzdesi 100 den büyük olamaz";
const std::string M9 = "Talep yüzdesi 60 ile 100 arasında olmalıdır";
const std::string M10 = "CosQ1 0,44 ten küçük olamaz";
const std::string M11 = "CosQ1 1 ten büyük olamaz";
const std::string M12 = "CosQ2 0,7 den küçük olamaz";
const std::string M13 = "CosQ2 1 den büyük olamaz";
// Reached only when both values are inside their own bounds; equal values pass. A row that tests
// CosQ1 at exactly 1 therefore needs CosQ2 at 1 as well.
const std::string M14 = "CosQ1 değeri CosQ2 den büyük olamaz";

// One plant with all it should produce: the messages in order, and the text of the conversion
// error if there is one.
struct DenetimDurumu
{
    std::string ad;
    TTesisBilgileri girdi;
    std::vector<std::string> mesajlar;
    std::string hata; // empty: no conversion error
};

// The numbers are passed as texts so that a row can hold an empty or unreadable one. The defaults
// describe a plant without a transformer, for which the transformer value is not looked at.
TTesisBilgileri tesis(const char *guc, const char *talep, const char *cos1, const char *cos2,
                      int trafo = 0, const char *trafoGucu = "0")
{
    TTesisBilgileri g;
    g.KuruluGuc = guc;
    g.TalepYuzdesi = talep;
    g.Cos1 = cos1;
    g.Cos2 = cos2;
    g.TrafoDurumu = trafo;
    g.TrafoGucu = trafoGucu;
    return g;
}

std::string donusturmeHatasi(const std::string &metin)
{
    // The text is quoted exactly as entered, so an empty field shows as two quotes with nothing
    // between them.
    return "'" + metin + "' is not a valid floating point value";
}

class Denetim : public ::testing::TestWithParam<DenetimDurumu>
{
};

TEST_P(Denetim, MesajlarSirasiylaGelir)
{
    const DenetimSonucu sonuc = TesisBilgileriniDenetle(GetParam().girdi);
    EXPECT_EQ(sonuc.mesajlar, GetParam().mesajlar);
    // A missing error becomes an empty text here, which lets rows without one share the same
    // comparison.
    EXPECT_EQ(sonuc.hata.value_or(""), GetParam().hata);
    // The result counts as empty only when there is neither a message nor an error; an error
    // alone, with no message, must still hold up the plant.
    EXPECT_EQ(sonuc.bos(), GetParam().mesajlar.empty() && GetParam().hata.empty());
}

// "095" reads as 95 and so breaks the upper bound of CosQ2. "1.5" does not convert, because the
// decimal sign is the comma. With a transformer the empty installed power is converted for the
// comparison before the data chain can report it, so the error replaces message 4. The demand of
// 30 in the "1.5" row would give message 9 by itself; its absence shows that the second chain
// never ran. The transformer value is converted before the installed power, so "x" is named and
// not "abc".
INSTANTIATE_TEST_SUITE_P(
    Tablo, Denetim,
    ::testing::Values(
        DenetimDurumu{"baslangic_metinleri_gecer", TTesisBilgileri{}, {}, ""},
        DenetimDurumu{
            "trafolu_bos_deger_mesaj1", tesis("18000", "75", "0,70", "0,95", 1, ""), {M1}, ""},
        DenetimDurumu{"trafo_0_mesaj2", tesis("18000", "75", "0,70", "0,95", 1, "0"), {M2}, ""},
        DenetimDurumu{
            "trafo_18_sinirda_gecer", tesis("18000", "75", "0,70", "0,95", 1, "18"), {}, ""},
        DenetimDurumu{"trafo_1000_gecer", tesis("18000", "75", "0,70", "0,95", 1, "1000"), {}, ""},
        DenetimDurumu{
            "trafo_1250_mesaj3", tesis("18000", "75", "0,70", "0,95", 1, "1250"), {M3}, ""},
        DenetimDurumu{
            "trafosuz_deger_bakilmaz", tesis("18000", "75", "0,70", "0,95", 0, ""), {}, ""},
        DenetimDurumu{
            "iki_zincir_iki_mesaj", tesis("18000", "75", "0,3", "0,95", 1, ""), {M1, M10}, ""},
        DenetimDurumu{"bos_guc_ve_cos1_yalniz_mesaj4", tesis("", "75", "", "0,95"), {M4}, ""},
        DenetimDurumu{"bos_talep_mesaj5", tesis("18000", "", "0,70", "0,95"), {M5}, ""},
        DenetimDurumu{"bos_cos1_mesaj6", tesis("18000", "75", "", "0,95"), {M6}, ""},
        DenetimDurumu{"bos_cos2_mesaj7", tesis("18000", "75", "0,70", ""), {M7}, ""},
        DenetimDurumu{
            "bos_metinler_donusturmeden_once", tesis("18000", "abc", "0,70", ""), {M7}, ""},
        DenetimDurumu{"talep_100_gecer", tesis("18000", "100", "0,70", "0,95"), {}, ""},
        DenetimDurumu{"talep_60_gecer", tesis("18000", "60", "0,70", "0,95"), {}, ""},
        DenetimDurumu{"talep_101_mesaj8", tesis("18000", "101", "0,70", "0,95"), {M8}, ""},
        DenetimDurumu{"talep_59_mesaj9", tesis("18000", "59", "0,70", "0,95"), {M9}, ""},
        DenetimDurumu{"talep_0_mesaj9", tesis("18000", "0", "0,70", "0,95"), {M9}, ""},
        DenetimDurumu{"cos1_044_gecer", tesis("18000", "75", "0,44", "0,95"), {}, ""},
        DenetimDurumu{"cos1_1_gecer", tesis("18000", "75", "1", "1"), {}, ""},
        DenetimDurumu{"cos1_043_mesaj10", tesis("18000", "75", "0,43", "0,95"), {M10}, ""},
        DenetimDurumu{"cos1_101_mesaj11", tesis("18000", "75", "1,01", "0,95"), {M11}, ""},
        DenetimDurumu{"cos2_07_gecer", tesis("18000", "75", "0,7", "0,7"), {}, ""},
        DenetimDurumu{"cos2_069_mesaj12", tesis("18000", "75", "0,5", "0,69"), {M12}, ""},
        DenetimDurumu{"cos2_095_noktasiz_mesaj13", tesis("18000", "75", "0,70", "095"), {M13}, ""},
        DenetimDurumu{"esit_cos_gecer", tesis("18000", "75", "0,95", "0,95"), {}, ""},
        DenetimDurumu{"cos1_096_cos2_095_mesaj14", tesis("18000", "75", "0,96", "0,95"), {M14}, ""},
        DenetimDurumu{"kurulu_guc_denetlenmez", tesis("18kW", "75", "0,70", "0,95"), {}, ""},
        DenetimDurumu{"virgul_donusturme_hatasi",
                      tesis("18000", "75", ",", "0,95"),
                      {},
                      donusturmeHatasi(",")},
        DenetimDurumu{"trafo_mesaji_sonra_hata",
                      tesis("18000", "75", ",", "0,95", 1, ""),
                      {M1},
                      donusturmeHatasi(",")},
        DenetimDurumu{"trafolu_bos_guc_hata_mesaj4_yok",
                      tesis("", "75", "0,70", "0,95", 1, "100"),
                      {},
                      donusturmeHatasi("")},
        DenetimDurumu{"trafo_hatasi_veri_zincirini_de_bitirir",
                      tesis("18000", "30", "0,70", "0,95", 1, "1.5"),
                      {},
                      donusturmeHatasi("1.5")},
        DenetimDurumu{"trafo_degeri_kurulu_guctan_once_donusur",
                      tesis("abc", "75", "0,70", "0,95", 1, "x"),
                      {},
                      donusturmeHatasi("x")},
        DenetimDurumu{"talep_once_cos1_sonra", tesis("18000", "101", "0,3", "0,5"), {M8}, ""}),
    [](const auto &bilgi) { return bilgi.param.ad; });

// One typed key with the answer expected from the whole-number filter and from the decimal filter.
struct TusDurumu
{
    const char *ad;
    char32_t tus;
    bool tamSayi;
    bool ondalik;
};

class TusSuzgeci : public ::testing::TestWithParam<TusDurumu>
{
};

TEST_P(TusSuzgeci, YalnizIzinliKarakterlerGecer)
{
    // Both filters see the same key, so a row also fixes how they differ.
    EXPECT_EQ(TamSayiTusuGecer(GetParam().tus), GetParam().tamSayi);
    EXPECT_EQ(OndalikTusuGecer(GetParam().tus), GetParam().ondalik);
}

// The comma is the one key here on which the filters disagree. Backspace must pass or the user
// could not delete, while carriage return and tab are refused. The Arabic digit shows that only 0
// to 9 count, not every character Unicode calls a digit.
INSTANTIATE_TEST_SUITE_P(Tablo, TusSuzgeci,
                         ::testing::Values(TusDurumu{"sifir", U'0', true, true},
                                           TusDurumu{"dokuz", U'9', true, true},
                                           TusDurumu{"geri_silme", U'\b', true, true},
                                           TusDurumu{"virgul", U',', false, true},
                                           TusDurumu{"nokta", U'.', false, false},
                                           TusDurumu{"eksi", U'-', false, false},
                                           TusDurumu{"harf", U'a', false, false},
                                           TusDurumu{"bosluk", U' ', false, false},
                                           TusDurumu{"satir_sonu", U'\r', false, false},
                                           TusDurumu{"sekme", U'\t', false, false},
                                           TusDurumu{"arap_rakami", U'\u0663', false, false},
                                           TusDurumu{"bos_karakter", U'\0', false, false}),
                         [](const auto &bilgi) { return std::string(bilgi.param.ad); });

} // namespace
} // namespace dengevar
