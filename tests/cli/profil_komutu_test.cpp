// `dengevar-hesap profil`: options, the JSON object, the summary, the exit
// status, on small files the test writes.
#include "gecici_klasor.h"
#include "hesap_cli.h"
#include "program_calistir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace dengevar::cli {
namespace {

using Json = nlohmann::ordered_json;
namespace fs = std::filesystem;

using Cikis = test::Sonuc;

// Takes the list by value because the subcommand's name is put in front of it. Runs in this
// process, so no shell parses the arguments.
Cikis profil(std::vector<std::string> argumanlar)
{
    argumanlar.insert(argumanlar.begin(), "profil");
    return test::icindeCalistir(argumanlar);
}

class ProfilKomutuTest : public testing::Test
{
protected:
    // Gives the path of the written file. A second call with the same name has to replace the
    // contents under the same path: ThreeFilesOfAPortal relies on that.
    static std::string dosya(const std::string &ad, const std::string &icerik)
    {
        return test::GeciciDosya(ad, icerik);
    }

    // The distribution company's index file: two months' ends, a gap.
    std::string osos()
    {
        // Index steps times the factor 40 of the second column: 1 × 40 = 40 kWh for July's last
        // quarter hour, then 1,5 × 40 = 60 and 1 × 40 = 40 kWh for August, with 0,25 × 40 = 10
        // kVArh inductive each time. The last two rows are 45 minutes apart, which makes the gap.
        return dosya("osos.csv", "tesisat_no,son_carpan_degeri,t0,ri,rc,load_profile_date\n"
                                 "1,40,1000.5,200.25,10,2025-07-31 23:45:00.000\n"
                                 "1,40,1001.5,200.5,10,2025-08-01 00:00:00.000\n"
                                 "1,40,1003,200.75,10.125,2025-08-01 00:15:00.000\n"
                                 "1,40,1004,201,10.125,2025-08-01 01:00:00.000\n");
    }
};

// The keys of the whole object in output order. A refused file must give the same list, with null
// where there is no result.
const std::vector<std::string> Anahtarlar = {"aralik_dk",     "baslangic", "bitis",
                                             "aralik_sayisi", "bosluklar", "en_yuksek_kw",
                                             "aylar",         "okuma",     "uyarilar",
                                             "hata"};
// The keys of one month in output order. The last four stay, as null, when no installed power is
// given.
const std::vector<std::string> AyAnahtarlari = {"ay",
                                                "tam",
                                                "aktif_kwh",
                                                "enduktif_kvarh",
                                                "kapasitif_kvarh",
                                                "enduktif_oran_yuzde",
                                                "kapasitif_oran_yuzde",
                                                "enduktif_sinir_yuzde",
                                                "kapasitif_sinir_yuzde",
                                                "enduktif_asildi",
                                                "kapasitif_asildi"};

// Keeps the order of the text because Json is ordered_json. The default nlohmann::json would give
// the keys sorted, and a comparison with the lists above would say nothing about the order
// written.
std::vector<std::string> anahtarlar(const Json &j)
{
    std::vector<std::string> a;
    for (const auto &[k, v] : j.items())
        a.push_back(k);
    return a;
}

// The only newline must be the last character, so a reader that works by lines gets the object
// whole. Text that is not JSON makes parse throw, which fails the test.
Json nesne(const std::string &cikti)
{
    EXPECT_EQ(cikti.find('\n'), cikti.size() - 1) << cikti;
    return Json::parse(cikti);
}

TEST_F(ProfilKomutuTest, IndexFileMonthsWithLimits)
{
    const Cikis c = profil({osos(), "--kurulu-guc-kva", "60", "--json"});
    ASSERT_EQ(c.kod, 0) << c.hata;
    EXPECT_EQ(c.hata, "");
    const Json j = nesne(c.cikti);
    EXPECT_EQ(anahtarlar(j), Anahtarlar);
    EXPECT_EQ(j["aralik_dk"], 15);
    EXPECT_EQ(j["baslangic"], "2025-07-31T23:45:00");
    EXPECT_EQ(j["bitis"], "2025-08-01T01:00:00");
    EXPECT_EQ(j["aralik_sayisi"], 3);
    // Between the readings at 00:15 and 01:00 lie three quarter hours. The one that ends at the
    // 01:00 reading counts among the 3 intervals; the two before it form the gap.
    EXPECT_EQ(
        j["bosluklar"],
        Json::parse(R"([{"bas":"2025-08-01T00:15:00","son":"2025-08-01T00:45:00","aralik":2}])"));
    // August's first quarter hour: 60 kWh / 0,25 h = 240 kW. That is over 1,5 × 60 kVA = 90, which
    // brings the warning checked below.
    EXPECT_EQ(j["en_yuksek_kw"], 240.0);
    ASSERT_EQ(j["aylar"].size(), 2u);
    EXPECT_EQ(anahtarlar(j["aylar"][0]), AyAnahtarlari);
    // The quarter hour from 23:45 ends on 1 August but belongs to July. One interval does not fill
    // a month, hence tam is false; 10 / 40 = 25 % is over the limit of 20.
    EXPECT_EQ(j["aylar"][0],
              Json::parse(R"({"ay":"2025-07","tam":false,"aktif_kwh":40.0,"enduktif_kvarh":10.0,)"
                          R"("kapasitif_kvarh":0.0,"enduktif_oran_yuzde":25.0,)"
                          R"("kapasitif_oran_yuzde":0.0,"enduktif_sinir_yuzde":20.0,)"
                          R"("kapasitif_sinir_yuzde":15.0,"enduktif_asildi":true,)"
                          R"("kapasitif_asildi":false})"));
    // 20 % is the limit itself: not exceeded.
    EXPECT_EQ(j["aylar"][1]["enduktif_oran_yuzde"], 20.0);
    // August has 10 + 10 kVArh on 60 + 40 kWh: the index step across the gap counts in full,
    // otherwise the share would be 10 / 60.
    EXPECT_EQ(j["aylar"][1]["enduktif_asildi"], false);
    // No column was named on the command line: the columns, the index kind, the factor 40 and the
    // decimal point are all found in the file.
    EXPECT_EQ(j["okuma"],
              Json::parse(R"({"dosya_turu":"CSV","kodlama":"UTF-8","ayirici":",","sayfa":null,)"
                          R"("zaman_sutunu":"load_profile_date","tarih_sutunu":null,)"
                          R"("saat_sutunu":null,"aktif_sutunu":"t0","enduktif_sutunu":"ri",)"
                          R"("kapasitif_sutunu":"rc","tur":"endeks","carpan":40.0,)"
                          R"("baslangic_zamani":false,"ondalik":"nokta",)"
                          R"("ondalik_kaynagi":"dosyadan","tarih_sirasi":null,"zaman_dilimi":null,)"
                          R"("aktif_birimi":"kWh","enduktif_birimi":"kVArh",)"
                          R"("kapasitif_birimi":"kVArh","duzen":"uzun"})"));
    // 40 kWh in a quarter hour on 60 kVA: the figure stays, a warning names the likely cause.
    EXPECT_EQ(j["uyarilar"],
              Json::array({"En yüksek aralık gücü 240 kW, kurulu gücün (60 kVA) 1,5 katından "
                           "büyük; aktif değerler kWh olarak okundu; dosya Wh yazıyorsa ya da "
                           "değerler bir çarpanla çarpılmışsa sütun birimini ya da çarpanı "
                           "(--carpan, İçe Aktar penceresinde 'Çarpan') denetleyin."}));
    EXPECT_TRUE(j["hata"].is_null());
}

// A wide sheet of hours: okuma says so and names the headers; 24 × 1,5 kWh
// on 31.03, 24 × 2 on 01.04 (the "24" column of 31.03 is March's).
TEST_F(ProfilKomutuTest, WideSheetSaysItsLayout)
{
    std::string metin = "Tarih;Yazmaç";
    for (int saat = 1; saat <= 24; ++saat)
        metin += ";" + std::to_string(saat);
    metin += "\n";
    // Three rows a day, one for each register, with the date in the first cell. First letters pick
    // the value: only 'A' of Aktif carries energy, and '3' tells 31.03 from 01.04.
    for (const char *gun : {"31.03.2025", "01.04.2025"})
        for (const char *yazmac : {"Aktif", "Endüktif", "Kapasitif"}) {
            metin += std::string(gun) + ";" + yazmac;
            for (int saat = 1; saat <= 24; ++saat)
                metin += std::string(";") +
                         (yazmac[0] != 'A' ? "0" : gun[0] == '3' ? "1,5" : "2");
            metin += "\n";
        }
    const Cikis c = profil({dosya("genis.csv", metin), "--json"});
    ASSERT_EQ(c.kod, 0) << c.hata;
    const Json j = nesne(c.cikti);
    // No option gives the step: the 24 hour columns make it 60 minutes.
    EXPECT_EQ(j["aralik_dk"], 60);
    EXPECT_EQ(j["aralik_sayisi"], 48);
    EXPECT_EQ(j["aylar"][0]["aktif_kwh"], 36.0);
    EXPECT_EQ(j["aylar"][1]["aktif_kwh"], 48.0);
    EXPECT_EQ(j["okuma"]["duzen"], "genis");
    EXPECT_EQ(j["okuma"]["tarih_sutunu"], "Tarih");
    EXPECT_EQ(j["okuma"]["saat_sutunu"], "1 … 24");
    EXPECT_EQ(j["okuma"]["aktif_sutunu"], "Aktif");
    // A moment comes from the date column and an hour's header together, so there is no single
    // time column to name.
    EXPECT_TRUE(j["okuma"]["zaman_sutunu"].is_null());
    const Cikis duz = profil({dosya("genis.csv", metin)});
    ASSERT_EQ(duz.kod, 0) << duz.hata;
    EXPECT_NE(duz.cikti.find("düzen geniş (gün başına bir satır)"), std::string::npos)
        << duz.cikti;
}

TEST_F(ProfilKomutuTest, WithoutInstalledPowerLimitsAreNull)
{
    // --json stands before the file here and after it in the other tests: both orders must work.
    const Cikis c = profil({"--json", osos()});
    ASSERT_EQ(c.kod, 0) << c.hata;
    const Json ay = nesne(c.cikti)["aylar"][0];
    // The limits depend on the installed power (20 % at 60 kVA, 33 % at 40 kVA in these tests).
    // Without it there is nothing to compare with, and null keeps that apart from false, which
    // would say "not exceeded".
    for (const char *k :
         {"enduktif_sinir_yuzde", "kapasitif_sinir_yuzde", "enduktif_asildi", "kapasitif_asildi"})
        EXPECT_TRUE(ay[k].is_null()) << k;
}

TEST_F(ProfilKomutuTest, ConsumptionsAtFullPrecisionWithTheOptions)
{
    // Dates and times in two unnamed columns; 1,1 + 2,2 is not 3,3 in binary.
    const std::string f = dosya("t.csv", "a;b;c;d;e\n"
                                         "01.08.2025;00:00;1,1;0;0\n"
                                         "01.08.2025;00:15;2,2;1;0\n");
    // Columns are given by number counted from 1, in both option forms, and by letter: D is the
    // fourth. The headers tell nothing of the contents, so each column and the kind of value are
    // named.
    const Cikis c =
        profil({f, "--tarih", "1", "--saat=2", "--aktif", "3", "--enduktif", "D", "--kapasitif",
                "5", "--tuketim", "--baslangic-zamani", "--carpan", "1", "--json"});
    ASSERT_EQ(c.kod, 0) << c.hata;
    // Looks at the text before it is parsed: the sum has to be written with enough digits to give
    // the same double back, not shortened to 3.3.
    EXPECT_NE(c.cikti.find("\"aktif_kwh\":3.3000000000000003"), std::string::npos) << c.cikti;
    const Json j = nesne(c.cikti);
    // --baslangic-zamani makes each time the start of its interval, so the first row stays at
    // 00:00. Read as an end, it would begin at 23:45.
    EXPECT_EQ(j["baslangic"], "2025-08-01T00:00:00");
    EXPECT_EQ(j["okuma"]["tarih_sutunu"], "a");
    EXPECT_EQ(j["okuma"]["tur"], "tuketim");
    EXPECT_EQ(j["okuma"]["baslangic_zamani"], true);
    // The second quarter hour: 2,2 kWh / 0,25 h = 8,8 kW.
    EXPECT_EQ(j["en_yuksek_kw"], 8.8);
}

TEST_F(ProfilKomutuTest, ThreeFilesOfAPortal)
{
    const std::string baslik = "Tarih;Tüketim;Çarpan\n";
    const std::string a = dosya("a.csv", baslik + "01.08.2025 00:15;4;1\n01.08.2025 00:30;6;1\n");
    const std::string r = dosya("r.csv", baslik + "01.08.2025 00:15;1;1\n01.08.2025 00:30;0;1\n");
    const std::string k = dosya("k.csv", baslik + "01.08.2025 00:30;0;1\n");
    const Cikis c = profil({"--aktif-dosya", a, "--enduktif-dosya", r, "--kapasitif-dosya", k,
                            "--kurulu-guc-kva", "40", "--json"});
    // A file of one row has no step to find its grid by.
    EXPECT_EQ(c.kod, 1);
    EXPECT_EQ(nesne(c.cikti)["hata"], k + ": en az iki zamanlı satır gerekir; dosyada 1 var.");

    // Written over the one-row file, so the path in k still holds. The times are interval ends:
    // this file covers 00:15–00:45, the other two 00:00–00:30.
    dosya("k.csv", baslik + "01.08.2025 00:30;0,5;1\n01.08.2025 00:45;0;1\n");
    const Cikis d = profil({"--aktif-dosya", a, "--enduktif-dosya", r, "--kapasitif-dosya", k,
                            "--kurulu-guc-kva", "40", "--json"});
    ASSERT_EQ(d.kod, 0) << d.hata;
    const Json j = nesne(d.cikti);
    // An interval counts when at least one file has it: three here, though only 00:15–00:30 is in
    // all of them.
    EXPECT_EQ(j["aralik_sayisi"], 3);
    EXPECT_EQ(j["bosluklar"].size(), 2u); // 00:00–00:15 lacks capacitive, 00:30–00:45 the others
    // Only the interval common to the three files enters the month: 6 kWh, not 4 + 6, and 0,5 / 6
    // = 8,33 % capacitive.
    EXPECT_EQ(j["aylar"][0]["aktif_kwh"], 6.0);
    EXPECT_EQ(j["aylar"][0]["kapasitif_oran_yuzde"], 8.33333333333333); // 15 digits
    EXPECT_EQ(j["aylar"][0]["enduktif_sinir_yuzde"], 33.0);
}

TEST_F(ProfilKomutuTest, RefusedFileExitsOneWithTheMessage)
{
    const std::string f =
        dosya("azalan.csv", "Zaman;Aktif Endeks;Endüktif Endeks;Kapasitif Endeks\n"
                            "2025-08-01 00:15;100;10;1\n"
                            "2025-08-01 00:30;99;10;1\n");
    const Cikis c = profil({f, "--json"});
    EXPECT_EQ(c.kod, 1);
    const std::string mesaj = f + ", satır 3, \"Aktif Endeks\" sütunu: endeks azalıyor (100 → 99): "
                                  "sayaç değişmiş ya da başa dönmüş olabilir; tahmin edilmez.";
    const Json j = nesne(c.cikti);
    EXPECT_EQ(anahtarlar(j), Anahtarlar);
    // The JSON carries the bare message; the error stream has the same text with the program's
    // name in front.
    EXPECT_EQ(j["hata"], mesaj);
    EXPECT_TRUE(j["aylar"].is_null());
    EXPECT_EQ(c.hata, "dengevar-hesap profil: " + mesaj + "\n");

    // A power that is not a number exits 1, like a refused file. The usage errors of
    // ProfilKullanimTest exit 2.
    const Cikis d = profil({osos(), "--kurulu-guc-kva", "altmış"});
    EXPECT_EQ(d.kod, 1);
    EXPECT_EQ(d.hata, "dengevar-hesap profil: Kurulu güç (kVA) bir sayı değil: 'altmış'.\n");
}

TEST_F(ProfilKomutuTest, PlainSummary)
{
    const Cikis c = profil({osos(), "--kurulu-guc-kva", "60"});
    ASSERT_EQ(c.kod, 0) << c.hata;
    EXPECT_NE(c.cikti.find("Yük profili: CSV, 3 aralık, 15 dakikalık\n"), std::string::npos);
    // The July figures of the JSON test in words: tam false becomes "eksik", and each share stands
    // beside its limit.
    EXPECT_NE(c.cikti.find("  2025-07 (eksik): aktif 40 kWh, endüktif 10 kVArh (%25, sınır %20: "
                           "AŞILDI), kapasitif 0 kVArh (%0, sınır %15: aşılmadı)\n"),
              std::string::npos)
        << c.cikti;
}

// One wrong command line. ad ends up in the test's name; ilkSatir is the first line of the error
// stream without its newline.
struct KullanimDurumu
{
    const char *ad;
    std::vector<std::string> argumanlar;
    std::string ilkSatir;
};

class ProfilKullanimTest : public testing::TestWithParam<KullanimDurumu>
{
};

TEST_P(ProfilKullanimTest, ExitsTwo)
{
    const Cikis c = profil(GetParam().argumanlar);
    EXPECT_EQ(c.kod, 2);
    EXPECT_EQ(c.cikti, "");
    // Only the first line is compared; what follows it is left open. With no newline at all, find
    // gives npos and substr takes the whole text.
    EXPECT_EQ(c.hata.substr(0, c.hata.find('\n')), GetParam().ilkSatir);
}

// The test writes none of the files named here: exit 2 with these messages shows that the
// arguments are judged before a file is opened. GoogleTest wants case names that are unique and
// made of letters, digits and underscores, so a new ad has to keep to that.
INSTANTIATE_TEST_SUITE_P(
    Profil, ProfilKullanimTest,
    testing::Values(
        KullanimDurumu{"dosya_yok",
                       {"--json"},
                       "dengevar-hesap profil: DOSYA ya da --aktif-dosya, --enduktif-dosya, "
                       "--kapasitif-dosya gerekli"},
        KullanimDurumu{"iki_dosya",
                       {"a.csv", "b.csv"},
                       "dengevar-hesap profil: birden çok dosya verildi: b.csv"},
        KullanimDurumu{"dosya_ve_uc_dosya",
                       {"a.csv", "--aktif-dosya", "b.csv"},
                       "dengevar-hesap profil: DOSYA ile --aktif-dosya, --enduktif-dosya, "
                       "--kapasitif-dosya birlikte verilemez"},
        KullanimDurumu{"uc_dosyanin_biri_eksik",
                       {"--aktif-dosya", "a", "--enduktif-dosya", "b"},
                       "dengevar-hesap profil: --kapasitif-dosya eksik"},
        KullanimDurumu{"zaman_ve_tarih",
                       {"a.csv", "--zaman", "1", "--tarih", "2", "--saat", "3"},
                       "dengevar-hesap profil: --zaman ile --tarih ve --saat birlikte verilemez"},
        KullanimDurumu{"tarih_saatsiz",
                       {"a.csv", "--tarih", "1"},
                       "dengevar-hesap profil: --tarih ile --saat birlikte verilir"},
        KullanimDurumu{"iki_tur",
                       {"a.csv", "--endeks", "--guc"},
                       "dengevar-hesap profil: --endeks, --tuketim ve --guc'tan yalnız biri "
                       "verilebilir"},
        KullanimDurumu{"bilinmeyen",
                       {"a.csv", "--renk", "mavi"},
                       "dengevar-hesap profil: bilinmeyen seçenek: --renk"},
        KullanimDurumu{
            "degersiz", {"a.csv", "--aktif"}, "dengevar-hesap profil: --aktif bir değer ister"},
        KullanimDurumu{
            "bos_deger", {"a.csv", "--aktif="}, "dengevar-hesap profil: --aktif boş olamaz"}),
    [](const testing::TestParamInfo<KullanimDurumu> &i) { return std::string(i.param.ad); });

TEST(ProfilKomutu, HelpExitsZero)
{
    const Cikis c = profil({"--help"});
    EXPECT_EQ(c.kod, 0);
    // rfind from position 0 can match only at the start, so this checks how the help begins, on
    // the standard output.
    EXPECT_EQ(c.cikti.rfind("Kullanım:\n  dengevar-hesap profil DOSYA", 0), 0u);
}

} // namespace
} // namespace dengevar::cli
