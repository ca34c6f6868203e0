// The readers of outside files: each dialect and format turned into rows of
// cells, and every refusal with its exact message.
#include "gecici_klasor.h"
#include "tablo/hucre_tablosu.h"

#include <gtest/gtest.h>

#include <xlsxwriter.h>
#include <zip.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace dengevar::tablo;
namespace fs = std::filesystem;

using Satirlar = std::vector<std::vector<std::string>>;

// Flattens a table to its cell texts, so that one comparison covers the whole grid and a failure
// prints both sides. The number mark and the source row of each cell are lost here, which is why
// tests check sayi and kaynaklar on their own. A row without cells still gives an empty inner
// vector, so the row count is kept.
Satirlar metinler(const Tablo &t)
{
    Satirlar s;
    for (const Satir &satir : t.satirlar) {
        s.emplace_back();
        for (const Hucre &h : satir.hucreler)
            s.back().emplace_back(h.metin);
    }
    return s;
}

// Gives one source number per row kept, in table order. Numbers start at 1, and a jump such as 1,
// 2, 4 shows that the reader passed over something in between, which metinler alone cannot tell.
std::vector<std::size_t> kaynaklar(const Tablo &t)
{
    std::vector<std::size_t> k;
    for (const Satir &satir : t.satirlar)
        k.push_back(satir.kaynak);
    return k;
}

// A file of the test's own; helpers such as zipYap reuse one name.
fs::path dosyaYaz(const std::string &ad, const std::string &icerik)
{
    const fs::path yol = dengevar::test::GeciciKlasor() / ad;
    // Binary mode keeps line ends and zip bytes as given. The stream is a temporary, so it is
    // flushed and closed at the end of this statement and the file is complete before the path
    // goes back to the caller. Writing to a name already used replaces the old content.
    std::ofstream(yol, std::ios::binary) << icerik;
    return yol;
}

// ---- CSV dialects

struct CsvOrnegi
{
    // Becomes the googletest name of the case, so it must be unique in its suite and hold only
    // ASCII letters, digits and underscores.
    const char *ad;
    // The file's raw content in its own encoding. A case with NUL bytes, such as UTF-16, must
    // build the string with an explicit length, or it would end at the first NUL.
    std::string baytlar;
    std::string kodlama;
    std::string ayirici;
    Satirlar satirlar;
    // The physical line on which each expected row starts, not its index among the rows.
    std::vector<std::size_t> kaynaklar;
};

// Googletest finds this by argument-dependent lookup, so it must stay in the namespace of the
// type. Without it, a failure would print the struct as a dump of its bytes.
void PrintTo(const CsvOrnegi &o, std::ostream *os)
{
    *os << o.ad;
}

class CsvLehceleri : public testing::TestWithParam<CsvOrnegi>
{
};

TEST_P(CsvLehceleri, SatirlaraBoler)
{
    const CsvOrnegi &o = GetParam();
    // The bytes go in directly, so the name is just a label and no such file has to exist.
    const TabloOkumasi okuma = CsvOku("profil.csv", o.baytlar);
    // ASSERT rather than EXPECT: after a refusal the checks below would only add noise to the
    // message printed here.
    ASSERT_TRUE(okuma.tamam()) << okuma.hata;
    EXPECT_EQ(okuma.tablo.tur, "CSV");
    EXPECT_EQ(okuma.tablo.dosya, "profil.csv");
    EXPECT_EQ(okuma.tablo.sayfa, "");
    EXPECT_EQ(okuma.tablo.kodlama, o.kodlama);
    EXPECT_EQ(okuma.tablo.ayirici, o.ayirici);
    EXPECT_EQ(metinler(okuma.tablo), o.satirlar);
    EXPECT_EQ(kaynaklar(okuma.tablo), o.kaynaklar);
}

