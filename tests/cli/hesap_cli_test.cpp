// The command-line calculator's library: batch lines and the JSON object for
// each way a plant's work can end, read back with the JSON library.
#include "hesap_cli.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace dengevar::cli {
namespace {

using Json = nlohmann::ordered_json;

// One batch line and what it must be split into. The two transformer fields are compared only when
// the line is valid.
struct SatirDurumu
{
    const char *ad;
    std::string satir;
    bool gecerli;
    std::string trafoGucu;
    int trafoDurumu;
};

class TopluSatirlar : public ::testing::TestWithParam<SatirDurumu>
{
};

TEST_P(TopluSatirlar, Ayirma)
{
    const TopluSatir s = TopluSatiriAyir(GetParam().satir);
    // Stops on a mismatch and prints the reason given for the line, which helps when a valid line
    // was refused.
    ASSERT_EQ(s.girdi.has_value(), GetParam().gecerli) << s.sorun;
    if (s.girdi) {
        EXPECT_EQ(s.girdi->KuruluGuc, "18000");
        EXPECT_EQ(s.girdi->TrafoGucu, GetParam().trafoGucu);
        EXPECT_EQ(s.girdi->TrafoDurumu, GetParam().trafoDurumu);
    } else {
        // A refused line must say why, since the reason ends up in the JSON object of that line.
        EXPECT_FALSE(s.sorun.empty());
    }
}

// Six fields separated by tabs, of which the last may be left out: five fields are read with an
// empty transformer power, four or seven are refused. A carriage return at the end is dropped, so
// files with Windows line ends work. The state must be 0 or 1; a 2 is refused here, although
// tesisGirdisi takes an odd number such as 7 as 0. Without a transformer the power becomes "0"
// whatever was written.
INSTANTIATE_TEST_SUITE_P(
    Tablo, TopluSatirlar,
    ::testing::Values(
        SatirDurumu{"trafosuz", "18000\t75\t0,70\t0,95\t0\t0", true, "0", 0},
        SatirDurumu{"trafosuz_deger_yok_sayilir", "18000\t75\t0,70\t0,95\t0\t630", true, "0", 0},
        SatirDurumu{"trafolu", "18000\t75\t0,70\t0,95\t1\t125", true, "125", 1},
        SatirDurumu{"trafolu_bos_deger", "18000\t75\t0,70\t0,95\t1\t", true, "", 1},
        SatirDurumu{"son_alan_yazilmamis", "18000\t75\t0,70\t0,95\t1", true, "", 1},
        SatirDurumu{"satir_basi_donusu", "18000\t75\t0,70\t0,95\t1\t125\r", true, "125", 1},
        SatirDurumu{"yedi_alan", "18000\t75\t0,70\t0,95\t1\t125\tx", false, "", 0},
        SatirDurumu{"dort_alan", "18000\t75\t0,70\t0,95", false, "", 0},
        SatirDurumu{"trafo_durumu_2", "18000\t75\t0,70\t0,95\t2\t125", false, "", 0},
        SatirDurumu{"trafo_durumu_bos", "18000\t75\t0,70\t0,95\t\t125", false, "", 0},
        SatirDurumu{"bosluklar_sekme_degil", "18000 75 0,70 0,95 0 0", false, "", 0}),
    [](const auto &bilgi) { return std::string(bilgi.param.ad); });

// The keys of an object in their order.
std::vector<std::string> anahtarlar(const Json &j)
{
    std::vector<std::string> a;
    for (const auto &[anahtar, deger] : j.items())
        a.push_back(anahtar);
    return a;
}

// One line of text that the JSON library reads as one object.
Json oku(const std::string &metin)
{
    // The object must fit on one line, because batch output has one object per line. A line break
    // inside a text therefore has to appear escaped.
    EXPECT_EQ(metin.find('\n'), std::string::npos);
    return Json::parse(metin);
}

// A plant without a transformer and with Cos2 fixed at "0,95". Cos1 comes before the demand here,
// the other way round from tesisGirdisi, so that most cases can leave the demand out; both are
// texts, and the compiler does not notice a swap.
Tesis tesis(const char *guc, const char *cos1 = "0,70", const char *talep = "75")
{
    return tesisGirdisi(guc, talep, cos1, "0,95", 0, "");
}

using Deger = std::pair<const char *, Json>; // a JSON pointer and the value there

// One plant, the exact keys of its JSON object in order, and a few values to look up in it.
struct SekilDurumu
{
    const char *ad;
    Tesis girdi;
    std::vector<std::string> anahtarlar;
    // Only a sample of the values; the list of keys above is what is checked in full.
    std::vector<Deger> degerler;
};

class JsonSekli : public ::testing::TestWithParam<SekilDurumu>
{
};

TEST_P(JsonSekli, AnahtarlarVeDegerler)
{
    const Json j = oku(JsonYaz(TesisiHesapla(GetParam().girdi)));
    EXPECT_EQ(anahtarlar(j), GetParam().anahtarlar);
    // The input is repeated in full for every ending, also for a refused plant.
    EXPECT_EQ(anahtarlar(j["girdi"]),
              (std::vector<std::string>{"KuruluGuc", "TalepYuzdesi", "Cos1", "Cos2", "TrafoDurumu",
                                        "TrafoGucu"}));
    // at() throws if the path does not exist, so a missing key fails the test and is not mistaken
    // for a null.
    for (const auto &[isaret, deger] : GetParam().degerler)
        EXPECT_EQ(j.at(Json::json_pointer(isaret)), deger) << isaret;
}

// The three lists grow with how far the run got. A refused plant has no "sonuc", a run that
// stopped has no report, drawings or parts list, and only a complete one has all eight. The keys
// are left out and not written as null.
const std::vector<std::string> TamAnahtarlar = {"girdi", "mesajlar", "hata",  "durum",
                                                "sonuc", "rapor",    "cizim", "malzeme"};
const std::vector<std::string> CalismaAnahtarlari = {"girdi", "mesajlar", "hata", "durum", "sonuc"};
const std::vector<std::string> RetAnahtarlari = {"girdi", "mesajlar", "hata", "durum"};

// In the first row 18000 at 75 per cent is 13500; times the difference of the two angles'
// tangents, 1,0202 - 0,3287, this gives Qc = 9335,5, shown as 9,33 KVAR. A label that the run did
// not write holds its own name, as LblDenetle12 does here and LblHesaplanan does after the "18kW"
// error. The parts list groups equal steps, so relay 5 has one entry of five 2 kVAR capacitors.
INSTANTIATE_TEST_SUITE_P(
    Tablo, JsonSekli,
    ::testing::Values(
        SekilDurumu{"tamam",
                    tesis("18000"),
                    TamAnahtarlar,
                    {{"/girdi/KuruluGuc", "18000"},
                     {"/girdi/Cos1", "0,70"},
                     {"/girdi/TrafoDurumu", 0},
                     {"/girdi/TrafoGucu", "0"},
                     {"/hata", nullptr},
                     {"/durum", "tamam"},
                     {"/sonuc/LblHesaplanan", "9,33551940656085KVAR"},
                     {"/sonuc/LblDenetle12", "LblDenetle12"},
                     {"/rapor/24", "Qc = 9335,51940656085"},
                     {"/cizim/5/LblATMS", "25"},
                     {"/cizim/12/LblR1", "0,5"},
                     {"/malzeme/5/role", 5},
                     {"/malzeme/5/kondansatorler", Json::array({{{"deger", "2"}, {"adet", 5}}})},
                     {"/malzeme/5/sigortalar", Json::array({{{"deger", "16A"}, {"adet", 5}}})},
                     {"/malzeme/5/kademeBaralari", Json::array()},
                     {"/malzeme/5/anaSalter", "25"},
                     {"/malzeme/5/anaKablo", "3x4"},
                     {"/malzeme/5/bara", nullptr},
                     {"/malzeme/5/sabitKol", nullptr}}},
        SekilDurumu{"reddedildi",
                    tesis("18000", "0,43"),
                    RetAnahtarlari,
                    {{"/mesajlar", Json::array({"CosQ1 0,44 ten küçük olamaz"})},
                     {"/hata", nullptr},
                     {"/durum", "reddedildi"}}},
        SekilDurumu{
            "denetimde_donusturme_hatasi",
            tesis("18000", ","),
            RetAnahtarlari,
            {{"/hata", "',' is not a valid floating point value"}, {"/durum", "reddedildi"}}},
        SekilDurumu{"sayi_olmayan_trafo_gucu",
                    tesisGirdisi("18000", "75", "0,70", "0,95", 1, "abc"),
                    RetAnahtarlari,
                    {{"/girdi/TrafoDurumu", 1},
                     {"/girdi/TrafoGucu", "abc"},
                     {"/hata", "'abc' is not a valid floating point value"}}},
        SekilDurumu{"calismada_donusturme_hatasi",
                    tesis("18kW"),
                    CalismaAnahtarlari,
                    {{"/hata", "'18kW' is not a valid floating point value"},
                     {"/durum", "hata"},
                     {"/sonuc/LblHesaplanan", "LblHesaplanan"}}},
        SekilDurumu{
            "gerek_yok",
            tesis("12000"),
            CalismaAnahtarlari,
            {{"/durum", "gerek_yok"}, {"/sonuc/Label2", ""}, {"/sonuc/LblUygunSec5", "..."}}},
        SekilDurumu{"cok_buyuk",
                    tesisGirdisi("1000000", "100", "0,5", "1", 0, "0"),
                    CalismaAnahtarlari,
                    {{"/durum", "cok_buyuk"}, {"/sonuc/LblHesaplanan", "1732,05080756888KVAR"}}},
        SekilDurumu{"isaretli_role_cizimde_yok",
                    tesisGirdisi("800000", "100", "0,70", "0,95", 0, "0"),
                    TamAnahtarlar,
                    {{"/sonuc/LblDenetle5", "0"}}}),
    [](const auto &bilgi) { return std::string(bilgi.param.ad); });

// Readers of the JSON may rely on the order of the keys, so the full list is built here and
// compared as a sequence.
TEST(JsonSekli, CizimEtiketleriPencereninYazdigiSirada)
{
    const Json j =
        oku(JsonYaz(TesisiHesapla(tesisGirdisi("18000", "75", "0,70", "0,95", 1, "630"))));
    EXPECT_EQ(anahtarlar(j["cizim"]), (std::vector<std::string>{"5", "7", "8", "12"}));
    std::vector<std::string> beklenen = {"LblSbSig", "LblSbKon", "LblSbKab", "LblSbBat",
                                         "LblATMS",  "LblAKAB",  "LblAB"};
    for (int i = 1; i <= 12; ++i)
        beklenen.push_back("LblR" + std::to_string(i));
    // The labels go step by step, four for each, and not kind by kind: LblKS1, LblKON1, LblKKAB1,
    // LblKB1, then LblKS2.
    for (int i = 1; i <= 12; ++i)
        for (const char *ad : {"LblKS", "LblKON", "LblKKAB", "LblKB"})
            beklenen.push_back(ad + std::to_string(i));
    EXPECT_EQ(anahtarlar(j["cizim"]["5"]), beklenen);
    EXPECT_EQ(j["cizim"]["5"]["LblSbSig"], "100A");
    EXPECT_EQ(j["cizim"]["5"]["LblSbBat"], "31,5");
    // Relay 5 uses five steps here. The labels of steps 6 to 12 are still written, as empty texts,
    // so the set of keys does not depend on the number of steps.
    EXPECT_EQ(j["cizim"]["5"]["LblR6"], "");
    EXPECT_EQ(j["cizim"]["5"]["LblKS6"], "");
    // A relay that is drawn has a parts list, and no other relay has one.
    EXPECT_EQ(anahtarlar(j["malzeme"]), anahtarlar(j["cizim"]));
    EXPECT_EQ(anahtarlar(j["malzeme"]["5"]),
              (std::vector<std::string>{"role", "kondansatorler", "sigortalar", "kontaktorler",
                                        "kablolar", "kademeBaralari", "anaSalter", "anaKablo",
                                        "bara", "sabitKol"}));
    EXPECT_EQ(
        j["malzeme"]["5"]["sabitKol"],
        (Json{
            {"kondansator", "31,5"}, {"sigorta", "100A"}, {"kontaktor", "63A"}, {"kablo", "10"}}));

    const Json trafosuz = oku(JsonYaz(TesisiHesapla(Tesis{})));
    // Without a transformer the four labels of the fixed branch are left out entirely, unlike
    // unused steps, which stay as empty texts.
    EXPECT_FALSE(trafosuz["cizim"]["5"].contains("LblSbSig"));
    EXPECT_EQ(anahtarlar(trafosuz["cizim"]["5"]).front(), "LblATMS");
    // Relay 5 is not drawn for this plant, and its key is missing from "cizim" instead of holding
    // an empty object.
    EXPECT_EQ(anahtarlar(oku(JsonYaz(
                  TesisiHesapla(tesisGirdisi("800000", "100", "0,70", "0,95", 0, "0"))))["cizim"]),
              (std::vector<std::string>{"7", "8", "12"}));
}

TEST(JsonSekli, TopluGecersizSatir)
{
    // Starts as true so that the check below proves the call has set it to false.
    bool gecerli = true;
    // The last argument is the line's number in the batch, which comes back under "satir" so that
    // an error can be traced to its line.
    const Json j = oku(TopluSatirJson("a\tb", &gecerli, 3));
    EXPECT_FALSE(gecerli);
    EXPECT_EQ(anahtarlar(j),
              (std::vector<std::string>{"girdi", "mesajlar", "hata", "durum", "satir"}));
    // Null and not an object of empty texts, as the line could not be split into fields at all.
    // The keys of a refused plant are still there, so a reader can treat both alike.
    EXPECT_EQ(j["girdi"], nullptr);
    EXPECT_EQ(j["mesajlar"], Json::array());
    EXPECT_EQ(j["hata"], "Geçersiz satır: satırda sekmeyle ayrılmış 6 alan olmalı, 2 alan var");
    EXPECT_EQ(j["durum"], "gecersiz_satir");
    EXPECT_EQ(j["satir"], 3);
}

struct MetinDurumu
{
    const char *ad;
    std::string yazilan;
    std::string okunan;
};

class JsonMetni : public ::testing::TestWithParam<MetinDurumu>
{
};

// Every text comes back as written; a byte that is no UTF-8 comes back as U+FFFD.
TEST_P(JsonMetni, GeriOkunur)
{
    // Only the installed power's text is swapped. None of the texts is a number, so no run is
    // completed, but the input is written whatever the ending.
    Tesis g = tesis("18000");
    g.KuruluGuc = GetParam().yazilan;
    const Json j = oku(JsonYaz(TesisiHesapla(g)));
    EXPECT_EQ(j["girdi"]["KuruluGuc"], GetParam().okunan);
}

// Texts with control characters give their length, and the one with a zero byte needs it, since a
// plain literal would end there. The literal "a\xff" is closed before the "b" because a hex escape
// takes every hex digit that follows. A lead byte without its second byte, \xC3, turns into a
// single U+FFFD.
INSTANTIATE_TEST_SUITE_P(
    Tablo, JsonMetni,
    ::testing::Values(MetinDurumu{"turkce_aynen", "Güç ışık", "Güç ışık"},
                      MetinDurumu{"tirnak_ve_ters_bolu", "\"a\\b\"", "\"a\\b\""},
                      MetinDurumu{"denetim_karakterleri",
                                  std::string("\x01\x08\x0c\n\r\x1f\x7f", 7),
                                  std::string("\x01\x08\x0c\n\r\x1f\x7f", 7)},
                      MetinDurumu{"bos_karakter", std::string("a\0b", 3), std::string("a\0b", 3)},
                      MetinDurumu{"gecersiz_bayt",
                                  "a\xff"
                                  "b",
                                  "a\xEF\xBF\xBD"
                                  "b"},
                      MetinDurumu{"yarim_kalan_dizi", "\xC3", "\xEF\xBF\xBD"},
                      MetinDurumu{"dort_baytlik", "\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"}),
    [](const auto &bilgi) { return std::string(bilgi.param.ad); });

// Scripts can tell three outcomes apart: 0 for a complete run, 3 for a valid plant that ends
// without a panel, being too large or needing none, and 1 for refused or unreadable input.
TEST(CikisKodu, Durumlar)
{
    EXPECT_EQ(CikisKodu(Durum::Tamam), 0);
    EXPECT_EQ(CikisKodu(Durum::CokBuyuk), 3);
    EXPECT_EQ(CikisKodu(Durum::GerekYok), 3);
    EXPECT_EQ(CikisKodu(Durum::Reddedildi), 1);
    EXPECT_EQ(CikisKodu(Durum::Hata), 1);
}

} // namespace
} // namespace dengevar::cli
