// Load profiles as portals, meter software and Excel in Türkiye write them:
// each file is read through the real table readers, and its months are
// compared with figures worked out by hand in the comments. Every fixture
// crosses from July into August 2025 at the interval ending 01.08 00:00.
#include "an.h"
#include "aylar.h"
#include "gecici_klasor.h"
#include "okuma.h"

#include <gtest/gtest.h>
#include <xlsxwriter.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace dengevar::profil {
namespace {

// A fixture file held in memory: the readers get a name and bytes, never a path. The name matters
// beyond messages. The three portal files share the same headings, so their content does not say
// which register they hold; the names "1.8.0", "5.8.0" and "8.8.0" do.
struct Dosya
{
    std::string ad; // ".xls" with an HTML body is read as HTML, as Excel would
    // Raw content in the fixture's own encoding: UTF-8 text, Windows-1254 text or a zipped
    // workbook. Nothing converts it before a reader sees it.
    std::string baytlar;
};

// Reads fixtures the way an import would: each file becomes a table, and the tables together
// become one profile, so three single-register files end up in one series. Both the month tests
// and the refusal tests go through here.
ProfilOkumasi dosyalardanOku(const std::vector<Dosya> &dosyalar, const OkumaAyarlari &a)
{
    std::vector<Tablo> tablolar;
    for (const Dosya &d : dosyalar) {
        // The first bytes choose the reader, not the file name. `rfind(x, 0) == 0` is a
        // starts-with test: "1.8.0.xls" beginning with "<html>" goes to the HTML reader, a
        // workbook begins with the ZIP mark "PK", and the rest, an empty string included, is read
        // as CSV.
        const TabloOkumasi t = d.baytlar.rfind("<", 0) == 0    ? tablo::HtmlOku(d.ad, d.baytlar)
                               : d.baytlar.rfind("PK", 0) == 0 ? tablo::XlsxOku(d.ad, d.baytlar)
                                                               : tablo::CsvOku(d.ad, d.baytlar);
        // An EXPECT rather than an ASSERT, because gtest's fatal assertions need a void function
        // and this one returns a value. After a failure the loop goes on and the table is still
        // added.
        EXPECT_TRUE(t.tamam()) << t.hata;
        tablolar.push_back(t.tablo);
    }
    // This is the reference result: the one returned, and the one the streamed reading below is
    // held against.
    const ProfilOkumasi o = TablolardanOku(tablolar, a);
    // A single CSV read as a stream reads the same, or gives the file back.
    if (dosyalar.size() == 1 && tablolar.front().tur == "CSV")
        for (const std::size_t parca : {5u, 256u * 1024u}) {
            // Two chunk sizes test the joins. Five bytes cut through dates, numbers and two-byte
            // letters such as "ü"; 256 KiB is larger than these fixtures, so each arrives in one
            // piece.
            const auto akis = CsvAkarakOku(dosyalar[0].ad, dosyalar[0].baytlar, a, parca);
            // An empty result passes, since the stream reader may hand the file back. If it does
            // give a reading, that must equal the table reading. Refusal fixtures come this way
            // too, so both routes are compared on bad input as well.
            EXPECT_TRUE(!akis || *akis == o) << "parça " << parca;
        }
    return o;
}

// Expected sums of one month, in kWh and kVArh whatever unit the file uses: the Wh fixture's 46978
// + 12500 is written here as 59.478. The order is that of the registers 1.8.0, 5.8.0, 8.8.0.
struct Ay
{
    double aktif, enduktif, kapasitif;
};

// One fixture with the months and the reading notes expected from it. The rows below fill it by
// position, so a new field belongs at the end with a default value; one put in the middle would
// shift the values after it.
struct DisaAktarim
{
    // Becomes the last part of the gtest name, so it must be unique within its instantiation and
    // hold only ASCII letters, digits and underscores.
    const char *ad;
    std::vector<Dosya> dosyalar;
    OkumaAyarlari ayarlar;
    std::vector<Ay> aylar; // July, August
    // The mark is "virgul" or "nokta". The source tells how it was settled: "dosyadan" when a
    // number in the file proves it, "varsayilan" when it falls back on the default for the file's
    // dialect.
    std::string ondalik, ondalikKaynagi;
    std::string aktifBirimi;
    // The offset as the timestamps write it, "Z" or "+03:00"; empty when they carry none.
    std::string zamanDilimi;
    // Filled for the slashed dates, which can be read two ways: "gun-ay" or "ay-gun". It stays
    // empty for the dotted and ISO dates here, whose order is fixed by their form.
    std::string tarihSirasi;
    // Last and defaulted, so that consumption fixtures can leave it out; the index fixture is the
    // one that sets it.
    DegerTuru tur = DegerTuru::Tuketim;
};

class DisaAktarimTest : public testing::TestWithParam<DisaAktarim>
{
};

// Checks the sums first and then how the reader says it got there. A fixture can have the right
// sums for the wrong reason, for instance a decimal mark taken from the default although the file
// proves it.
TEST_P(DisaAktarimTest, MonthsAreTheHandWorkedOnes)
{
    const DisaAktarim &d = GetParam();
    const ProfilOkumasi o = dosyalardanOku(d.dosyalar, d.ayarlar);
    // Stops here on a refusal, with the reader's own message, as there would be no series to sum.
    ASSERT_TRUE(o.tamam()) << o.hata;
    // The series is first split at month boundaries and then summed per month. An interval counts
    // for the month it lies in, so the row ending 01.08 00:00 goes to July.
    const std::vector<AyOzeti> aylar = AylariOzetle(o.seri, AylaraBol(o.seri), std::nullopt);
    // Must be an ASSERT: the loop indexes both vectors with the same `i`, and a shorter expected
    // list would be read past its end.
    ASSERT_EQ(aylar.size(), d.aylar.size());
    for (std::size_t i = 0; i < aylar.size(); ++i) {
        // Compared within a few units in the last place, because decimal fractions such as 46.978
        // have no exact binary form and their sum may differ in the last bits from the literal.
        EXPECT_DOUBLE_EQ(aylar[i].aktif, d.aylar[i].aktif) << i;
        EXPECT_DOUBLE_EQ(aylar[i].enduktif, d.aylar[i].enduktif) << i;
        EXPECT_DOUBLE_EQ(aylar[i].kapasitif, d.aylar[i].kapasitif) << i;
    }
    EXPECT_EQ(o.okuma.tur, d.tur);
    EXPECT_EQ(o.okuma.ondalik, d.ondalik);
    EXPECT_EQ(o.okuma.ondalikKaynagi, d.ondalikKaynagi);
    EXPECT_EQ(o.okuma.aktifBirimi, d.aktifBirimi);
    EXPECT_EQ(o.okuma.zamanDilimi, d.zamanDilimi);
    EXPECT_EQ(o.okuma.tarihSirasi, d.tarihSirasi);
    // "uzun" is the layout with one row per interval. A long file mistaken for a day-per-row table
    // would show here.
    EXPECT_EQ(o.okuma.duzen, "uzun");
}

// A portal's report of one register: every value has three decimals below
// 1000 ("46,978" could be 46978), but the index column's "1000,000" is no
// thousands grouping, so the comma is the decimal mark for the whole file.
std::string portalRaporu(const char *y1, const char *y2, const char *y3, const char *y4,
                         const char *endeks)
{
    // The first two values fall in July and the last two in August. The index is the same in each
    // row while the consumption changes, so a reader that took the index column by mistake would
    // get differences of 0 instead of the expected sums.
    return std::string("\"Tarih\",\"Tüketim (kWh)\",\"Okunan Endeks (kWh)\",\"Çarpan\"\r\n") +
           "\"31.07.2025 23:45\",\"" + y1 + "\",\"" + endeks + "\",\"1\"\r\n" +
           "\"01.08.2025 00:00\",\"" + y2 + "\",\"" + endeks + "\",\"1\"\r\n" +
           "\"01.08.2025 00:15\",\"" + y3 + "\",\"" + endeks + "\",\"1\"\r\n" +
           "\"01.08.2025 00:30\",\"" + y4 + "\",\"" + endeks + "\",\"1\"\r\n";
}

// The portal's rows as an HTML table, without the multiplier column. The text must begin with "<",
// since `dosyalardanOku` picks the HTML reader by that and the fixtures are named ".xls".
std::string portalHtml(const char *y1, const char *y2, const char *y3, const char *y4)
{
    // Puts the constant "1000,000" into each row. With four digits before the comma it cannot be a
    // thousands group, and so it settles how "46,978" beside it is read.
    const auto satir = [](const char *z, const char *v) {
        return std::string("<tr><td>") + z + "</td><td>" + v + "</td><td>1000,000</td></tr>";
    };
    return std::string(
               "<html><head><meta charset=\"utf-8\"></head><body><table>"
               "<tr><th>Tarih</th><th>Tüketim (kWh)</th><th>Okunan Endeks (kWh)</th></tr>") +
           satir("31.07.2025 23:45", y1) + satir("01.08.2025 00:00", y2) +
           satir("01.08.2025 00:15", y3) + satir("01.08.2025 00:30", y4) + "</table></body></html>";
}

// An index file of 100 quarter hours from 31.07 00:15: the active index
// large, the inductive register of a replaced meter starting at 0.
std::string kucukBaslayanEndeks()
{
    std::string s = "Tarih;Aktif;Endüktif;Kapasitif\n";
    // i = 0 is 31.07 00:15, i = 95 is 01.08 00:00 and i = 99 is 01.08 01:00. An index gives
    // consumption only between two readings, so 100 rows make 99 intervals; those ending at i = 1
    // to 95 are July's, the other 4 August's.
    for (int i = 0; i < 100; ++i) {
        const int dk = 15 + 15 * i; // minutes after 31.07 00:00
        // `gun` counts on past the month's end: at i = 95, dk is 1440 and gun is 32, which the
        // format arguments below turn into day 1 of month 8. That holds for one day past 31.07, so
        // the loop must not run into 02.08.
        const int gun = 31 + dk / 1440, saat = dk % 1440 / 60, dakika = dk % 60;
        char satir[96];
        // The indexes are built in thousandths with integers, so no rounding gets into the text:
        // for i = 3, 7500 gives 7 and 500, written "50007,500", and the inductive 1500 gives
        // "1,500". The capacitive index stands still at 10,000, which makes its consumption 0.
        std::snprintf(satir, sizeof satir, "%02d.%02d.2025 %02d:%02d;%d,%03d;%d,%03d;10,000\n",
                      gun > 31 ? 1 : 31, gun > 31 ? 8 : 7, saat, dakika, 50000 + (i * 2500) / 1000,
                      (i * 2500) % 1000, (i * 500) / 1000, (i * 500) % 1000);
        s += satir;
    }
    return s;
}

// In the Windows-1254 row the escape `\xFC` ends at the "k" because that is no hex digit; before a
// letter from a to f it would swallow the letter, and the literal would need splitting. Its
// numbers all have three decimals and fewer than four digits before the comma, so each could be a
// thousands group and the source is "varsayilan". One "0,5" or "1,5" is enough to make it
// "dosyadan", as in the joined monthly file.
INSTANTIATE_TEST_SUITE_P(
    Okuma, DisaAktarimTest,
    testing::Values(
        // July 46,978 + 12,5 = 59,478; August 100,25 + 7,003 = 107,253 (kWh).
        // Inductive: July 3,125 + 0,375 = 3,5; August 12 + 1,5 = 13,5. Capacitive 0.
        DisaAktarim{
            "portal_uc_dosya_csv",
            {{"1.8.0.csv", portalRaporu("46,978", "12,500", "100,250", "7,003", "1000,000")},
             {"5.8.0.csv", portalRaporu("3,125", "0,375", "12,000", "1,500", "2000,000")},
             {"8.8.0.csv", portalRaporu("0,000", "0,000", "0,000", "0,000", "1000,000")}},
            {},
            {{59.478, 3.5, 0}, {107.253, 13.5, 0}},
            "virgul",
            "dosyadan",
            "kWh",
            "",
            ""},
        DisaAktarim{"portal_uc_dosya_html_xls",
                    {{"1.8.0.xls", portalHtml("46,978", "12,500", "100,250", "7,003")},
                     {"5.8.0.xls", portalHtml("3,125", "0,375", "12,000", "1,500")},
                     {"8.8.0.xls", portalHtml("0,000", "0,000", "0,000", "0,000")}},
                    {},
                    {{59.478, 3.5, 0}, {107.253, 13.5, 0}},
                    "virgul",
                    "dosyadan",
                    "kWh",
                    "",
                    ""},
        // Excel in Türkiye: ";" and Windows-1254 ("Tüketim" as T\xFCketim); no
        // cell tells the mark, the dialect does. July 4,125 + 2,25; August 3 + 1,5.
        // Inductive July 1,25 + 1,25; August 1,5 + 1,5.
        DisaAktarim{"excel_windows_1254",
                    {{"excel.csv", "Tarih;Aktif T\xFCketim;End\xFCktif;Kapasitif\r\n"
                                   "31.07.2025 23:45;4,125;1,250;0\r\n"
                                   "01.08.2025 00:00;2,250;1,250;0\r\n"
                                   "01.08.2025 00:15;3,000;1,500;0\r\n"
                                   "01.08.2025 00:30;1,500;1,500;0\r\n"}},
                    {},
                    {{6.375, 2.5, 0}, {4.5, 3, 0}},
                    "virgul",
                    "varsayilan",
                    "kWh",
                    "",
                    ""},
        // Meter software in Wh and varh: 46978 Wh = 46,978 kWh. July 46,978 + 12,5;
        // August 100,25 + 7,003. Inductive July 3 + 0; August 0,5 + 0.
        DisaAktarim{"wh_disa_aktarim",
                    {{"wh.csv", "Zaman;Aktif (Wh);Endüktif (varh);Kapasitif (varh)\n"
                                "2025-07-31 23:45;46978;3000;0\n"
                                "2025-08-01 00:00;12500;0;0\n"
                                "2025-08-01 00:15;100250;500;0\n"
                                "2025-08-01 00:30;7003;0;0\n"}},
                    {},
                    {{59.478, 3, 0}, {107.253, 0.5, 0}},
                    "virgul",
                    "varsayilan",
                    "Wh",
                    "",
                    ""},
        // 99 differences: 95 end in July (2,5 and 0,5 each: 237,5 and 47,5),
        // 4 in August (10 and 2). The inductive register starting at 0 is an
        // index like the others.
        DisaAktarim{"endeks_kucuk_baslayan",
                    {{"endeks.csv", kucukBaslayanEndeks()}},
                    {},
                    {{237.5, 47.5, 0}, {10, 2, 0}},
                    "virgul",
                    "dosyadan",
                    "kWh",
                    "",
                    "",
                    DegerTuru::Endeks},
        // UTC times: 20:45Z is 23:45 in Türkiye. July 1,5 + 2,5; August 3,25 + 4.
        DisaAktarim{"iso_utc",
                    {{"utc.csv", "timestamp,active,inductive,capacitive\n"
                                 "2025-07-31T20:45:00Z,1.5,0,0\n"
                                 "2025-07-31T21:00:00Z,2.5,0,0\n"
                                 "2025-07-31T21:15:00Z,3.25,1,0\n"
                                 "2025-07-31T21:30:00Z,4,0,0\n"}},
                    {},
                    {{4, 0, 0}, {7.25, 1, 0}},
                    "nokta",
                    "dosyadan",
                    "kWh",
                    "Z",
                    ""},
        // English meter software: "Date" and "Time" columns. Ends 23:45 and
        // 00:00 close July's intervals: 1,25 + 2,75 and 0,5 + 0,5; August 3,5 + 4,
        // inductive 0,25, capacitive 0,125.
        DisaAktarim{"ingilizce_date_time",
                    {{"export.csv", "Date,Time,Active Energy (kWh),Inductive Reactive (kvarh),"
                                    "Capacitive Reactive (kvarh)\r\n"
                                    "2025-07-31,23:45,1.25,0.5,0\r\n"
                                    "2025-08-01,00:00,2.75,0.5,0\r\n"
                                    "2025-08-01,00:15,3.5,0.25,0\r\n"
                                    "2025-08-01,00:30,4,0,0.125\r\n"}},
                    {},
                    {{4, 1, 0}, {7.5, 0.25, 0.125}},
                    "nokta",
                    "dosyadan",
                    "kWh",
                    "",
                    ""},
        // One "Date" column holding date and time, as a spreadsheet exports it.
        DisaAktarim{"ingilizce_date_tek_sutun",
                    {{"export.csv", "Date;Active;Inductive;Capacitive\n"
                                    "31.07.2025 23:45;1,25;0,5;0\n"
                                    "01.08.2025 00:00;2,75;0,5;0\n"
                                    "01.08.2025 00:15;3,5;0,25;0\n"
                                    "01.08.2025 00:30;4;0;0,125\n"}},
                    {},
                    {{4, 1, 0}, {7.5, 0.25, 0.125}},
                    "virgul",
                    "dosyadan",
                    "kWh",
                    "",
                    ""},
        DisaAktarim{"iso_turkiye_saati",
                    {{"yerel.csv", "Zaman;Aktif;Endüktif;Kapasitif\n"
                                   "2025-07-31T23:45:00.000+03:00;1,5;0;0\n"
                                   "2025-08-01T00:00:00.000+03:00;2,5;0;0\n"
                                   "2025-08-01T00:15:00.000+03:00;3,25;1;0\n"
                                   "2025-08-01T00:30:00.000+03:00;4;0;0\n"}},
                    {},
                    {{4, 0, 0}, {7.25, 1, 0}},
                    "virgul",
                    "dosyadan",
                    "kWh",
                    "+03:00",
                    ""},
        // "31/07" proves day first.
        DisaAktarim{"egik_cizgili_gun_ay",
                    {{"gunay.csv", "Tarih;Aktif;Endüktif;Kapasitif\n"
                                   "31/07/2025 23:45;1;0;0\n01/08/2025 00:00;2;0;0\n"
                                   "01/08/2025 00:15;3;0;0\n01/08/2025 00:30;4;0;0\n"}},
                    {},
                    {{3, 0, 0}, {7, 0, 0}},
                    "virgul",
                    "varsayilan",
                    "kWh",
                    "",
                    "gun-ay"},
        // "07/31" proves month first.
        DisaAktarim{"egik_cizgili_ay_gun",
                    {{"aygun.csv", "Tarih;Aktif;Endüktif;Kapasitif\n"
                                   "07/31/2025 23:45;1;0;0\n08/01/2025 00:00;2;0;0\n"
                                   "08/01/2025 00:15;3;0;0\n08/01/2025 00:30;4;0;0\n"}},
                    {},
                    {{3, 0, 0}, {7, 0, 0}},
                    "virgul",
                    "varsayilan",
                    "kWh",
                    "",
                    "ay-gun"},
        // Start and end columns: the end names the interval. July 1 + 2; August 3 + 4.
        DisaAktarim{
            "baslangic_bitis",
            {{"aralik.csv", "Başlangıç;Bitiş;Aktif (kWh);Endüktif (kVArh);Kapasitif (kVArh)\n"
                            "31.07.2025 23:30;31.07.2025 23:45;1;0;0\n"
                            "31.07.2025 23:45;01.08.2025 00:00;2;0;0\n"
                            "01.08.2025 00:00;01.08.2025 00:15;3;0;0\n"
                            "01.08.2025 00:15;01.08.2025 00:30;4;0;0\n"}},
            {},
            {{3, 0, 0}, {7, 0, 0}},
            "virgul",
            "varsayilan",
            "kWh",
            "",
            ""},
        // Monthly files joined: the header again; "-" and "yok" are empty cells
        // (intervals missing); a "Genel Toplam" row equal to the sums
        // (1 + 2 + 3 = 6; 0,5) is skipped. July 1 + 2; August 3 (00:30 and 00:45 missing).
        DisaAktarim{"tekrar_baslik_tire_toplam",
                    {{"birlesik.csv", "Tarih;Aktif;Endüktif;Kapasitif\n"
                                      "31.07.2025 23:45;1;0;0\n01.08.2025 00:00;2;0;0\n"
                                      "Tarih;Aktif;Endüktif;Kapasitif\n"
                                      "01.08.2025 00:15;3;0,5;0\n01.08.2025 00:30;–;yok;—\n"
                                      "01.08.2025 00:45;N/A;-;0\n"
                                      "Genel Toplam;6;0,5;0\n"}},
                    {},
                    {{3, 0, 0}, {3, 0.5, 0}},
                    "virgul",
                    "dosyadan",
                    "kWh",
                    "",
                    ""}),
    [](const testing::TestParamInfo<DisaAktarim> &i) { return std::string(i.param.ad); });

// One input that must be refused, with the settings it is read under and the message expected.
struct DisaAktarimRed
{
    const char *ad;
    std::string baytlar;
    OkumaAyarlari ayarlar;
    // The full message, compared character by character. It names the file, row and column where
    // there is one, so changing the wording in the reader means changing it here too.
    std::string hata;
};

// Instantiated twice, as "Okuma" for long files and as "Genis" for wide ones. The prefix keeps the
// test names apart, so a case name has to be unique only within its own list.
class DisaAktarimRedTest : public testing::TestWithParam<DisaAktarimRed>
{
};

TEST_P(DisaAktarimRedTest, RefusesNamingTheWayThrough)
{
    const DisaAktarimRed &d = GetParam();
    // The file is called "v.csv" in each case, and the expected messages quote that name.
    const ProfilOkumasi o = dosyalardanOku({{"v.csv", d.baytlar}}, d.ayarlar);
    EXPECT_EQ(o.hata, d.hata);
    // A refusal must leave the series empty: rows read before the bad one may not reach a caller
    // that overlooks the error.
    EXPECT_EQ(o.seri.boyut(), 0u);
}

// Builds changed settings inside an expression, so that a parameter row can hold them. The
// function passed in must take its argument by reference; taking a copy would leave the defaults
// untouched.
OkumaAyarlari ayarla(auto degistir)
{
    OkumaAyarlari a;
    degistir(a);
    return a;
}

// "13/07" can only be day first and "07/14" only month first, so no single order fits the first
// file. In the second the rows give 1 + 2,5 = 3,5 against a stated 5. The third has a heading and
// no data, yet the message expected is about the setting: a bad setting is reported ahead of
// anything wrong with the file.
INSTANTIATE_TEST_SUITE_P(
    Okuma, DisaAktarimRedTest,
    testing::Values(
        DisaAktarimRed{"tarih_sirasi_iki_yonlu",
                       "Tarih;Aktif;Endüktif;Kapasitif\n13/07/2025 00:15;1;0;0\n"
                       "07/14/2025 00:30;1;0;0\n",
                       {},
                       "v.csv, satır 3, \"Tarih\" sütunu: tarih \"07/14/2025 00:30\" ay/gün "
                       "sırasıyla, satır 2 ise gün/ay sırasıyla yazılmış. Tarih sırasını seçin: "
                       "--tarih-sirasi gun-ay ya da --tarih-sirasi ay-gun, ya da İçe Aktar "
                       "penceresinde 'Tarih sırası'."},
        DisaAktarimRed{"toplam_tutmuyor",
                       "Tarih;Aktif;Endüktif;Kapasitif\n01.08.2025 00:15;1;0;0\n"
                       "01.08.2025 00:30;2,5;0;0\nToplam;5;0;0\n",
                       {},
                       "v.csv, satır 4, \"Aktif\" sütunu: \"Toplam\" satırı sütunun toplamını "
                       "tutmuyor: satırlar 3,5, bu satır 5. Toplam satırı dışında bir satır mı "
                       "eksik?"},
        DisaAktarimRed{"ondalik_ayari_gecersiz", "Tarih;Aktif;Endüktif;Kapasitif\n",
                       ayarla([](OkumaAyarlari &a) { a.ondalik = "virgül"; }),
                       "Ondalık ayırıcı \"virgul\" ya da \"nokta\" olmalı: \"virgül\"."}),
    [](const testing::TestParamInfo<DisaAktarimRed> &i) { return std::string(i.param.ad); });

// What the user sets wins over what the file suggests.
TEST(DisaAktarim, UserSettingsWin)
{
    // Both things are open in this text. "01/08" is a valid date in either order, and "2.500" is
    // 2500 if the comma is the decimal mark, as it is by default in the ";" files above, but 2.5
    // if the dot is.
    const std::string metin = "Tarih;Aktif;Endüktif;Kapasitif\n"
                              "01/08/2025 00:15;2.500;0;0\n01/08/2025 00:30;1.500;0;0\n";
    OkumaAyarlari a;
    a.ondalik = "nokta";
    a.tarihSirasi = "ay-gun";
    const ProfilOkumasi o = dosyalardanOku({{"v.csv", metin}}, a);
    // Needed before `front()` below, which must not be called on an empty series.
    ASSERT_TRUE(o.tamam()) << o.hata;
    EXPECT_EQ(o.okuma.ondalikKaynagi, "kullanici");
    EXPECT_EQ(o.okuma.tarihSirasi, "ay-gun");
    // Compared exactly, which is fine here because 2.5 and 1.5 have exact binary forms.
    EXPECT_EQ(o.seri.aktif, (std::vector<double>{2.5, 1.5}));
    // The row gives the interval's end, 00:15, so its start is one quarter hour earlier, still on
    // the same day.
    EXPECT_EQ(o.seri.baslangic.front(), an(2025, 1, 8)); // 8 January, not 1 August
}

// ---- Wide layouts: a row per day (and register), a column per interval.
// Every fixture holds 31.03.2025 and 01.04.2025: the last column of 31.03
// (24:00, or 23:45 as a start) is March's, the first of 01.04 April's.

// A day's interval headers, `adim` minutes apart: the ends "00:15" … "24:00",
// the starts "00:00" … "23:45", or with `saatNo` the hours "1" … "24".
std::string araliklar(int adim, bool baslangic, bool saatNo, char ayirici)
{
    // Joins the headings without a separator at either end; callers write their own after
    // "Tarih;". The step must divide 1440, and `saatNo` needs a step of 60, because dk / 60 would
    // repeat hours with a shorter one.
    std::string s;
    // Ends run from `adim` to 1440, starts from 0 to 1440 - adim, so both give 1440 / adim
    // headings. With 15 minutes that is 96: "00:15" to "24:00", or "00:00" to "23:45".
    for (int dk = baslangic ? 0 : adim; dk <= (baslangic ? 1440 - adim : 1440); dk += adim) {
        char m[16];
        if (saatNo)
            std::snprintf(m, sizeof m, "%d", dk / 60);
        else
            std::snprintf(m, sizeof m, "%02d:%02d", dk / 60, dk % 60);
        s += (s.empty() ? "" : std::string(1, ayirici)) + m;
    }
    return s;
}

// A day's row: `bas` (its day and register cells), then `ilk` in the first
// interval column, `son` in the last and `orta` in the others.
std::string gunSatiri(const std::string &bas, int adet, const char *ilk, const char *orta,
                      const char *son, char ayirici = ';')
{
    std::string s = bas;
    // The cell must be a `std::string` before the separator is added: a char plus a `const char *`
    // would move the pointer instead of joining text. Position 0 is tested first, so with a single
    // column `ilk` wins over `son`.
    for (int k = 0; k < adet; ++k)
        s += ayirici + std::string(k == 0 ? ilk : k == adet - 1 ? son : orta);
    // Rows end in CRLF even where the caller closed the heading with a bare "\n", so some fixtures
    // mix the two line endings.
    return s + "\r\n";
}

// Turns a workbook written to disk into the bytes a `Dosya` holds. A file that cannot be opened
// gives an empty string, which `dosyalardanOku` would then hand to the CSV reader.
std::string dosyaBaytlari(const std::string &yol)
{
    // Binary mode, since a workbook is a ZIP archive and newline translation would damage it. The
    // stream buffer iterator below likewise keeps bytes that formatted reading would skip as white
    // space.
    std::ifstream akis(yol, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(akis), {});
}

// Excel's own workbook: the days as date serials, the hours 1 … 24 as number
// cells, OBIS codes beside the days, a title above.
std::string genisXlsx()
{
    // The library writes to a file, so the workbook goes through a temporary path and is read
    // back. This runs while the parameter list is built, not in a test body, so a failure in here
    // does not belong to the test that uses the bytes.
    const std::string yol = test::GeciciYol("genis.xlsx");
    lxw_workbook *kitap = workbook_new(yol.c_str());
    lxw_worksheet *sayfa = workbook_add_worksheet(kitap, "Profil");
    lxw_format *tarih = workbook_add_format(kitap);
    // A date cell is a plain number, and this format is what marks it as a day; without it the
    // reader would see just the serial.
    format_set_num_format(tarih, "dd.mm.yyyy");
    worksheet_write_string(sayfa, 0, 0, "Saatlik Tüketim Raporu", nullptr);
    worksheet_write_string(sayfa, 2, 0, "Tarih", nullptr);
    worksheet_write_string(sayfa, 2, 1, "OBIS", nullptr);
    // Columns 0 and 1 hold the day and the register, so hour 1 stands in column 2 and hour 24 in
    // column 25. The data rows below use the same `1 + saat`. Row 1 stays blank between the title
    // and the headings.
    for (int saat = 1; saat <= 24; ++saat)
        worksheet_write_number(sayfa, 2, static_cast<lxw_col_t>(1 + saat), saat, nullptr);
    struct Satir
    {
        lxw_datetime gun;
        const char *obis;
        // `deger` fills hours 1 to 23 and `son` hour 24. On 31.03 the active register has 10 and
        // 40, so March comes to 270 only if hour 24 is counted to its own day; moved to April it
        // would leave 230.
        double deger, son;
    };
    const Satir satirlar[] = {
        {{2025, 3, 31, 0, 0, 0}, "1.8.0", 10, 40},   {{2025, 3, 31, 0, 0, 0}, "5.8.0", 2, 2},
        {{2025, 3, 31, 0, 0, 0}, "8.8.0", 0.5, 0.5}, {{2025, 4, 1, 0, 0, 0}, "1.8.0", 20, 20},
        {{2025, 4, 1, 0, 0, 0}, "5.8.0", 1, 1},      {{2025, 4, 1, 0, 0, 0}, "8.8.0", 0, 0}};
    lxw_row_t r = 3;
    // Copied by value on purpose: the array is const, and `worksheet_write_datetime` takes a
    // pointer to a non-const date.
    for (Satir s : satirlar) {
        worksheet_write_datetime(sayfa, r, 0, &s.gun, tarih);
        worksheet_write_string(sayfa, r, 1, s.obis, nullptr);
        for (int saat = 1; saat <= 24; ++saat)
            worksheet_write_number(sayfa, r, static_cast<lxw_col_t>(1 + saat),
                                   saat == 24 ? s.son : s.deger, nullptr);
        ++r;
    }
    // Closing is what writes the file, and it also frees the workbook with its sheets and formats.
    // It must come before the bytes are read, and none of those pointers may be used afterwards.
    EXPECT_EQ(workbook_close(kitap), LXW_NO_ERROR);
    return dosyaBaytlari(yol);
}

// Like `DisaAktarim`, filled by position, but with what a wide table adds: the step taken from the
// headings, the missing intervals and whether the headings are starts or ends.
struct GenisDuzen
{
    const char *ad;
    std::vector<Dosya> dosyalar;
    std::vector<Ay> aylar; // March, April
    // Interval length in minutes; it also fixes the expected length of the series, 2 × 1440 /
    // adim.
    int adim;
    std::size_t eksik;      // intervals missing
    std::string saatSutunu; // the interval headers as the user sees them
    // True when the headings name the starts, "00:00" to "23:45". Taking them for ends would move
    // each value one interval earlier.
    bool baslangicZamani;
    std::string ondalik, ondalikKaynagi;
    // The units as the file gives them, "Wh" and "varh" included, although the sums in `aylar` are
    // in kWh and kVArh.
    std::string aktifBirimi, enduktifBirimi;
    std::string tarihSirasi;
};

class GenisDuzenTest : public testing::TestWithParam<GenisDuzen>
{
};

TEST_P(GenisDuzenTest, MonthsAreTheHandWorkedOnes)
{
    const GenisDuzen &d = GetParam();
    // Read with default settings, so layout, step, units and date order all have to come from the
    // file.
    const ProfilOkumasi o = dosyalardanOku(d.dosyalar, {});
    ASSERT_TRUE(o.tamam()) << o.hata;
    EXPECT_EQ(o.seri.aralikDk, d.adim);
    // Missing intervals keep their place in the series, so the length is that of two full days
    // whatever the gaps: 192 for quarter hours, 96 for half hours, 48 for hours.
    ASSERT_EQ(o.seri.boyut(), static_cast<std::size_t>(2 * 1440 / d.adim));
    EXPECT_EQ(o.seri.baslangic.front(), an(2025, 3, 31));
    // The last interval ends at midnight after 01.04. Together with the start and the length, this
    // shows that "24:00" closes its own day and does not open a new one.
    EXPECT_EQ(o.seri.bitis(o.seri.boyut() - 1), an(2025, 4, 2));
    // Counts intervals, not cells. One "-" in the inductive row makes the whole interval missing,
    // and its active and capacitive values leave the sums too.
    EXPECT_EQ(static_cast<std::size_t>(
                  std::count(o.seri.durum.begin(), o.seri.durum.end(), AralikDurumu::Eksik)),
              d.eksik);
    const std::vector<AyOzeti> aylar = AylariOzetle(o.seri, AylaraBol(o.seri), std::nullopt);
    ASSERT_EQ(aylar.size(), d.aylar.size());
    for (std::size_t i = 0; i < aylar.size(); ++i) {
        EXPECT_DOUBLE_EQ(aylar[i].aktif, d.aylar[i].aktif) << i;
        EXPECT_DOUBLE_EQ(aylar[i].enduktif, d.aylar[i].enduktif) << i;
        EXPECT_DOUBLE_EQ(aylar[i].kapasitif, d.aylar[i].kapasitif) << i;
    }
    EXPECT_EQ(o.okuma.duzen, "genis");
    EXPECT_EQ(o.okuma.tur, DegerTuru::Tuketim);
    EXPECT_EQ(o.okuma.saatSutunu, d.saatSutunu);
    EXPECT_EQ(o.okuma.baslangicZamani, d.baslangicZamani);
    EXPECT_EQ(o.okuma.ondalik, d.ondalik);
    EXPECT_EQ(o.okuma.ondalikKaynagi, d.ondalikKaynagi);
    EXPECT_EQ(o.okuma.aktifBirimi, d.aktifBirimi);
    EXPECT_EQ(o.okuma.enduktifBirimi, d.enduktifBirimi);
    EXPECT_EQ(o.okuma.tarihSirasi, d.tarihSirasi);
}

// The half-hour fixture passes 49 cells per row: 48 intervals and the row's own sum, 48 × 500 =
// 24000 in the first. Its last row sums the columns, 48 × 1875 = 90000 in the corner. Counting any
// of these as consumption would break the months. In the first fixture the "Dönem" line holds two
// dates above the real heading and must not be taken for data. The workbook's decimal source is
// "varsayilan", since its numbers are stored as numbers and show no mark.
INSTANTIATE_TEST_SUITE_P(
    Okuma, GenisDuzenTest,
    testing::Values(
        // Excel in Türkiye: ";", decimal comma, title lines, a register column.
        // March: active 95 × 1,25 + 10 (the 24:00 column) = 128,75; inductive
        // 96 × 0,5 = 48; capacitive 0. April: 01.04's 24:00 inductive is "-",
        // so its interval is missing; the 95 left: active 5 + 94 × 2 = 193,
        // inductive 95 × 0,25 = 23,75, capacitive 95 × 0,125 = 11,875.
        GenisDuzen{"csv_bitisler_yazmac_sutunu",
                   {{"gunluk.csv",
                     "Tesis: Fabrika A;\r\nDönem: 31.03.2025 - 01.04.2025;\r\n\r\nTarih;Yazmaç;" +
                         araliklar(15, false, false, ';') + "\r\n" +
                         gunSatiri("31.03.2025;Aktif", 96, "1,25", "1,25", "10") +
                         gunSatiri("31.03.2025;Reaktif Endüktif", 96, "0,5", "0,5", "0,5") +
                         gunSatiri("31.03.2025;Reaktif Kapasitif", 96, "0", "0", "0") +
                         gunSatiri("01.04.2025;Aktif", 96, "5", "2", "2") +
                         gunSatiri("01.04.2025;Reaktif Endüktif", 96, "0,25", "0,25", "-") +
                         gunSatiri("01.04.2025;Reaktif Kapasitif", 96, "0,125", "0,125", "0,125")}},
                   {{128.75, 48, 0}, {193, 23.75, 11.875}},
                   15,
                   1,
                   "00:15 … 24:00",
                   false,
                   "virgul",
                   "dosyadan",
                   "kWh",
                   "kVArh",
                   ""},
        // Excel's workbook: hour columns 1 … 24 (hour 24 is 23:00–24:00 of its
        // day). March: active 23 × 10 + 40 = 270, inductive 24 × 2 = 48,
        // capacitive 24 × 0,5 = 12. April: 24 × 20 = 480, 24 × 1 = 24, 0.
        GenisDuzen{"xlsx_tarih_seri_sayi_saatler",
                   {{"rapor.xlsx", genisXlsx()}},
                   {{270, 48, 12}, {480, 24, 0}},
                   60,
                   0,
                   "1 … 24",
                   false,
                   "virgul",
                   "varsayilan",
                   "kWh",
                   "kVArh",
                   ""},
        // One file per register, headers the starts 00:00 … 23:45, each file's
        // unit in its title. Active March 3 + 95 × 1 = 98; April's 00:00
        // column (00:00–00:15 of 01.04) 7 + 95 × 1 = 102. Inductive 96 × 0,5 =
        // 48 each month; capacitive 0.
        GenisDuzen{"uc_dosya_baslangiclar",
                   {{"aktif.csv", "Aktif Enerji (kWh)\r\nTarih;" + araliklar(15, true, false, ';') +
                                      "\r\n" + gunSatiri("31.03.2025", 96, "3", "1", "1") +
                                      gunSatiri("01.04.2025", 96, "7", "1", "1")},
                    {"enduktif.csv", "Reaktif Endüktif (kVArh)\r\nTarih;" +
                                         araliklar(15, true, false, ';') + "\r\n" +
                                         gunSatiri("31.03.2025", 96, "0,5", "0,5", "0,5") +
                                         gunSatiri("01.04.2025", 96, "0,5", "0,5", "0,5")},
                    {"kapasitif.csv", "Reaktif Kapasitif (kVArh)\r\nTarih;" +
                                          araliklar(15, true, false, ';') + "\r\n" +
                                          gunSatiri("31.03.2025", 96, "0", "0", "0") +
                                          gunSatiri("01.04.2025", 96, "0", "0", "0")}},
                   {{98, 48, 0}, {102, 48, 0}},
                   15,
                   0,
                   "00:00 … 23:45",
                   true,
                   "virgul",
                   "varsayilan + dosyadan", // whole numbers tell nothing; "0,5" does
                   "kWh",
                   "kVArh",
                   ""},
        // Meter software in English: ",", decimal point, ISO days, hourly
        // 01:00 … 24:00. March 24 × 1,5 = 36, 24 × 0,25 = 6, 24 × 0,125 = 3;
        // April 24 × 2,5 = 60, 24 × 0,5 = 12, 0.
        GenisDuzen{"csv_saatlik_ingilizce",
                   {{"daily.csv",
                     "Date,Register," + araliklar(60, false, false, ',') + "\n" +
                         gunSatiri("2025-03-31,Active", 24, "1.5", "1.5", "1.5", ',') +
                         gunSatiri("2025-03-31,Inductive", 24, "0.25", "0.25", "0.25", ',') +
                         gunSatiri("2025-03-31,Capacitive", 24, "0.125", "0.125", "0.125", ',') +
                         gunSatiri("2025-04-01,Active", 24, "2.5", "2.5", "2.5", ',') +
                         gunSatiri("2025-04-01,Inductive", 24, "0.5", "0.5", "0.5", ',') +
                         gunSatiri("2025-04-01,Capacitive", 24, "0", "0", "0", ',')}},
                   {{36, 6, 3}, {60, 12, 0}},
                   60,
                   0,
                   "01:00 … 24:00",
                   false,
                   "nokta",
                   "dosyadan",
                   "kWh",
                   "kVArh",
                   ""},
        // The day written once over its three rows (merged cells), slashed
        // days, half hours, "Birim: Wh" in the title, a row-sums column and a
        // "Toplam" row holding each column's sum over every row: 500 + 250 +
        // 125 + 1000 = 1875. March 48 × 0,5 = 24 kWh, 48 × 0,25 = 12 kVArh,
        // 48 × 0,125 = 6; April 48 × 1 = 48, 0, 0.
        GenisDuzen{"gun_birlesik_hucre_wh",
                   {{"yarim.csv", "Birim: Wh\r\nTarih;Yazmaç;" + araliklar(30, false, false, ';') +
                                      ";Toplam\r\n" +
                                      gunSatiri("31/03/2025;Aktif", 49, "500", "500", "24000") +
                                      gunSatiri(";Endüktif", 49, "250", "250", "12000") +
                                      gunSatiri(";Kapasitif", 49, "125", "125", "6000") +
                                      gunSatiri("01/04/2025;Aktif", 49, "1000", "1000", "48000") +
                                      gunSatiri(";Endüktif", 49, "0", "0", "0") +
                                      gunSatiri(";Kapasitif", 49, "0", "0", "0") +
                                      gunSatiri("Toplam;", 49, "1875", "1875", "90000")}},
                   {{24, 12, 6}, {48, 0, 0}},
                   30,
                   0,
                   "00:30 … 24:00",
                   false,
                   "virgul",
                   "varsayilan",
                   "Wh",
                   "varh",
                   "gun-ay"}),
    [](const testing::TestParamInfo<GenisDuzen> &i) { return std::string(i.param.ad); });

// The quarter-hour ends as people and sheets write them; every writing
// reads the same: March 96 × 1 = 96 kWh, April 96 × 2 = 192.
std::string ceyrekCsv(const char *bicim, bool geceYarisiSifir = false)
{
    // `bicim` is a printf format taking two ints, hour and minute, and may add fixed text such as
    // ":00". It has to be a literal from this file with exactly those two places.
    std::string s = "Tarih;Yazmaç";
    for (int dk = 15; dk <= 1440; dk += 15) {
        char m[16];
        // With `geceYarisiSifir` the last heading is hour 0: "%d:%02d" gives "0:00" instead of
        // "24:00". The reader then has to tell from its place at the end of the row that it closes
        // the day.
        std::snprintf(m, sizeof m, bicim, dk == 1440 && geceYarisiSifir ? 0 : dk / 60, dk % 60);
        s += std::string(";") + m;
    }
    s += "\r\n";
    for (const char *gun : {"31.03.2025", "01.04.2025"}) {
        // The first character is enough to tell "31.03.2025" from "01.04.2025". Another day
        // starting with 3 would get March's values.
        const bool mart = gun[0] == '3';
        s += gunSatiri(std::string(gun) + ";Aktif", 96, mart ? "1" : "2", mart ? "1" : "2",
                       mart ? "1" : "2");
        s += gunSatiri(std::string(gun) + ";Endüktif", 96, "0", "0", "0");
        s += gunSatiri(std::string(gun) + ";Kapasitif", 96, "0", "0", "0");
    }
    return s;
}

// Excel's own time cells: 00:15 is 1/96 of a day and 24:00 is 1.
std::string ceyrekXlsx()
{
    const std::string yol = test::GeciciYol("ceyrek.xlsx");
    lxw_workbook *kitap = workbook_new(yol.c_str());
    lxw_worksheet *sayfa = workbook_add_worksheet(kitap, "Sayfa1");
    lxw_format *saat = workbook_add_format(kitap);
    // The brackets make the hours run on past a day, so the value 1 shows as 24:00; plain hh would
    // show it as 00:00.
    format_set_num_format(saat, "[hh]:mm");
    worksheet_write_string(sayfa, 0, 0, "Tarih", nullptr);
    worksheet_write_string(sayfa, 0, 1, "Yazmaç", nullptr);
    // The divisor must be 96.0, as integer division would give 0 for each heading but the last. k
    // = 4 gives 1/24 of a day, which is 01:00.
    for (int k = 1; k <= 96; ++k)
        worksheet_write_number(sayfa, 0, static_cast<lxw_col_t>(1 + k), k / 96.0, saat);
    lxw_row_t r = 1;
    for (const char *gun : {"31.03.2025", "01.04.2025"})
        for (const char *yazmac : {"Aktif", "Endüktif", "Kapasitif"}) {
            // The day is written as text here, while `genisXlsx` writes it as a date cell, so the
            // two workbooks cover both kinds.
            worksheet_write_string(sayfa, r, 0, gun, nullptr);
            worksheet_write_string(sayfa, r, 1, yazmac, nullptr);
            // "A" picks out "Aktif", the one register name here that starts with it. The other two
            // get 0, and active gets 1 per interval in March and 2 in April.
            const double v = yazmac[0] != 'A' ? 0 : gun[0] == '3' ? 1 : 2;
            for (int k = 1; k <= 96; ++k)
                worksheet_write_number(sayfa, r, static_cast<lxw_col_t>(1 + k), v, nullptr);
            ++r;
        }
    // The file exists only once the workbook is closed, so this must stay ahead of reading the
    // bytes.
    EXPECT_EQ(workbook_close(kitap), LXW_NO_ERROR);
    return dosyaBaytlari(yol);
}

TEST(GenisDuzen, HeaderWritingsReadAlike)
{
    // The same two days under five headings. The third format adds seconds, the fourth ends at
    // 0:00, and the workbook stores fractions of a day.
    const std::vector<Dosya> yazimlar = {{"a.csv", ceyrekCsv("%02d:%02d")},
                                         {"b.csv", ceyrekCsv("%d:%02d")},
                                         {"c.csv", ceyrekCsv("%02d:%02d:00")},
                                         // Excel's h:mm shows 24:00 as 0:00
                                         {"e.csv", ceyrekCsv("%d:%02d", true)},
                                         {"d.xlsx", ceyrekXlsx()}};
    for (const Dosya &d : yazimlar) {
        const ProfilOkumasi o = dosyalardanOku({d}, {});
        // A refusal ends the test, so later writings are not tried; the name in the message tells
        // which one failed.
        ASSERT_TRUE(o.tamam()) << d.ad << ": " << o.hata;
        EXPECT_EQ(o.seri.aralikDk, 15) << d.ad;
        const std::vector<AyOzeti> aylar = AylariOzetle(o.seri, AylaraBol(o.seri), std::nullopt);
        ASSERT_EQ(aylar.size(), 2u) << d.ad;
        // Plain equality is enough, as sums of whole numbers this small are exact in a double.
        EXPECT_EQ(aylar[0].aktif, 96) << d.ad;
        EXPECT_EQ(aylar[1].aktif, 192) << d.ad;
        // The headings are reported in one form however the file writes them: "0:00", "24:00:00"
        // and the stored 1 each come out as "24:00".
        EXPECT_EQ(o.okuma.saatSutunu, "00:15 … 24:00") << d.ad;
    }
}

// The hours 1 … 12 and 14 … 24: hour 13 would fall into 14's place.
std::string saatiEksikBaslik()
{
    // The data row has 23 cells, as many as there are headings, so the row width gives nothing
    // away. The gap shows only in the sequence, where 14 follows 12.
    std::string s = "Tarih;Yazmaç";
    for (int saat = 1; saat <= 24; ++saat)
        if (saat != 13)
            s += ";" + std::to_string(saat);
    return s + "\n" + gunSatiri("31.03.2025;Aktif", 23, "1", "1", "1");
}

// `substr(6)` drops "00:15;" from the list, so "00:15;00:30;" is followed by a second "00:30": 2 +
// 95 = 97 columns, with the repeat where 00:45 is due. In the falling index the inductive row
// comes first and is constant, so the message must find row 3 and column "2", where 5 becomes 4.
// In the last case "1.8.0" and "Aktif" are the same register, so row 4 repeats row 2 although the
// texts differ.
INSTANTIATE_TEST_SUITE_P(
    Genis, DisaAktarimRedTest,
    testing::Values(
        DisaAktarimRed{
            "saat_sutunu_eksik",
            saatiEksikBaslik(),
            {},
            "v.csv, satır 1, \"14\" sütunu: aralık başlığı \"14\", beklenen 13: günün 24 "
            "aralık sütunu 60 dakika arayla, boşluksuz ve sırayla gelmeli (1 … 24)."},
        DisaAktarimRed{
            "ceyrek_sutunu_iki_kez",
            "Tarih;Yazmaç;00:15;00:30;" + araliklar(15, false, false, ';').substr(6) + "\n" +
                gunSatiri("31.03.2025;Aktif", 97, "1", "1", "1"),
            {},
            "v.csv, satır 1, \"00:30\" sütunu: aralık başlığı \"00:30\", beklenen 00:45: "
            "günün 96 aralık sütunu 15 dakika arayla, boşluksuz ve sırayla gelmeli "
            "(00:15 … 24:00)."},
        DisaAktarimRed{"tek_dosyada_yazmac_yok",
                       "Tarih;" + araliklar(60, false, true, ';') + "\n" +
                           gunSatiri("31.03.2025", 24, "1", "1", "1"),
                       {},
                       "v.csv: gün başına bir satır olan tabloda yazmaç sütunu yok: tek dosyada "
                       "her gün için Aktif, Endüktif ve Kapasitif satırları gerekir (tarihin "
                       "yanında \"Aktif\", \"Endüktif\", \"Kapasitif\" ya da 1.8.0, 5.8.0, 8.8.0 "
                       "yazan bir sütunla); ya da her yazmaç için bir dosya verin."},
        // The sums row labelled beside a blank day: the 01:00 column holds
        // 1 + 0,5 + 2 = 3,5, not 5.
        DisaAktarimRed{"toplam_satiri_tutmuyor",
                       "Tarih;Yazmaç;" + araliklar(60, false, true, ';') + "\n" +
                           gunSatiri("31.03.2025;Aktif", 24, "1", "1", "1") +
                           gunSatiri(";Endüktif", 24, "0,5", "0,5", "0,5") +
                           gunSatiri(";Kapasitif", 24, "2", "2", "2") +
                           gunSatiri(";Toplam", 24, "5", "3,5", "3,5"),
                       {},
                       "v.csv, satır 5, \"1\" sütunu: \"Toplam\" satırı sütunun toplamını "
                       "tutmuyor: satırlar 3,5, bu satır 5. Toplam satırı dışında bir satır mı "
                       "eksik?"},
        // Read as indexes at the user's word, the refusal names the cell that falls.
        DisaAktarimRed{"endeks_azaliyor",
                       "Tarih;Yazmaç;" + araliklar(60, false, true, ';') + "\n" +
                           gunSatiri("31.03.2025;Endüktif", 24, "1", "1", "1") +
                           gunSatiri("31.03.2025;Aktif", 24, "5", "4", "4") +
                           gunSatiri("31.03.2025;Kapasitif", 24, "2", "2", "2"),
                       ayarla([](OkumaAyarlari &a) { a.tur = DegerTuru::Endeks; }),
                       "v.csv, satır 3, \"2\" sütunu: endeks azalıyor (5 → 4): sayaç değişmiş "
                       "ya da başa dönmüş olabilir; tahmin edilmez."},
        DisaAktarimRed{"ayni_gun_iki_kez",
                       "Tarih;Yazmaç;" + araliklar(60, false, true, ';') + "\n" +
                           gunSatiri("31.03.2025;Aktif", 24, "1", "1", "1") +
                           gunSatiri("31.03.2025;Endüktif", 24, "1", "1", "1") +
                           gunSatiri("31.03.2025;1.8.0", 24, "1", "1", "1"),
                       {},
                       "v.csv, satır 4, \"Tarih\" sütunu: gün 2025-03-31 için Aktif satırı ikinci "
                       "kez geliyor; ilki satır 2."}),
    [](const testing::TestParamInfo<DisaAktarimRed> &i) { return std::string(i.param.ad); });

} // namespace
} // namespace dengevar::profil