INSTANTIATE_TEST_SUITE_P(
    Okuyucular, CsvLehceleri,
    testing::Values(
        CsvOrnegi{"virgul_nokta_osos",
                  "tesisat_no,son_carpan_degeri,t0,ri,rc,load_profile_date\n"
                  "4001,40,1234.567,88.5,3.25,2025-08-01 00:15:00.000\n"
                  "4001,40,1235.002,88.75,3.25,2025-08-01 00:30:00.000\n",
                  "UTF-8",
                  ",",
                  {{"tesisat_no", "son_carpan_degeri", "t0", "ri", "rc", "load_profile_date"},
                   {"4001", "40", "1234.567", "88.5", "3.25", "2025-08-01 00:15:00.000"},
                   {"4001", "40", "1235.002", "88.75", "3.25", "2025-08-01 00:30:00.000"}},
                  {1, 2, 3}},
        CsvOrnegi{"noktali_virgul_ondalik_virgul_bom_crlf",
                  "\xEF\xBB\xBFTarih;Aktif (kWh);Endüktif (kVArh);Kapasitif (kVArh)\r\n"
                  "01.08.2025 00:15;3.296,18;120,5;0\r\n"
                  "01.08.2025 00:30;3.301,00;0;1,25\r\n\r\n\r\n",
                  "UTF-8 (BOM)",
                  ";",
                  {{"Tarih", "Aktif (kWh)", "Endüktif (kVArh)", "Kapasitif (kVArh)"},
                   {"01.08.2025 00:15", "3.296,18", "120,5", "0"},
                   {"01.08.2025 00:30", "3.301,00", "0", "1,25"}},
                  {1, 2, 3}},
        CsvOrnegi{"windows_1254_turkce_baslik",
                  "Tarih;Saat;End\xFC"
                  "ktif (kVArh);\xDE"
                  "ube;\xC7\x61rpan\n"
                  "01.08.2025;00:15;1,5;\xDD\xFE\xF0\xFD;40\n",
                  "Windows-1254",
                  ";",
                  {{"Tarih", "Saat", "Endüktif (kVArh)", "Şube", "Çarpan"},
                   {"01.08.2025", "00:15", "1,5", "İşğı", "40"}},
                  {1, 2}},
        CsvOrnegi{"excel_unicode_metin_utf16le",
                  std::string("\xFF\xFET\0a\0r\0i\0h\0\t\0\x5E\x01u\0b\0e\0\r\0\n\0"
                              "1\0\t\0\x3D\xD8\x00\xDE\r\0\n\0",
                              34),
                  "UTF-16LE",
                  "\t",
                  {{"Tarih", "Şube"}, {"1", "\xF0\x9F\x98\x80"}},
                  {1, 2}},
        CsvOrnegi{"sekme_ve_yalniz_cr",
                  "Zaman\tT\xC3\xBCketim\r2025-08-01 00:15\t1.5\r2025-08-01 00:30\t\r",
                  "UTF-8",
                  "\t",
                  {{"Zaman", "Tüketim"}, {"2025-08-01 00:15", "1.5"}, {"2025-08-01 00:30", ""}},
                  {1, 2, 3}},
        CsvOrnegi{"tirnaklar_ve_satir_ici_yeni_satir",
                  "\"Tarih\";\"Not\";\"De\"\"ğer\"\n"
                  "\"01.08.2025 00:15\";\"iki\nsatır; bir hücre\";\"1,5\"\n"
                  "01.08.2025 00:30;;\"\"\n",
                  "UTF-8",
                  ";",
                  {{"Tarih", "Not", "De\"ğer"},
                   {"01.08.2025 00:15", "iki\nsatır; bir hücre", "1,5"},
                   {"01.08.2025 00:30", "", ""}},
                  {1, 2, 4}},
        CsvOrnegi{"bas_aciklamasi_ve_bos_satirlar",
                  "Sayaç: 123456\n\nTarih;Tüketim\n01.08.2025 00:15;1,5\n;\n01.08.2025 "
                  "00:30;2\n;;\n\n",
                  "UTF-8",
                  ";",
                  {{"Sayaç: 123456"},
                   {"Tarih", "Tüketim"},
                   {"01.08.2025 00:15", "1,5"},
                   {"01.08.2025 00:30", "2"}},
                  {1, 3, 4, 6}}),
    [](const testing::TestParamInfo<CsvOrnegi> &i) { return std::string(i.param.ad); });

// ---- XLSX, written here by libxlsxwriter

std::string baytlar(const fs::path &yol)
{
    // Binary mode and the unformatted stream iterator keep each byte, white space and NULs
    // included. A file that cannot be opened gives an empty string, not an error.
    std::ifstream akis(yol, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(akis), {});
}

// A workbook as a meter portal's export might be: a header of shared
// strings, a date serial, numbers, a formula, a boolean, a rich text, a gap
// cell, a skipped row, and a second named sheet.
fs::path ornekXlsx(const std::string &ad, bool sabitBellek)
{
    // Called for the path alone; libxlsxwriter writes its workbook over the empty file when the
    // workbook is closed.
    const fs::path yol = dosyaYaz(ad, "");
    lxw_workbook_options secenek = {};
    // In constant memory mode libxlsxwriter flushes a row as soon as a later one is begun, so the
    // writes below must go down the sheet row by row. A cell added to an earlier row afterwards
    // would be lost.
    secenek.constant_memory = sabitBellek ? LXW_TRUE : LXW_FALSE; // inline strings then
    lxw_workbook *kitap = workbook_new_opt(yol.c_str(), &secenek);
    lxw_worksheet *sayfa = workbook_add_worksheet(kitap, "Sayfa1");
    // The order of these two calls is the order of the sheets. Sayfa1 must be added first, because
    // the tests expect it when no sheet name is given.
    lxw_worksheet *notlar = workbook_add_worksheet(kitap, "Notlar");
    lxw_format *tarih = workbook_add_format(kitap);
    // The format changes only how Excel shows the cell. The file stores a serial number, and the
    // test expects that number, not a formatted date.
    format_set_num_format(tarih, "dd.mm.yyyy hh:mm");
    lxw_format *kalin = workbook_add_format(kitap);
    format_set_bold(kalin);
    worksheet_write_string(sayfa, 0, 0, "Tarih", nullptr);
    worksheet_write_string(sayfa, 0, 1, "Aktif (kWh)", nullptr);
    worksheet_write_string(sayfa, 0, 2, "Endüktif (kVArh)", nullptr);
    worksheet_write_string(sayfa, 0, 3, "Not", nullptr);
    // Stored as days in Excel's 1900 system: 2025-08-01 is day 45870 and 00:15 is 15/1440 of a
    // day, about 0.0104167, which gives the 45870.01041666666 in XlsxSayfa1.
    lxw_datetime zaman = {2025, 8, 1, 0, 15, 0};
    worksheet_write_datetime(sayfa, 1, 0, &zaman, tarih);
    worksheet_write_number(sayfa, 1, 1, 3296.18, nullptr);
    worksheet_write_number(sayfa, 1, 2, 0.1, nullptr);
    // Comes back as the text "1", yet without the number mark, unlike a numeric cell with the same
    // text.
    worksheet_write_boolean(sayfa, 1, 3, 1, nullptr);
    // row 3 left out; in row 4 B is a gap and C a formula with its value
    worksheet_write_string(sayfa, 3, 0, "01.08.2025 00:30", nullptr);
    // libxlsxwriter does not calculate formulas, so the result 2 is handed over to be stored
    // beside "=1+1". The reader is expected to return this stored value.
    worksheet_write_formula_num(sayfa, 3, 2, "=1+1", nullptr, 2);
    // Both branches put the same visible text into D4, once as two formatted runs and once as a
    // plain string, so one expected table serves both ways of writing.
    if (!sabitBellek) {
        // The tuple's string member is a plain char pointer, hence the const_cast on the literal.
        // A null format in the second tuple means the default one.
        lxw_rich_string_tuple a = {kalin, const_cast<char *>("ölçü")};
        lxw_rich_string_tuple b = {nullptr, const_cast<char *>(" eksik")};
        // The array must end with a null pointer, since the library gets no length and reads on
        // until it finds one.
        lxw_rich_string_tuple *parcalar[] = {&a, &b, nullptr};
        worksheet_write_rich_string(sayfa, 3, 3, parcalar, nullptr);
    } else {
        worksheet_write_string(sayfa, 3, 3, "ölçü eksik", nullptr);
    }
    worksheet_write_string(notlar, 0, 0, "Sayaç", nullptr);
    worksheet_write_number(notlar, 0, 1, 123456, nullptr);
    // Closing is what writes the file and frees the workbook with its sheets and formats, so none
    // of those pointers may be used afterwards. It is EXPECT because ASSERT macros return without
    // a value and cannot stand in a function that returns a path.
    EXPECT_EQ(workbook_close(kitap), LXW_NO_ERROR);
    return yol;
}

