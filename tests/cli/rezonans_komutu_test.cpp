// `dengevar-hesap rezonans` run as a program: the JSON object and its keys,
// the table, refused input (1) and usage errors (2).
#include "program_calistir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {

using dengevar::test::calistir;
using dengevar::test::Sonuc;
using nlohmann::ordered_json;

// Lists the keys in the order the object holds them. ordered_json keeps the order of the parsed
// text, so comparing this list checks the position of each key as well as its name; plain
// nlohmann::json would sort the keys and hide a changed order.
std::vector<std::string> anahtarlar(const ordered_json &o)
{
    std::vector<std::string> v;
    for (const auto &[k, deger] : o.items())
        v.push_back(k);
    return v;
}

// Runs the subcommand with --json and returns the parsed object. It adds "rezonans" and --json
// itself, so callers pass just the options. A refusal (beklenenKod 1) goes the same way: its
// message is expected inside the object, and stderr has to stay empty in both cases.
ordered_json jsonCalistir(std::vector<std::string> argumanlar, int beklenenKod = 0)
{
    argumanlar.insert(argumanlar.begin(), "rezonans");
    argumanlar.push_back("--json");
    const Sonuc s = calistir(argumanlar);
    EXPECT_EQ(s.kod, beklenenKod) << s.hata;
    EXPECT_EQ(s.hata, "");
    // accept() reports bad JSON without throwing, so the raw output gets into the failure message
    // before parse() below throws on the same text.
    EXPECT_TRUE(ordered_json::accept(s.cikti)) << s.cikti;
    // The first newline must also be the last character: the object ends its line and nothing
    // follows it.
    EXPECT_EQ(s.cikti.find('\n'), s.cikti.size() - 1) << "one line";
    return ordered_json::parse(s.cikti);
}

// No --uk is given, and S_k = 630 / 0,04 = 15750 kVA shows the 4 % used in its place. The steps
// add up to 100, 200 and 300 kVAr, and h = √(S_k / Q) gives 12,55, 8,87 and 7,25: near 13, near
// none, near 7. At 50 Hz the last one is 362,28 Hz.
TEST(RezonansKomutu, JsonTrafo630Ile300KvarYedinciBantta)
{
    const ordered_json o = jsonCalistir({"--kademeler", "100;100;100", "--trafo-gucu", "630"});
    EXPECT_EQ(anahtarlar(o), (std::vector<std::string>{"sk_kva", "kademeler", "harmonik_oran_yuzde",
                                                       "oneri", "ayarli", "hata"}));
    EXPECT_EQ(o["sk_kva"], 15750.0);
    // ASSERT and not EXPECT: the const operator[] below does no bounds check, so index 2 of a
    // shorter array would be undefined behaviour.
    ASSERT_EQ(o["kademeler"].size(), 3u);
    const ordered_json &k3 = o["kademeler"][2];
    EXPECT_EQ(anahtarlar(k3), (std::vector<std::string>{"q_kvar", "h", "f_hz", "yakin_harmonik"}));
    EXPECT_EQ(k3["q_kvar"], 300.0);
    // full double precision, not a rounded table value
    EXPECT_DOUBLE_EQ(k3["h"].get<double>(), 7.245688373094719);
    EXPECT_DOUBLE_EQ(k3["f_hz"].get<double>(), 362.28441865473593);
    EXPECT_EQ(k3["yakin_harmonik"], 7);
    EXPECT_TRUE(o["kademeler"][1]["yakin_harmonik"].is_null());
    EXPECT_EQ(o["kademeler"][0]["yakin_harmonik"], 13);
    // No --harmonik-yuk-kva was given, so there is no ratio; the key stays, with null as its
    // value.
    EXPECT_TRUE(o["harmonik_oran_yuzde"].is_null());
    EXPECT_EQ(o["oneri"], "ayarli_kademe");
    EXPECT_TRUE(o["hata"].is_null());

    ASSERT_EQ(o["ayarli"].size(), 3u);
    // The third reactor choice, p = 14 %. The reactor raises the capacitor voltage to 400 / (1 -
    // 0,14) = 465,1 V, hence the 480 V rating checked below.
    const ordered_json &p14 = o["ayarli"][2];
    EXPECT_EQ(anahtarlar(p14),
              (std::vector<std::string>{"p_yuzde", "f_t_hz", "u_c_v", "u_anma_v", "kademeler"}));
    EXPECT_EQ(p14["p_yuzde"], 14.0);
    EXPECT_EQ(p14["u_anma_v"], 480.0);
    ASSERT_EQ(p14["kademeler"].size(), 3u);
    EXPECT_EQ(anahtarlar(p14["kademeler"][0]),
              (std::vector<std::string>{"q_anma_kvar", "l_mh", "i_a"}));
    // 100 kVAr × 0,86 × (480 / 400)² = 123,84 kVAr. The tolerance is there because these factors
    // have no exact binary form.
    EXPECT_NEAR(p14["kademeler"][0]["q_anma_kvar"].get<double>(), 123.84, 1e-9);
}

