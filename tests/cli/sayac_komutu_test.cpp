// `dengevar-hesap sayac`: options, the JSON object, the summary, the exit
// status; the command line as a whole (Calistir) and the built program.
#include "hesap_cli.h"
#include "program_calistir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace dengevar::cli {
namespace {

using Json = nlohmann::ordered_json;

using Cikis = test::Sonuc;

// Adds the subcommand and runs through test::icindeCalistir; the tests that use it don't need the
// separate process that SayacProgrami starts with popen.
Cikis sayac(std::vector<std::string> argumanlar)
{
    argumanlar.insert(argumanlar.begin(), "sayac");
    return test::icindeCalistir(argumanlar);
}

// The full key list in output order. nesne() compares refused runs with it as well, so a key may
// turn null but may not disappear; a new key in the output has to be added here at its place.
const std::vector<std::string> Anahtarlar = {"aktif_kwh",
                                             "enduktif_kvarh",
                                             "kapasitif_kvarh",
                                             "enduktif_oran_yuzde",
                                             "kapasitif_oran_yuzde",
                                             "enduktif_sinir_yuzde",
                                             "kapasitif_sinir_yuzde",
                                             "enduktif_asildi",
                                             "kapasitif_asildi",
                                             "faturalanan_enduktif_kvarh",
                                             "faturalanan_kapasitif_kvarh",
                                             "cos_phi1",
                                             "enduktif_sinir_cos",
                                             "ortalama_kw",
                                             "gerekli_kvar",
                                             "hedef_uyarisi",
                                             "hata"};

// One JSON object on one line, with exactly the keys in their order.
Json nesne(const std::string &cikti)
{
    // The first newline has to be the last character, which rules out a second line as well as a
    // missing line end.
    EXPECT_EQ(cikti.find('\n'), cikti.size() - 1) << cikti;
    // Throws on text that is not JSON, which ends the test as a failure.
    const Json j = Json::parse(cikti);
    std::vector<std::string> anahtarlar;
    for (const auto &[ad, deger] : j.items())
        anahtarlar.push_back(ad);
    // Compares vectors, so a key that is moved, missing or extra fails. This works because Json is
    // ordered_json; the sorted json type would lose the order.
    EXPECT_EQ(anahtarlar, Anahtarlar);
    return j;
}

// A run with --json: the expected exit status and the values that matter;
// "null" stands for a JSON null.
struct JsonDurumu
{
    std::string ad;
    // Neither "sayac" nor --json belongs here: sayac() adds the first, the test body the second.
    std::vector<std::string> argumanlar;
    int kod;
    // Just the keys worth checking in this case. The others are still checked for presence and
    // order by nesne().
    std::vector<std::pair<std::string, Json>> degerler;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// JsonDurumu. Without it a failing case would be printed as raw bytes instead of its name.
void PrintTo(const JsonDurumu &d, std::ostream *os)
{
    *os << d.ad;
}

class SayacJsonu : public ::testing::TestWithParam<JsonDurumu>
{
};

// Refused input still gives the complete object on stdout with status 1 and nothing on stderr. The
// values are null then, even those that were typed correctly, and "hata" holds the reason.
TEST_P(SayacJsonu, AnahtarlarVeDegerler)
{
    std::vector<std::string> a = GetParam().argumanlar;
    a.push_back("--json");
    const Cikis c = sayac(a);
    EXPECT_EQ(c.kod, GetParam().kod);
    EXPECT_EQ(c.hata, "");
    const Json j = nesne(c.cikti);
    // at() throws on an absent key, where operator[] on a const object would be undefined
    // behaviour. Numbers compare by value, so 100 and 100.0 are equal.
    for (const auto &[ad, beklenen] : GetParam().degerler)
        EXPECT_EQ(j.at(ad), beklenen) << ad;
    // Ties the two signals together in each case, listed or not: "hata" is null exactly when the
    // status is 0.
    EXPECT_EQ(j.at("hata").is_null(), GetParam().kod == 0);
}

// JSON null for the table. It is written with "=" because brace initialisation of this type can
// yield an array holding one null.
const Json Bos = nullptr;

// A ratio is reactive over active energy, and a limit is broken only above it: 330 / 1000 is
// exactly 33 % and passes. Once broken, the whole amount is billed, not the excess. 49,9 kVA gets
// limits 33 and 20, 100 kVA gets 20 and 15, 9 kVA none, so its verdicts are null though the ratio
// is computed. Indexes are differences times the multiplier: (110,5 - 100) × 40 = 420 kVArh on
// 2000 kWh is 21 %. Equal indexes mean zero use; a lower last index is refused. Omitted hours give
// null, empty hours an error.
INSTANTIATE_TEST_SUITE_P(
    Tablo, SayacJsonu,
    ::testing::Values(
        JsonDurumu{"buyuk_sinif_asildi_saatle",
                   {"--aktif", "17600", "--enduktif", "17600", "--kapasitif", "3000",
                    "--kurulu-guc-kva", "100", "--saat", "176"},
                   0,
                   {{"aktif_kwh", 17600.0},
                    {"enduktif_oran_yuzde", 100.0},
                    {"enduktif_sinir_yuzde", 20.0},
                    {"kapasitif_sinir_yuzde", 15.0},
                    {"enduktif_asildi", true},
                    {"kapasitif_asildi", true},
                    {"faturalanan_enduktif_kvarh", 17600.0},
                    {"faturalanan_kapasitif_kvarh", 3000.0},
                    {"cos_phi1", static_cast<double>(1 / std::sqrt(2.0L))},
                    {"ortalama_kw", 100.0},
                    {"hedef_uyarisi", false}}},
        JsonDurumu{"kucuk_sinif_tam_sinirda",
                   {"--aktif=1000", "--enduktif=330", "--kapasitif=200", "--kurulu-guc-kva=49,9"},
                   0,
                   {{"enduktif_sinir_yuzde", 33.0},
                    {"kapasitif_sinir_yuzde", 20.0},
                    {"enduktif_asildi", false},
                    {"kapasitif_asildi", false},
                    {"faturalanan_enduktif_kvarh", 0.0},
                    {"ortalama_kw", Bos},
                    {"gerekli_kvar", Bos}}},
        JsonDurumu{"endeksler_carpanla",
                   {"--aktif-ilk", "1200", "--aktif-son", "1250", "--enduktif-ilk", "100",
                    "--enduktif-son", "110,5", "--kapasitif-ilk", "7", "--kapasitif-son", "7",
                    "--carpan", "40", "--kurulu-guc-kva", "100", "--hedef-cos", "0,98"},
                   0,
                   {{"aktif_kwh", 2000.0},
                    {"enduktif_kvarh", 420.0},
                    {"kapasitif_kvarh", 0.0},
                    {"enduktif_oran_yuzde", 21.0},
                    {"enduktif_asildi", true},
                    {"hedef_uyarisi", true}}},
        JsonDurumu{
            "tarife_disi_sinirlar_null",
            {"--aktif", "1000", "--enduktif", "500", "--kapasitif", "0", "--kurulu-guc-kva", "9"},
            0,
            {{"enduktif_oran_yuzde", 50.0},
             {"enduktif_sinir_yuzde", Bos},
             {"kapasitif_sinir_yuzde", Bos},
             {"enduktif_asildi", Bos},
             {"kapasitif_asildi", Bos},
             {"faturalanan_enduktif_kvarh", Bos},
             {"faturalanan_kapasitif_kvarh", Bos},
             {"enduktif_sinir_cos", Bos},
             {"hedef_uyarisi", Bos}}},
        JsonDurumu{
            "aktif_sifir_reddedilir",
            {"--aktif", "0", "--enduktif", "5", "--kapasitif", "0", "--kurulu-guc-kva", "100"},
            1,
            {{"aktif_kwh", Bos},
             {"cos_phi1", Bos},
             {"enduktif_asildi", Bos},
             {"hata", "Aktif tüketim sıfır olamaz: oranlar aktif enerjiye göredir."}}},
        JsonDurumu{"geri_donen_sayac_reddedilir",
                   {"--aktif-ilk", "0", "--aktif-son", "10", "--enduktif-ilk", "0",
                    "--enduktif-son", "1", "--kapasitif-ilk", "99990", "--kapasitif-son", "3",
                    "--kurulu-guc-kva", "100"},
                   1,
                   {{"hata", "Kapasitif son endeks ilk endeksten küçük olamaz (sayaç başa "
                             "döndüyse tüketimi doğrudan girin)."}}},
        JsonDurumu{"bos_saat_reddedilir",
                   {"--aktif", "10", "--enduktif", "1", "--kapasitif", "0", "--kurulu-guc-kva",
                    "100", "--saat", ""},
                   1,
                   {{"hata", "Çalışma saati boş olamaz."}}},
        JsonDurumu{"hedef_araligin_disinda",
                   {"--aktif", "10", "--enduktif", "1", "--kapasitif", "0", "--kurulu-guc-kva",
                    "100", "--hedef-cos", "1,5"},
                   1,
                   {{"hata", "Hedef cos φ2 0'dan büyük, 1'den küçük ya da 1'e eşit olmalı."}}},
        // the message quotes the typed text; bad UTF-8 in it still gives valid JSON
        JsonDurumu{
            "gecersiz_utf8_metin",
            {"--aktif", "1\xff", "--enduktif", "1", "--kapasitif", "0", "--kurulu-guc-kva", "100"},
            1,
            {{"hata", "Aktif tüketim bir sayı değil: '1\xef\xbf\xbd'."}}}),
    [](const auto &info) { return info.param.ad; });

// Usage errors: exit status 2, the reason and the usage on stderr, nothing on stdout.
struct KullanimDurumu
{
    std::string ad;
    // Without "sayac"; a case that needs --json lists it itself.
    std::vector<std::string> argumanlar;
    // The complete reason, without the command prefix and the line end, which the test adds.
    std::string mesaj;
};

void PrintTo(const KullanimDurumu &d, std::ostream *os)
{
    *os << d.ad;
}

class SayacKullanimi : public ::testing::TestWithParam<KullanimDurumu>
{
};

// The command line is rejected before any result is written, so stdout is empty even in the cases
// that carry --json: a caller has to look at the status before parsing.
TEST_P(SayacKullanimi, KullanimHatasi)
{
    const Cikis c = sayac(GetParam().argumanlar);
    EXPECT_EQ(c.kod, 2);
    EXPECT_EQ(c.cikti, "");
    // rfind with position 0 makes this a prefix test, and the added newline makes the first line
    // match as a whole; a longer message with the same beginning would fail.
    EXPECT_EQ(c.hata.rfind("dengevar-hesap sayac: " + GetParam().mesaj + "\n", 0), 0u) << c.hata;
    EXPECT_NE(c.hata.find("Kullanım:"), std::string::npos);
}

// Where a command line has several faults, the expected text fixes which one is reported. Mixing
// amounts and indexes comes before the missing --aktif-son, and a repeated --aktif before the
// missing --enduktif. An option name after --aktif is not taken as its value. --cos1 is unknown to
// this subcommand.
INSTANTIATE_TEST_SUITE_P(
    Tablo, SayacKullanimi,
    ::testing::Values(
        KullanimDurumu{"hicbiri",
                       {"--kurulu-guc-kva", "100", "--json"},
                       "tüketimler (--aktif ...) ya da endeksler (--aktif-ilk ...) gerekli"},
        KullanimDurumu{"ikisi_birden",
                       {"--aktif", "1", "--enduktif", "1", "--kapasitif", "1", "--aktif-ilk", "0",
                        "--kurulu-guc-kva", "100"},
                       "tüketimler ve endeksler birlikte verilemez"},
        KullanimDurumu{"kapasitif_eksik",
                       {"--aktif", "1", "--enduktif", "1", "--kurulu-guc-kva", "100"},
                       "--kapasitif eksik"},
        KullanimDurumu{"endeks_eksik",
                       {"--aktif-ilk", "0", "--aktif-son", "1", "--enduktif-ilk", "0",
                        "--enduktif-son", "1", "--kapasitif-ilk", "0", "--kurulu-guc-kva", "100"},
                       "--kapasitif-son eksik"},
        KullanimDurumu{"kva_eksik",
                       {"--aktif", "1", "--enduktif", "1", "--kapasitif", "1"},
                       "--kurulu-guc-kva eksik"},
        KullanimDurumu{"carpan_tuketimle",
                       {"--aktif", "1", "--enduktif", "1", "--kapasitif", "1", "--carpan", "2",
                        "--kurulu-guc-kva", "100"},
                       "--carpan yalnız endekslerle kullanılır"},
        KullanimDurumu{"bilinmeyen", {"--aktiff", "1"}, "bilinmeyen seçenek: --aktiff"},
        KullanimDurumu{"ana_komutun_secenegi", {"--cos1", "0,7"}, "bilinmeyen seçenek: --cos1"},
        KullanimDurumu{"iki_kez", {"--aktif", "1", "--aktif=2"}, "--aktif birden çok kez verildi"},
        KullanimDurumu{"deger_yok", {"--aktif"}, "--aktif bir değer ister"},
        KullanimDurumu{
            "deger_atlanmis",
            {"--aktif", "--enduktif", "1", "--kapasitif", "1", "--kurulu-guc-kva", "100"},
            "--aktif bir değer ister"},
        KullanimDurumu{"json_iki_kez",
                       {"--aktif", "1", "--enduktif", "1", "--kapasitif", "1", "--kurulu-guc-kva",
                        "100", "--json", "--json"},
                       "--json birden çok kez verildi"}),
    [](const auto &info) { return info.param.ad; });

// 17600 kWh over 176 h is 100 kW, and equal active and inductive energy gives cos φ1 = 1/√2,
// printed to 15 digits. The closing note appears because cos φ 0,98 still means tan φ = 0,203, a
// ratio of 20,3 % against the limit of 20 %.
TEST(SayacKomutu, DuzCiktiOkunurOzet)
{
    const Cikis c = sayac({"--aktif", "17600", "--enduktif", "17600", "--kapasitif", "0",
                           "--kurulu-guc-kva", "100", "--saat", "176", "--hedef-cos", "0,98"});
    EXPECT_EQ(c.kod, 0);
    EXPECT_EQ(c.hata, "");
    // Except for the newline at its end, a fragment is not tied to a place, so the order of the
    // lines is not checked.
    for (const char *satir :
         {"Aktif tüketim: 17600 kWh\n",
          "Endüktif tüketim: 17600 kVArh, oran %100, sınır %20: AŞILDI, faturalanan 17600 kVArh\n",
          "Kapasitif tüketim: 0 kVArh, oran %0, sınır %15: aşılmadı, faturalanan 0 kVArh\n",
          "Dönemin güç katsayısı cos φ1: 0,707106781186548\n", "Hedef cos φ2: 0,98\n",
          "Ortalama aktif güç: 100 kW\n",
          "Not: Hedef cos φ2 endüktif sınırı aşıyor: bu hedefle dönem yine faturalanır.\n"})
        EXPECT_NE(c.cikti.find(satir), std::string::npos) << satir << "\n" << c.cikti;
}

// An empty value counts as given but refused, so the status is 1; leaving --aktif out altogether
// would be a usage error with 2. Without --json the message goes to stderr behind the command
// name, and no part of the summary is printed.
TEST(SayacKomutu, DuzCiktidaRetStderraGider)
{
    const Cikis c =
        sayac({"--aktif", "", "--enduktif", "1", "--kapasitif", "0", "--kurulu-guc-kva", "100"});
    EXPECT_EQ(c.kod, 1);
    EXPECT_EQ(c.cikti, "");
    EXPECT_EQ(c.hata, "dengevar-hesap sayac: Aktif tüketim boş olamaz.\n");
}

TEST(SayacKomutu, YardimVeAnaKullanim)
{
    // --help works without the options that are otherwise required, and ends with 0 instead of the
    // usage error 2.
    const Cikis yardim = sayac({"--help"});
    EXPECT_EQ(yardim.kod, 0);
    EXPECT_NE(yardim.cikti.find("--kurulu-guc-kva"), std::string::npos);
    // Calistir takes its streams as arguments. The empty input keeps this call off the real stdin,
    // and the two outputs are captured separately.
    std::istringstream girdi;
    std::ostringstream cikti, hata;
    EXPECT_EQ(Calistir({"--help"}, girdi, cikti, hata), 0);
    // The main help has to mention the subcommand, or users could not discover it from there.
    EXPECT_NE(cikti.str().find("dengevar-hesap sayac"), std::string::npos);
}

// The built program: the subcommand reaches the same code, exit status and
// one JSON line included.
TEST(SayacProgrami, UcundanUcuna)
{
    // The quotes keep a program path with spaces as one word for the shell that popen starts.
    const std::string komut = std::string("'") + DENGEVAR_HESAP +
                              "' sayac --aktif 1000 --enduktif 200,5 --kapasitif 0"
                              " --kurulu-guc-kva 100 --saat 10 --json";
    // The pipe carries the child's stdout alone; its stderr goes wherever the test's own does.
    FILE *boru = popen(komut.c_str(), "r");
    ASSERT_NE(boru, nullptr);
    std::string cikti;
    char tampon[512];
    // fgets returns at most 511 characters at a time, so a longer JSON line arrives in pieces and
    // is joined here.
    while (std::fgets(tampon, sizeof tampon, boru))
        cikti += tampon;
    // pclose waits for the child and returns a wait status, not the exit code. WIFEXITED has to be
    // true before WEXITSTATUS means anything; a child killed by a signal fails at the ASSERT.
    const int durum = pclose(boru);
    ASSERT_TRUE(WIFEXITED(durum));
    EXPECT_EQ(WEXITSTATUS(durum), 0);
    const Json j = nesne(cikti);
    // 200,5 / 1000 = 20,05 %, just above the 20 % limit, so the next check expects true. It also
    // shows that the decimal comma survives the trip through the shell.
    EXPECT_EQ(j.at("enduktif_oran_yuzde"), 20.05);
    EXPECT_EQ(j.at("enduktif_asildi"), true);
    EXPECT_EQ(j.at("ortalama_kw"), 100.0);
    // P × (tan φ1 - tan φ2): 100 kW × (0,2005 - 0,1425) is about 5,80 kVAr. 0,142492… is the
    // tangent for cos φ 0,99, the target used when --hedef-cos is not given.
    EXPECT_NEAR(j.at("gerekli_kvar").get<double>(), 100 * (0.2005 - 0.142492282622888), 1e-9);

    // A usage error must come through as the exit status of the real process. The expected message
    // is sent to /dev/null to keep it out of the test log.
    FILE *ret =
        popen((std::string("'") + DENGEVAR_HESAP + "' sayac --aktif 1 2>/dev/null").c_str(), "r");
    ASSERT_NE(ret, nullptr);
    // Reads to the end before closing: a child still writing into a closed pipe could be ended by
    // SIGPIPE, and WIFEXITED would then be false.
    while (std::fgets(tampon, sizeof tampon, ret)) {
    }
    const int retDurumu = pclose(ret);
    ASSERT_TRUE(WIFEXITED(retDurumu));
    EXPECT_EQ(WEXITSTATUS(retDurumu), 2);
}

} // namespace
} // namespace dengevar::cli