// Sheet row 3 was never written, so it has no entry here, and the third entry is sheet row 4. In
// that row the unwritten B cell must appear as an empty text, or the formula's 2 would slide from
// column C to B.
const Satirlar XlsxSayfa1 = {{"Tarih", "Aktif (kWh)", "Endüktif (kVArh)", "Not"},
                             {"45870.01041666666", "3296.18", "0.1", "1"},
                             {"01.08.2025 00:30", "", "2", "ölçü eksik"}};

// A zip of the given files, built with libzip.
using ZipIcerigi = std::vector<std::pair<std::string, std::string>>;

std::string zipYap(const ZipIcerigi &dosyalar)
{
    // As in ornekXlsx, this is wanted for the path. The empty file is removed next, so that libzip
    // creates the archive from nothing.
    const fs::path yol = dosyaYaz("yapilan.zip", "");
    fs::remove(yol);
    int hata = 0;
    zip_t *z = zip_open(yol.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &hata);
    for (const auto &[ad, icerik] : dosyalar) {
        // The last argument 0 means that libzip does not take over the buffer. It reads the data
        // only in zip_close, so the strings must live until then; binding the pairs by reference
        // keeps the pointers on the caller's data and not on a copy that ends with each loop
        // round.
        zip_source_t *kaynak = zip_source_buffer(z, icerik.data(), icerik.size(), 0);
        // Once added, the source belongs to the archive and must not be freed here.
        zip_file_add(z, ad.c_str(), kaynak, ZIP_FL_ENC_UTF_8);
    }
    // Nothing is in the file until this call, so the bytes can be read only after it. The result
    // is a copy, so a later call that reuses the file name leaves earlier results as they were.
    zip_close(z);
    return baytlar(yol);
}

std::string zipYap(const std::string &ad, const std::string &icerik)
{
    return zipYap(ZipIcerigi{{ad, icerik}});
}

// A workbook of the least parts, its one sheet's XML given: what other
// writers than Excel put in the files, and what a broken file holds.
std::string elYapimiXlsx(const std::string &sayfa, const std::string &paylasilan,
                         const std::string &kitapAyari = "")
{
    // The default namespace and the r prefix are put on each root element, since r:id in the sheet
    // entry below is not well formed XML without its declaration.
    const std::string ns = R"(xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" )"
                           R"(xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/)"
                           R"(relationships")";
    const std::string rel = R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/)"
                            R"(2006/relationships">)";
    // The part names are unusual on purpose for the lookup through relationships. The sheet has
    // rId7, and its target starts at the package root with a ".." step:
    // /xl/sayfalar/../worksheets/veri.xml must become xl/worksheets/veri.xml. The shared strings
    // target is relative to the folder of the workbook, so metinler.xml means xl/metinler.xml.
    return zipYap(ZipIcerigi{
        {"xl/workbook.xml", "<workbook " + ns + ">" + kitapAyari +
                                R"(<sheets><sheet name="Veri" sheetId="1" r:id="rId7"/>)"
                                R"(</sheets></workbook>)"},
        {"xl/_rels/workbook.xml.rels",
         rel + R"(<Relationship Id="rId7" Type="http://x/worksheet" )"
               R"(Target="/xl/sayfalar/../worksheets/veri.xml"/><Relationship Id="rId8" )"
               R"(Type="http://x/sharedStrings" Target="metinler.xml"/></Relationships>)"},
        {"xl/metinler.xml", "<sst " + ns + ">" + paylasilan + "</sst>"},
        {"xl/worksheets/veri.xml",
         "<worksheet " + ns + "><sheetData>" + sayfa + "</sheetData></worksheet>"}});
}

// The parameter is the sabitBellek flag of ornekXlsx, so each test below runs on a file with
// shared strings and on one with inline strings, and must see the same cells.
class XlsxYazimlari : public testing::TestWithParam<bool>
{
};

