// dengevar-hesap --fiyat-listesi: the cost of each relay's panel after a
// complete run, and a refused price list.
#include "hesap_cli.h"

#include <nlohmann/json.hpp>

#include "gecici_klasor.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace dengevar::cli {
namespace {

using Json = nlohmann::ordered_json;

// A price list file in the test process's scratch folder.
class FiyatListesiSecenegi : public ::testing::Test
{
protected:
    // Writes the list and gives back what the tests pass on as the option's value.
    std::string dosya(const std::string &ad, const std::string &icerik)
    {
        return test::GeciciDosya(ad, icerik);
    }

    // Runs the program's entry function inside the test and gives back its exit code. Both streams
    // are emptied first, so the checks see the output of the latest call only.
    int calistir(std::vector<std::string> argumanlar)
    {
        std::istringstream girdi;
        cikti.str({});
        hata.str({});
        return Calistir(argumanlar, girdi, cikti, hata);
    }

    // The start plant: relay 5 of equal 2 kVAR steps, relay 12 of one 0,5 and eleven 1 kVAR.
    const std::vector<std::string> baslangic = {"--kurulu-guc", "18000", "--talep-yuzdesi", "75",
                                                "--cos1",       "0,70",  "--cos2",          "0,95"};
    // Relay 5 fully, relay 12 without its 0,5 kVAR capacitor nor its relay.
    const std::string fiyatlar = "kalem;deger;birim_fiyat\n"
                                 "kondansator;2;100\nkondansator;1;60\nsigorta;16A;12,5\n"
                                 "kontaktor;9A;40\nkablo;3x2,5;3\nana_salter;25;250\n"
                                 "ana_salter;40;300\nana_kablo;3x4;20\nana_kablo;3x6;30\n"
                                 "role;5;1000\ndiger;Pano ve işçilik;500\n";
    std::ostringstream cikti;
    std::ostringstream hata;
};

TEST_F(FiyatListesiSecenegi, JsonSonAnahtarMaliyet)
{
    std::vector<std::string> a = baslangic;
    for (const char *s : {"--fiyat-listesi", "", "--json"})
        a.emplace_back(s);
    // Fills the empty place left between the option and "--json": the path is second from the end.
    a[a.size() - 2] = dosya("fiyat.csv", fiyatlar);
    ASSERT_EQ(calistir(a), 0) << hata.str();
    const Json j = Json::parse(cikti.str());
    // Json is the ordered kind, so the last key is the one written last; the sorted kind would put
    // "sonuc" at the end.
    ASSERT_EQ(std::prev(j.end()).key(), "maliyet");
    std::vector<std::string> malzeme, maliyet;
    for (const auto &[k, v] : j["malzeme"].items())
        malzeme.push_back(k);
    for (const auto &[k, v] : j["maliyet"].items())
        maliyet.push_back(k);
    // Every relay with a parts list has a cost, in the same order.
    EXPECT_EQ(maliyet, malzeme);

    const Json &bes = j["maliyet"]["5"];
    EXPECT_TRUE(bes["tam"].get<bool>());
    // Five steps at 100 + 12,5 + 40 + 3 make 777,5; main switch 250, main cable 20, relay 1000 and
    // the extra 500 bring it to 2547,5.
    EXPECT_DOUBLE_EQ(bes["toplam_tl"].get<double>(), 2547.5);
    EXPECT_EQ(bes["kalemler"][0], (Json{{"kalem", "kondansator"},
                                        {"deger", "2"},
                                        {"adet", 5},
                                        {"birim_fiyat", 100.0},
                                        {"tutar", 500.0}}));
    EXPECT_EQ(bes["ekstralar"][0]["deger"], "Pano ve işçilik");

    const Json &onIki = j["maliyet"]["12"];
    EXPECT_FALSE(onIki["tam"].get<bool>());
    EXPECT_EQ(onIki["eksik"], (Json::parse(R"([{"kalem":"kondansator","deger":"0,5"},)"
                                           R"({"kalem":"role","deger":"12"}])")));
    // An item without a price is null and not 0, so it cannot be taken for one that is free.
    EXPECT_TRUE(onIki["kalemler"][0]["birim_fiyat"].is_null());
    EXPECT_TRUE(onIki["kalemler"][0]["tutar"].is_null());
    // The priced part only: eleven capacitors 660, twelve fuses 150, contactors 480, cables 36,
    // main switch 300, main cable 30 and the extra 500.
    EXPECT_DOUBLE_EQ(onIki["toplam_tl"].get<double>(), 2156);
}

TEST_F(FiyatListesiSecenegi, DuzCiktiIkiOndalik)
{
    std::vector<std::string> a = baslangic;
    a.insert(a.end(), {"--fiyat-listesi", dosya("fiyat.csv", fiyatlar)});
    ASSERT_EQ(calistir(a), 0) << hata.str();
    // Plain output has two decimals and a decimal comma, also where the list gives a whole number,
    // as in 3,00.
    EXPECT_NE(cikti.str().find("  Kablo 3x2,5: 5 × 3,00 = 15,00 TL\n  Ana şalter 25"),
              std::string::npos)
        << cikti.str();
    EXPECT_NE(cikti.str().find("  Toplam: 2547,50 TL\n"), std::string::npos);
    // An incomplete total names what it lacks, so the sum is not read as the full price.
    EXPECT_NE(cikti.str().find("  Toplam: 2156,00 TL (eksik; fiyatı olmayan: Kondansatör 0,5, "
                               "Röle 12)\n"),
              std::string::npos);
}

TEST_F(FiyatListesiSecenegi, ReddedilenListeHesapYapmaz)
{
    std::vector<std::string> a = baslangic;
    a.insert(a.end(), {"--fiyat-listesi",
                       dosya("kotu.csv", "kalem,deger,birim_fiyat\n"
                                         "role,5,10\nrole,5,12\n"),
                       "--json"});
    // A repeated price is refused even though each row is valid alone. The output stays empty
    // despite "--json", so a script gets either a whole object or nothing.
    EXPECT_EQ(calistir(a), 1);
    EXPECT_EQ(cikti.str(), "");
    EXPECT_EQ(hata.str(),
              "dengevar-hesap: \"" + a[9] +
                  "\", satır 3: \"role\" \"5\" iki kez fiyatlanmış (satır 2 ile aynı)\n");
}

} // namespace
} // namespace dengevar::cli
