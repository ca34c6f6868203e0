// The price list's files: the load-profile readers turn a file into cells,
// libxlsxwriter writes workbooks. Kept apart from the list's meaning so that
// what needs no file links no reader.
#include "fiyat.h"

#include "tablo/hucre_tablosu.h"

#include "xlsx_yazimi.h"

namespace dengevar {

FiyatListesiOkumasi FiyatListesiDosyasiniOku(const std::string &yol)
{
    const tablo::TabloOkumasi okunan = tablo::TabloOku(yol);
    if (!okunan.tamam()) {
        FiyatListesiOkumasi sonuc;
        sonuc.hata = okunan.hata;
        return sonuc;
    }
    return FiyatTablosunuOku(okunan.tablo);
}

bool FiyatListesiXlsxYaz(const FiyatListesi &liste, const std::string &yol, std::string *hata)
{
    lxw_workbook *kitap = KitapAc(yol, hata);
    if (!kitap)
        return false;
    lxw_worksheet *sayfa = workbook_add_worksheet(kitap, "Fiyat Listesi");
    lxw_format *kalin = workbook_add_format(kitap);
    format_set_bold(kalin);
    lxw_format *tl = workbook_add_format(kitap);
    format_set_num_format(tl, "#,##0.00");
    worksheet_write_string(sayfa, 0, 0, "kalem", kalin);
    worksheet_write_string(sayfa, 0, 1, "deger", kalin);
    worksheet_write_string(sayfa, 0, 2, "birim_fiyat", kalin);
    worksheet_set_column(sayfa, 0, 1, 18, nullptr);
    worksheet_set_column(sayfa, 2, 2, 14, nullptr);
    lxw_row_t r = 1;
    for (const FiyatSatiri &s : liste.satirlar) {
        worksheet_write_string(sayfa, r, 0, s.kalem.c_str(), nullptr);
        worksheet_write_string(sayfa, r, 1, s.deger.c_str(), nullptr);
        worksheet_write_number(sayfa, r, 2, s.birimFiyat, tl);
        ++r;
    }
    return KitabiKapat(kitap, yol, hata);
}

} // namespace dengevar
