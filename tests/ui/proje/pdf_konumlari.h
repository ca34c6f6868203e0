#pragma once

// The words of a PDF with their page and box, as poppler's pdftotext -bbox
// gives them: for tests of where text lands on paper.

#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <vector>

struct PdfKelimesi
{
    int sayfa = 0; // from 1
    QRectF kutu;   // points, from the page's top left
    QString metin;
};

// Empty when pdftotext is missing or fails.
inline std::vector<PdfKelimesi> pdfKelimeleri(const QString &yol)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-enc"),
                                          QStringLiteral("UTF-8"), yol, QStringLiteral("-")});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return {};
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    static const QRegularExpression oge(
        QStringLiteral("<page |<word xMin=\"([-0-9.]+)\" yMin=\"([-0-9.]+)\" xMax=\"([-0-9.]+)\" "
                       "yMax=\"([-0-9.]+)\">([^<]*)</word>"));
    std::vector<PdfKelimesi> kelimeler;
    int sayfa = 0;
    for (auto it = oge.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        if (m.captured(0).startsWith(QStringLiteral("<page"))) {
            ++sayfa;
            continue;
        }
        QString metin = m.captured(5);
        metin.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
            .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
            .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
            .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        kelimeler.push_back({sayfa,
                             QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                    QPointF(m.captured(3).toDouble(), m.captured(4).toDouble())),
                             metin});
    }
    return kelimeler;
}

// The index of the first word from `bas` on that starts the words of
// `satir` (split at spaces) in order; -1 when there is none.
inline int satirBul(const std::vector<PdfKelimesi> &kelimeler, const QString &satir, int bas = 0)
{
    const QStringList parcalar = satir.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (int i = bas; i + int(parcalar.size()) <= int(kelimeler.size()); ++i) {
        bool uyar = true;
        for (int j = 0; j < parcalar.size() && uyar; ++j)
            uyar = kelimeler[std::size_t(i + j)].metin == parcalar.at(j);
        if (uyar)
            return i;
    }
    return -1;
}
