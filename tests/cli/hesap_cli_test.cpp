// The command-line calculator's library: JSON texts, batch lines and the
// shape of the JSON object for each way a plant's work can end.
#include "hesap_cli.h"
#include "json_denetci.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dengevar::cli {
namespace {

using test::gecerliJson;

struct JsonMetinDurumu
{
    const char *ad;
    std::string metin;
    std::string json;
};

class JsonMetni : public ::testing::TestWithParam<JsonMetinDurumu>
{
};

TEST_P(JsonMetni, KacisVeUtf8)
{
    const std::string j = jsonMetin(GetParam().metin);
    EXPECT_EQ(j, GetParam().json);
    EXPECT_TRUE(gecerliJson(j));
}

INSTANTIATE_TEST_SUITE_P(
    Tablo, JsonMetni,
    ::testing::Values(
        JsonMetinDurumu{"duz", "9,5KVAR", "\"9,5KVAR\""},
        JsonMetinDurumu{"turkce_aynen", "Güçler çekiliyor", "\"Güçler çekiliyor\""},
        JsonMetinDurumu{"tirnak", "\"Trafosuz tesis\"", "\"\\\"Trafosuz tesis\\\"\""},
        JsonMetinDurumu{"ters_bolu", "a\\b", "\"a\\\\b\""},
        JsonMetinDurumu{"sekme_satir", "a\tb\nc\r", "\"a\\tb\\nc\\r\""},
        JsonMetinDurumu{"denetim_karakteri", std::string("\x01\x1f\x7f", 3),
                        "\"\\u0001\\u001f\\u007f\""},
        JsonMetinDurumu{"bos_karakter", std::string("a\0b", 3), "\"a\\u0000b\""},
        JsonMetinDurumu{"gecersiz_bayt",
                        "a\xff"
                        "b",
                        "\"a\xEF\xBF\xBD"
                        "b\""},
        JsonMetinDurumu{"yarim_kalan_dizi", "\xC3", "\"\xEF\xBF\xBD\""},
        JsonMetinDurumu{"fazla_uzun_kodlama", "\xC0\xAF", "\"\xEF\xBF\xBD\xEF\xBF\xBD\""},
        JsonMetinDurumu{"vekil_kod", "\xED\xA0\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},
        JsonMetinDurumu{"dort_baytlik", "\xF0\x9F\x98\x80", "\"\xF0\x9F\x98\x80\""}),
    [](const auto &bilgi) { return std::string(bilgi.param.ad); });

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
    ASSERT_EQ(s.girdi.has_value(), GetParam().gecerli) << s.sorun;
    if (s.girdi) {
        EXPECT_EQ(s.girdi->KuruluGuc, "18000");
        EXPECT_EQ(s.girdi->TrafoGucu, GetParam().trafoGucu);
        EXPECT_EQ(s.girdi->TrafoDurumu, GetParam().trafoDurumu);
    } else {
        EXPECT_FALSE(s.sorun.empty());
    }
}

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

// The keys of the top-level object in order.
std::vector<std::string> anahtarlar(const std::string &json)
{
    std::vector<std::string> a;
    int derinlik = 0;
    bool metinde = false;
    std::string son;
    for (std::size_t i = 0; i < json.size(); ++i) {
        const char c = json[i];
        if (metinde) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                metinde = false;
            else
                son += c;
            continue;
        }
        if (c == '"') {
            metinde = true;
            son.clear();
        } else if (c == '{' || c == '[')
            ++derinlik;
        else if (c == '}' || c == ']')
            --derinlik;
        else if (c == ':' && derinlik == 1)
            a.push_back(son);
    }
    return a;
}

TTesisBilgileri tesis(const char *guc, const char *cos1 = "0,70", const char *talep = "75")
{
    return tesisGirdisi(guc, talep, cos1, "0,95", 0, "");
}

struct SekilDurumu
{
    const char *ad;
    TTesisBilgileri girdi;
    Durum durum;
    std::vector<std::string> anahtarlar;
    std::vector<std::string> parcalar;
};

class JsonSekli : public ::testing::TestWithParam<SekilDurumu>
{
};

TEST_P(JsonSekli, AnahtarlarVeDurum)
{
    const TesisCalismasi c = TesisiHesapla(GetParam().girdi);
    EXPECT_EQ(c.durum, GetParam().durum);
    const std::string j = JsonYaz(c);
    EXPECT_TRUE(gecerliJson(j)) << j;
    EXPECT_EQ(anahtarlar(j), GetParam().anahtarlar);
    for (const std::string &p : GetParam().parcalar)
        EXPECT_NE(j.find(p), std::string::npos) << p << "\n" << j;
}

const std::vector<std::string> TamAnahtarlar = {"girdi", "mesajlar", "hata", "durum",
                                                "sonuc", "rapor",    "cizim"};
const std::vector<std::string> CalismaAnahtarlari = {"girdi", "mesajlar", "hata", "durum", "sonuc"};
const std::vector<std::string> RetAnahtarlari = {"girdi", "mesajlar", "hata", "durum"};