TEST_P(XlsxYazimlari, IlkSayfaHucreleriyle)
{
    // Each parameter value writes under its own name, and the other test uses two more, so no run
    // reads a workbook left by another.
    const fs::path yol = ornekXlsx(GetParam() ? "sabit.xlsx" : "ornek.xlsx", GetParam());
    const TabloOkumasi okuma = TabloOku(yol.string());
    ASSERT_TRUE(okuma.tamam()) << okuma.hata;
    const Tablo &t = okuma.tablo;
    EXPECT_EQ(t.tur, "XLSX");
    EXPECT_EQ(t.sayfa, "Sayfa1");
    EXPECT_EQ(t.kodlama, "");
    EXPECT_EQ(t.ayirici, "");
    EXPECT_FALSE(t.tarih1904);
    EXPECT_EQ(metinler(t), XlsxSayfa1);
    // The missing sheet row 3 shows up as the jump from 2 to 4.
    EXPECT_EQ(kaynaklar(t), (std::vector<std::size_t>{1, 2, 4}));
    // Numbers are marked as such, texts, booleans and gaps are not.
    EXPECT_TRUE(t.satirlar[1].hucreler[0].sayi);
    EXPECT_TRUE(t.satirlar[1].hucreler[1].sayi);
    EXPECT_FALSE(t.satirlar[1].hucreler[3].sayi);
    EXPECT_FALSE(t.satirlar[0].hucreler[0].sayi);
    EXPECT_FALSE(t.satirlar[2].hucreler[1].sayi);
    EXPECT_TRUE(t.satirlar[2].hucreler[2].sayi);
    // Both arguments are indexes from 0 into the table read, not sheet numbers. Index 2 is the
    // third row kept, whose source is 4, and column index 2 is C, hence C4.
    EXPECT_EQ(t.konum(2, 2), "Sayfa1!C4");
}

TEST_P(XlsxYazimlari, AdiVerilenSayfa)
{
    const fs::path yol = ornekXlsx(GetParam() ? "sabit2.xlsx" : "ornek2.xlsx", GetParam());
    EXPECT_EQ(SayfaAdlari(yol.string()), (std::vector<std::string>{"Sayfa1", "Notlar"}));
    // Here the bytes are read and not the path, so the name given need not match the file. Asking
    // for the second sheet shows that the name decides and not the order.
    const TabloOkumasi okuma = XlsxOku("ornek.xlsx", baytlar(yol), "Notlar");
    ASSERT_TRUE(okuma.tamam()) << okuma.hata;
    EXPECT_EQ(okuma.tablo.sayfa, "Notlar");
    EXPECT_EQ(metinler(okuma.tablo), (Satirlar{{"Sayaç", "123456"}}));
}

INSTANTIATE_TEST_SUITE_P(Okuyucular, XlsxYazimlari, testing::Bool(),
                         [](const testing::TestParamInfo<bool> &i) {
                             // Named by the storage of the texts: true is constant memory mode
                             // with strings inside the cells, false the shared string table.
                             return std::string(i.param ? "satir_ici_metinler"
                                                        : "paylasilan_metinler");
                         });

// One hand-made sheet and its expected outcome. If hata is filled, the case is a refusal and
// satirlar and kaynaklar are not compared; otherwise those two are the expected table.
struct ElXlsx
{
    const char *ad;
    // Only the row elements; elYapimiXlsx adds the sheetData and worksheet elements around them.
    std::string sayfa;
    // Only the si elements of the shared string table. A cell with t="s" refers to them by an
    // index that starts at 0.
    std::string paylasilan;
    // Placed in the workbook part before the sheets element; used to switch the date system.
    std::string kitapAyari;
    Satirlar satirlar;
    std::vector<std::size_t> kaynaklar;
    std::string hata; // the refusal after "'el.xlsx': ", or empty
};

void PrintTo(const ElXlsx &o, std::ostream *os)
{
    *os << o.ad;
}

class ElYapimiXlsx : public testing::TestWithParam<ElXlsx>
{
};

TEST_P(ElYapimiXlsx, HucrelerVeRetler)
{
    const ElXlsx &o = GetParam();
    const TabloOkumasi okuma =
        XlsxOku("el.xlsx", elYapimiXlsx(o.sayfa, o.paylasilan, o.kitapAyari));
    if (!o.hata.empty()) {
        EXPECT_EQ(okuma.hata, "'el.xlsx': " + o.hata);
        // A refusal must not leave half a table. In the sirasiz_satir case row 3 is already well
        // formed when row 2 turns up, and still no row may come back.
        EXPECT_TRUE(okuma.tablo.satirlar.empty());
        return;
    }
    ASSERT_TRUE(okuma.tamam()) << okuma.hata;
    EXPECT_EQ(okuma.tablo.sayfa, "Veri");
    EXPECT_EQ(metinler(okuma.tablo), o.satirlar);
    EXPECT_EQ(kaynaklar(okuma.tablo), o.kaynaklar);
    // The expectation is taken from the input: the flag must be set exactly when the case's
    // workbook settings mention date1904. A case with date1904="0" would need another check.
    EXPECT_EQ(okuma.tablo.tarih1904, o.kitapAyari.find("date1904") != std::string::npos);
}

