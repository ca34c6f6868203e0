// dengevar-hesap run as a program: output, exit status and robustness.
#include "dengevar_surum.h"
#include "gecici_klasor.h"
#include "program_calistir.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using dengevar::test::calistir;
using dengevar::test::GeciciDosya;
using dengevar::test::GeciciYol;
using dengevar::test::Sonuc;

// The four plant options the tests start from, as texts with a decimal comma. Other options are
// appended to the returned list.
std::vector<std::string> tesis(const char *guc, const char *talep, const char *cos1,
                               const char *cos2)
{
    return {"--kurulu-guc", guc, "--talep-yuzdesi", talep, "--cos1", cos1, "--cos2", cos2};
}

// One complete JSON value in valid UTF-8.
bool gecerliJson(const std::string &metin)
{
    return nlohmann::json::accept(metin);
}

// getline takes the newline away, so a closing newline adds no empty element, while a last line
// without one still counts.
std::vector<std::string> satirlar(const std::string &metin)
{
    std::vector<std::string> v;
    std::istringstream s(metin);
    for (std::string satir; std::getline(s, satir);)
        v.push_back(satir);
    return v;
}

TEST(Program, DuzCiktiBaslangicMetinleri)
{
    // 18000 × 0,75 = 13500. Times tan(acos 0,70) − tan(acos 0,95) ≈ 1,02020 − 0,32868 = 0,69152,
    // that is about 9335,52: the summary shows it divided by 1000, the report as Qc.
    const Sonuc s = calistir(tesis("18000", "75", "0,70", "0,95"));
    EXPECT_EQ(s.kod, 0);
    EXPECT_EQ(s.hata, "");
    const auto v = satirlar(s.cikti);
    // Six summary lines, one line between, then the 32 lines of the report from v[7] on. ASSERT
    // stops the test here because the indexing below would run past a shorter list.
    ASSERT_EQ(v.size(), 6u + 1 + 32);
    EXPECT_EQ(v[0], "Gereken kondansatör gücü: 9,5KVAR (hesaplanan 9,33551940656085KVAR)");
    EXPECT_EQ(v[1], "Sabit kondansatör (trafo): 0KVAR");
    EXPECT_EQ(v[2], "5 kademeli röle: 2 + 2 + 2 + 2 + 2 = 10KVAR");
    EXPECT_EQ(v[5], "12 kademeli röle: 0,5 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 = 11,5KVAR");
    EXPECT_EQ(v[7], "Trafo Gücü :0");
    EXPECT_EQ(v[7 + 24], "Qc = 9335,51940656085");
}

TEST(Program, TrafoGucuIleSabitKondansator)
{
    std::vector<std::string> a = tesis("18000", "75", "0,70", "0,95");
    a.insert(a.end(), {"--trafo-gucu", "125"});
    const Sonuc s = calistir(a);
    EXPECT_EQ(s.kod, 0);
    EXPECT_NE(s.cikti.find("Sabit kondansatör (trafo): 6,5KVAR"), std::string::npos);
    // The newline in the text sought keeps a longer number such as 1250 from passing for 125.
    EXPECT_NE(s.cikti.find("Trafo Gücü :125\n"), std::string::npos);
}

TEST(Program, JsonCikti)
{
    std::vector<std::string> a = tesis("18000", "75", "0,70", "0,95");
    a.push_back("--json");
    const Sonuc s = calistir(a);
    EXPECT_EQ(s.kod, 0);
    ASSERT_EQ(satirlar(s.cikti).size(), 1u);
    EXPECT_TRUE(gecerliJson(s.cikti));
    // Pins the start of the object: girdi comes first and holds the power as the text that was
    // given, not as a number.
    EXPECT_EQ(s.cikti.rfind("{\"girdi\":{\"KuruluGuc\":\"18000\"", 0), 0u);
    EXPECT_NE(s.cikti.find("\"durum\":\"tamam\""), std::string::npos);
}

TEST(Program, ReddedilenVeri)
{
    // 101 and 0,3 are both outside their limits; only the message for the demand is looked for
    // here. Without --json a refusal leaves the standard output empty.
    const Sonuc s = calistir(tesis("18000", "101", "0,3", "0,95"));
    EXPECT_EQ(s.kod, 1);
    EXPECT_EQ(s.cikti, "");
    EXPECT_NE(s.hata.find("Talep yüzdesi 100 den büyük olamaz\n"), std::string::npos);
}

