// The check that a window's table reads as one, shared by the window tests.
#pragma once

#include "tablo.h"

#include <QHeaderView>
#include <QTableWidget>
#include <QTest>

#include <functional>

namespace dengevar::test {

// A table that reads as one: rows at the text's height, every column as wide
// as its widest text and no wider, nothing stretched; `sagda` says which
// cells are figures (right-aligned), the others are words (left-aligned).
inline void okunakli(QTableWidget *t, const std::function<bool(int satir, int sutun)> &sagda)
{
    QVERIFY(t->rowCount() > 0);
    const int yazi = t->fontMetrics().height();
    for (int r = 0; r < t->rowCount(); ++r) {
        QCOMPARE(t->rowHeight(r), TabloSatirYuksekligi(t));
        QVERIFY2(t->rowHeight(r) < yazi * 3 / 2, qPrintable(QString::number(t->rowHeight(r))));
    }
    QVERIFY(!t->horizontalHeader()->stretchLastSection());
    for (int s = 0; s < t->columnCount(); ++s) {
        QCOMPARE(t->horizontalHeader()->sectionResizeMode(s), QHeaderView::ResizeToContents);
        int enGenis = t->horizontalHeader()->fontMetrics().horizontalAdvance(
            t->horizontalHeaderItem(s)->text());
        for (int r = 0; r < t->rowCount(); ++r)
            if (t->item(r, s))
                enGenis = qMax(enGenis, t->fontMetrics().horizontalAdvance(t->item(r, s)->text()));
        QVERIFY2(t->columnWidth(s) >= enGenis && t->columnWidth(s) <= enGenis + 24,
                 qPrintable(QStringLiteral("column %1: %2 for text of %3")
                                .arg(s)
                                .arg(t->columnWidth(s))
                                .arg(enGenis)));
        for (int r = 0; r < t->rowCount(); ++r)
            if (t->item(r, s))
                QVERIFY2(
                    (Qt::Alignment(t->item(r, s)->textAlignment()) & Qt::AlignHorizontal_Mask) ==
                        (sagda(r, s) ? Qt::AlignRight : Qt::AlignLeft),
                    qPrintable(t->item(r, s)->text()));
    }
}

} // namespace dengevar::test
