// dengevar-hesap with a plant and --rezonans, run as a program: the resonance
// object of every unmarked relay appended to the unchanged output, the supply
// from the options or from the plant file's "rezonans" section, and the
// options that do not fit together.
#include "gecici_klasor.h"
#include "program_calistir.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using dengevar::test::calistir;
using dengevar::test::GeciciDosya;
using dengevar::test::Sonuc;
using Json = nlohmann::ordered_json;

// 800 kW at 100 % marks relay 5; 1000 kVA gives 50 kVAr fixed and u_k 6 %.
std::vector<std::string> buyukTesis(std::vector<std::string> ek = {})
{
    std::vector<std::string> a = {"--kurulu-guc", "800000", "--talep-yuzdesi", "100",
                                  "--cos1",       "0,70",   "--cos2",          "0,95",
                                  "--trafo-gucu", "1000"};
    // Extra options follow the plant's own and nothing is merged or checked, so a case can repeat
    // an option on purpose: uk_iki_kez passes --uk twice through here.
    a.insert(a.end(), ek.begin(), ek.end());
    return a;
}

// The same plant without --trafo-gucu, which makes it one with no transformer: no fixed capacitor,
// and the short-circuit power has to come from --sk-kva.
std::vector<std::string> trafosuzTesis(std::vector<std::string> ek = {})
{
    std::vector<std::string> a = {"--kurulu-guc", "18000", "--talep-yuzdesi", "75",
                                  "--cos1",       "0,70",  "--cos2",          "0,95"};
    a.insert(a.end(), ek.begin(), ek.end());
    return a;
}

// The steps of a relay as `rezonans --kademeler` takes them, from "a + b + c".
std::string kademeler(const std::string &lbl)
{
    std::string s = lbl;
    // Each pass replaces one three-character separator and the loop ends when none is left: "1,5 +
    // 1,5 + 1,5" becomes "1,5;1,5;1,5". The decimal commas stay as they are.
    for (std::size_t i; (i = s.find(" + ")) != std::string::npos;)
        s.replace(i, 3, ";");
    return s;
}

// A plant file with an optional "rezonans" section (its JSON text).
std::string tesisDosyasi(bool trafolu, const std::string &rezonans = "")
{
    std::string d = R"({"bicim": "dengevar-tesis", "surum": 1, "tesis": {"KuruluGuc": ")";
    // The text so far stops inside the quotes of KuruluGuc, so both branches must begin with its
    // digits and the closing quote. Each branch also closes the "tesis" object, while the outer
    // object stays open for the section below.
    d += trafolu ? R"(800000", "TalepYuzdesi": "100", "Cos1": "0,70", "Cos2": "0,95", )"
                   R"("TrafoDurumu": 1, "TrafoGucu": "1000"})"
                 : R"(18000", "TalepYuzdesi": "75", "Cos1": "0,70", "Cos2": "0,95", )"
                   R"("TrafoDurumu": 0, "TrafoGucu": "0"})";
    // The section goes in as raw text beside "tesis", not inside it, so a case can pass an
    // incomplete section. An empty argument leaves the key out altogether, which is not the same
    // as an empty object.
    if (!rezonans.empty())
        d += ", \"rezonans\": " + rezonans;
    return d + "}\n";
}

