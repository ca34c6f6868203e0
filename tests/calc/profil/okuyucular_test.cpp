// The readers of outside files: each dialect and format turned into rows of
// cells, and every refusal with its exact message.
#include "tablo.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using namespace dengevar::profil;
namespace fs = std::filesystem;

using Satirlar = std::vector<std::vector<std::string>>;

// Reduces a table to plain text cells so that one comparison covers its whole shape. Whether a
// cell was a number cell is not kept.
Satirlar metinler(const Tablo &t)
{
    Satirlar s;
    for (const Satir &satir : t.satirlar) {
        s.emplace_back();
        for (const Hucre &h : satir.hucreler)
            s.back().push_back(h.metin);
    }
    return s;
}

// Gives the source line of each row, which the error messages need; it differs from the row's
// position once lines are skipped or a cell spans several.
std::vector<std::size_t> kaynaklar(const Tablo &t)
{
    std::vector<std::size_t> k;
    for (const Satir &satir : t.satirlar)
        k.push_back(satir.kaynak);
    return k;
}

// A file of the test's own in a fresh folder.
fs::path dosyaYaz(const std::string &ad, const std::string &icerik)
{
    const fs::path klasor = fs::path(testing::TempDir()) / "okuyucular_test";
    fs::create_directories(klasor);
    const fs::path yol = klasor / ad;
    // Binary mode keeps "\r\n" and the other control bytes as the test wrote them on each
    // platform. The temporary stream closes at the end of the statement, so the content is
    // complete before the path is returned. An existing file of the same name is overwritten.
    std::ofstream(yol, std::ios::binary) << icerik;
    return yol;
}

// ---- CSV dialects

