/*
 * Turns a table of display texts into CSV text or an .xlsx sheet. The CSV path copies the texts
 * and at most quotes them, while the .xlsx path first asks HucreSayisiOku whether a text is a
 * figure and then writes a number. What that function notes about decimals, grouping and percent
 * is what sayiBicimi builds the cell's format from.
 */
#include "tablo_yazimi.h"

#include "xlsx_yazimi.h"

#include <charconv>
#include <map>

namespace dengevar {

std::optional<HucreSayisi> HucreSayisiOku(const std::string &metin)
{
    std::string m = metin;
    HucreSayisi h;
    if (m.size() > 3 && m.compare(m.size() - 3, 3, " TL") == 0)
        m.resize(m.size() - 3);
    if (!m.empty() && m.front() == '%') {
        h.yuzde = true;
        m.erase(0, 1);
    }
    // Digits with a decimal comma and, in money, dots between thousands.
    const std::size_t virgul = m.find(',');
    const std::size_t tamSon = virgul == std::string::npos ? m.size() : virgul;
    // from_chars knows only the dot and no locale, hence the rewriting. "%31,25" has lost its sign
    // above, `sade` becomes "31.25" with ondalik 2, and the value ends as 0.3125.
    std::string sade;
    for (std::size_t i = 0; i < m.size(); ++i) {
        const char c = m[i];
        if (c == '.' && i < tamSon) {
            // Grouped only as "1.234.567": a dot every three digits from the comma.
            if ((tamSon - i - 1) % 3 != 0 || i == 0 || m[i - 1] < '0' || m[i - 1] > '9')
                return std::nullopt;
            h.gruplu = true;
            continue;
        }
        if (c == ',' && i == virgul) {
            h.ondalik = int(m.size() - i - 1);
            sade += '.';
            continue;
        }
        if (!((c >= '0' && c <= '9') || (c == '-' && i == 0)))
            return std::nullopt;
        sade += c;
    }
    // A minus in front is no digit: "-123.456" has its dot at 4, less 1 gives 3, and it passes.
    if (h.gruplu && m.find('.') - (m.front() == '-' ? 1u : 0u) > 3)
        return std::nullopt; // "1234.567" is no grouping
    if (sade.empty() || sade == "-")
        return std::nullopt;
    const auto [son, hata] = std::from_chars(sade.data(), sade.data() + sade.size(), h.deger);
    if (hata != std::errc() || son != sade.data() + sade.size())
        return std::nullopt;
    // A percent format shows the value times 100, so the stored one is a hundredth of the shown.
    if (h.yuzde)
        h.deger /= 100;
    return h;
}

namespace {

// Only a text with a separator, a quote or a line break is quoted, and inner quotes are doubled:
// a"b becomes "a""b".
std::string csvHucresi(const std::string &metin)
{
    if (metin.find_first_of(";\"\r\n") == std::string::npos)
        return metin;
    std::string s = "\"";
    for (const char c : metin) {
        if (c == '"')
            s += '"';
        s += c;
    }
    return s + '"';
}

void csvSatiri(std::string &metin, const std::vector<std::string> &hucreler)
{
    for (std::size_t i = 0; i < hucreler.size(); ++i)
        metin += (i ? ";" : "") + csvHucresi(hucreler[i]);
    metin += "\r\n";
}

// The spreadsheet's format for a figure shown with these decimals.
std::string sayiBicimi(const HucreSayisi &h)
{
    // Format codes use the US comma and dot whatever the reader's locale: "153.180,00" gives
    // #,##0.00 and "%31,25" gives %0.00.
    std::string b = h.gruplu ? "#,##0" : "0";
    if (h.ondalik > 0)
        b += "." + std::string(std::size_t(h.ondalik), '0');
    return h.yuzde ? "%" + b : b;
}

} // namespace

std::string TabloCsvMetni(const YaziTablosu &tablo)
{
    std::string metin = "\xEF\xBB\xBF";
    csvSatiri(metin, tablo.basliklar);
    for (const auto &satir : tablo.satirlar)
        csvSatiri(metin, satir);
    return metin;
}

bool TabloyuXlsxYaz(const YaziTablosu &tablo, const std::string &yol, std::string *hata)
{
    lxw_workbook *kitap = KitapAc(yol, hata);
    if (!kitap)
        return false;
    lxw_worksheet *sayfa = workbook_add_worksheet(kitap, "Tablo");
    lxw_format *kalin = workbook_add_format(kitap);
    format_set_bold(kalin);
    std::map<std::string, lxw_format *> bicimler;
    for (std::size_t c = 0; c < tablo.basliklar.size(); ++c)
        worksheet_write_string(sayfa, 0, lxw_col_t(c), tablo.basliklar[c].c_str(), kalin);
    for (std::size_t r = 0; r < tablo.satirlar.size(); ++r)
        for (std::size_t c = 0; c < tablo.satirlar[r].size(); ++c) {
            const std::string &metin = tablo.satirlar[r][c];
            const lxw_row_t satir = lxw_row_t(r + 1);
            if (const std::optional<HucreSayisi> h = HucreSayisiOku(metin)) {
                // One format per distinct code, shared by its cells. operator[] adds a null on
                // first sight, and the reference lets the new format go straight into the map.
                lxw_format *&bicim = bicimler[sayiBicimi(*h)];
                if (!bicim) {
                    bicim = workbook_add_format(kitap);
                    format_set_num_format(bicim, sayiBicimi(*h).c_str());
                }
                worksheet_write_number(sayfa, satir, lxw_col_t(c), h->deger, bicim);
            } else if (!metin.empty()) {
                worksheet_write_string(sayfa, satir, lxw_col_t(c), metin.c_str(), nullptr);
            }
        }
    // size() - 1 would wrap around on an empty header, so column 0 stands in.
    worksheet_set_column(sayfa, 0, lxw_col_t(tablo.basliklar.empty() ? 0 : tablo.basliklar.size() - 1),
                         16, nullptr);
    return KitabiKapat(kitap, yol, hata);
}

} // namespace dengevar