TEST(TesisRezonansi, JsonEskiAnahtarlarAyniRolelerCizimGibi)
{
    const Sonuc once = calistir(buyukTesis({"--json"}));
    const Sonuc s = calistir(buyukTesis({"--json", "--rezonans"}));
    ASSERT_EQ(s.kod, 0) << s.hata;
    EXPECT_EQ(s.hata, "");
    // Every older key byte for byte, the new one last.
    ASSERT_EQ(once.cikti.substr(once.cikti.size() - 2), "}\n");
    // Without its closing "}\n" the plain output must be a prefix of the longer one. Comparing
    // text instead of parsed JSON also catches a changed key order or number format.
    const std::string bas = once.cikti.substr(0, once.cikti.size() - 2);
    ASSERT_EQ(s.cikti.substr(0, bas.size()), bas);
    EXPECT_EQ(s.cikti.substr(bas.size(), 13), ",\"rezonans\":{");

    const Json j = Json::parse(s.cikti);
    std::vector<std::string> cizim, rezonans;
    for (const auto &[anahtar, deger] : j.at("cizim").items())
        cizim.push_back(anahtar);
    for (const auto &[anahtar, deger] : j.at("rezonans").items())
        rezonans.push_back(anahtar);
    // ordered_json keeps the keys as written, so this compares their order too; a sorting JSON
    // type would give 12, 7, 8. Relay 5 is absent because this plant marks it.
    EXPECT_EQ(rezonans, (std::vector<std::string>{"7", "8", "12"}));
    EXPECT_EQ(rezonans, cizim);

    // The same object as the subcommand gives for the relay's bank.
    for (const std::string &role : rezonans) {
        // The relay's steps and the fixed capacitor are taken from the plant's own result and
        // given to the subcommand. Neither run passes --uk, so both rely on the same default; the
        // two objects would differ if only one default changed.
        const Sonuc tek =
            calistir({"rezonans", "--kademeler", kademeler(j.at("sonuc").at("Lbl" + role)),
                      "--sabit", j.at("sonuc").at("LblSabit"), "--trafo-gucu", "1000", "--json"});
        ASSERT_EQ(tek.kod, 0) << tek.hata;
        EXPECT_EQ(j.at("rezonans").at(role).dump(), Json::parse(tek.cikti).dump()) << role;
    }
    // Entry 0 is the fixed capacitor alone, so entry 1 is the fixed capacitor plus the first step.
    // In a plant without a fixed capacitor entry 0 is already the first step.
    const Json &yedi = j.at("rezonans").at("7");
    EXPECT_EQ(yedi.at("kademeler").at(1).at("yakin_harmonik"), 11);
    EXPECT_EQ(yedi.at("oneri"), "ayarli_kademe");
    EXPECT_TRUE(yedi.at("hata").is_null());
}

TEST(TesisRezonansi, DuzCiktiRoleBasinaOzet)
{
    const Sonuc once = calistir(buyukTesis());
    // --uk 6 is given here and left out in the JSON test; both lead to the same S_k because 6 % is
    // the default for this transformer.
    const Sonuc s = calistir(buyukTesis({"--rezonans", "--uk", "6"}));
    ASSERT_EQ(s.kod, 0) << s.hata;
    ASSERT_EQ(s.cikti.substr(0, once.cikti.size()), once.cikti);
    // S_k is 1000 kVA / 0,06 = 16666,7 kVA, and h is the square root of S_k over the connected
    // kVAr: with the 50 kVAr fixed capacitor alone, √(16666,7 / 50) = 18,26. That stage counts as
    // number 0, so 7 steps give 8 stages and the numbering of the risky ones starts from the first
    // switched step.
    EXPECT_EQ(s.cikti.substr(once.cikti.size()),
              "\nHarmonik rezonans denetimi (400 V, 50 Hz): S_k 16666,7 kVA (u_k %6)\n"
              "7 kademeli röle: h 18,26 … 5,24 (8 aşama), riskli aşamalar: 1 (11. harmonik), "
              "3 (7. harmonik), 4 (7. harmonik), 7 (5. harmonik)\n"
              "  Öneri: Ayarlı kademeler kullanın: her kademeye seri bir reaktör.\n"
              "8 kademeli röle: h 18,26 … 5,25 (9 aşama), riskli aşamalar: 1 (13. harmonik), "
              "2 (11. harmonik), 4 (7. harmonik), 5 (7. harmonik), 8 (5. harmonik)\n"
              "  Öneri: Ayarlı kademeler kullanın: her kademeye seri bir reaktör.\n"
              "12 kademeli röle: h 18,26 … 5,24 (13 aşama), riskli aşamalar: 1 (13. harmonik), "
              "2 (11. harmonik), 5 (7. harmonik), 6 (7. harmonik), 7 (7. harmonik), "
              "11 (5. harmonik), 12 (5. harmonik)\n"
              "  Öneri: Ayarlı kademeler kullanın: her kademeye seri bir reaktör.\n");
}

