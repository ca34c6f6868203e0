// Writes the seed corpora of the fuzz targets: number texts, plant lines,
// plant files, meter readings, small AVI files and price lists, each corpus
// into its own folder.
#include "avi.h"
#include "fiyat.h"
#include "rezonans.h"
#include "sayac.h"
#include "sayi_metni.h"
#include "tesis_dosyasi.h"

#include <zip.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

// The counter is taken by reference and advanced here, so successive calls give tohum0, tohum1 and
// so on. Callers set it back to 0 when they move to another folder; within one folder it must keep
// running, or a later seed would overwrite an earlier one. Binary mode keeps line ends and NUL
// bytes as given.
static void yaz(const fs::path &klasor, int &sira, const std::string &icerik)
{
    std::ofstream(klasor / ("tohum" + std::to_string(sira++)), std::ios::binary) << icerik;
}

// A workbook of the parts the xlsx reader looks at, each stored or deflated;
// stored parts let the fuzzer change the XML itself.
static std::string kucukXlsx(bool sikistir)
{
    // The parts refer to each other, so a change to one may need a change to another: the t="s"
    // cells hold positions in sharedStrings.xml (0 is "Tarih", 1 is the text split over two runs),
    // and the sheets are found through rId1 and rId2. One sheet target is relative and the other
    // is absolute with a ".." in it, so both path forms are seeded.
    const std::vector<std::pair<const char *, std::string>> parcalar = {
        {"_rels/.rels",
         R"(<?xml version="1.0"?><Relationships xmlns="http://schemas.openxmlformats.org/)"
         R"(package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.)"
         R"(openxmlformats.org/officeDocument/2006/relationships/officeDocument" )"
         R"(Target="xl/workbook.xml"/></Relationships>)"},
        {"xl/workbook.xml",
         R"(<?xml version="1.0"?><workbook xmlns="http://schemas.openxmlformats.org/)"
         R"(spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/)"
         R"(officeDocument/2006/relationships"><workbookPr date1904="0"/><sheets>)"
         R"(<sheet name="Sayfa1" sheetId="1" r:id="rId1"/><sheet name="Notlar" sheetId="2" )"
         R"(r:id="rId2"/></sheets></workbook>)"},
        {"xl/_rels/workbook.xml.rels",
         R"(<?xml version="1.0"?><Relationships xmlns="http://schemas.openxmlformats.org/)"
         R"(package/2006/relationships"><Relationship Id="rId1" Type="x/worksheet" )"
         R"(Target="worksheets/sheet1.xml"/><Relationship Id="rId2" Type="x/worksheet" )"
         R"(Target="/xl/worksheets/../worksheets/sheet2.xml"/><Relationship Id="rId3" )"
         R"(Type="x/sharedStrings" Target="sharedStrings.xml"/></Relationships>)"},
        {"xl/sharedStrings.xml",
         R"(<?xml version="1.0"?><sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/)"
         R"(2006/main"><si><t>Tarih</t></si><si><r><t>Aktif</t></r><r><t xml:space=)"
         R"("preserve"> (kWh)</t></r></si><si/></sst>)"},
        {"xl/worksheets/sheet1.xml",
         R"(<?xml version="1.0"?><worksheet xmlns="http://schemas.openxmlformats.org/)"
         R"(spreadsheetml/2006/main"><sheetData><row r="1"><c r="A1" t="s"><v>0</v></c>)"
         R"(<c r="B1" t="s"><v>1</v></c></row><row r="2"><c r="A2"><v>45870.010416666664</v>)"
         R"(</c><c r="C2" t="inlineStr"><is><t>ölçü</t></is></c><c r="D2" t="b"><v>1</v></c>)"
         R"(<c r="E2" t="e"><v>#DIV/0!</v></c></row><row><c t="str"><f>A1</f><v>x</v></c>)"
         R"(</row></sheetData></worksheet>)"},
        {"xl/worksheets/sheet2.xml",
         R"(<worksheet><sheetData><row r="3"><c r="B3"><v>1</v></c></row></sheetData>)"
         R"(</worksheet>)"},
    };
    const fs::path gecici = fs::temp_directory_path() / "dengevar-tohum.xlsx";
    fs::remove(gecici);
    int hata = 0;
    zip_t *z = zip_open(gecici.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &hata);
    // When the archive cannot be opened, the caller gets an empty text and writes it out like any
    // other seed.
    if (!z)
        return {};
    for (const auto &[ad, icerik] : parcalar) {
        // The last argument 0 leaves the buffer with the caller, and libzip does not copy it. The
        // data is read only in zip_close, so parcalar has to live until then, and the loop must
        // bind by reference rather than to a copy.
        zip_source_t *kaynak = zip_source_buffer(z, icerik.data(), icerik.size(), 0);
        const zip_int64_t i = zip_file_add(z, ad, kaynak, ZIP_FL_ENC_UTF_8);
        zip_set_file_compression(z, static_cast<zip_uint64_t>(i),
                                 sikistir ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 0);
    }
    // libzip writes the archive on closing, so the file can be read back only after this call.
    zip_close(z);
    std::ifstream akis(gecici, std::ios::binary);
    std::string baytlar((std::istreambuf_iterator<char>(akis)), {});
    fs::remove(gecici);
    return baytlar;
}