INSTANTIATE_TEST_SUITE_P(
    Tablo, JsonSekli,
    ::testing::Values(
        SekilDurumu{"tamam",
                    tesis("18000"),
                    Durum::Tamam,
                    TamAnahtarlar,
                    {"\"girdi\":{\"KuruluGuc\":\"18000\",\"TalepYuzdesi\":\"75\",\"Cos1\":\"0,70\","
                     "\"Cos2\":\"0,95\","
                     "\"TrafoDurumu\":0,\"TrafoGucu\":\"0\"}",
                     "\"hata\":null,\"durum\":\"tamam\"",
                     "\"sonuc\":{\"LblHesaplanan\":\"9,33551940656085KVAR\",",
                     "\"LblDenetle12\":\"LblDenetle12\"}", "\"Qc = 9335,51940656085\"",
                     "\"cizim\":{\"5\":{\"LblATMS\":\"25\"", "\"12\":{"}},
        SekilDurumu{"reddedildi",
                    tesis("18000", "0,43"),
                    Durum::Reddedildi,
                    RetAnahtarlari,
                    {"\"mesajlar\":[\"CosQ1 0,44 ten küçük "
                     "olamaz\"],\"hata\":null,\"durum\":\"reddedildi\"}"}},
        SekilDurumu{
            "denetimde_donusturme_hatasi",
            tesis("18000", ","),
            Durum::Reddedildi,
            RetAnahtarlari,
            {"\"hata\":\"',' is not a valid floating point value\",\"durum\":\"reddedildi\""}},
        SekilDurumu{"sayi_olmayan_trafo_gucu",
                    tesisGirdisi("18000", "75", "0,70", "0,95", 1, "abc"),
                    Durum::Reddedildi,
                    RetAnahtarlari,
                    {"\"TrafoDurumu\":1,\"TrafoGucu\":\"abc\"",
                     "\"hata\":\"'abc' is not a valid floating point value\""}},
        SekilDurumu{"calismada_donusturme_hatasi",
                    tesis("18kW"),
                    Durum::Hata,
                    CalismaAnahtarlari,
                    {"\"hata\":\"'18kW' is not a valid floating point value\",\"durum\":\"hata\"",
                     "\"LblHesaplanan\":\"LblHesaplanan\""}},
        SekilDurumu{"gerek_yok",
                    tesis("12000"),
                    Durum::GerekYok,
                    CalismaAnahtarlari,
                    {"\"durum\":\"gerek_yok\"", "\"Label2\":\"\"", "\"LblUygunSec5\":\"...\""}},
        SekilDurumu{"cok_buyuk",
                    tesisGirdisi("1000000", "100", "0,5", "1", 0, "0"),
                    Durum::CokBuyuk,
                    CalismaAnahtarlari,
                    {"\"durum\":\"cok_buyuk\"", "\"LblHesaplanan\":\"1732,05080756888KVAR\""}},
        SekilDurumu{"isaretli_role_cizimde_yok",
                    tesisGirdisi("800000", "100", "0,70", "0,95", 0, "0"),
                    Durum::Tamam,
                    TamAnahtarlar,
                    {"\"cizim\":{\"7\":{", "\"LblDenetle5\":\"0\""}}),
    [](const auto &bilgi) { return std::string(bilgi.param.ad); });

TEST(JsonSekli, IsaretliRoleCizimdeYok)
{
    const TesisCalismasi c = TesisiHesapla(tesisGirdisi("800000", "100", "0,70", "0,95", 0, "0"));
    ASSERT_EQ(c.cizim.size(), 3u);
    EXPECT_EQ(c.cizim[0].role, 7);
    EXPECT_EQ(c.cizim[2].role, 12);
}

TEST(JsonSekli, SabitKolYalnizTrafoluTesiste)
{
    const TesisCalismasi trafosuz =
        TesisiHesapla(tesisGirdisi("18000", "75", "0,70", "0,95", 0, "0"));
    ASSERT_EQ(trafosuz.durum, Durum::Tamam);
    for (const auto &[ad, metin] : trafosuz.cizim[0].etiketler)
        EXPECT_NE(ad.rfind("LblSb", 0), 0u) << ad;

    const TesisCalismasi trafolu =
        TesisiHesapla(tesisGirdisi("18000", "75", "0,70", "0,95", 1, "630"));
    ASSERT_EQ(trafolu.durum, Durum::Tamam);
    EXPECT_EQ(trafolu.sonuc->LblSabit, "31,5");
    const auto &e = trafolu.cizim[0].etiketler;
    ASSERT_GE(e.size(), 4u);
    EXPECT_EQ(e[0], (std::pair<std::string, std::string>{"LblSbSig", "100A"}));
    EXPECT_EQ(e[3], (std::pair<std::string, std::string>{"LblSbBat", "31,5"}));
}

TEST(JsonSekli, TopluGecersizSatir)
{
    bool gecerli = true;
    const std::string j = TopluSatirJson("a\tb", &gecerli);
    EXPECT_FALSE(gecerli);
    EXPECT_TRUE(gecerliJson(j));
    EXPECT_NE(j.find("\"durum\":\"gecersiz_satir\""), std::string::npos);
}

TEST(JsonSekli, GecersizUtf8GirdiGecerliJson)
{
    const std::string j = TopluSatirJson("18\xff\xfe\t75\t0,\xc3\t0,95\t1\t\x80");
    EXPECT_TRUE(gecerliJson(j)) << j;
}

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