TEST(TesisRezonansi, TrafosuzTesisSkIle)
{
    const Sonuc s = calistir(
        trafosuzTesis({"--rezonans", "--sk-kva", "250", "--harmonik-yuk-kva", "100", "--json"}));
    ASSERT_EQ(s.kod, 0) << s.hata;
    const Json j = Json::parse(s.cikti);
    // No relay is marked for this plant, so all four get an object, against three in the large
    // plant.
    ASSERT_EQ(j.at("rezonans").size(), 4u);
    const Json &bes = j.at("rezonans").at("5");
    EXPECT_EQ(bes.at("sk_kva"), 250.0);
    EXPECT_TRUE(bes.at("harmonik_oran_yuzde").is_null()); // no rating to relate G_h to
    EXPECT_EQ(bes.at("kademeler").at(0).at("yakin_harmonik"), 11);
    EXPECT_EQ(bes.at("kademeler").size(), 5u);

    const Sonuc duz = calistir(trafosuzTesis({"--rezonans", "--sk-kva", "250"}));
    // The bank of relay 5 is five steps of 2 kVAr. One step gives √(250 / 2) = 11,18, near the
    // 11th harmonic; three give √(250 / 6) = 6,45, near the 7th; five give √(250 / 10) = 5. Four
    // steps give 5,59, which is not reported as risky.
    EXPECT_NE(duz.cikti.find("\nHarmonik rezonans denetimi (400 V, 50 Hz): S_k 250 kVA\n"
                             "5 kademeli röle: h 11,18 … 5 (5 aşama), riskli aşamalar: "
                             "1 (11. harmonik), 3 (7. harmonik), 5 (5. harmonik)\n"),
              std::string::npos)
        << duz.cikti;
}

// A refused supply value fails the command; the plant's figures stay, and
// every relay's object names the fault.
TEST(TesisRezonansi, ReddedilenBeslemeKodBir)
{
    // The decimal point makes the value no number here; the other figures are written with a
    // comma. The exit code turns 1 although "durum" stays "tamam", so a caller has to look at
    // both.
    const Sonuc s = calistir(buyukTesis({"--rezonans", "--uk", "4.5", "--json"}));
    EXPECT_EQ(s.kod, 1);
    const Json j = Json::parse(s.cikti);
    EXPECT_EQ(j.at("durum"), "tamam");
    ASSERT_EQ(j.at("rezonans").size(), 3u);
    for (const auto &[role, r] : j.at("rezonans").items()) {
        EXPECT_EQ(r.at("hata"), "Kısa devre gerilimi u_k sayı olmalı: '4.5'") << role;
        EXPECT_TRUE(r.at("sk_kva").is_null());
        // A failed check keeps all six keys and sets the unknown ones to null, so a reader of the
        // JSON need not test whether a key exists.
        EXPECT_EQ(r.size(), 6u);
    }
    // 100 is a valid number but lies on the excluded end of the range, so it gets another message
    // than 4.5 does.
    const Sonuc duz = calistir(buyukTesis({"--rezonans", "--uk", "100"}));
    EXPECT_EQ(duz.kod, 1);
    EXPECT_NE(duz.cikti.find("\n7 kademeli röle: denetlenemedi: Kısa devre gerilimi u_k yüzde 0 "
                             "ile 100 arasında olmalı (ikisi de hariç)\n"),
              std::string::npos)
        << duz.cikti;
}

