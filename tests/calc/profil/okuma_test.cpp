/*
 * Feeds small tables, built in memory, to TablolardanOku and checks the interval series, the gaps,
 * the reading details or the error text that comes back. Two builders imitate a text file and a
 * worksheet; one parameter table lists inputs that must be read, with their expected totals, and
 * another lists inputs that must be refused, with the exact message. The later tests cover what
 * needs more than one table row of expectations: index and consumption forms of the same data,
 * gaps, three files joined on time, and workbook dates. Some of them pass the series on to
 * AylaraBol and AylariOzetle to check the months. No test here touches the disk.
 */
#include "an.h"
#include "aylar.h"
#include "okuma.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>

namespace dengevar::profil {
namespace {

// A text file's table: one row per line, cells split at `ayirici`, no quoting.
Tablo metinTablosu(const std::string &dosya, const std::string &metin, char ayirici = ';')
{
    Tablo t;
    t.dosya = dosya;
    t.tur = "CSV";
    t.kodlama = "UTF-8";
    t.ayirici = std::string(1, ayirici);
    std::istringstream satirlar(metin);
    std::string satir;
    // Counting starts at 1, so the header is row 1 and the first data row is the "satır 2" of the
    // messages. A closing line break adds no extra row, because getline yields nothing after it.
    for (std::size_t no = 1; std::getline(satirlar, satir); ++no) {
        t.satirlar.yeniSatir(no);
        std::size_t bas = 0;
        while (true) {
            // On the last cell find gives npos, and npos - bas is still a huge count, which substr
            // cuts at the end of the line. That lets one expression serve both the middle cells
            // and the last one.
            const std::size_t son = satir.find(ayirici, bas);
            t.satirlar.hucreEkle(satir.substr(bas, son - bas));
            if (son == std::string::npos)
                break;
            // After a closing separator bas equals the line's length, which substr still accepts:
            // "a;" gives "a" and an empty cell. A trailing empty cell therefore counts as a
            // column.
            bas = son + 1;
        }
    }
    return t;
}

// A sheet: "#" before a cell's text marks a number cell.
Tablo sayfaTablosu(const std::string &dosya, const std::string &sayfa,
                   const std::vector<std::vector<std::string>> &satirlar)
{
    Tablo t;
    t.dosya = dosya;
    t.tur = "XLSX";
    t.sayfa = sayfa;
    for (std::size_t i = 0; i < satirlar.size(); ++i) {
        // An empty row gets its number too, though it has no cells. In the workbook with title
        // rows the header is row 3 and the data begin at row 4, as a sheet would number them.
        t.satirlar.yeniSatir(i + 1);
        // rfind with position 0 looks at the first character alone, so a "#" further into the text
        // marks nothing. The mark is cut off before the cell is stored: "#45870.5" becomes the
        // number cell "45870.5", while "45870.5" would stay a text cell.
        for (const std::string &h : satirlar[i])
            t.satirlar.hucreEkle(h.rfind('#', 0) == 0 ? h.substr(1) : h, h.rfind('#', 0) == 0);
    }
    return t;
}

// Covers the common case of one table holding all the registers. The default argument leaves the
// column, type and decimal choices to the reader.
ProfilOkumasi tekOku(const Tablo &t, const OkumaAyarlari &a = {})
{
    return TablolardanOku({t}, a);
}

// Sums of the intervals the file holds.
std::array<double, 3> toplam(const Seri &s)
{
    // The braces set the sums to zero, so a series without intervals gives three zeros. The order
    // active, inductive, capacitive is the one the expected arrays rely on.
    std::array<double, 3> t{};
    for (std::size_t i = 0; i < s.boyut(); ++i)
        if (s.durum[i] != AralikDurumu::Eksik) {
            // Long intervals that bridge a gap are added as well, since only Eksik is skipped. The
            // energy of an index file thus stays whole across missing rows.
            t[0] += s.aktif[i];
            t[1] += s.enduktif[i];
            t[2] += s.kapasitif[i];
        }
    return t;
}

// The cases fill this struct by position, so a field added or moved here shifts the values of each
// case below it.
struct LehceDurumu
{
    const char *ad;
    std::vector<Tablo> tablolar;
    // An empty pair of braces in a case means that everything has to be recognised from the table
    // itself.
    OkumaAyarlari ayarlar;
    int aralikDk;
    // The start of the first interval, not the first time in the file. A consumption stamped 00:15
    // on a 15-minute grid begins at 00:00; with baslangicZamani set, the stamp itself is the
    // start.
    Dakika ilkBaslangic;
    // An index file gives one interval fewer than it has rows, since each interval needs a reading
    // at both ends: three rows make 2.
    std::size_t aralikSayisi;
    // Energy after the multiplier and after power has been turned into energy. For the power case,
    // 100 kW and 200 kW over a quarter hour each make 25 + 50 = 75.
    std::array<double, 3> toplam;
    DegerTuru tur;
    // The header as the file writes it, also when the settings chose the column by number: asking
    // for "2" reports "b".
    std::string aktifSutunu;
    double carpan;
};

class LehceTest : public testing::TestWithParam<LehceDurumu>
{
};

// Runs once for each dialect. The two ASSERT lines stop a failed case early, because front() on an
// empty series would be undefined behaviour.
TEST_P(LehceTest, ReadsTheIntervals)
{
    const LehceDurumu &d = GetParam();
    const ProfilOkumasi o = TablolardanOku(d.tablolar, d.ayarlar);
    ASSERT_TRUE(o.tamam()) << o.hata;
    EXPECT_EQ(o.seri.aralikDk, d.aralikDk);
    ASSERT_EQ(o.seri.boyut(), d.aralikSayisi);
    EXPECT_EQ(o.seri.baslangic.front(), d.ilkBaslangic);
    const auto t = toplam(o.seri);
    // The sums are added up in binary, so 3296.18 + 1000 may miss the literal 4296.18 by a last
    // bit. EXPECT_DOUBLE_EQ allows that small distance and nothing larger.
    for (int i = 0; i < 3; ++i)
        EXPECT_DOUBLE_EQ(t[i], d.toplam[i]) << i;
    EXPECT_EQ(o.okuma.tur, d.tur);
    EXPECT_EQ(o.okuma.aktifSutunu, d.aktifSutunu);
    // Exact comparison holds here because 40, 1 and 2.5 have exact binary forms.
    EXPECT_EQ(o.okuma.carpan, d.carpan);
    // None of the dialect cases leaves out a row, so a reported gap would mean that a time was
    // misread.
    EXPECT_TRUE(o.bosluklar.empty());
}

// Takes a lambda that alters a few fields, so a case can be written as one expression while the
// other fields keep their defaults.
OkumaAyarlari ayarlar(auto degistir)
{
    OkumaAyarlari a;
    degistir(a);
    return a;
}

// The totals follow from the cells. Indexes: (1003 - 1000.5) × 40 = 100. Turkish consumption:
// "1.000" is a thousand, so 3296.18 + 1000 = 4296.18. With "1,234.5" above it the point is the
// decimal mark, so the same "1.000" is 1 and the sum 1235.5. Serial 45870.5 is noon on 1 August
// 2025 and closes the interval begun at 11:45. "24:00" on the 31st is midnight, an hour after
// 23:00. The lambda at the end names each test, and GoogleTest requires those names to be unique.
INSTANTIATE_TEST_SUITE_P(
    Okuma, LehceTest,
    testing::Values(
        // The distribution company's file: cumulative indexes, the multiplier per row.
        LehceDurumu{"osos_endeks",
                    {metinTablosu("osos.csv",
                                  "tesisat_no,son_carpan_degeri,t0,ri,rc,load_profile_date\n"
                                  "42,40,1000.5,200.25,10,2025-08-01 00:00:00.000\n"
                                  "42,40,1001.5,200.5,10,2025-08-01 00:15:00.000\n"
                                  "42,40,1003,200.75,10.125,2025-08-01 00:30:00.000\n",
                                  ',')},
                    {},
                    15,
                    an(2025, 8, 1, 0, 0),
                    2,
                    {100, 20, 5},
                    DegerTuru::Endeks,
                    "t0",
                    40},
        // Excel in Türkiye: decimal comma, grouped thousands, Turkish headers.
        LehceDurumu{
            "turkce_tuketim",
            {metinTablosu("tuketim.csv", "Tarih;Aktif (kWh);Endüktif (kVArh);Kapasitif (kVArh)\n"
                                         "01.08.2025 00:15;3.296,18;12,5;0\n"
                                         "01.08.2025 00:30;1.000;1;0,25\n")},
            {},
            15,
            an(2025, 8, 1, 0, 0),
            2,
            {4296.18, 13.5, 0.25},
            DegerTuru::Tuketim,
            "Aktif (kWh)",
            1},
        LehceDurumu{"tarih_ve_saat_ayri",
                    {metinTablosu("iki.csv", "TARİH;SAAT;AKTİF;ENDÜKTİF;KAPASİTİF\n"
                                             "31.07.2025;23:00;1,5;0;0\n"
                                             "31.07.2025;24:00;2,5;1;0\n")},
                    {},
                    60,
                    an(2025, 7, 31, 22, 0),
                    2,
                    {4, 1, 0},
                    DegerTuru::Tuketim,
                    "AKTİF",
                    1},
        LehceDurumu{"nokta_ve_binlik_virgul",
                    {metinTablosu("nokta.csv", "Zaman;Aktif;Endüktif;Kapasitif\n"
                                               "2025-08-01 00:10;1,234.5;12.5;0\n"
                                               "2025-08-01 00:20;1.000;0;0\n")},
                    {},
                    10,
                    an(2025, 8, 1, 0, 0),
                    2,
                    {1235.5, 12.5, 0},
                    DegerTuru::Tuketim,
                    "Aktif",
                    1},
        // A workbook: serial dates, number cells, title rows above the header.
        LehceDurumu{"xlsx_seri_sayi",
                    {sayfaTablosu("profil.xlsx", "Sayfa1",
                                  {{"Yük profili raporu"},
                                   {},
                                   {"Tarih", "1.8.0 (kWh)", "5.8.0 (kVArh)", "8.8.0 (kVArh)"},
                                   {"#45870.5", "#10.25", "#2", "#0"},
                                   {"#45870.510416666664", "#10.75", "#3", "#1"}})},
                    {},
                    15,
                    an(2025, 8, 1, 11, 45),
                    2,
                    {21, 5, 1},
                    DegerTuru::Tuketim,
                    "1.8.0 (kWh)",
                    1},
        LehceDurumu{
            "ortalama_guc",
            {metinTablosu("guc.csv", "Tarih;Aktif Güç (kW);Endüktif (kVAr);Kapasitif (kVAr)\n"
                                     "01.08.2025 00:15;100;40;0\n"
                                     "01.08.2025 00:30;200;0;8\n")},
            {},
            15,
            an(2025, 8, 1, 0, 0),
            2,
            {75, 10, 2},
            DegerTuru::Guc,
            "Aktif Güç (kW)",
            1},
        LehceDurumu{"sutun_numarasi_ve_carpan",
                    {metinTablosu("no.csv", "a;b;c;d\n"
                                            "2025-08-01 00:15;1;2;3\n"
                                            "2025-08-01 00:30;1;2;3\n")},
                    ayarlar([](OkumaAyarlari &a) {
                        // Columns are counted from 1, so "1" is the first column, here the time.
                        a.zaman = "1";
                        a.aktif = "2";
                        // Resolves to the third column, headed "c". Both of its cells hold 2,
                        // which gives (2 + 2) × 2.5 = 10.
                        a.enduktif = "C";
                        a.kapasitif = "4";
                        // The headers a to d say nothing about the kind of value, and both rows
                        // hold the same numbers. Taken as indexes they would give a single
                        // interval of zero instead of two intervals.
                        a.tur = DegerTuru::Tuketim;
                        // The setting is text and takes a decimal comma: "2,5" becomes 2.5 and
                        // applies to each row, as this file has no multiplier column.
                        a.carpan = "2,5";
                    }),
                    15,
                    an(2025, 8, 1, 0, 0),
                    2,
                    {5, 10, 15},
                    DegerTuru::Tuketim,
                    "b",
                    2.5},
        LehceDurumu{"baslangic_zamani",
                    {metinTablosu("bas.csv", "Zaman;Aktif;Endüktif;Kapasitif\n"
                                             "01.08.2025 00:00;1;0;0\n"
                                             "01.08.2025 00:15;2;0;0\n")},
                    ayarlar([](OkumaAyarlari &a) { a.baslangicZamani = true; }),
                    15,
                    an(2025, 8, 1, 0, 0),
                    2,
                    {3, 0, 0},
                    DegerTuru::Tuketim,
                    "Aktif",
                    1}),
    [](const testing::TestParamInfo<LehceDurumu> &i) { return std::string(i.param.ad); });

// A text that must be refused, the settings it is read with and the whole message. The separator
// comes last and has a default, so only the tab-separated case needs to give one.
struct RedDurumu
{
    const char *ad;
    std::string metin;
    OkumaAyarlari ayarlar;
    std::string hata;
    char ayirici = ';';
};

class RedTest : public testing::TestWithParam<RedDurumu>
{
};

// A refusal must leave nothing half read: besides the exact message, both the series and the gap
// list have to be empty, even when rows before the bad one were fine.
TEST_P(RedTest, RefusesWithTheMessage)
{
    const RedDurumu &d = GetParam();
    const ProfilOkumasi o = tekOku(metinTablosu("v.csv", d.metin, d.ayirici), d.ayarlar);
    EXPECT_EQ(o.hata, d.hata);
    EXPECT_EQ(o.seri.boyut(), 0u);
    EXPECT_TRUE(o.bosluklar.empty());
}

// Row 1 of most refusal texts; it ends in a line break so that cases can append data rows, the
// first being "satır 2". Cases that use it alone show that column choices and the multiplier are
// checked before the reader asks for two timed rows.
const std::string Baslik = "Tarih;Aktif;Endüktif;Kapasitif\n";

// Several messages depend on figures worked out from all the rows. Times 00:15, 00:30, 00:45 and
// 00:50 are 15, 15 and 5 minutes apart; the most frequent step, 15, sets the grid, and row 5 does
// not fit it. A steady step of 7 is refused for not being one of the permitted lengths. "2.5" is
// refused only because row 2 already used a comma, and "12.34,5" because its thousands group has
// two digits. Where two rows conflict, the message names both.
INSTANTIATE_TEST_SUITE_P(
    Okuma, RedTest,
    testing::Values(
        RedDurumu{"zaman_sutunu_yok",
                  "A;Aktif;Endüktif;Kapasitif\n1;2;3;4\n",
                  {},
                  "v.csv: zaman sütunu bulunamadı: ilk satırlarda \"Tarih\", \"Zaman\", \"Tarih "
                  "Saat\" ya da \"load_profile_date\" başlığı yok; sütunu adıyla ya da "
                  "numarasıyla belirtin."},
        RedDurumu{"yazmac_yok",
                  "Tarih;Aktif;Endüktif\n",
                  {},
                  "v.csv: Kapasitif sütunu bulunamadı (başlıklar: \"Tarih\", \"Aktif\", "
                  "\"Endüktif\"); sütunu adıyla ya da numarasıyla belirtin."},
        RedDurumu{"yazmac_iki_kez",
                  "Tarih;Aktif;Aktif Endeks;Endüktif;Kapasitif\n",
                  {},
                  "v.csv: Aktif için birden çok sütun var: \"Aktif\" ve \"Aktif Endeks\"; birini "
                  "adıyla ya da numarasıyla belirtin."},
        RedDurumu{"adli_sutun_yok", Baslik, ayarlar([](OkumaAyarlari &a) { a.aktif = "Tüketim"; }),
                  "v.csv: Aktif için \"Tüketim\" adlı sütun yok (başlıklar: \"Tarih\", \"Aktif\", "
                  "\"Endüktif\", \"Kapasitif\")."},
        RedDurumu{"zaman_okunamaz",
                  Baslik + "2025/08/01 00:15;1;0;0\n01.08.2025 00:30;1;0;0\n",
                  {},
                  "v.csv, satır 2, \"Tarih\" sütunu: zaman okunamadı: \"2025/08/01 00:15\" "
                  "(beklenen biçim 2025-08-01 00:15 ya da 01.08.2025 00:15)."},
        RedDurumu{"gecersiz_gun",
                  Baslik + "31.06.2025 00:15;1;0;0\n",
                  {},
                  "v.csv, satır 2, \"Tarih\" sütunu: zaman okunamadı: \"31.06.2025 00:15\" "
                  "(beklenen biçim 2025-08-01 00:15 ya da 01.08.2025 00:15)."},
        RedDurumu{"saniyeli_zaman",
                  Baslik + "01.08.2025 00:15:30;1;0;0\n",
                  {},
                  "v.csv, satır 2, \"Tarih\" sütunu: zaman okunamadı: \"01.08.2025 00:15:30\" "
                  "(beklenen biçim 2025-08-01 00:15 ya da 01.08.2025 00:15)."},
        RedDurumu{"ayni_zaman_iki_kez",
                  Baslik + "01.08.2025 00:15;1;0;0\n01.08.2025 00:30;1;0;0\n"
                           "01.08.2025 00:15;1;0;0\n",
                  {},
                  "v.csv: satır 2 ve satır 4 aynı zamanı taşıyor (2025-08-01 00:15)."},
        RedDurumu{"izgara_disi",
                  Baslik + "01.08.2025 00:15;1;0;0\n01.08.2025 00:30;1;0;0\n"
                           "01.08.2025 00:45;1;0;0\n01.08.2025 00:50;1;0;0\n",
                  {},
                  "v.csv: satır 5 (2025-08-01 00:50) satır 4 (2025-08-01 00:45) ile 15 dakikalık "
                  "aralıklara oturmuyor."},
        RedDurumu{
            "aralik_yedi_dakika",
            Baslik + "01.08.2025 00:07;1;0;0\n01.08.2025 00:14;1;0;0\n",
            {},
            "v.csv: zamanlar arasındaki en sık aralık 7 dakika; 5, 10, 15, 30 ya da 60 dakika "
            "olmalı."},
        RedDurumu{"tek_satir",
                  Baslik + "01.08.2025 00:15;1;0;0\n",
                  {},
                  "v.csv: en az iki zamanlı satır gerekir; dosyada 1 var."},
        // Tabs and English headers: no dialect tells the decimal mark.
        RedDurumu{"belirsiz_sayi",
                  "Timestamp\tActive\tInductive\tCapacitive\n"
                  "2025-08-01 00:15\t1.234\t0\t0\n2025-08-01 00:30\t2\t0\t0\n",
                  {},
                  "v.csv, satır 2, \"Active\" sütunu: sayı \"1.234\" belirsiz: binlik ayırıcılı "
                  "tam sayı mı, ondalık sayı mı anlaşılmıyor. Ondalık ayırıcıyı seçin: --ondalik "
                  "virgul ya da --ondalik nokta, ya da İçe Aktar penceresinde 'Ondalık ayırıcı'.",
                  '\t'},
        RedDurumu{"karisik_ondalik",
                  Baslik + "01.08.2025 00:15;1,5;0;0\n01.08.2025 00:30;2.5;0;0\n",
                  {},
                  "v.csv, satır 3, \"Aktif\" sütunu: sayı \"2.5\" ondalık ayırıcı olarak nokta "
                  "kullanıyor, satır 2 ise virgül; sayı biçimi belirsiz. Ondalık ayırıcıyı seçin: "
                  "--ondalik virgul ya da --ondalik nokta, ya da İçe Aktar penceresinde 'Ondalık "
                  "ayırıcı'."},
        RedDurumu{"bozuk_binlik",
                  Baslik + "01.08.2025 00:15;12.34,5;0;0\n01.08.2025 00:30;2;0;0\n",
                  {},
                  "v.csv, satır 2, \"Aktif\" sütunu: sayı okunamadı: \"12.34,5\"."},
        RedDurumu{"sayi_degil",
                  Baslik + "01.08.2025 00:15;on iki;0;0\n01.08.2025 00:30;2;0;0\n",
                  {},
                  "v.csv, satır 2, \"Aktif\" sütunu: sayı okunamadı: \"on iki\"."},
        RedDurumu{"negatif_tuketim",
                  Baslik + "01.08.2025 00:15;1;-0,5;0\n01.08.2025 00:30;2;0;0\n",
                  {},
                  "v.csv, satır 2, \"Endüktif\" sütunu: negatif değer: \"-0,5\"."},
        RedDurumu{"endeks_azalir",
                  Baslik + "01.08.2025 00:15;100;50;5\n01.08.2025 00:30;101;51;5\n"
                           "01.08.2025 00:45;102;3;5\n",
                  ayarlar([](OkumaAyarlari &a) { a.tur = DegerTuru::Endeks; }),
                  "v.csv, satır 4, \"Endüktif\" sütunu: endeks azalıyor (51 → 3): sayaç değişmiş "
                  "ya da başa dönmüş olabilir; tahmin edilmez."},
        RedDurumu{"carpan_gecersiz", Baslik, ayarlar([](OkumaAyarlari &a) { a.carpan = "0"; }),
                  "Çarpan sıfırdan büyük olmalı: \"0\"."},
        RedDurumu{"cok_uzun_donem",
                  Baslik + "01.08.2000 00:05;1;0;0\n01.08.2000 00:10;2;0;0\n"
                           "01.08.2025 00:05;3;0;0\n",
                  {},
                  "v.csv: dosya 2000-08-01 00:05 ile 2025-08-01 00:05 arasını kapsıyor; bu kadar "
                  "uzun bir dönem okunmaz."},
        RedDurumu{"sutun_numarasi_disarida", Baslik,
                  ayarlar([](OkumaAyarlari &a) { a.kapasitif = "5"; }),
                  "v.csv: Kapasitif için verilen sütun numarası 5 geçersiz: dosyada 4 sütun var."},
        RedDurumu{"ayni_sutun_iki_yazmac", Baslik, ayarlar([](OkumaAyarlari &a) {
                      // One column is reached in two ways, by number and by a name that differs
                      // from the header in case. The refusal shows that the resolved columns are
                      // compared, not the texts given in the settings.
                      a.aktif = "2";
                      a.enduktif = "aktif";
                  }),
                  "v.csv: Aktif ve Endüktif aynı sütundan okunamaz (\"Aktif\")."}),
    [](const testing::TestParamInfo<RedDurumu> &i) { return std::string(i.param.ad); });

// The same quarter hours as indexes and as consumptions, across a month's end.
TEST(Okuma, IndexAndConsumptionFormsGiveEqualMonths)
{
    // The index file uses commas between cells and decimal points, the consumption file semicolons
    // and decimal commas. Equal months therefore also show that the two number styles are read
    // alike.
    std::string endeks = "load_profile_date,t0,ri,rc,son_carpan_degeri\n";
    std::string tuketim = "Tarih;Aktif (kWh);Endüktif (kVArh);Kapasitif (kVArh)\n";
    // Thousandths: index differences land exactly on the consumptions' decimals.
    long long a = 123456789, r = 5000000, c = 70000;
    // Writes thousandths as a decimal with integer arithmetic only, so no rounding enters the
    // input: 123456789 becomes "123456.789" and 70000 becomes "70.000". The value must not be
    // negative, or the remainder would carry a minus sign of its own.
    const auto yaz = [](long long binde) {
        char m[32];
        std::snprintf(m, sizeof m, "%lld.%03lld", binde / 1000, binde % 1000);
        return std::string(m);
    };
    const auto virgullu = [&](long long binde) {
        std::string s = yaz(binde);
        // The point is there for each value, since yaz writes it, so find cannot return npos here.
        s[s.find('.')] = ',';
        return s;
    };
    // Starting at 22:00 on 31 July, sixteen quarter hours run to 02:00 on 1 August: eight in each
    // month.
    Dakika t = an(2025, 7, 31, 22, 0);
    // This opening row holds only starting readings, so the consumption file has no counterpart
    // for it. Position 10 is the character between date and time, which becomes a space.
    endeks +=
        ZamanMetni(t).replace(10, 1, " ") + "," + yaz(a) + "," + yaz(r) + "," + yaz(c) + ",1\n";
    for (int i = 1; i <= 16; ++i) {
        t += 15;
        // In thousandths, so i = 1 gives 1.037, 0.211 and 0. The inductive part is zero at each
        // third step and the capacitive part is zero except at 5, 10 and 15, so the indexes also
        // stand still at times. None of the steps is negative, as a falling index would be
        // refused.
        const long long da = 1000 + i * 37, dr = (i % 3) * 211, dc = (i % 5 == 0) * 1001;
        // The indexes are raised before the row is written, because a reading at time t already
        // includes what was used in the interval ending at t.
        a += da;
        r += dr;
        c += dc;
        const std::string zaman = ZamanMetni(t).replace(10, 1, " ");
        endeks += zaman + "," + yaz(a) + "," + yaz(r) + "," + yaz(c) + ",1\n";
        tuketim += zaman + ";" + virgullu(da) + ";" + virgullu(dr) + ";" + virgullu(dc) + "\n";
    }
    // Both files are read with default settings, so the reader must tell indexes from consumptions
    // unaided; the type checks below confirm that it did.
    const ProfilOkumasi e = tekOku(metinTablosu("e.csv", endeks, ','));
    const ProfilOkumasi k = tekOku(metinTablosu("k.csv", tuketim));
    ASSERT_TRUE(e.tamam()) << e.hata;
    ASSERT_TRUE(k.tamam()) << k.hata;
    EXPECT_EQ(e.okuma.tur, DegerTuru::Endeks);
    EXPECT_EQ(k.okuma.tur, DegerTuru::Tuketim);
    // The first index row is stamped 22:00 and the first consumption 22:15, yet both series must
    // start at 22:00.
    EXPECT_EQ(e.seri.baslangic, k.seri.baslangic);
    // Both calls get the same third argument, so a difference between the summaries can only come
    // from the series.
    const auto ea = AylariOzetle(e.seri, AylaraBol(e.seri), 60.0);
    const auto ka = AylariOzetle(k.seri, AylaraBol(k.seri), 60.0);
    // Checked before the loop, which indexes both lists up to 1.
    ASSERT_EQ(ea.size(), 2u);
    ASSERT_EQ(ka.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(ea[i].aralik.metin(), ka[i].aralik.metin());
        // Compared without a tolerance on purpose: an error left over from subtracting large
        // indexes as doubles would show up here.
        EXPECT_EQ(ea[i].aktif, ka[i].aktif);
        EXPECT_EQ(ea[i].enduktif, ka[i].enduktif);
        EXPECT_EQ(ea[i].kapasitif, ka[i].kapasitif);
        EXPECT_EQ(ea[i].enduktifOran, ka[i].enduktifOran);
        EXPECT_EQ(ea[i].kapasitifAsildi, ka[i].kapasitifAsildi);
    }
}

// Differences of large indexes times the multiplier come out as the decimals
// a consumption file would hold, not with a double's error of the index.
TEST(Okuma, IndexDifferencesTimesTheMultiplierAreTheDecimals)
{
    // Doubles near 987654321 lie about 1.2e-7 apart, so subtracting them directly would leave
    // noise in the result. The multiplier changes from 40 to 2.5 in the last row to show which
    // row's value counts for an interval.
    const ProfilOkumasi o =
        tekOku(metinTablosu("e.csv",
                            "load_profile_date,son_carpan_degeri,t0,ri,rc\n"
                            "2025-08-01 00:15:00.000,40,987654321.123,1234.567,5\n"
                            "2025-08-01 00:30:00.000,40,987654322.246,1235.002,5\n"
                            "2025-08-01 00:45:00.000,2.5,987654323.369,1235.437,5.001\n",
                            ','));
    ASSERT_TRUE(o.tamam()) << o.hata;
    // 987654322.246 - 987654321.123 = 1.123, times 40 is 44.92. The next difference is 1.123 again
    // and gives 2.8075, so the multiplier comes from the row that closes the interval; the opening
    // row's 40 would have repeated 44.92.
    EXPECT_EQ(o.seri.aktif, (std::vector<double>{44.92, 2.8075}));
    EXPECT_EQ(o.seri.enduktif, (std::vector<double>{17.4, 1.0875}));
    // The index stands still at first, giving exactly 0; then it moves by 0.001, which times 2.5
    // is 0.0025.
    EXPECT_EQ(o.seri.kapasitif, (std::vector<double>{0, 0.0025}));
}

// Indexes keep the total across missing rows, so the readings on both sides of a gap still give
// its consumption, though not how it was spread. Five rows, one of them unusable, make three
// intervals here.
TEST(Okuma, GapInAnIndexFileIsOneLongInterval)
{
    const ProfilOkumasi o = tekOku(
        metinTablosu("e.csv", "Zaman;Aktif Endeks;Endüktif Endeks;Kapasitif Endeks\n"
                              "2025-08-01 00:15;100;10;1\n"
                              "2025-08-01 00:30;101;10;1\n"
                              "2025-08-01 01:15;110;13;1\n" // 00:45 and 01:00 missing
                              "2025-08-01 01:30;;14;1\n"    // an empty cell: the row is missing too
                              "2025-08-01 01:45;112;14;1\n"));
    ASSERT_TRUE(o.tamam()) << o.hata;
    ASSERT_EQ(o.seri.boyut(), 3u);
    EXPECT_EQ(o.seri.durum[0], AralikDurumu::Var);
    EXPECT_EQ(o.seri.durum[1], AralikDurumu::UzunAralik);
    // From the reading at 00:30 to the next one at 01:15; the active index rises from 101 to 110,
    // hence 9.
    EXPECT_EQ(o.seri.uzunlukDk[1], 45);
    EXPECT_EQ(o.seri.aktif[1], 9);
    EXPECT_EQ(o.seri.enduktif[1], 3);
    // The row at 01:30 is dropped whole, though its inductive and capacitive cells are filled, so
    // this interval runs from 01:15 to 01:45 and active rises from 110 to 112.
    EXPECT_EQ(o.seri.uzunlukDk[2], 30);
    EXPECT_EQ(o.seri.aktif[2], 2);
    // A gap begins at the last time that was read and ends at the last one missing, followed by
    // the number of missing times: 00:30 to 01:00 covers 00:45 and 01:00.
    const std::vector<Bosluk> beklenen = {{an(2025, 8, 1, 0, 30), an(2025, 8, 1, 1, 0), 2},
                                          {an(2025, 8, 1, 1, 15), an(2025, 8, 1, 1, 30), 1}};
    EXPECT_EQ(o.bosluklar, beklenen);
    // 1 + 9 + 2, the same as 112 - 100: nothing is lost to the gaps.
    EXPECT_EQ(toplam(o.seri)[0], 12);
}

// A consumption belongs to its own interval alone, so a missing row cannot be recovered from its
// neighbours as it can with indexes. The month is built twice, with and without gaps, to see its
// completeness flag change.
TEST(Okuma, GapInAConsumptionFileIsMissingAndTheMonthIncomplete)
{
    std::string metin = "Tarih;Saat;Aktif;Endüktif;Kapasitif\n";
    // 1 February 2026 to 1 March, hourly, with 03:00–05:00 on the 2nd absent
    // and an empty cell at 10:00 on the 3rd.
    for (Dakika t = an(2026, 2, 1, 1); t <= an(2026, 3, 1, 0); t += 60) {
        // Leaves out the stamps 03:00, 04:00 and 05:00, which close the three hours from 02:00 to
        // 05:00.
        if (t > an(2026, 2, 2, 2) && t <= an(2026, 2, 2, 5))
            continue;
        // The date starts at 0 with the year, month at 5, day at 8 and the clock time at 11. The
        // pieces are put together again as day.month.year with the time in a column of its own.
        const std::string z = ZamanMetni(t);
        const std::string aktif = t == an(2026, 2, 3, 10) ? "" : "2";
        metin += z.substr(8, 2) + "." + z.substr(5, 2) + "." + z.substr(0, 4) + ";" +
                 z.substr(11, 5) + ";" + aktif + ";1;0\n";
    }
    // Constant values would read as indexes that never move.
    OkumaAyarlari a;
    a.tur = DegerTuru::Tuketim;
    const ProfilOkumasi o = tekOku(metinTablosu("k.csv", metin), a);
    ASSERT_TRUE(o.tamam()) << o.hata;
    // All 672 hours of February keep a place in the series, the four missing ones included.
    EXPECT_EQ(o.seri.boyut(), 28u * 24u);
    // A row that is absent and a row whose active cell is empty are reported in the same way.
    const std::vector<Bosluk> beklenen = {{an(2026, 2, 2, 2), an(2026, 2, 2, 5), 3},
                                          {an(2026, 2, 3, 9), an(2026, 2, 3, 10), 1}};
    EXPECT_EQ(o.bosluklar, beklenen);
    // Four hours of 2 each are left out: 2 × (672 - 4) = 1336.
    EXPECT_EQ(toplam(o.seri)[0], 2 * (28 * 24 - 4));
    const auto aylar = AylaraBol(o.seri);
    ASSERT_EQ(aylar.size(), 1u);
    EXPECT_FALSE(aylar[0].tam);

    // Without the gaps the same month is whole.
    std::string tam = "Tarih;Saat;Aktif;Endüktif;Kapasitif\n";
    for (Dakika t = an(2026, 2, 1, 1); t <= an(2026, 3, 1, 0); t += 60) {
        const std::string z = ZamanMetni(t);
        // A multiple of 1440 minutes is a midnight. It is written as "24:00" but still with the
        // new day's date, so the loop below has to set the date back before the text is read.
        tam += z.substr(8, 2) + "." + z.substr(5, 2) + "." + z.substr(0, 4) + ";" +
               (t % 1440 == 0 ? "24:00" : z.substr(11, 5)) + ";2;1;0\n";
    }
    // "24:00" of the day before stands for midnight.
    for (std::size_t p = 0; (p = tam.find(";24:00", p)) != std::string::npos; p += 6) {
        // Finds where the current line begins. The header ends in a line break, so the search
        // succeeds for the first data line too.
        const std::size_t bas = tam.rfind('\n', p) + 1;
        const int yil = std::stoi(tam.substr(bas + 6, 4));
        const unsigned ay = static_cast<unsigned>(std::stoi(tam.substr(bas + 3, 2)));
        const unsigned gun = static_cast<unsigned>(std::stoi(tam.substr(bas, 2)));
        // Going back 1440 minutes lets the calendar functions handle month ends:
        // "01.03.2026;24:00" turns into "28.02.2026;24:00", the same instant.
        const std::string dun = ZamanMetni(an(yil, ay, gun) - 1440);
        // Ten characters replace ten, so p still points at the same ";24:00" when the loop steps
        // past it.
        tam.replace(bas, 10, dun.substr(8, 2) + "." + dun.substr(5, 2) + "." + dun.substr(0, 4));
    }
    const ProfilOkumasi t = tekOku(metinTablosu("t.csv", tam), a);
    ASSERT_TRUE(t.tamam()) << t.hata;
    EXPECT_TRUE(t.bosluklar.empty());
    const auto tamAylar = AylaraBol(t.seri);
    ASSERT_EQ(tamAylar.size(), 1u);
    // Midnight on 1 March closes February's last hour, so the month is complete and no second
    // month appears.
    EXPECT_TRUE(tamAylar[0].tam);
}

// A portal's three reports, one per register, joined on time.
TEST(Okuma, ThreeFilesJoinOnTime)
{
    // Each file has a consumption, a reading and a multiplier column; with default settings the
    // consumption is taken.
    const std::string baslik = "Tarih;Tüketim;Okunan Endeks Değeri;Çarpan\n";
    // The tables stand in the order active, inductive, capacitive. The second lacks 00:30 and the
    // third runs backwards in time, so joining by row position would pair the wrong values.
    const std::vector<Tablo> tablolar = {
        metinTablosu("1.8.0.csv", baslik +
                                      "01.08.2025 00:15;4;100;40\n01.08.2025 00:30;6;100;40\n"
                                      "01.08.2025 00:45;8;100;40\n01.08.2025 01:00;2;100;40\n"),
        metinTablosu("5.8.0.csv", baslik +
                                      "01.08.2025 00:15;1;100;40\n"
                                      "01.08.2025 00:45;3;100;40\n01.08.2025 01:00;0;100;40\n"),
        metinTablosu("8.8.0.csv", baslik + "01.08.2025 01:00;0;100;40\n"
                                           "01.08.2025 00:45;0,5;100;40\n"
                                           "01.08.2025 00:30;0;100;40\n"
                                           "01.08.2025 00:15;0;100;40\n")};
    const ProfilOkumasi o = TablolardanOku(tablolar, {});
    ASSERT_TRUE(o.tamam()) << o.hata;
    ASSERT_EQ(o.seri.boyut(), 4u);
    // One register missing is enough to make the whole interval missing. The active 6 at 00:30 is
    // therefore not counted: 4 + 8 + 2 = 14.
    EXPECT_EQ(o.seri.durum[1], AralikDurumu::Eksik);
    EXPECT_EQ(toplam(o.seri), (std::array<double, 3>{14, 4, 0.5}));
    EXPECT_EQ(o.bosluklar,
              (std::vector<Bosluk>{{an(2025, 8, 1, 0, 15), an(2025, 8, 1, 0, 30), 1}}));
    EXPECT_EQ(o.okuma.tur, DegerTuru::Tuketim);
    EXPECT_EQ(o.okuma.carpan, 1); // a consumption is taken as it is
    EXPECT_EQ(o.okuma.aktifSutunu, "Tüketim");
    EXPECT_EQ(o.okuma.dosyaTuru, "CSV");

    // The readings named instead: indexes times the file's multiplier.
    OkumaAyarlari a;
    // The same header may serve all three registers because each has its own file; within one file
    // that choice is refused.
    a.aktif = a.enduktif = a.kapasitif = "Okunan Endeks Değeri";
    a.tur = DegerTuru::Endeks;
    const ProfilOkumasi e = TablolardanOku(tablolar, a);
    ASSERT_TRUE(e.tamam()) << e.hata;
    // Now the Çarpan column applies. The readings all stand at 100, so the multiplier is what this
    // second reading can show.
    EXPECT_EQ(e.okuma.carpan, 40);
}

// The grid is found for each file separately before joining. Here a.csv and c.csv step by 15
// minutes and r.csv by 60, and the message names the first file along with the one that differs.
TEST(Okuma, ThreeFilesOnDifferentGridsAreRefused)
{
    const std::string baslik = "Tarih;Tüketim\n";
    const ProfilOkumasi o =
        TablolardanOku({metinTablosu("a.csv", baslik + "01.08.2025 00:15;1\n01.08.2025 00:30;1\n"),
                        metinTablosu("r.csv", baslik + "01.08.2025 01:00;1\n01.08.2025 02:00;1\n"),
                        metinTablosu("c.csv", baslik + "01.08.2025 00:15;1\n01.08.2025 00:30;1\n")},
                       {});
    EXPECT_EQ(o.hata, "Dosyaların aralıkları farklı: a.csv 15 dakika, r.csv 60 dakika.");
}

// Workbooks may count days from 1904 instead of 1900, which puts the serials 1462 days apart:
// 44408 here is the same day as 45870 in the other system. The fraction 0.0104166… is 15 minutes.
TEST(Okuma, WorkbookOf1904CountsDaysFromThere)
{
    Tablo t = sayfaTablosu("mac.xlsx", "Sayfa1",
                           {{"Tarih", "Aktif", "Endüktif", "Kapasitif"},
                            {"#44408.010416666664", "#1", "#0", "#0"},
                            {"#44408.020833333336", "#2", "#0", "#0"}});
    // Without this flag, 44408 would be read as 31 July 2021.
    t.tarih1904 = true;
    const ProfilOkumasi o = tekOku(t);
    ASSERT_TRUE(o.tamam()) << o.hata;
    EXPECT_EQ(o.seri.baslangic.front(), an(2025, 8, 1));
}

// A value from a sheet is located by sheet name and cell, not by line: the third cell of the third
// row is "Veri!C3". The quoted value is the cell's text without the builder's "#" mark.
TEST(Okuma, SheetCellsAreNamedInMessages)
{
    const ProfilOkumasi o = tekOku(sayfaTablosu("p.xlsx", "Veri",
                                                {{"Tarih", "Aktif", "Endüktif", "Kapasitif"},
                                                 {"#45870.010416666664", "#1", "#0", "#0"},
                                                 {"#45870.020833333336", "#1", "#-1", "#0"}}));
    EXPECT_EQ(o.hata, "p.xlsx, Veri!C3, \"Endüktif\" sütunu: negatif değer: \"-1\".");
}

} // namespace
} // namespace dengevar::profil