// The first case starts at B2, so an empty A cell is expected; the runs "End" and "üktif " are
// joined with the trailing space kept, the phonetic run is left out and the error cell is empty.
// Cells and rows without a reference take the next place, hence rows 1 and 2. Excel's last column
// is XFD, number 16384; XFE is 24*676 + 6*26 + 5 = 16385 and is refused. Shared index 4 is refused
// because the table holds one string.
INSTANTIATE_TEST_SUITE_P(
    Okuyucular, ElYapimiXlsx,
    testing::Values(
        ElXlsx{"zengin_metin_okunussuz_ve_hata_hucresi",
               R"(<row r="2"><c r="B2" t="s"><v>0</v></c><c r="C2" t="e"><v>#DIV/0!</v></c>)"
               R"(<c r="D2" t="str"><f>A1</f><v>formül</v></c></row>)",
               R"(<si><r><t>End</t></r><r><rPr><b/></rPr><t xml:space="preserve">üktif </t>)"
               R"(</r><rPh sb="0" eb="1"><t>ヨミ</t></rPh></si>)",
               "",
               {{"", "Endüktif ", "", "formül"}},
               {2},
               ""},
        ElXlsx{"basvurusuz_hucre_ve_satirlar",
               R"(<row><c><v>1</v></c><c><v>2</v></c></row><row><c t="inlineStr"><is><t>a)"
               R"(</t></is></c></row>)",
               "",
               R"(<workbookPr date1904="1"/>)",
               {{"1", "2"}, {"a"}},
               {1, 2},
               ""},
        ElXlsx{"sirasiz_satir",
               R"(<row r="3"><c r="A3"><v>1</v></c></row><row r="2"/>)",
               "",
               "",
               {},
               {},
               "Veri: satır 2 sırasız"},
        ElXlsx{"olmayan_paylasilan_metin",
               R"(<row r="1"><c r="B1" t="s"><v>4</v></c></row>)",
               "<si><t>x</t></si>",
               "",
               {},
               {},
               "Veri!B1: paylaşılan metin 4 yok"},
        ElXlsx{"gecersiz_basvuru",
               R"(<row r="1"><c r="1A"><v>1</v></c></row>)",
               "",
               "",
               {},
               {},
               "Veri: geçersiz hücre başvurusu '1A'"},
        ElXlsx{"son_sutundan_sonra",
               R"(<row r="1"><c r="XFE1"><v>1</v></c></row>)",
               "",
               "",
               {},
               {},
               "Veri: geçersiz hücre başvurusu 'XFE1'"},
        ElXlsx{"bos_sayfa",
               R"(<row r="1"><c r="A1" s="3"/></row>)",
               "",
               "",
               {},
               {},
               "'Veri' sayfası boş; okunacak tablo yok"},
        ElXlsx{"bozuk_xml",
               R"(<row r="1"><c r="A1"><v>1</v></row>)",
               "",
               "",
               {},
               {},
               "xl/worksheets/veri.xml bozuk XML (satır 1)"}),
    [](const testing::TestParamInfo<ElXlsx> &i) { return std::string(i.param.ad); });

// ---- HTML tables

struct HtmlOrnegi
{
    // Serves as the test name and also as the name of the file written, so it must suit both.
    const char *ad;
    std::string baytlar;
    std::string kodlama;
    Satirlar satirlar;
    // Counts the tr elements of the table that is read, from 1. Lines of the file and rows of
    // other tables do not count.
    std::vector<std::size_t> kaynaklar;
};

void PrintTo(const HtmlOrnegi &o, std::ostream *os)
{
    *os << o.ad;
}

class HtmlTablolari : public testing::TestWithParam<HtmlOrnegi>
{
};

TEST_P(HtmlTablolari, SatirlaraBoler)
{
    const HtmlOrnegi &o = GetParam();
    // The content is HTML under an .xls name, so the test passes only if the reader goes by the
    // content.
    const fs::path yol = dosyaYaz(std::string(o.ad) + ".xls", o.baytlar);
    const TabloOkumasi okuma = TabloOku(yol.string());
    ASSERT_TRUE(okuma.tamam()) << okuma.hata;
    EXPECT_EQ(okuma.tablo.tur, "HTML");
    EXPECT_EQ(okuma.tablo.kodlama, o.kodlama);
    EXPECT_EQ(metinler(okuma.tablo), o.satirlar);
    EXPECT_EQ(kaynaklar(okuma.tablo), o.kaynaklar);
    // HTML tables have no sheets, so the list of names must be empty even though the file can be
    // read.
    EXPECT_TRUE(SayfaAdlari(yol.string()).empty());
}

