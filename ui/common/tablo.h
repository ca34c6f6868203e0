#pragma once

#include <QString>

class QTableWidget;
class QTableWidgetItem;

namespace dengevar {

// Readable tables for every window that shows one (resonance stages, load
// profile, price list):
//
//   TabloyuDuzenle(ui.Tablo);            // once, after setupUi
//   ui.Tablo->setItem(r, c, TabloHucresi(metin, HucreTuru::Sayi));
//   ...
//   TabloyuSigdir(ui.Tablo);             // after filling
//
// Rows are at the text's height; every column takes the width of its widest
// text (header included) and nothing is stretched: the table's spare width
// stays empty after the last column. Numbers are right-aligned so that their
// digits line up, texts left-aligned; a header follows its column's kind
// when given with TabloBasligi.

enum class HucreTuru {
    Sayi,  // a figure, "12,5", "0 (sabit)": right
    Metin, // words: left
};

// Sets the row height to the text's, columns sized to their contents and no
// stretched column. Keeps the table's other settings (editing, selection).
void TabloyuDuzenle(QTableWidget *tablo);

// A read-only cell with the alignment of its kind.
QTableWidgetItem *TabloHucresi(const QString &metin, HucreTuru tur);

// Aligns the header of column `sutun` with its cells.
void TabloBasligi(QTableWidget *tablo, int sutun, HucreTuru tur);

// Resizes the columns to what they now hold; call after filling or emptying.
void TabloyuSigdir(QTableWidget *tablo);

// The row height TabloyuDuzenle gives: the text's line height and a small
// margin for the grid line.
int TabloSatirYuksekligi(const QTableWidget *tablo);

} // namespace dengevar
