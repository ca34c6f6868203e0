#pragma once

#include <optional>
#include <string>
#include <vector>

// A table as a window shows it (a header row and rows of display texts)
// written for a spreadsheet: CSV as Excel in Türkiye opens it, or an .xlsx
// sheet whose figures are numbers.
namespace dengevar {

struct YaziTablosu
{
    std::vector<std::string> basliklar;
    std::vector<std::vector<std::string>> satirlar;
};

// A shown figure as a number: "768,0", "-12,5", "153.180,00", "%31,25"
// (0,3125 with `yuzde`), "600,00 TL"; none for words, "-" or "—".
struct HucreSayisi
{
    double deger = 0;
    int ondalik = 0; // decimals shown
    bool yuzde = false;
    bool gruplu = false; // thousands grouped
};
std::optional<HucreSayisi> HucreSayisiOku(const std::string &metin);

// Semicolon-separated, UTF-8 with its byte-order mark, CRLF; texts kept as
// shown (decimal comma), quoted where they hold a separator or a quote.
std::string TabloCsvMetni(const YaziTablosu &tablo);

// One sheet, the header bold, figures as numbers in their shown format.
// False with the reason in `hata` (Turkish); an old file is then untouched.
bool TabloyuXlsxYaz(const YaziTablosu &tablo, const std::string &yol, std::string *hata);

} // namespace dengevar