// Where a file has two tables, the expected rows are those of the one with more rows. A rowspan
// repeats its text downwards, while a colspan leaves empty cells to its right. In the last case B
// fills the second column of rows 1 to 4, so in row 4 the cell f lands in the third column, and
// row 5 holds g alone. In the first case the third tr has nothing but a no-break space and is
// dropped, so the numbers are 1, 2 and 4.
INSTANTIATE_TEST_SUITE_P(
    Okuyucular, HtmlTablolari,
    testing::Values(
        HtmlOrnegi{"portal_disa_aktarimi",
                   "<html><head><meta charset=\"utf-8\"><title>Rapor</title></head><body>\n"
                   "<table><tr><td>Yük profili raporu</td></tr></table>\n"
                   "<table border=1>\n<thead><tr><th> Tarih </th><th>Tüketim\n (kWh)</th></tr>"
                   "</thead>\n<tbody><tr><td>01.08.2025&nbsp;00:15</td><td>3.296,18</td></tr>\n"
                   "<tr><td></td><td>&nbsp;</td></tr>\n"
                   "<tr><td>01.08.2025<br>00:30</td><td><b>1,5</b></td></tr></tbody></table>"
                   "</body></html>",
                   "UTF-8",
                   {{"Tarih", "Tüketim (kWh)"},
                    {"01.08.2025 00:15", "3.296,18"},
                    {"01.08.2025 00:30", "1,5"}},
                   {1, 2, 4}},
        HtmlOrnegi{"windows_1254_ve_colspan",
                   "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; "
                   "charset=windows-1254\"></head><body><table>"
                   "<tr><th colspan=\"2\">Zaman</th><th>End\xFC"
                   "ktif</th></tr>"
                   "<tr><td>01.08.2025</td><td>00:15</td><td>\xDD\xFE\xF0\xFD</td></tr>"
                   "</table></body></html>",
                   "Windows-1254",
                   {{"Zaman", "", "Endüktif"}, {"01.08.2025", "00:15", "İşğı"}},
                   {1, 2}},
        HtmlOrnegi{"ic_ice_tablo_ve_bicimsiz_etiketler",
                   "\xEF\xBB\xBF  <table><tr><td><table><tr><td>a<td>b<tr><td>c<td>d</table>"
                   "</td></tr></table>",
                   "UTF-8 (BOM)",
                   {{"a", "b"}, {"c", "d"}},
                   {1, 2}},
        // A day's date written once for its rows; rowspan 0 reaches the table's end.
        HtmlOrnegi{"rowspan_tarih",
                   "<table><tr><th>Tarih</th><th>Saat</th><th>Tüketim</th></tr>"
                   "<tr><td rowspan=\"2\">01.08.2025</td><td>00:15</td><td>1</td></tr>"
                   "<tr><td>00:30</td><td>2</td></tr>"
                   "<tr><td rowspan=0>02.08.2025</td><td>00:15</td><td>3</td></tr>"
                   "<tr><td>00:30</td><td>4</td></tr></table>",
                   "UTF-8",
                   {{"Tarih", "Saat", "Tüketim"},
                    {"01.08.2025", "00:15", "1"},
                    {"01.08.2025", "00:30", "2"},
                    {"02.08.2025", "00:15", "3"},
                    {"02.08.2025", "00:30", "4"}},
                   {1, 2, 3, 4, 5}},
        // Spans in the middle and past a row's last own cell keep later cells
        // in their columns; the empty row still counts for the span.
        HtmlOrnegi{"rowspan_ortada_ve_sonda",
                   "<table><tr><td>a</td><td rowspan=4>B</td><td colspan=2 rowspan=2>C</td></tr>"
                   "<tr><td>d</td></tr><tr></tr><tr><td>e</td><td>f</td></tr>"
                   "<tr><td>g</td></tr></table>",
                   "UTF-8",
                   {{"a", "B", "C", ""}, {"d", "B", "C", ""}, {"", "B"}, {"e", "B", "f"}, {"g"}},
                   {1, 2, 3, 4, 5}}),
    [](const testing::TestParamInfo<HtmlOrnegi> &i) { return std::string(i.param.ad); });

// ---- Binary XLS, kept in veri/ (tools/xls-ornek/yap.pl writes it)

TEST(XlsOku, SayfalariVeHucreleri)
{
    // OKUYUCULAR_VERI must be a string literal set by the build, since it is joined to the file
    // name at compile time.
    const std::string yol = OKUYUCULAR_VERI "/profil.xls";
    EXPECT_EQ(SayfaAdlari(yol), (std::vector<std::string>{"Yük Profili", "Notlar"}));
    const TabloOkumasi okuma = TabloOku(yol);
    ASSERT_TRUE(okuma.tamam()) << okuma.hata;
    const Tablo &t = okuma.tablo;
    EXPECT_EQ(t.tur, "XLS");
    EXPECT_EQ(t.sayfa, "Yük Profili");
    EXPECT_EQ(metinler(t), (Satirlar{{"Tarih", "Aktif (kWh)", "Endüktif (kVArh)", "Not"},
                                     {"2025-08-01 00:15:00", "3296.18", "12", "ölçüldü"},
                                     {"2025-08-01 00:30:00", "0.1", "", "eksik"}}));
    EXPECT_EQ(kaynaklar(t), (std::vector<std::size_t>{1, 2, 3}));
    // In this format the date arrives as finished text, 2025-08-01 00:15:00, so it is not marked
    // as a number. The XLSX reader gives a marked serial number for the same kind of cell, and
    // code that uses the tables has to handle both.
    EXPECT_FALSE(t.satirlar[1].hucreler[0].sayi);
    EXPECT_TRUE(t.satirlar[1].hucreler[1].sayi);
    EXPECT_TRUE(t.satirlar[1].hucreler[2].sayi);
    // Indexes from 0 again: the second row kept is sheet row 2 and column index 1 is B.
    EXPECT_EQ(t.konum(1, 1), "Yük Profili!B2");

    const TabloOkumasi notlar = XlsOku("profil.xls", baytlar(yol), "Notlar");
    ASSERT_TRUE(notlar.tamam()) << notlar.hata;
    EXPECT_EQ(metinler(notlar.tablo), (Satirlar{{"Sayaç", "123456"}}));
}

// A broken workbook on which FreeXL reads past its buffer (found by fuzzing):
// a plain refusal without sanitizers, the reader's child process stopped by
// the sanitizer with them; the program goes on either way.
// The broken workbook is profil.xls with the bytes of freexl_tasma.yama
// changed, each checked against the byte it replaces.
std::string tasmaDosyasi()
{
    std::string xls = baytlar(OKUYUCULAR_VERI "/profil.xls");
    std::ifstream yama(OKUYUCULAR_VERI "/freexl_tasma.yama");
    std::string satir;
    // Each line of the patch holds an offset, the old byte and the new byte, all in hex. Blank
    // lines and lines that begin with # are skipped.
    while (std::getline(yama, satir)) {
        if (satir.empty() || satir[0] == '#')
            continue;
        std::istringstream s(satir);
        std::size_t yer = 0;
        // Plain unsigned, because extracting into an unsigned char would take one character of the
        // text instead of a hex number.
        unsigned eski = 0, yeni = 0;
        s >> std::hex >> yer >> eski >> yeni;
        // An empty result tells the caller that the patch does not fit: a line that does not
        // parse, an offset past the end, or another byte than the one expected. The cast matters
        // where char is signed: a byte 0xD0 would otherwise be compared as -48 and never equal
        // 0xD0.
        if (!s || yer >= xls.size() || static_cast<unsigned char>(xls[yer]) != eski)
            return {};
        xls[yer] = static_cast<char>(yeni);
    }
    const std::string yol = dengevar::test::GeciciYol("okuyucular_freexl_tasma.xls");
    std::ofstream(yol, std::ios::binary) << xls;
    return yol;
}