TEST(Program, TrafoluIkiMesajJson)
{
    std::vector<std::string> a = tesis("18000", "75", "0,3", "0,95");
    // An empty --trafo-gucu means a transformer plant whose size was not chosen, not a plant
    // without a transformer. It is refused together with cos1, and both messages come, the
    // transformer's first. The blank before its closing quote is part of the message.
    a.insert(a.end(), {"--trafo-gucu", "", "--json"});
    const Sonuc s = calistir(a);
    EXPECT_EQ(s.kod, 1);
    EXPECT_NE(s.cikti.find("\"mesajlar\":[\"Trafo değeri seçin veya \\\"Trafosuz tesis\\\" "
                           "seçeneğini işaretleyin \","
                           "\"CosQ1 0,44 ten küçük olamaz\"]"),
              std::string::npos)
        << s.cikti;
}

TEST(Program, CalismadaDonusturmeHatasi)
{
    // --kurulu-guc lets letters through, unlike --cos1, so '18kW' passes the option checks and
    // fails only when it is converted: exit 1, and no usage text.
    const Sonuc s = calistir(tesis("18kW", "75", "0,70", "0,95"));
    EXPECT_EQ(s.kod, 1);
    EXPECT_EQ(s.hata, "Hata: '18kW' is not a valid floating point value\n");
}

TEST(Program, DurdurulanCalisma)
{
    // 12000 × 0,75 × 0,69152 ≈ 6224: the texts are valid, yet no calculation is made. Exit 3 keeps
    // this apart from refused data, which exits 1.
    Sonuc s = calistir(tesis("12000", "75", "0,70", "0,95"));
    EXPECT_EQ(s.kod, 3);
    EXPECT_NE(s.cikti.find("Hesaplanmadı"), std::string::npos);
    // 1000000 × 1 × (tan(acos 0,5) − 0) ≈ 1732051 is reported as too large, with the same exit
    // status; the JSON then leaves rapor out.
    std::vector<std::string> a = tesis("1000000", "100", "0,5", "1");
    a.push_back("--json");
    s = calistir(a);
    EXPECT_EQ(s.kod, 3);
    EXPECT_NE(s.cikti.find("\"durum\":\"cok_buyuk\""), std::string::npos);
    EXPECT_EQ(s.cikti.find("\"rapor\""), std::string::npos);
}

// profil_komutu_test.cpp has a type of the same name; both sit in unnamed namespaces, so they do
// not clash. parca may stand anywhere in the error text.
struct KullanimDurumu
{
    const char *ad;
    std::vector<std::string> argumanlar;
    const char *parca;
};

class KullanimHatasi : public ::testing::TestWithParam<KullanimDurumu>
{
};

TEST_P(KullanimHatasi, KodIkiVeAcikMesaj)
{
    const Sonuc s = calistir(GetParam().argumanlar);
    EXPECT_EQ(s.kod, 2);
    EXPECT_EQ(s.cikti, "");
    EXPECT_NE(s.hata.find(GetParam().parca), std::string::npos) << s.hata;
    EXPECT_NE(s.hata.find("Kullanım:"), std::string::npos);
}

