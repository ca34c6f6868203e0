#pragma once

#include <xlsxwriter.h>

#include <string>

namespace dengevar {

// A workbook written beside its target ("<yol>.yaziliyor") and renamed over
// it when closed, so that a failure leaves the old file as it was. Null with
// the reason in `hata` when it cannot be opened.
lxw_workbook *KitapAc(const std::string &yol, std::string *hata);

// Closes the workbook KitapAc opened for `yol` and puts it in place; false
// with the reason in `hata` (Turkish), the half-written file removed.
bool KitabiKapat(lxw_workbook *kitap, const std::string &yol, std::string *hata);

} // namespace dengevar