TEST(XlsOku, KutuphaneninTasmasiYalnizRetOlur)
{
    const std::string yol = tasmaDosyasi();
    ASSERT_FALSE(yol.empty()) << "freexl_tasma.yama does not fit profil.xls";
    const TabloOkumasi okuma = TabloOku(yol);
    // Both outcomes are joined in one condition, since the build decides which one occurs. The
    // message is streamed after it because EXPECT_TRUE by itself would print only that the
    // condition was false.
    EXPECT_TRUE(okuma.hata ==
                    "'" + yol +
                        "': bozuk ya da desteklenmeyen XLS dosyası (FreeXL hata kodu -20)" ||
                okuma.hata == "'" + yol + "': bozuk XLS dosyası (okunurken okuyucu durdu)")
        << okuma.hata;
    EXPECT_TRUE(okuma.tablo.satirlar.empty());
    EXPECT_TRUE(TabloOku(OKUYUCULAR_VERI "/profil.xls").tamam()); // and the next file reads
}

// ---- Refusals, with the exact message

// A zip whose one entry claims to unpack to 300 MiB, as a bomb's would: its
// sizes in the local and the central header are rewritten.
std::string sisirilmisZip()
{
    // A normal one-entry archive comes first, so everything except the two claimed sizes is what
    // libzip wrote. The entry has the name that the XLSX reader opens, so the reader does reach
    // the size check.
    std::string b = zipYap("xl/workbook.xml", std::string(1000, 'a'));
    // Zip headers store their numbers with the lowest byte first: 300 MiB is 0x12C00000 and is
    // written as 00 00 C0 12.
    auto yaz32 = [&b](std::size_t yer, std::uint32_t deger) {
        for (int i = 0; i < 4; ++i)
            b[yer + i] = static_cast<char>((deger >> (8 * i)) & 0xFF);
    };
    // The local header of the first entry starts at byte 0 and has the unpacked size at offset 22.
    // The value is above the 256 MiB named in the expected message.
    yaz32(22, 300u << 20);
    // The central directory header is found by its signature and holds the same size at offset 24.
    // Both places are changed so that they agree.
    yaz32(b.find("PK\x01\x02") + 24, 300u << 20);
    return b;
}

struct Ret
{
    const char *ad;
    std::string dosyaAdi;
    // A function and not a finished string, so files such as the sample workbook are made when the
    // test runs and not while the cases are being registered. As a plain function pointer it
    // accepts only lambdas without captures.
    std::string (*baytlar)();
    // The sheet asked for; empty where the case does not name one.
    std::string sayfa;
    std::string mesaj; // "{yol}" stands for the path the test wrote
};

void PrintTo(const Ret &r, std::ostream *os)
{
    *os << r.ad;
}

class Retler : public testing::TestWithParam<Ret>
{
};

