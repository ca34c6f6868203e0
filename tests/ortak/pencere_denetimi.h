// A window's control by its objectName, for window tests. A missing control
// ends the test at once: every check after it would only say less.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTableWidget>
#include <QWidget>

namespace dengevar::test {

template <typename T = QWidget> T *bul(const QObject &pencere, const QString &ad)
{
    T *c = pencere.findChild<T *>(ad);
    if (!c)
        qFatal("no control %s", qPrintable(ad));
    return c;
}

template <typename T = QWidget> T *bul(const QObject *pencere, const QString &ad)
{
    return bul<T>(*pencere, ad);
}

// The texts of row `r` of a table, an empty text for an empty cell.
inline QStringList satir(const QTableWidget *t, int r)
{
    QStringList s;
    for (int c = 0; c < t->columnCount(); ++c)
        s << (t->item(r, c) ? t->item(r, c)->text() : QString());
    return s;
}

} // namespace dengevar::test
