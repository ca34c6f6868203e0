#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace dengevar::tablo {

// One cell as a file held it. Readers only turn their format into cells;
// what the cells mean (columns, times, indexes) is decided in one place after.
struct Hucre
{
    std::string metin; // the text; a spreadsheet's number written with a dot at full precision
    bool sayi = false; // a spreadsheet cell stored as a number (an Excel date is a serial number)

    bool operator==(const Hucre &) const = default;
};

struct Satir
{
    std::size_t kaynak = 0; // the line in a text file, the row (1-based) in a sheet
    std::vector<Hucre> hucreler;
};

// The rows of one file, or of one sheet of a workbook, header row included.
struct Tablo
{
    std::string dosya;   // as the user named it, for messages
    std::string tur;     // "CSV", "XLSX", "HTML", "XLS"
    std::string sayfa;   // the sheet read; empty for CSV
    std::string kodlama; // "UTF-8", "UTF-8 (BOM)", "Windows-1254"; empty when the format fixes it
    std::string ayirici; // the CSV field separator as text (",", ";", "\t"); empty for the others
    std::vector<Satir> satirlar;
    // An xlsx workbook counting its date serials from 1904-01-01 instead of
    // 1899-12-30 (Excel for Mac of old); the serials mean other days then.
    bool tarih1904 = false;

    // Where a cell is, for messages: "satır 12" for text files, "Sayfa1!C12" for sheets.
    std::string konum(std::size_t satir, std::size_t sutun) const;
};

// What reading a file gave: the table, or the reason (Turkish, naming the
// file, and the line or sheet and cell when there is one).
struct TabloOkumasi
{
    Tablo tablo;
    std::string hata;
    bool tamam() const { return hata.empty(); }
};

inline constexpr std::size_t EnBuyukDosya = 64u * 1024u * 1024u; // bytes
// Cells of one table at most: a year of 5-minute rows with many columns fits
// well; a file of nothing but separators, or a zip bomb, does not.
inline constexpr std::size_t EnCokHucre = 5'000'000;

// Reads a file of any supported kind, telling the kind by its content (a
// zip: xlsx; an OLE2 compound file: binary xls; "<" after blanks: an HTML
// table, whatever the name says; else CSV). `sayfa`: the sheet of a workbook
// to read (empty: the first). A file over EnBuyukDosya is refused unread.
TabloOkumasi TabloOku(const std::string &yol, const std::string &sayfa = {});

// The same from bytes in memory, `ad` standing for the file name in
// messages (the fuzz targets and tests use these).
TabloOkumasi CsvOku(const std::string &ad, const std::string &baytlar);
TabloOkumasi XlsxOku(const std::string &ad, const std::string &baytlar,
                     const std::string &sayfa = {});
TabloOkumasi HtmlOku(const std::string &ad, const std::string &baytlar);
TabloOkumasi XlsOku(const std::string &ad, const std::string &baytlar,
                    const std::string &sayfa = {});

// The sheet names of a workbook, in order (empty for CSV and HTML).
std::vector<std::string> SayfaAdlari(const std::string &yol);

} // namespace dengevar::tablo
