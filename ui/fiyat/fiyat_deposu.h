#pragma once

#include "fiyat.h"

#include <QString>

namespace dengevar {

// Where the program keeps the user's price list: a JSON file in the user's
// data folder (QStandardPaths::AppDataLocation).
QString FiyatListesiYolu();

// The kept price list, for any window that prices a panel; empty when none
// has been kept. A damaged file gives an empty list and its reason in `hata`.
FiyatListesi FiyatListesiniYukle(QString *hata = nullptr);

// Keeps `liste` atomically (QSaveFile); false with the reason in `hata`.
bool FiyatListesiniKaydet(const FiyatListesi &liste, QString *hata = nullptr);

} // namespace dengevar