struct CsvOrnegi
{
    const char *ad;
    // Raw file content, byte order mark and line ends included, before any decoding.
    std::string baytlar;
    std::string kodlama;
    // Has to be found from the content. Decimal commas as in "3.296,18" must not win over the
    // semicolons that split the cells.
    std::string ayirici;
    Satirlar satirlar;
    std::vector<std::size_t> kaynaklar;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as the
// struct. It keeps failure output to the case's name instead of a dump of the object.
void PrintTo(const CsvOrnegi &o, std::ostream *os)
{
    *os << o.ad;
}

class CsvLehceleri : public testing::TestWithParam<CsvOrnegi>
{
};

// CsvOku takes the bytes directly, so no file is needed. The name passed in is only carried
// through to the table.
TEST_P(CsvLehceleri, SatirlaraBoler)
{
    const CsvOrnegi &o = GetParam();
    const TabloOkumasi okuma = CsvOku("profil.csv", o.baytlar);
    ASSERT_TRUE(okuma.tamam()) << okuma.hata;
    EXPECT_EQ(okuma.tablo.tur, "CSV");
    EXPECT_EQ(okuma.tablo.dosya, "profil.csv");
    EXPECT_EQ(okuma.tablo.sayfa, "");
    EXPECT_EQ(okuma.tablo.kodlama, o.kodlama);
    EXPECT_EQ(okuma.tablo.ayirici, o.ayirici);
    EXPECT_EQ(metinler(okuma.tablo), o.satirlar);
    EXPECT_EQ(kaynaklar(okuma.tablo), o.kaynaklar);
}

// Cells stay text: "3.296,18" is not turned into a number here. A hex escape takes in every hex
// digit that follows it, which is why the "a" after \xC7 is written as \x61. An empty last cell is
// kept when its row has other content, as with the tab after 00:30.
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

// ---- Refusals, with the exact message

struct Ret
{
    const char *ad;
    std::string dosyaAdi;
    std::string baytlar;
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

// Goes through a real file because TabloOku takes a path, which also opens its messages.
TEST_P(Retler, TurkceSebebiSoyler)
{
    const Ret &r = GetParam();
    const fs::path yol = dosyaYaz(r.dosyaAdi, r.baytlar);
    const TabloOkumasi okuma = TabloOku(yol.string(), r.sayfa);
    std::string beklenen = r.mesaj;
    // The temporary folder is known only at run time, so the path is put in here; 5 is the length
    // of "{yol}".
    if (const auto yer = beklenen.find("{yol}"); yer != std::string::npos)
        beklenen.replace(yer, 5, yol.string());
    EXPECT_EQ(okuma.hata, beklenen);
    EXPECT_TRUE(okuma.tablo.satirlar.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Okuyucular, Retler,
    testing::Values(
        Ret{"kodlama", "kodlama.csv", "Tarih;Aktif\n01.08.2025;1\n01.08.2025;\x81\n", "",
            "'{yol}': satır 3: okunamayan kodlama (0x81 baytı ne UTF-8 ne Windows-1254 olarak "
            "okunabiliyor)"},
        Ret{"bom_ile_gecersiz_utf8", "bom.csv", "\xEF\xBB\xBFTarih\n\xC3(\n", "",
            "'{yol}': satır 2: okunamayan kodlama (dosya UTF-8 olarak işaretli ama geçersiz UTF-8 "
            "baytları var)"},
        Ret{"kapanmayan_tirnak", "tirnak.csv", "Tarih;Not\n01.08.2025;\"açık\n\n", "",
            "'{yol}': satır 2: tırnak açılmış ama kapanmamış"},
        Ret{"tirnaktan_sonra_metin", "tirnak2.csv", "Tarih,Not\n\"01.08.2025\"x,1\n", "",
            "'{yol}': satır 2: kapanan tırnaktan sonra ayırıcı ya da satır sonu bekleniyordu"},
        Ret{"bos_dosya", "bos.csv", "\r\n\n \n", "", "'{yol}': dosya boş; okunacak tablo yok"},
        Ret{"tablo_degil", "resim.png", std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16), "",
            "'{yol}': satır 3: metin olmayan bayt var; dosya bir tablo değil (CSV, XLSX, XLS ya "
            "da HTML tablosu beklenirdi)"}),
    [](const testing::TestParamInfo<Ret> &i) { return std::string(i.param.ad); });

// Tests both sides of the size limit: one byte above it is refused for its size, and exactly at it
// the content is looked at.
TEST(TabloOku, BuyukDosyayiOkumadanReddeder)
{
    const fs::path yol = dosyaYaz("buyuk.csv", "Tarih;Aktif\n");
    fs::resize_file(yol, EnBuyukDosya + 1); // sparse: nothing is written
    const TabloOkumasi okuma = TabloOku(yol.string());
    EXPECT_EQ(okuma.hata, "'" + yol.string() +
                              "': dosya 64 MiB'tan büyük; bu kadar büyük bir yük profili okunmaz");
    fs::resize_file(yol, EnBuyukDosya); // exactly the bound is read
    // Enlarging the file filled it with zero bytes. A complaint about those bytes, and not about
    // size, proves that the check let the file through.
    EXPECT_NE(TabloOku(yol.string()).hata.find("metin olmayan bayt"), std::string::npos);
    // Keeps a file of the maximum size from staying behind in the temporary folder.
    fs::remove(yol);
}

TEST(TabloOku, OlmayanDosyaYoluyla)
{
    // No test creates the "yok" folder, so both the folder and the file are absent.
    const std::string yol = (fs::path(testing::TempDir()) / "yok" / "profil.csv").string();
    EXPECT_EQ(TabloOku(yol).hata, "'" + yol + "': dosya bulunamadı");
}

// The name ends in .xls but the content is plain text, and the content decides. The table keeps
// the full path as its file name, and "1,5" stays text.
TEST(TabloOku, CsvyiIceriktenTanir)
{
    const fs::path yol = dosyaYaz("profil.xls", "Tarih;Aktif\n01.08.2025 00:15;1,5\n");
    const TabloOkumasi okuma = TabloOku(yol.string());
    ASSERT_TRUE(okuma.tamam()) << okuma.hata;
    EXPECT_EQ(okuma.tablo.tur, "CSV");
    EXPECT_EQ(okuma.tablo.dosya, yol.string());
    EXPECT_EQ(metinler(okuma.tablo), (Satirlar{{"Tarih", "Aktif"}, {"01.08.2025 00:15", "1,5"}}));
}

} // namespace