// Values take a decimal comma, list items may have blanks around them, and an option may be joined
// to its value by "=" or stand apart from it. S_k = 630 / 0,045 = 14000 kVA.
TEST(RezonansKomutu, OndalikVirgulSabitVeHarmonikYuk)
{
    // G_h 94,5 of 630 kVA is exactly 15 %: still standard capacitors
    const ordered_json o =
        jsonCalistir({"--kademeler", " 12,5 ;25", "--sabit", "20", "--trafo-gucu=630", "--uk",
                      "4,5", "--harmonik-yuk-kva", "94,5"});
    EXPECT_EQ(o["sk_kva"], 14000.0);
    // The fixed 20 kVAr is an entry of its own before the two switched steps: 20, then 20 + 12,5 =
    // 32,5, then 57,5 kVAr.
    ASSERT_EQ(o["kademeler"].size(), 3u);
    EXPECT_EQ(o["kademeler"][0]["q_kvar"], 20.0);
    EXPECT_EQ(o["kademeler"][2]["q_kvar"], 57.5);
    EXPECT_EQ(o["harmonik_oran_yuzde"], 15.0);
    EXPECT_EQ(o["oneri"], "standart");
    EXPECT_EQ(o["ayarli"][0]["kademeler"].size(), 2u) << "the fixed capacitor is no step";
}

// The ratio is harmonic load over transformer power. With S_k given directly there is no
// transformer power to divide 900 kVA by, so the ratio is null and not an error, and a
// recommendation is still given.
TEST(RezonansKomutu, SkIleOranYok)
{
    const ordered_json o =
        jsonCalistir({"--kademeler", "200", "--sk-kva", "16000", "--harmonik-yuk-kva", "900"});
    EXPECT_EQ(o["sk_kva"], 16000.0);
    EXPECT_TRUE(o["harmonik_oran_yuzde"].is_null());
    EXPECT_EQ(o["oneri"], "standart");
}

// The same plant as in the first JSON test, here rounded and with decimal commas: 7,2457 becomes
// 7,25 and 362,284 becomes 362,3. A fixed capacitor of 0 changes neither the row numbers nor the
// sums.
TEST(RezonansKomutu, DuzTablo)
{
    const Sonuc s =
        calistir({"rezonans", "--kademeler", "100;100;100", "--sabit", "0", "--trafo-gucu", "630"});
    EXPECT_EQ(s.kod, 0);
    EXPECT_EQ(s.hata, "");
    // Fragments are searched one by one, so their order is not checked. A leading newline ties a
    // row to the start of its line; the newline right after 443,7 proves that the 200 kVAr row has
    // no risk note.
    for (const char *parca :
         {"Kısa devre gücü S_k: 15750 kVA (u_k %4)\n", "Harmonik yük oranı: -\n",
          "\n3          300        7,25    362,3    7. harmonik bandında: RİSK\n",
          "\n2          200        8,87    443,7\n",
          "Öneri: Ayarlı kademeler kullanın: her kademeye seri bir reaktör.\n",
          "p = %14: f_t = 133,6 Hz, U_C = 465,1 V, kondansatör anma gerilimi 480 V\n",
          "\n  1       100       123,84         0,829     144,3\n"})
        EXPECT_NE(s.cikti.find(parca), std::string::npos) << parca << "\n" << s.cikti;
}

// One refused input. The arguments leave out the subcommand, which each of the two runs adds for
// itself.
struct RedDurumu
{
    // Becomes the test name's suffix, so it has to be unique and made of letters, digits and
    // underscores.
    const char *ad;
    std::vector<std::string> argumanlar;
    // The whole message without the "Hata: " that the plain output puts before it.
    const char *hata;
};