// iki_kez gives --cos1 once in each form, since both count as the same option. In deger_atlanmis
// the next option must not be swallowed as the missing value. A parca that ends in a newline also
// shows that nothing follows the message on its line: the advice about the decimal comma comes for
// a point in --cos1, but not for a blank in --cos2 or a point in the whole-number --trafo-gucu.
// 32768 digits are one more than the longest text taken. ad has to stay unique and free of blanks,
// as it names the test.
INSTANTIATE_TEST_SUITE_P(
    Tablo, KullanimHatasi,
    ::testing::Values(
        KullanimDurumu{"arguman_yok", {}, "--kurulu-guc eksik"},
        KullanimDurumu{"cos2_eksik",
                       {"--kurulu-guc", "1", "--talep-yuzdesi", "75", "--cos1", "1"},
                       "--cos2 eksik"},
        KullanimDurumu{"bilinmeyen", {"--kurulu", "1"}, "bilinmeyen seçenek: --kurulu"},
        KullanimDurumu{"degersiz", {"--kurulu-guc"}, "--kurulu-guc bir değer ister"},
        KullanimDurumu{"iki_kez", {"--cos1", "1", "--cos1=2"}, "--cos1 birden çok kez verildi"},
        KullanimDurumu{"toplu_ve_tesis", {"--batch", "--cos1", "1"}, "--batch"},
        KullanimDurumu{"deger_atlanmis",
                       {"--kurulu-guc", "--talep-yuzdesi", "75", "--cos1", "0,70"},
                       "--kurulu-guc bir değer ister"},
        KullanimDurumu{"json_iki_kez",
                       {"--kurulu-guc", "18000", "--talep-yuzdesi", "75", "--cos1", "0,70",
                        "--cos2", "0,95", "--json", "--json"},
                       "--json birden çok kez verildi"},
        // The plant's texts hold to the key filters of the window's fields.
        KullanimDurumu{"cos1_noktali",
                       {"--kurulu-guc", "18000", "--talep-yuzdesi", "75", "--cos1", "0.70",
                        "--cos2", "0,95", "--json"},
                       "--cos1 değeri yazılamayacak bir karakter içeriyor: '.' (yalnız rakam ve "
                       "virgül yazılabilir); ondalık ayırıcı virgüldür (0,70 gibi)"},
        KullanimDurumu{
            "cos2_bosluklu",
            {"--kurulu-guc", "18000", "--talep-yuzdesi", "75", "--cos1", "0,70", "--cos2", " 0,95"},
            "--cos2 değeri yazılamayacak bir karakter içeriyor: ' ' (yalnız rakam ve "
            "virgül yazılabilir)\n"},
        KullanimDurumu{
            "cos1_isaretli",
            {"--kurulu-guc", "18000", "--talep-yuzdesi", "75", "--cos1", "+0,70", "--cos2", "0,95"},
            "--cos1 değeri yazılamayacak bir karakter içeriyor: '+'"},
        KullanimDurumu{"talep_ondalik",
                       {"--kurulu-guc", "18000", "--talep-yuzdesi", "75,5", "--cos1", "0,70",
                        "--cos2", "0,95"},
                       "--talep-yuzdesi değeri yazılamayacak bir karakter içeriyor: ',' (yalnız "
                       "rakam yazılabilir)\n"},
        KullanimDurumu{"trafo_noktali",
                       {"--kurulu-guc", "18000", "--talep-yuzdesi", "75", "--cos1", "0,70",
                        "--cos2", "0,95", "--trafo-gucu", "12.5", "--rezonans"},
                       "--trafo-gucu değeri yazılamayacak bir karakter içeriyor: '.' (yalnız "
                       "rakam yazılabilir)\n"},
        KullanimDurumu{"kurulu_guc_denetim_karakteri",
                       {"--kurulu-guc", "18000\t", "--talep-yuzdesi", "75", "--cos1", "0,70",
                        "--cos2", "0,95"},
                       "--kurulu-guc değeri yazılamayacak bir karakter içeriyor: U+0009 "
                       "(denetim karakteri)"},
        KullanimDurumu{"kurulu_guc_cok_uzun",
                       {"--kurulu-guc", std::string(32768, '9'), "--talep-yuzdesi", "75", "--cos1",
                        "0,70", "--cos2", "0,95"},
                       "--kurulu-guc değeri çok uzun (en çok 32767 karakter)"}),
    [](const auto &bilgi) { return std::string(bilgi.param.ad); });

TEST(Program, Surum)
{
    const Sonuc s = calistir({"--version"});
    EXPECT_EQ(s.kod, 0);
    // DENGEVAR_SURUM has to be a string literal: it is joined to its neighbours at compile time.
    EXPECT_EQ(s.cikti, "dengevar-hesap " DENGEVAR_SURUM "\n");
    EXPECT_EQ(s.hata, "");
}

TEST(Program, EsittirIleDeger)
{
    const Sonuc s =
        calistir({"--kurulu-guc=18000", "--talep-yuzdesi=75", "--cos1=0,70", "--cos2=0,95"});
    EXPECT_EQ(s.kod, 0);
}