TEST_P(Retler, TurkceSebebiSoyler)
{
    const Ret &r = GetParam();
    // The bytes are made before this file is opened. Helpers called on the way write under names
    // of their own, so dosyaAdi in a case must differ from those, such as yapilan.zip and
    // kitap_kaynak.xlsx.
    const fs::path yol = dosyaYaz(r.dosyaAdi, r.baytlar());
    const TabloOkumasi okuma = TabloOku(yol.string(), r.sayfa);
    std::string beklenen = r.mesaj;
    // The path is known only at run time, so the five characters of the mark are replaced here.
    // Just the first mark is replaced, and a message should hold no more than one.
    if (const auto yer = beklenen.find("{yol}"); yer != std::string::npos)
        beklenen.replace(yer, 5, yol.string());
    EXPECT_EQ(okuma.hata, beklenen);
    EXPECT_TRUE(okuma.tablo.satirlar.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Okuyucular, Retler,
    testing::Values(
        Ret{"kodlama", "kodlama.csv",
            [] { return std::string("Tarih;Aktif\n01.08.2025;1\n01.08.2025;\x81\n"); }, "",
            "'{yol}': satır 3: okunamayan kodlama (0x81 baytı ne UTF-8 ne Windows-1254 olarak "
            "okunabiliyor)"},
        Ret{"bom_ile_gecersiz_utf8", "bom.csv",
            [] { return std::string("\xEF\xBB\xBFTarih\n\xC3(\n"); }, "",
            "'{yol}': satır 2: okunamayan kodlama (dosya UTF-8 olarak işaretli ama geçersiz UTF-8 "
            "baytları var)"},
        Ret{"yarim_utf16", "utf16.csv",
            [] {
                return std::string("\xFF\xFE"
                                   "a\0\n\0\x00\xDC",
                                   8);
            },
            "",
            "'{yol}': satır 2: okunamayan kodlama (dosya UTF-16 olarak işaretli ama geçersiz "
            "UTF-16 var)"},
        Ret{"kapanmayan_tirnak", "tirnak.csv",
            [] { return std::string("Tarih;Not\n01.08.2025;\"açık\n\n"); }, "",
            "'{yol}': satır 2: tırnak açılmış ama kapanmamış"},
        Ret{"tirnaktan_sonra_metin", "tirnak2.csv",
            [] { return std::string("Tarih,Not\n\"01.08.2025\"x,1\n"); }, "",
            "'{yol}': satır 2: kapanan tırnaktan sonra ayırıcı ya da satır sonu bekleniyordu"},
        Ret{"bos_dosya", "bos.csv", [] { return std::string("\r\n\n \n"); }, "",
            "'{yol}': dosya boş; okunacak tablo yok"},
        Ret{"tablo_degil", "resim.png",
            [] { return std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16); }, "",
            "'{yol}': satır 3: metin olmayan bayt var; dosya bir tablo değil (CSV, XLSX, XLS ya "
            "da HTML tablosu beklenirdi)"},
        Ret{"bozuk_zip", "bozuk.xlsx", [] { return std::string("PK\x03\x04 bu bir zip değil"); },
            "", "'{yol}': bozuk XLSX dosyası (zip açılamadı)"},
        Ret{"xlsx_olmayan_zip", "notlar.xlsx", [] { return zipYap("notlar.txt", "merhaba"); }, "",
            "'{yol}': xl/workbook.xml bölümü yok; bir XLSX çalışma kitabı değil"},
        Ret{"dtd_iceren_xml", "dtd.xlsx",
            [] {
                return zipYap("xl/workbook.xml",
                              "<!DOCTYPE w [<!ENTITY a \"aaaa\">]><workbook>&a;</workbook>");
            },
            "", "'{yol}': xl/workbook.xml DTD içeriyor; kabul edilmez"},
        Ret{"zip_bombasi", "bomba.xlsx", sisirilmisZip, "",
            "'{yol}': xl/workbook.xml açıldığında 256 MiB'tan büyük; bu kadar büyük bir sayfa "
            "okunmaz"},
        Ret{"xlsx_sayfasi_yok", "kitap.xlsx",
            [] { return baytlar(ornekXlsx("kitap_kaynak.xlsx", false)); }, "Veri",
            "'{yol}': 'Veri' adlı sayfa yok; sayfalar: Sayfa1, Notlar"},
        Ret{"xls_sayfasi_yok", "kitap.xls", [] { return baytlar(OKUYUCULAR_VERI "/profil.xls"); },
            "Veri", "'{yol}': 'Veri' adlı sayfa yok; sayfalar: Yük Profili, Notlar"},
        Ret{"bozuk_xls", "bozuk.xls",
            [] {
                return std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1 kırık") +
                       std::string(600, '\0');
            },
            "", "'{yol}': bozuk ya da desteklenmeyen XLS dosyası (FreeXL hata kodu -11)"},
        Ret{"excel_2003_xml", "rapor.xls",
            [] {
                return std::string(
                    "<?xml version=\"1.0\"?>\n<Workbook xmlns=\"urn:schemas-microsoft-com:office:"
                    "spreadsheet\"><Worksheet><Table><Row><Cell><Data>1</Data></Cell></Row>"
                    "</Table></Worksheet></Workbook>");
            },
            "",
            "'{yol}': Excel 2003 XML tablosu okunmuyor; dosyayı Excel'de .xlsx olarak kaydedip "
            "onu açın"},
        Ret{"tablosuz_html", "sayfa.xls",
            [] { return std::string("<html><body><p>Rapor bulunamadı</p></body></html>"); }, "",
            "'{yol}': HTML dosyasında satırı olan bir tablo yok"}),
    [](const testing::TestParamInfo<Ret> &i) { return std::string(i.param.ad); });

TEST(TabloOku, BuyukDosyayiOkumadanReddeder)
{
    const fs::path yol = dosyaYaz("buyuk.csv", "Tarih;Aktif\n");
    // One byte above the bound is the smallest size that must be refused.
    fs::resize_file(yol, EnBuyukDosya + 1); // sparse: nothing is written
    const TabloOkumasi okuma = TabloOku(yol.string());
    EXPECT_EQ(okuma.hata, "'" + yol.string() +
                              "': dosya 64 MiB'tan büyük; bu kadar büyük bir yük profili okunmaz");
    // The file is now a short text followed by NULs, so it is still refused, but for its content.
    // That other message shows that the size check let it through and the bytes were looked at.
    fs::resize_file(yol, EnBuyukDosya); // exactly the bound is read
    EXPECT_NE(TabloOku(yol.string()).hata.find("metin olmayan bayt"), std::string::npos);
    fs::remove(yol);
}

TEST(TabloOku, OlmayanDosyaYoluyla)
{
    // The folder yok is missing as well, so a path with no parent folder must give the same plain
    // message as a missing file.
    const std::string yol = (dengevar::test::GeciciKlasor() / "yok" / "profil.csv").string();
    EXPECT_EQ(TabloOku(yol).hata, "'" + yol + "': dosya bulunamadı");
}

TEST(TabloOku, CsvyiIceriktenTanir)
{
    // An .xls name over CSV text: choosing the reader by the extension would send this to the XLS
    // reader and fail.
    const fs::path yol = dosyaYaz("profil.xls", "Tarih;Aktif\n01.08.2025 00:15;1,5\n");
    const TabloOkumasi okuma = TabloOku(yol.string());
    ASSERT_TRUE(okuma.tamam()) << okuma.hata;
    EXPECT_EQ(okuma.tablo.tur, "CSV");
    // With TabloOku the table keeps the full path as given, where CsvOku keeps whatever name its
    // caller passed.
    EXPECT_EQ(okuma.tablo.dosya, yol.string());
    EXPECT_EQ(metinler(okuma.tablo), (Satirlar{{"Tarih", "Aktif"}, {"01.08.2025 00:15", "1,5"}}));
}

} // namespace