// Without a complete run there is no bank to check and no key.
TEST(TesisRezonansi, TamHesapYoksaAnahtarYok)
{
    // Two ways to end without a bank: a refused cos1 gives exit code 1, and a plant whose
    // calculation ends with code 3 gives no bank either. The resonance options are valid in both,
    // so the absent key can only come from the plant.
    const Sonuc reddedilen =
        calistir({"--kurulu-guc", "18000", "--talep-yuzdesi", "75", "--cos1", "0,3", "--cos2",
                  "0,95", "--rezonans", "--sk-kva", "250", "--json"});
    EXPECT_EQ(reddedilen.kod, 1);
    EXPECT_EQ(Json::parse(reddedilen.cikti).count("rezonans"), 0u);
    const Sonuc gerekYok =
        calistir({"--kurulu-guc", "12000", "--talep-yuzdesi", "75", "--cos1", "0,70", "--cos2",
                  "0,95", "--rezonans", "--sk-kva", "250", "--json"});
    EXPECT_EQ(gerekYok.kod, 3);
    EXPECT_EQ(Json::parse(gerekYok.cikti).count("rezonans"), 0u);
}

struct DosyaDurumu
{
    // Becomes part of the test's name through the generator at the end of the table, so it must be
    // unique and hold only letters, digits and underscores.
    std::string ad;
    bool trafolu;
    std::string bolum; // the "rezonans" section; empty: none
    int kod;
    std::string skKva; // of relay 7 or 5 as dumped; empty when refused
    std::string hata;  // of the relay objects or of the file
};

// GoogleTest finds this overload through the argument's namespace and prints the row's name in
// messages instead of the bytes of the struct.
void PrintTo(const DosyaDurumu &d, std::ostream *os)
{
    *os << d.ad;
}

class TesisDosyasiRezonansi : public ::testing::TestWithParam<DosyaDurumu>
{
};

// --dosya takes the supply from the file, as the window and the PDF do.
TEST_P(TesisDosyasiRezonansi, BolumdekiBesleme)
{
    const DosyaDurumu &d = GetParam();
    const std::string dosya = GeciciDosya("tesis.dengevar", tesisDosyasi(d.trafolu, d.bolum));
    const Sonuc s = calistir({"--dosya", dosya, "--rezonans", "--json"});
    EXPECT_EQ(s.kod, d.kod) << s.cikti << s.hata;
    const Json j = Json::parse(s.cikti);
    // A file that cannot be read ends before any calculation, so there is no "rezonans" object to
    // look into and only the message is checked.
    if (j.at("durum") == "dosya_okunamadi") {
        EXPECT_NE(j.at("hata").get<std::string>().find(d.hata), std::string::npos) << j.at("hata");
        return;
    }
    const Json &r = j.at("rezonans").at(d.trafolu ? "7" : "5");
    // The dumped text is compared, not a rounded number: 1000 / 0.06 must print as
    // 16666.666666666668.
    EXPECT_EQ(r.at("sk_kva").dump(), d.skKva.empty() ? "null" : d.skKva);
    EXPECT_EQ(r.at("hata").is_null() ? "" : r.at("hata").get<std::string>(), d.hata);
}