TEST(Program, ToluSatirlarSirasiyla)
{
    // Six fields with tabs between: installed power, demand, cos1, cos2, transformer flag,
    // transformer power. The fifth line has the flag but no power, and the last has no newline,
    // yet must still be computed.
    const std::string girdi = "18000\t75\t0,70\t0,95\t0\t0\n"
                              "18000\t75\t0,70\t0,95\t1\t125\n"
                              "12000\t75\t0,70\t0,95\t0\t0\n"
                              "18kW\t75\t0,70\t0,95\t0\t0\n"
                              "18000\t101\t0,3\t0,5\t1\t\n"
                              "18000\t75\t0,70\t0,95\t0\t2500";
    const Sonuc s = calistir({"--batch"}, girdi);
    // A line that fails or is refused does not change the exit status of the batch; its own durum
    // tells what happened.
    EXPECT_EQ(s.kod, 0);
    const auto v = satirlar(s.cikti);
    ASSERT_EQ(v.size(), 6u);
    // One state per input line, in input order; a bad line must not stop those after it.
    const char *durumlar[] = {"tamam", "tamam", "gerek_yok", "hata", "reddedildi", "tamam"};
    for (std::size_t i = 0; i < v.size(); ++i) {
        EXPECT_TRUE(gecerliJson(v[i])) << v[i];
        EXPECT_NE(v[i].find(std::string("\"durum\":\"") + durumlar[i] + "\""), std::string::npos)
            << i;
    }
    EXPECT_NE(v[1].find("\"LblSabit\":\"6,5\""), std::string::npos);
    // Each line starts from the texts at start: no fixed capacitor carried over.
    EXPECT_NE(v[5].find("\"TrafoGucu\":\"0\""), std::string::npos);
    // 2500 stands in the last field, but the flag is 0, so neither the power nor a fixed capacitor
    // may come from it.
    EXPECT_NE(v[5].find("\"LblSabit\":\"0\""), std::string::npos);
    // The calculation on '18kW' stops before the relay steps are filled in, so the label still
    // shows its starting text, which is its own name.
    EXPECT_NE(v[3].find("\"LblSec5S1\":\"LblSec5S1\""), std::string::npos);
}

TEST(Program, TopluBozukGirdiCokmez)
{
    // The length is given because the text holds a zero byte: built from the pointer alone, the
    // string would end after two bytes. The five tabs make six fields, so the line has the right
    // shape and only its contents are broken.
    std::string girdi("\xff\xfe\0\x01\t\t\t\t\t\n", 10);
    girdi += std::string(200000, '9') + "\t75\t0,70\t0,95\t0\t0\n";
    girdi += "1E4932\t100\t0,44\t1\t0\t0\n";
    girdi += "18000\t75\t0\t0,95\t0\t0\n";
    girdi += "\n\t\t\t\t\t\t\t\n"; // line 6, after a blank line
    // \xc3 opens a two-byte UTF-8 character whose second byte is missing; the result line must be
    // valid UTF-8 all the same.
    girdi += "18000\t75\t0,70\t0,95\t1\t1\xc3\n";
    const Sonuc s = calistir({"--batch"}, girdi);
    // A wrong number of fields raises the exit status to 1, while the failed and refused lines of
    // the test before leave it at 0.
    EXPECT_EQ(s.kod, 1) << "one line has eight fields";
    const auto v = satirlar(s.cikti);
    // Seven input lines give six results: the blank one yields nothing but is still counted, so
    // the line with eight fields is the fifth result, v[4], and reports itself as 6.
    ASSERT_EQ(v.size(), 6u);
    for (const std::string &satir : v)
        EXPECT_TRUE(gecerliJson(satir)) << satir.substr(0, 300);
    EXPECT_NE(v[2].find("\"hata\":\"Floating point overflow\""), std::string::npos) << v[2];
    EXPECT_NE(v[4].find("\"durum\":\"gecersiz_satir\",\"satir\":6}"), std::string::npos) << v[4];
}

TEST(Program, BosTopluGirdi)
{
    // An input without lines is a valid batch: no result, no error.
    const Sonuc s = calistir({"--batch"}, "");
    EXPECT_EQ(s.kod, 0);
    EXPECT_EQ(s.cikti, "");
}

} // namespace

// --dosya: a saved plant computes as if its six texts had been given as options.
namespace {

// The texts go into the JSON as they are, so they must hold no quote or backslash. The flag is a
// bare number, the other plant values are strings. Demand and cos2 are fixed at 75 and 0,95, which
// the option lists compared with it have to repeat.
std::string tesisDosyasi(const std::string &guc, const std::string &cos1, int trafo,
                         const std::string &trafoGucu)
{
    return "{\"bicim\": \"dengevar-tesis\", \"surum\": 1, \"tesis\": {\"KuruluGuc\": \"" + guc +
           "\", \"TalepYuzdesi\": \"75\", \"Cos1\": \"" + cos1 +
           "\", \"Cos2\": \"0,95\", \"TrafoDurumu\": " + std::to_string(trafo) +
           ", \"TrafoGucu\": \"" + trafoGucu + "\"}, \"proje\": {\"proje_adi\": \"Ç\"}}";
}

} // namespace

