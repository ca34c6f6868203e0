/*
 * Gives table widgets one compact look: row height from the font, columns sized by content, and
 * alignment by kind of value. Cells and headers take their alignment from the same function, so a
 * column and its header agree when given the same kind.
 */
#include "tablo.h"

#include <QHeaderView>
#include <QTableWidget>

namespace dengevar {

namespace {

Qt::Alignment hizasi(HucreTuru tur)
{
    return (tur == HucreTuru::Sayi ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
}

} // namespace

int TabloSatirYuksekligi(const QTableWidget *tablo)
{
    return tablo->fontMetrics().height() + 4;
}

void TabloyuDuzenle(QTableWidget *tablo)
{
    const int yukseklik = TabloSatirYuksekligi(tablo);
    QHeaderView *satirlar = tablo->verticalHeader();
    // The style's minimum is larger than a line of text on most styles.
    satirlar->setMinimumSectionSize(yukseklik);
    satirlar->setDefaultSectionSize(yukseklik);
    satirlar->setSectionResizeMode(QHeaderView::Fixed);
    QHeaderView *sutunlar = tablo->horizontalHeader();
    sutunlar->setStretchLastSection(false);
    sutunlar->setSectionResizeMode(QHeaderView::ResizeToContents);
    tablo->setWordWrap(false);
}

QTableWidgetItem *TabloHucresi(const QString &metin, HucreTuru tur)
{
    auto *hucre = new QTableWidgetItem(metin);
    hucre->setTextAlignment(hizasi(tur));
    // Only the edit flag is cleared; the cell can still be selected and copied.
    hucre->setFlags(hucre->flags() & ~Qt::ItemIsEditable);
    return hucre;
}

void TabloBasligi(QTableWidget *tablo, int sutun, HucreTuru tur)
{
    // A column whose header item was never set returns null and is left alone.
    if (QTableWidgetItem *baslik = tablo->horizontalHeaderItem(sutun))
        baslik->setTextAlignment(hizasi(tur));
}

void TabloyuSigdir(QTableWidget *tablo)
{
    tablo->resizeColumnsToContents();
}

} // namespace dengevar