class RezonansRed : public ::testing::TestWithParam<RedDurumu>
{
};

// Each case runs twice. Plain output puts the message on stderr and leaves stdout empty; --json
// puts the same text in "hata" and leaves stderr empty. The exit status is 1 both times.
TEST_P(RezonansRed, KodBirVeAlaniAdlandiranMesaj)
{
    std::vector<std::string> a = GetParam().argumanlar;
    a.insert(a.begin(), "rezonans");
    const Sonuc duz = calistir(a);
    EXPECT_EQ(duz.kod, 1);
    EXPECT_EQ(duz.cikti, "");
    EXPECT_EQ(duz.hata, std::string("Hata: ") + GetParam().hata + "\n");

    // Takes the untouched arguments and not `a`, which already starts with "rezonans";
    // jsonCalistir would add the word a second time.
    const ordered_json o = jsonCalistir(GetParam().argumanlar, 1);
    EXPECT_EQ(o["hata"], GetParam().hata);
    // A refused run has null for single values but empty arrays for lists, so a reader can loop
    // over the lists without testing for null.
    EXPECT_TRUE(o["sk_kva"].is_null());
    EXPECT_TRUE(o["oneri"].is_null());
    EXPECT_EQ(o["kademeler"], ordered_json::array());
    EXPECT_EQ(o["ayarli"], ordered_json::array());
}

// Steps are counted from 1, and the empty piece after a last ";" counts too: "10;" is refused for
// its step 2. A list of blanks alone is instead refused as having no step. 1E4000 is beyond the
// range of a double and is refused as too large, not as text.
INSTANTIATE_TEST_SUITE_P(
    Tablo, RezonansRed,
    ::testing::Values(
        RedDurumu{"kademe_sayi_degil",
                  {"--kademeler", "10;abc", "--trafo-gucu", "630"},
                  "2. kademe (--kademeler) sayı olmalı: 'abc'"},
        RedDurumu{"nokta_ondalik",
                  {"--kademeler", "10.5", "--trafo-gucu", "630"},
                  "1. kademe (--kademeler) sayı olmalı: '10.5'"},
        RedDurumu{"sonda_ayrac",
                  {"--kademeler", "10;", "--trafo-gucu", "630"},
                  "2. kademe (--kademeler) sayı olmalı: ''"},
        RedDurumu{"kademe_yok",
                  {"--kademeler", " ", "--trafo-gucu", "630"},
                  "Kademe gücü yok: en az bir kademe gerekli"},
        RedDurumu{"kademe_sifir",
                  {"--kademeler", "10;0", "--trafo-gucu", "630"},
                  "2. kademe gücü sıfırdan büyük olmalı"},
        RedDurumu{"trafo_sifir",
                  {"--kademeler", "10", "--trafo-gucu", "0"},
                  "Trafo gücü sıfırdan büyük olmalı"},
        RedDurumu{"trafo_metin",
                  {"--kademeler", "10", "--trafo-gucu", "630kVA"},
                  "Trafo gücü (--trafo-gucu) sayı olmalı: '630kVA'"},
        RedDurumu{"uk_yuz",
                  {"--kademeler", "10", "--trafo-gucu", "630", "--uk", "100"},
                  "Kısa devre gerilimi u_k yüzde 0 ile 100 arasında olmalı (ikisi de hariç)"},
        RedDurumu{"sk_negatif",
                  {"--kademeler", "10", "--sk-kva", "-5"},
                  "Kısa devre gücü S_k sıfırdan büyük olmalı"},
        RedDurumu{"gh_negatif",
                  {"--kademeler", "10", "--sk-kva", "5000", "--harmonik-yuk-kva", "-1"},
                  "Harmonik yük gücü G_h negatif olamaz"},
        RedDurumu{"sabit_negatif",
                  {"--kademeler", "10", "--sk-kva", "5000", "--sabit", "-1"},
                  "Sabit kondansatör gücü negatif olamaz"},
        RedDurumu{"asiri_buyuk",
                  {"--kademeler", "10", "--sk-kva", "1E4000"},
                  "Kısa devre gücü S_k çok büyük"}),
    [](const auto &bilgi) { return std::string(bilgi.param.ad); });