TEST(Program, DosyaSecenekleEsHesaplanir)
{
    const std::string dosya =
        GeciciDosya("fabrika.dengevar", tesisDosyasi("18000", "0,70", 1, "125"));
    // --trafo-gucu 125 says in one option what the file says in two values, the flag 1 and the
    // power.
    std::vector<std::string> secenek = tesis("18000", "75", "0,70", "0,95");
    secenek.insert(secenek.end(), {"--trafo-gucu", "125"});
    // Both output forms must match byte for byte, so nothing of the file, such as its project
    // name, may show in the result.
    for (const bool json : {false, true}) {
        std::vector<std::string> a = {"--dosya", dosya};
        std::vector<std::string> b = secenek;
        if (json) {
            a.push_back("--json");
            b.push_back("--json");
        }
        const Sonuc dosyadan = calistir(a);
        const Sonuc seceneklerden = calistir(b);
        EXPECT_EQ(dosyadan.kod, 0);
        EXPECT_EQ(dosyadan.cikti, seceneklerden.cikti);
        EXPECT_EQ(dosyadan.hata, "");
    }
    EXPECT_EQ(calistir({"--dosya=" + dosya}).cikti, calistir(secenek).cikti);
}

TEST(Program, DosyadakiVeriReddedilir)
{
    // The file itself can be read; its cos1 is what is refused, with the same message and status
    // as when given by option.
    const std::string dosya = GeciciDosya("dusuk.dengevar", tesisDosyasi("18000", "0,3", 0, "0"));
    const Sonuc s = calistir({"--dosya", dosya});
    EXPECT_EQ(s.kod, 1);
    EXPECT_NE(s.hata.find("CosQ1 0,44 ten küçük olamaz\n"), std::string::npos) << s.hata;
}

TEST(Program, OkunamayanDosya)
{
    // The text breaks off after 39 characters, so the message points to column 40, just past the
    // end.
    const std::string bozuk =
        GeciciDosya("bozuk.dengevar", "{\"bicim\": \"dengevar-tesis\", \"surum\": 1,");
    const std::string mesaj = "\"" + bozuk +
                              "\" tesis dosyası okunamadı: dosya yarıda kesilmiş: JSON metni "
                              "tamamlanmadan bitiyor (1. satır, 40. sütun).";
    const Sonuc duz = calistir({"--dosya", bozuk});
    EXPECT_EQ(duz.kod, 1);
    EXPECT_EQ(duz.cikti, "");
    EXPECT_EQ(duz.hata, "dengevar-hesap: " + mesaj + "\n");

    // With --json the failure is on both streams: as an object on the standard output and as the
    // unchanged plain message on the error stream.
    const Sonuc json = calistir({"--dosya", bozuk, "--json"});
    EXPECT_EQ(json.kod, 1);
    EXPECT_TRUE(gecerliJson(json.cikti)) << json.cikti;
    // The message opens with a quoted path, so inside the JSON string the quote before the path
    // appears escaped.
    EXPECT_NE(json.cikti.find("\"hata\":\"" + std::string("\\\"") + bozuk), std::string::npos)
        << json.cikti;
    EXPECT_NE(json.cikti.find("\"durum\":\"dosya_okunamadi\""), std::string::npos);
    EXPECT_EQ(json.hata, duz.hata);

    // Only a path is made here, no file, which gives a message of its own.
    const Sonuc yok = calistir({"--dosya", GeciciYol("yok.dengevar")});
    EXPECT_EQ(yok.kod, 1);
    EXPECT_NE(yok.hata.find("böyle bir dosya yok."), std::string::npos) << yok.hata;
}

TEST(Program, DosyaSeceneklerleBirlikteKullanilamaz)
{
    // a.dengevar is not written by the test: the clash of options is reported, with the usage
    // status 2, and not the missing file.
    const Sonuc s = calistir({"--dosya", "a.dengevar", "--cos1", "0,7"});
    EXPECT_EQ(s.kod, 2);
    EXPECT_NE(s.hata.find("--dosya tesis seçenekleriyle birlikte kullanılamaz"), std::string::npos);
}