// Load-profile files: CSV dialects, small workbooks, HTML tables. The
// binary .xls seeds are the tests' workbooks, copied by fuzz/tohum.cmake.
static void profilTohumlari(const fs::path &kok)
{
    // The dialects differ in separator, line end, encoding and number style: commas with decimal
    // points, a UTF-8 mark with semicolons and CRLF, a single-byte \xFC for ü, quoted cells
    // holding a line break and doubled quotes, and tabs with bare CR line ends.
    int sira = 0;
    for (const char *csv :
         {"tesisat_no,son_carpan_degeri,t0,ri,rc,load_profile_date\n"
          "4001,40,1234.567,88.5,3.25,2025-08-01 00:15:00.000\n"
          "4001,40,1235.002,88.75,3.25,2025-08-01 00:30:00.000\n",
          "\xEF\xBB\xBFTarih;Aktif (kWh);End\xC3\xBCktif (kVArh)\r\n01.08.2025 00:15;3.296,18;"
          "120,5\r\n01.08.2025 00:30;3.301,00;0\r\n\r\n",
          "Tarih;Saat;End\xFCktif\n01.08.2025;00:15;1,5\n",
          "\"Tarih\";\"Not\"\n\"01.08.2025\";\"iki\nsat\xC4\xB1r \"\"x\"\"\"\n;;\n",
          "Zaman\tT\xC3\xBCketim\r2025-08-01 00:15\t1.5\r"})
        yaz(kok / "csv", sira, csv);
    // UTF-16 little endian text with its byte order mark. The explicit length of 20 (2 + 10 + 8
    // bytes) is needed because the text holds NUL bytes, and it must follow any edit. The literal
    // is broken before "1" so that "\0" and "1" do not merge into one octal escape. The last four
    // bytes are a surrogate pair.
    yaz(kok / "csv", sira,
        std::string("\xFF\xFE"
                    "T\0\t\0\x5E\x01\r\0\n\0"
                    "1\0\t\0\x3D\xD8\x00\xDE",
                    20));

    sira = 0;
    yaz(kok / "xlsx", sira, kucukXlsx(false));
    yaz(kok / "xlsx", sira, kucukXlsx(true));
    yaz(kok / "xlsx", sira, kucukXlsx(false) + "N"); // odd length: the sheet "Notlar"

    sira = 0;
    // These seeds vary the structure as well as the text: a colspan with an entity and a line
    // break, a nested table with unclosed cells in windows-1254, an empty table ahead of a filled
    // one, and spans written with and without quotes, including rowspan=0.
    for (const char *html :
         {"<html><head><meta charset=\"utf-8\"></head><body><table><tr><th>Tarih</th>"
          "<th colspan=\"2\">T\xC3\xBCketim</th></tr><tr><td>01.08.2025&nbsp;00:15</td>"
          "<td>3.296,18<br>x</td></tr></table></body></html>",
          "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1254\">"
          "<table><tr><td><table><tr><td>a<td>\xDD\xFE<tr><td>c</table></table>",
          "<table></table><table><tr><td>1</td></tr></table>",
          "<table><tr><td rowspan=\"2\">01.08.2025</td><td>00:15</td><td colspan=2 "
          "rowspan=0>1</td></tr><tr><td>00:30</td></tr></table>"})
        yaz(kok / "html", sira, html);

    // The meaning of tables: a settings byte (never 0: the texts end there), then CSV
    // (three files split at form feeds).
    sira = 0;
    // A hex escape takes in every hex digit that follows it. That is why the "a" after \x87 is
    // written as \x61, and why the literal is broken between "\x40" and "Ba"; joining them would
    // change the settings byte.
    for (const char *profil :
         {"\x20tesisat_no,son_carpan_degeri,t0,ri,rc,load_profile_date\n"
          "4001,40,1234.567,88.5,3.25,2025-08-01 00:15:00.000\n"
          "4001,40,1235.002,88.75,3.25,2025-08-01 00:30:00.000\n"
          "4001,40,1236.5,89,3.25,2025-08-01 01:15:00.000\n",
          "\x02Tarih;Saat;Aktif (kWh);End\xC3\xBCktif (kVArh);Kapasitif (kVArh)\n"
          "31.07.2025;23:45;3.296,18;120,5;0\n31.07.2025;24:00;1,5;;0\n"
          "01.08.2025;00:30;2;1;0,25\n",
          "\x07Zaman;Aktif Güç (kW);Endüktif (kVAr);Kapasitif (kVAr)\n"
          "2025-08-01 00:00;100;40;0\n2025-08-01 00:05;90;30;1\n",
          "\x10Tarih;T\xC3\xBCketim;\xC3\x87\x61rpan\n01.08.2025 00:15;4;1\n01.08.2025 00:30;6;1\n"
          "\fTarih;T\xC3\xBCketim\n01.08.2025 00:15;1\n01.08.2025 00:45;3\n01.08.2025 01:00;0\n"
          "\fTarih;T\xC3\xBCketim\n01.08.2025 00:30;0,5\n01.08.2025 00:15;0\n",
          // ISO times with offsets, units in headers, a repeated header, dashes and a total.
          "\x01timestamp,active (Wh),inductive (varh),capacitive (kvarh)\n"
          "2025-07-31T20:45:00Z,1500,0,0\n2025-07-31T21:00:00.000+00:00,\"46,978\",-,0\n"
          "timestamp,active (Wh),inductive (varh),capacitive (kvarh)\n"
          "2025-08-01T00:15:00+03:00,2,N/A,0\nTotal,1548.978,0,0\n",
          // Slashed dates (month first, proved by 31), start and end columns.
          "\x40" "Ba\xC5\x9Flang\xC4\xB1\xC3\xA7;Biti\xC5\x9F;Aktif;End\xC3\xBCktif;Kapasitif\n"
          "07/31/2025 23:30;07/31/2025 23:45;1;0;0\n07/31/2025 23:45;08/01/2025 00:00;2;0;0\n",
          // A per-register report: three decimals below 1000, the index column tells the comma.
          "\x22\"Tarih\",\"T\xC3\xBCketim\",\"Endeks\"\n\"01.08.2025 "
          "00:15\",\"46,978\",\"1000,000\"\n"
          "\"01.08.2025 00:30\",\"12,500\",\"1046,978\"\n"})
        yaz(kok / "profil", sira, profil);

    sira = 0;
    // None of the eight leading bytes is zero, so building the string from a plain literal keeps
    // them all. The zeros bring the seed to 512 bytes.
    yaz(kok / "xls", sira,
        std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1") + std::string(504, '\0'));
}

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_tohum <output folder>\n");
        return 2;
    }
    // An output stream does not create folders, so the target folders have to exist before yaz is
    // called for them. Existing folders are accepted, and a second run writes the same names
    // again.
    const fs::path kok = argv[1];
    for (const char *alt : {"sayi", "tesis", "tesis_dosyasi", "sayac", "avi", "rezonans", "hesap",
                            "csv", "xlsx", "html", "xls", "profil", "fiyat"})
        fs::create_directories(kok / alt);
    fs::create_directories(kok / "profil_batarya");

    int sira = 0;
    // The L suffix matters: as double literals, 1e4930 would be out of range and 1e-4940 would
    // become zero, and 0.1 would carry a different rounding. The texts come from formatNumber, so
    // these seeds follow the writer's own format.
    const std::vector<long double> degerler = {0,
                                               0.5L,
                                               1,
                                               -1.25L,
                                               9.5L,
                                               600,
                                               1e-5L,
                                               4.5e-6L,
                                               1e15L,
                                               1e16L,
                                               123456789012345678.0L,
                                               0.1L,
                                               2.0L / 3,
                                               1e4930L,
                                               1e-4940L,
                                               9335.51940656085L};
    for (long double d : degerler)
        yaz(kok / "sayi", sira, dengevar::formatNumber(d));
    // The counter is not reset, so these texts follow the sixteen values above, starting at
    // tohum16. They mix plain numbers with spaces, signs, exponents, a lone comma and an empty
    // text that gives an empty file.
    for (const char *metin : {"0,70", " 18000 ", "+1,5E+3", "1e-3", ",", "1.5", "inf", "nan",
                              "0x10", "1E", "--1", "1 000", "", "1E99999"})
        yaz(kok / "sayi", sira, metin);

    sira = 0;
    // The six tab-separated fields stand in the order in which the plant target hands them to
    // tesisGirdisi. The fifth field turns into 1 only when it is exactly "1". Lines that end in a
    // tab have an empty sixth field, which differs from "0".
    for (const char *satir :
         {"18000\t75\t0,70\t0,95\t0\t0", "18000\t75\t0,70\t0,95\t1\t125",
          "800000\t100\t0,70\t0,95\t0\t", "12000\t75\t0,70\t0,95\t0\t0",
          "1000000\t100\t0,5\t1\t0\t0", "18kW\t75\t0,70\t0,95\t0\t0", "18000\t75\t0\t0,95\t0\t0",
          "18000\t101\t0,3\t0,5\t1\t", "1E4000\t100\t0,44\t1\t0\t0"})
        yaz(kok / "tesis", sira, satir);

    sira = 0;
    // One object is filled in stages: the first seed has only project texts set, and the later
    // ones add a transformer, an extra section with nested values, and the meter and resonance
    // sections.
    dengevar::TesisDosyasi dosya;
    dosya.proje.ProjeAdi = "Çağlayan";
    dosya.proje.Notlar = "satır 1\nsatır 2";
    yaz(kok / "tesis_dosyasi", sira, dengevar::TesisDosyasiniYaz(dosya));
    dosya.tesis.TrafoDurumu = 1;
    dosya.tesis.TrafoGucu = "125";
    dosya.bolumYaz("ileride", {{"okumalar", {1, 2.5, "x"}}, {"ic", {{"a", nullptr}}}});
    // This reading is used again below for the meter corpus, so a change here alters the seeds in
    // both folders.
    dengevar::SayacGirdisi okuma;
    okuma.Giris = dengevar::SayacGirisi::Endeks;
    okuma.AktifEndeks = {"1200", "1250"};
    okuma.EnduktifEndeks = {"100", "130"};
    okuma.KapasitifEndeks = {"7", "7"};
    okuma.Carpan = "40";
    okuma.KuruluGucKva = "100";
    okuma.Saat = "176";
    dosya.bolumYaz(dengevar::SayacBolumuAdi, dengevar::SayacBolumu(okuma));
    dosya.bolumYaz(dengevar::RezonansBolumuAdi, dengevar::RezonansBolumu({"4,5", "", "94,5"}));
    const std::string tam = dengevar::TesisDosyasiniYaz(dosya);
    yaz(kok / "tesis_dosyasi", sira, tam);
    yaz(kok / "tesis_dosyasi", sira, "\xEF\xBB\xBF" + tam);
    // Half of the text breaks off inside the JSON, which seeds the path for incomplete files.
    yaz(kok / "tesis_dosyasi", sira, tam.substr(0, tam.size() / 2));
    // Written by hand rather than through the writer, so it can hold an extra key with deeply
    // nested arrays next to number texts that are empty or a lone comma.
    yaz(kok / "tesis_dosyasi", sira,
        R"({"bicim":"dengevar-tesis","surum":1,"tesis":{"KuruluGuc":"","TalepYuzdesi":"",)"
        R"("Cos1":",","Cos2":"1","TrafoDurumu":0,"TrafoGucu":"0"},"a":[[[{"b":1}]]]})");
    // One argument per line, with values given both on the next line and after "=". Among the
    // values are a trailing ";" that leaves an empty step, a transformer power of 0, and
    // magnitudes such as 1E-310 and 1E4000 that lie at or beyond the limits of a double.
    for (const char *argumanlar :
         {"--kademeler\n100;100;100\n--trafo-gucu\n630",
          "--kademeler\n12,5;25\n--sabit\n31,5\n--trafo-gucu=1000\n--uk\n4,5\n"
          "--harmonik-yuk-kva\n94,5",
          "--kademeler\n10;20\n--sk-kva\n5000\n--harmonik-yuk-kva\n900",
          "--kademeler\n1E-310\n--sk-kva\n1E4000", "--kademeler\n10;\n--trafo-gucu\n0",
          "--kademeler\n10\n--sk-kva\n1\n--uk\n4"})
        yaz(kok / "rezonans", sira, argumanlar);
    // The plant file's "rezonans" section: inputs that start with "{".
    for (const dengevar::RezonansMetinleri &m :
         {dengevar::RezonansMetinleri{"4,5", "", "94,5"},
          dengevar::RezonansMetinleri{"", "250", ""},
          dengevar::RezonansMetinleri{"0", "-1", "1E4000"},
          dengevar::RezonansMetinleri{"1E-4000", "yok", " 5 "}})
        yaz(kok / "rezonans", sira, dengevar::RezonansBolumu(m).dump());
    // Here uk_yuzde is a bare JSON number, while the seeds above start from texts; the literal is
    // needed to get that type into the corpus.
    yaz(kok / "rezonans", sira, R"({"uk_yuzde": 4, "sk_kva": "", "harmonik_yuk_kva": ""})");

    // The command line of a plant, one argument per line.
    sira = 0;
    // Besides complete command lines there is one where --cos2 is followed directly by another
    // option instead of a value, and one with --batch alone.
    for (const char *argumanlar :
         {"--kurulu-guc\n18000\n--talep-yuzdesi\n75\n--cos1\n0,70\n--cos2\n0,95",
          "--kurulu-guc\n250000\n--talep-yuzdesi\n80\n--cos1\n0,72\n--cos2\n0,98\n"
          "--trafo-gucu\n400\n--rezonans\n--uk\n4,5",
          "--kurulu-guc=12000\n--talep-yuzdesi=75\n--cos1=0.70\n--cos2\n--json", "--batch",
          "--kurulu-guc\n-1E4932\n--talep-yuzdesi\n075\n--cos1\n,\n--cos2\n1"})
        yaz(kok / "hesap", sira, argumanlar);

    // Meter readings: '\x01' and the section's JSON, or a mode byte ('\x00'
    // consumptions, '\x02' indexes) and the thirteen texts separated by tabs.
    sira = 0;
    yaz(kok / "sayac", sira, "\x01" + dengevar::SayacBolumu(okuma).dump());
    // The same section with line breaks and indentation, so both compact and spread-out JSON are
    // seeded.
    yaz(kok / "sayac", sira, "\x01" + dengevar::SayacBolumu(okuma).dump(2));
    yaz(kok / "sayac", sira, "\x01{\"giris\": \"tuketim\", \"aktif\": 1}");
    // The mode byte 0 has to be added as std::string(1, '\0'): written at the start of a plain
    // literal, it would end the C string at once. Fields 4 to 9 stay empty in this mode, which is
    // why seven tabs follow the third text.
    for (const char *metinler :
         {"17600\t17600\t0\t\t\t\t\t\t\t1\t100\t176\t0,99",
          "1000\t200\t150\t\t\t\t\t\t\t1\t100\t\t0,99", "1000\t330\t200\t\t\t\t\t\t\t1\t30\t8\t1",
          "1000\t500\t0\t\t\t\t\t\t\t1\t9\t\t0,5",
          "1E-4000\t1E4000\t0\t\t\t\t\t\t\t1\t100\t1E-4000\t0,0001",
          "0\t0\t0\t\t\t\t\t\t\t1\t100\t\t0,99"})
        yaz(kok / "sayac", sira, std::string(1, '\0') + metinler);
    // In this mode the first three fields are empty and fields 4 to 9 hold three index pairs. The
    // second pair falls from 100 to 90, so the corpus has a reading that runs backwards.
    yaz(kok / "sayac", sira, "\x02\t\t\t1200\t1250\t100\t90\t7\t7\t40\t100\t176\t0,99");
    yaz(kok / "sayac", sira, "\x02\t\t\t0\t1E300\t0\t1E300\t0\t0\t1E300\t100\t1\t0,99");

    // Bank options on a profile: intervals "aktif;enduktif;kapasitif" or "-", then options.
    sira = 0;
    // The text must end in a line break, because the options are appended directly and the first
    // one has to start its own line. The "-" line stands between filled intervals, so the gap lies
    // inside the profile.
    const std::string gun = "10;10;0\n10;0.5;0\n-\n1;0;0.2\n25;25;0\n10;2.5;0\n";
    for (const char *secenekler :
         {"--json\n--role\n5\n--sema\n1\n--birim\n10\n--sabit\n5\n--kurulu-guc-kva\n100",
          "--json\n--oner\n--pay\n0,9\n--kurulu-guc-kva\n160\n--hedef-cos\n1",
          "--oner\n--sabit\n17\n--kurulu-guc-kva\n100",
          "--json\n--role\n12\n--sema\n3\n--birim\n0,5\n--kurulu-guc-kva\n9",
          "--json\n--role=8\n--sema=2\n--birim=50,5"})
        yaz(kok / "profil_batarya", sira, gun + secenekler);

    sira = 0;
    dengevar::avi::PaletteMovie film;
    // A width of 7 is not a multiple of four, the unit to which uncompressed bitmap rows are
    // padded, so the size differs from a plain width times height.
    film.width = 7;
    film.height = 5;
    film.palette = {0x000000, 0xffffff, 0xff0000};
    for (int k = 0; k < 3; ++k) {
        std::vector<std::uint8_t> kare(std::size_t(film.width * film.height), 0);
        // The value is a palette index and must stay below the three colours set above. Frame 0
        // starts 0, 1, 2 and frame 1 starts 1, 2, 0, so pixels change from frame to frame. A row
        // of 7 also shifts the pattern by one on the next line.
        for (std::size_t i = 0; i < kare.size(); ++i)
            kare[i] = std::uint8_t((i + std::size_t(k)) % 3);
        film.frames.push_back(kare);
    }
    // The same film is written with and without run-length coding, so the two seeds differ in
    // coding and not in content.
    for (bool rle : {false, true}) {
        const auto baytlar = dengevar::avi::writeAvi(film, rle);
        yaz(kok / "avi", sira, std::string(baytlar.begin(), baytlar.end()));
    }

    // Price lists: the first byte chooses JSON (odd) or CSV (even).
    const dengevar::FiyatListesi fiyatlar{{{"kondansator", "0,5", 12.5},
                                           {"kablo", "40x5 mm2Cu", 3},
                                           {"role", "12", 1500},
                                           {"diger", "Pano; \"IP54\"", 0.1}}};
    yaz(kok / "fiyat", sira, "\x01" + dengevar::FiyatListesiJson(fiyatlar));
    // As with the meter seeds, a leading zero byte needs the counted constructor. The list holds a
    // name with both a semicolon and quotes, which the CSV text has to carry, and both values of
    // the writer's flag are seeded.
    yaz(kok / "fiyat", sira, std::string(1, '\0') + dengevar::FiyatListesiCsv(fiyatlar, true));
    yaz(kok / "fiyat", sira, std::string(1, '\0') + dengevar::FiyatListesiCsv(fiyatlar, false));
    // A negative price, written as literal text so that it does not depend on the CSV writer.
    yaz(kok / "fiyat", sira, std::string(1, '\0') + "kalem;deger;birim_fiyat\nrole;5;-1\n");
    profilTohumlari(kok);

    // The profile grammar target builds its tables from the bytes: seeds that
    // start each layout (wide or long, sheet or CSV, separator, marks, step).
    fs::create_directories(kok / "profil_dilbilgisi");
    sira = 0;
    for (unsigned i = 0; i < 48; ++i) {
        std::string s;
        // The first eight bytes vary with the bits of i: 48 seeds need six bits, and k % 6 passes
        // over them all. For i = 5 they are 15, 7, 5, 3, 4, 5, 21, 13. The mask applies only to
        // the second branch; byte 8 is (185 + 88) & 0xFF = 17. The first branch stays at or below
        // 147 and needs none.
        for (unsigned k = 0; k < 1024; ++k) // values enough for a few wide days
            s += static_cast<char>(k < 8 ? (i >> (k % 6)) * 3 + k : (i * 37 + k * 11) & 0xFF);
        yaz(kok / "profil_dilbilgisi", sira, s);
    }
    return 0;
}
