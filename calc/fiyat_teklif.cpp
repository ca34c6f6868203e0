/*
 * Writes an offer for a panel as a one-sheet workbook: the project's details, the priced parts
 * with their total and, when t.para is present, the monthly reactive charges with the payback.
 * TeklifYaz fills the sheet from top to bottom with one running row number, so moving a block
 * moves what follows it. The amounts come ready from the cost and profile results; nothing is
 * priced here. The outcome of closing the workbook is the function's result.
 */
#include "fiyat_teklif.h"

#include "xlsx_yazimi.h"

#include <cstdio>

namespace dengevar {

namespace {

// "YYYY-MM" to its year and month; false for anything else.
bool ayAyir(const std::string &metin, int &yil, int &ay)
{
    // The length test comes first, so metin[4] is in range. "2024-3" fails on length and "2024-13"
    // on the month, though yil and ay may be overwritten by then.
    return metin.size() == 7 && metin[4] == '-' &&
           std::sscanf(metin.c_str(), "%4d-%2d", &yil, &ay) == 2 && ay >= 1 && ay <= 12;
}

} // namespace

bool TeklifYaz(const TeklifVerisi &t, const std::string &yol, std::string *hata)
{
    lxw_workbook *kitap = KitapAc(yol, hata);
    if (!kitap)
        return false;
    // The sheet and the formats belong to the workbook and are released with it, so nothing here
    // frees them.
    lxw_worksheet *s = workbook_add_worksheet(kitap, "Teklif");
    lxw_format *baslik = workbook_add_format(kitap);
    format_set_bold(baslik);
    format_set_font_size(baslik, 14);
    lxw_format *kalin = workbook_add_format(kitap);
    format_set_bold(kalin);
    lxw_format *tl = workbook_add_format(kitap);
    // The unit is part of the number format, so the cell stays a number that a spreadsheet can add
    // up.
    format_set_num_format(tl, "#,##0.00 \"TL\"");
    lxw_format *kalinTl = workbook_add_format(kitap);
    format_set_num_format(kalinTl, "#,##0.00 \"TL\"");
    format_set_bold(kalinTl);
    lxw_format *tarih = workbook_add_format(kitap);
    format_set_num_format(tarih, "dd.mm.yyyy");
    lxw_format *ayBicimi = workbook_add_format(kitap);
    format_set_num_format(ayBicimi, "mm.yyyy");
    lxw_format *ondalik = workbook_add_format(kitap);
    format_set_num_format(ondalik, "0.0");
    worksheet_set_column(s, 0, 0, 28, nullptr);
    worksheet_set_column(s, 1, 4, 16, nullptr);

    // The next row to fill. The last write of a row uses r++, and an extra increment leaves a
    // blank row between blocks.
    lxw_row_t r = 0;
    const auto yazi = [s](lxw_row_t satir, lxw_col_t sutun, const std::string &metin,
                          lxw_format *f = nullptr) {
        worksheet_write_string(s, satir, sutun, metin.c_str(), f);
    };
    yazi(r++, 0, "Kompanzasyon Panosu Teklifi", baslik);
    // A year of 0 or less means no offer date, and the row is left out.
    if (t.yil > 0) {
        yazi(r, 0, "Teklif tarihi");
        lxw_datetime d = {t.yil, t.ay, t.gun, 0, 0, 0};
        worksheet_write_datetime(s, r++, 1, &d, tarih);
    }
    // The pairs refer to the strings in t.proje without copying them. An empty detail takes no
    // row, so no gaps appear.
    for (const auto &[ad, metin] :
         {std::pair<const char *, const std::string &>{"Proje", t.proje.ProjeAdi},
          {"Müşteri", t.proje.Musteri},
          {"Adres", t.proje.Adres},
          {"Hazırlayan", t.proje.Hazirlayan},
          {"Tarih", t.proje.Tarih},
          {"Notlar", t.proje.Notlar}})
        if (!metin.empty()) {
            yazi(r, 0, ad);
            yazi(r++, 1, metin);
        }

    ++r;
    yazi(r++, 0, std::to_string(t.maliyet.role) + " kademeli rölenin panosu", kalin);
    const char *basliklar[] = {"Kalem", "Değer", "Adet", "Birim fiyat", "Tutar"};
    for (lxw_col_t c = 0; c < 5; ++c)
        yazi(r, c, basliklar[c], kalin);
    ++r;
    for (const auto *liste : {&t.maliyet.kalemler, &t.maliyet.ekstralar})
        for (const MaliyetKalemi &k : *liste) {
            yazi(r, 0, KalemAdi(k.kalem));
            yazi(r, 1, k.deger);
            worksheet_write_number(s, r, 2, k.adet, nullptr);
            // An unpriced part gets a text in the price column and no amount, so it cannot be
            // taken for a part that costs zero.
            if (k.birimFiyat) {
                worksheet_write_number(s, r, 3, *k.birimFiyat, tl);
                worksheet_write_number(s, r, 4, k.tutar.value_or(0), tl);
            } else {
                yazi(r, 3, "fiyat yok");
            }
            ++r;
        }
    yazi(r, 0, t.maliyet.tam() ? "Toplam" : "Toplam (eksik)", kalin);
    // The total is a fixed number, not a formula: editing a price in the workbook does not change
    // it.
    worksheet_write_number(s, r++, 4, t.maliyet.toplam, kalinTl);
    if (!t.maliyet.tam()) {
        std::string eksik;
        for (const EksikFiyat &e : t.maliyet.eksik)
            eksik += (eksik.empty() ? "" : ", ") + KalemAdi(e.kalem) + " " + e.deger;
        yazi(r, 0, "Fiyatı olmayan parçalar");
        yazi(r++, 1, eksik);
    }

    if (t.para) {
        ++r;
        yazi(r++, 0, "Reaktif enerji bedeli", kalin);
        const char *ayBasliklari[] = {"Ay", "Bataryasız", "Bataryalı", "Tasarruf"};
        for (lxw_col_t c = 0; c < 4; ++c)
            yazi(r, c, ayBasliklari[c], kalin);
        ++r;
        for (const AyParasi &a : t.para->aylar) {
            int yil = 0, ay = 0;
            // A spreadsheet date needs a day, so the first is used: "2024-03" is stored as 1 March
            // and shown as 03.2024. Text that is not a month is written as it stands.
            if (ayAyir(a.ay, yil, ay)) {
                lxw_datetime d = {yil, ay, 1, 0, 0, 0};
                worksheet_write_datetime(s, r, 0, &d, ayBicimi);
            } else {
                yazi(r, 0, a.ay);
            }
            worksheet_write_number(s, r, 1, a.onceTl, tl);
            worksheet_write_number(s, r, 2, a.sonraTl, tl);
            worksheet_write_number(s, r, 3, a.tasarrufTl, tl);
            ++r;
        }
        yazi(r, 0, "Ortalama aylık tasarruf", kalin);
        worksheet_write_number(s, r++, 3, t.para->ortalamaAylikTasarrufTl, kalinTl);
        yazi(r, 0, "Geri ödeme süresi (ay)", kalin);
        // Either the months, shown with one decimal, or the reason for their absence goes in the
        // savings column.
        if (t.para->geriOdemeAy)
            worksheet_write_number(s, r++, 3, *t.para->geriOdemeAy, ondalik);
        else
            yazi(r++, 3, t.para->geriOdemeYok);
    }

    return KitabiKapat(kitap, yol, hata);
}

} // namespace dengevar