// The byte FF never occurs in UTF-8, and the message quotes the typed text. JSON output has to
// replace it with U+FFFD (EF BF BD), or the accept() check in jsonCalistir would fail.
TEST(RezonansKomutu, GecersizUtf8JsonuBozmaz)
{
    const ordered_json o = jsonCalistir({"--kademeler", "10;\xff", "--sk-kva", "5000"}, 1);
    EXPECT_EQ(o["hata"], "2. kademe (--kademeler) sayı olmalı: '\xEF\xBF\xBD'");
}

// One wrong command line; parca is the text expected right after the "dengevar-hesap rezonans: "
// prefix.
struct KullanimDurumu
{
    const char *ad;
    std::vector<std::string> argumanlar;
    const char *parca;
};

// Either option settles S_k by itself, so giving both would leave two values for it.
constexpr const char *ikiBesleme =
    "--trafo-gucu veya --sk-kva seçeneklerinden yalnız biri verilmeli";

class RezonansKullanim : public ::testing::TestWithParam<KullanimDurumu>
{
};

// Status 2 means the options themselves are wrong: missing, unknown, repeated or in conflict.
// Status 1 is for a value that was read and refused. The reason and the usage text go to stderr,
// and stdout stays empty even when --json is given.
TEST_P(RezonansKullanim, KodIki)
{
    std::vector<std::string> a = GetParam().argumanlar;
    a.insert(a.begin(), "rezonans");
    const Sonuc s = calistir(a);
    EXPECT_EQ(s.kod, 2);
    EXPECT_EQ(s.cikti, "");
    EXPECT_NE(s.hata.find(std::string("dengevar-hesap rezonans: ") + GetParam().parca),
              std::string::npos)
        << s.hata;
    EXPECT_NE(s.hata.find("Kullanım:\n  dengevar-hesap rezonans --kademeler"), std::string::npos);
}

// An option name is not swallowed as the value of the option before it: "--kademeler --sk-kva"
// reports a missing value, while "-5" in the refusal table is taken as a value. "--kademeler 10"
// and "--kademeler=20" count as the same option given twice.
INSTANTIATE_TEST_SUITE_P(
    Tablo, RezonansKullanim,
    ::testing::Values(
        KullanimDurumu{"arguman_yok", {}, "--kademeler eksik"},
        KullanimDurumu{"besleme_yok",
                       {"--kademeler", "10"},
                       "şebeke beslemesi gerekli: --trafo-gucu (trafolu tesis) veya --sk-kva "
                       "(trafosuz tesis)"},
        KullanimDurumu{"iki_besleme",
                       {"--kademeler", "10", "--trafo-gucu", "630", "--sk-kva", "9000"},
                       ikiBesleme},
        KullanimDurumu{"uk_sk_ile",
                       {"--kademeler", "10", "--sk-kva", "9000", "--uk", "4"},
                       "--uk yalnız --trafo-gucu ile birlikte kullanılır"},
        KullanimDurumu{"bilinmeyen", {"--kurulu-guc", "1"}, "bilinmeyen seçenek: --kurulu-guc"},
        KullanimDurumu{"degersiz", {"--trafo-gucu"}, "--trafo-gucu bir değer ister"},
        KullanimDurumu{"iki_kez",
                       {"--kademeler", "10", "--kademeler=20", "--sk-kva", "9000"},
                       "--kademeler birden çok kez verildi"},
        KullanimDurumu{"json_iki_kez",
                       {"--json", "--kademeler", "10", "--sk-kva", "9000", "--json"},
                       "--json birden çok kez verildi"},
        KullanimDurumu{
            "deger_atlanmis", {"--kademeler", "--sk-kva", "9000"}, "--kademeler bir değer ister"}),
    [](const auto &bilgi) { return std::string(bilgi.param.ad); });

// rfind(text, 0) looks at position 0 alone, so the help has to begin with this text. Help that was
// asked for goes to stdout with status 0, unlike the usage printed after an error.
TEST(RezonansKomutu, YardimVeAnaKullanim)
{
    Sonuc s = calistir({"rezonans", "--help"});
    EXPECT_EQ(s.kod, 0);
    EXPECT_EQ(s.cikti.rfind("Kullanım:\n  dengevar-hesap rezonans", 0), 0u);
    s = calistir({"--help"});
    EXPECT_NE(s.cikti.find("\n  dengevar-hesap rezonans --kademeler"), std::string::npos);
}

} // namespace