// With the saved u_k of 5 %, S_k is 1000 / 0,05 = 20000 kVA. A missing S_k is exit code 1 here
// because the file is read and the plant computed first; on the command line the same gap is a
// usage error with code 2. An incomplete section rejects the whole file, not only the resonance
// check.
INSTANTIATE_TEST_SUITE_P(
    Tablo, TesisDosyasiRezonansi,
    ::testing::Values(
        DosyaDurumu{"bolumsuz_trafo_varsayilan_uk", true, "", 0, "16666.666666666668", ""},
        DosyaDurumu{"kaydedilen_uk_5", true,
                    R"({"uk_yuzde": "5", "sk_kva": "", "harmonik_yuk_kva": "600"})", 0, "20000.0",
                    ""},
        DosyaDurumu{"trafosuz_kaydedilen_sk", false,
                    R"({"uk_yuzde": "", "sk_kva": "250", "harmonik_yuk_kva": ""})", 0, "250.0", ""},
        DosyaDurumu{"trafosuz_sk_yok", false, "", 1, "", "Kısa devre gücü S_k girin (kVA)."},
        DosyaDurumu{"kaydedilen_metin_sayi_degil", true,
                    R"({"uk_yuzde": "dört", "sk_kva": "", "harmonik_yuk_kva": ""})", 1, "",
                    "Kısa devre gerilimi u_k sayı olmalı: 'dört'"},
        DosyaDurumu{"bozuk_bolum_dosyayi_reddeder", true, R"({"uk_yuzde": "5"})", 1, "",
                    "\"rezonans\" bölümünde \"sk_kva\" eksik"}),
    [](const auto &bilgi) { return bilgi.param.ad; });

struct KullanimDurumu
{
    std::string ad;
    std::vector<std::string> argumanlar;
    // Without the program's name in front and the usage text behind; the test adds both.
    std::string mesaj;
};

void PrintTo(const KullanimDurumu &d, std::ostream *os)
{
    *os << d.ad;
}

class TesisRezonansKullanimi : public ::testing::TestWithParam<KullanimDurumu>
{
};

// A usage error must leave standard output empty. rfind with position 0 matches only at the start
// of the text, so the message has to come first, followed by a blank line and the usage.
TEST_P(TesisRezonansKullanimi, KodIki)
{
    const Sonuc s = calistir(GetParam().argumanlar);
    EXPECT_EQ(s.kod, 2);
    EXPECT_EQ(s.cikti, "");
    EXPECT_EQ(s.hata.rfind("dengevar-hesap: " + GetParam().mesaj + "\n\nKullanım:", 0), 0u)
        << s.hata;
}

// The rows name options that are valid alone but not together. a.dengevar is not created by these
// tests, so the expected message also shows that the combination is refused before the file
// matters.
INSTANTIATE_TEST_SUITE_P(
    Tablo, TesisRezonansKullanimi,
    ::testing::Values(
        KullanimDurumu{"uk_rezonanssiz", buyukTesis({"--uk", "5"}),
                       "--uk yalnız --rezonans ile kullanılır"},
        KullanimDurumu{"gh_rezonanssiz", trafosuzTesis({"--harmonik-yuk-kva=5"}),
                       "--harmonik-yuk-kva yalnız --rezonans ile kullanılır"},
        KullanimDurumu{"trafosuz_sk_yok", trafosuzTesis({"--rezonans"}),
                       "--rezonans trafosuz tesiste şebekenin kısa devre gücünü ister (--sk-kva)"},
        KullanimDurumu{"trafosuz_uk", trafosuzTesis({"--rezonans", "--sk-kva", "250", "--uk", "4"}),
                       "--uk yalnız --trafo-gucu ile birlikte kullanılır"},
        KullanimDurumu{"trafolu_sk", buyukTesis({"--rezonans", "--sk-kva", "250"}),
                       "--sk-kva yalnız trafosuz tesiste kullanılır; trafolu tesiste kısa devre "
                       "gücü trafodan bulunur (--uk)"},
        KullanimDurumu{"toplu", {"--batch", "--rezonans"}, "--rezonans --batch ile kullanılamaz"},
        KullanimDurumu{"dosya_ve_uk",
                       {"--dosya", "a.dengevar", "--rezonans", "--uk", "5"},
                       "--dosya tesis seçenekleriyle birlikte kullanılamaz"},
        KullanimDurumu{"uk_iki_kez", buyukTesis({"--rezonans", "--uk", "5", "--uk", "6"}),
                       "--uk birden çok kez verildi"}),
    [](const auto &bilgi) { return bilgi.param.ad; });

} // namespace
