#pragma once

#include <QString>

#include <functional>

class QAbstractItemModel;
class QTableView;
class QWidget;

namespace dengevar {

struct YaziTablosu;

// Copy and export for a window's tables:
//
//   TabloyaAktarmaEkle(ui.Tablo);
//
// Ctrl+C copies the selected cells (the rectangle over them) as
// tab-separated text with their column headers, which a spreadsheet pastes
// as a table; the context menu offers "Kopyala" and "Dışa aktar…" (the whole
// table as CSV or .xlsx).

// The save dialog: (parent, caption, suggested name, filters, chosen filter) →
// the path, empty when cancelled. Replaceable so tests answer it.
using TabloKaydetmePenceresi = std::function<QString(QWidget *, const QString &, const QString &,
                                                     const QString &, QString *)>;

void TabloyaAktarmaEkle(QTableView *tablo, const QString &ad,
                        TabloKaydetmePenceresi pencere = {});

// The selection's text as Ctrl+C copies it; empty without a selection.
QString SecimMetni(const QTableView *tablo);

// Every row as shown, with the headers.
YaziTablosu TabloMetinleri(const QAbstractItemModel *model);

// Writes the table to `yol`: .xlsx by its suffix, CSV otherwise; false with
// the reason in `hata`.
bool TabloyuYaz(const QAbstractItemModel *model, const QString &yol, QString *hata);

// Keeps the first column (the month, the relay) in view while the table
// scrolls sideways: a view of that column laid over the table's left edge.
void IlkSutunuSabitle(QTableView *tablo);

} // namespace dengevar
