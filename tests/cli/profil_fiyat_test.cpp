// The money options of the profile command and the keys they add to a bank.
#include "profil_fiyat.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace dengevar::cli {
namespace {

using Json = nlohmann::ordered_json;

// One row of options. hata is the exact text expected on the error stream, closing newline
// included, and is empty where kod is 0.
struct ParaSecenekleri
{
    const char *ad;
    std::map<std::string, std::string> degerler;
    int kod;
    const char *hata;
};

class ProfilParaSecenekleri : public ::testing::TestWithParam<ParaSecenekleri>
{
};

TEST_P(ProfilParaSecenekleri, Okuma)
{
    Secenekler s;
    s.degerler = GetParam().degerler;
    std::ostringstream hata;
    // Starts at a value that no row expects, so the rows with 0 pass only if ParaIsteginiOku
    // itself writes kod.
    int kod = -1;
    const std::optional<ParaIstegi> istek = ParaIsteginiOku(s, hata, kod);
    EXPECT_EQ(kod, GetParam().kod);
    EXPECT_EQ(hata.str(), GetParam().hata);
    // No money option at all is a success without a request: the result is empty and kod is 0. A
    // refusal is empty too, so only kod tells the two apart.
    EXPECT_EQ(istek.has_value(), GetParam().kod == 0 && !s.degerler.empty());
}

// A missing partner option is a usage error, 2. A price with a point or below zero gives 1, and
// the message quotes it as typed.
INSTANTIATE_TEST_SUITE_P(
    Tablo, ProfilParaSecenekleri,
    ::testing::Values(
        ParaSecenekleri{"hicbiri", {}, 0, ""},
        ParaSecenekleri{"birim_fiyat", {{"--reaktif-birim-fiyat", "2,75"}}, 0, ""},
        ParaSecenekleri{"liste_birim_fiyatsiz",
                        {{"--fiyat-listesi", "f.csv"}},
                        2,
                        "dengevar-hesap profil: --fiyat-listesi --reaktif-birim-fiyat ile "
                        "kullanılır\n"},
        ParaSecenekleri{"birim_fiyat_nokta",
                        {{"--reaktif-birim-fiyat", "2.75"}},
                        1,
                        "dengevar-hesap profil: Reaktif birim fiyatı sıfır ya da pozitif bir "
                        "sayı olmalı (TL/kVArh, ondalık virgülle): '2.75'.\n"},
        ParaSecenekleri{"birim_fiyat_negatif",
                        {{"--reaktif-birim-fiyat", "-1"}},
                        1,
                        "dengevar-hesap profil: Reaktif birim fiyatı sıfır ya da pozitif bir "
                        "sayı olmalı (TL/kVArh, ondalık virgülle): '-1'.\n"}),
    [](const auto &bilgi) { return std::string(bilgi.param.ad); });

TEST(ProfilParasi, BankayaAnahtarlarEklenir)
{
    ProfilParasi para;
    // Each month holds before, after and saving: 1500 − 500 = 1000. The mean saving is (2500 +
    // 1000) / 2 = 1750.
    para.aylar = {{"2026-01", 2500, 0, 2500}, {"2026-02", 1500, 500, 1000}};
    para.ortalamaAylikTasarrufTl = 1750;
    Json banka = Json::parse(R"({"role": 5, "aylar": [{"ay": "2026-01"}, {"ay": "2026-02"}]})");
    BataryaParasiniEkle(banka, para);
    // ordered_json compares objects in key order, so this also fixes the place of the new keys
    // after ay.
    EXPECT_EQ(banka["aylar"][1],
              Json::parse(R"({"ay": "2026-02", "once_tl": 1500.0, "sonra_tl": 500.0,)"
                          R"( "tasarruf_tl": 1000.0})"));
    EXPECT_TRUE(banka["maliyet_tl"].is_null());
    EXPECT_EQ(banka["ortalama_aylik_tasarruf_tl"], 1750.0);
    EXPECT_TRUE(banka["geri_odeme_ay"].is_null());

    para.maliyet = Maliyet{};
    para.maliyet->toplam = 3500;
    para.geriOdemeAy = 2;
    // The same bank is filled again: the new values must replace those of the first call. The
    // payback is 3500 / 1750 = 2 months.
    BataryaParasiniEkle(banka, para);
    EXPECT_EQ(banka["maliyet_tl"], 3500.0);
    EXPECT_EQ(banka["geri_odeme_ay"], 2.0);
}

} // namespace
} // namespace dengevar::cli
