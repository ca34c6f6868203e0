#pragma once

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>
#include <QtEndian>

#include <memory>

// What a test needs to know of a PDF file written by the printer: its pages,
// their orientation, the job title and how much is drawn on them.
struct PdfBilgisi
{
    bool okundu = false;
    int sayfaSayisi = 0;
    bool yatay = false;  // first page wider than high
    QByteArray baslik;   // the /Title entry as written
    int cizgiSayisi = 0; // stroke operators in all content streams
    int yaziSayisi = 0;  // glyph-run operators
    // Largest scale of the drawing in printer dots per window pixel: the
    // scale factors of the page's transforms after the first, which maps
    // printer dots to PDF points.
    double olcek = 0;
};

inline QByteArray pdfAkisiniAc(const QByteArray &sikistirilmis)
{
    // zlib stream as PDF stores it; qUncompress wants its length first
    QByteArray girdi(4, '\0');
    qToBigEndian<quint32>(quint32(sikistirilmis.size() * 50), girdi.data());
    girdi += sikistirilmis;
    return qUncompress(girdi);
}

inline PdfBilgisi pdfOku(const QString &yol)
{
    PdfBilgisi b;
    QFile f(yol);
    if (!f.open(QIODevice::ReadOnly))
        return b;
    const QByteArray pdf = f.readAll();
    b.okundu = pdf.startsWith("%PDF");
    static const QRegularExpression sayfa(QStringLiteral("/Type\\s*/Page(?![a-zA-Z])"));
    b.sayfaSayisi = int(QString::fromLatin1(pdf).count(sayfa));
    static const QRegularExpression kutu(QStringLiteral(
        "/MediaBox\\s*\\[\\s*([-0-9.]+)\\s+([-0-9.]+)\\s+([-0-9.]+)\\s+([-0-9.]+)\\s*\\]"));
    const auto m = kutu.match(QString::fromLatin1(pdf));
    if (m.hasMatch())
        b.yatay = m.captured(3).toDouble() - m.captured(1).toDouble() >
                  m.captured(4).toDouble() - m.captured(2).toDouble();
    static const QRegularExpression baslik(QStringLiteral("/Title\\s*(\\([^)]*\\)|<[^>]*>)"));
    const auto t = baslik.match(QString::fromLatin1(pdf));
    if (t.hasMatch())
        b.baslik = t.captured(1).toLatin1().replace('\0', QByteArray()); // UTF-16 as bytes

    // every stream: inflate when compressed, then count drawing operators
    qsizetype konum = 0;
    while ((konum = pdf.indexOf("stream", konum)) >= 0) {
        if (konum > 0 && pdf.at(konum - 1) == 'd') { // "endstream"
            konum += 6;
            continue;
        }
        qsizetype bas = konum + 6;
        if (pdf.mid(bas, 2) == "\r\n")
            bas += 2;
        else if (pdf.at(bas) == '\n')
            bas += 1;
        const qsizetype son = pdf.indexOf("endstream", bas);
        if (son < 0)
            break;
        const QByteArray sozluk =
            pdf.mid(qMax<qsizetype>(0, konum - 300), qMin<qsizetype>(300, konum));
        QByteArray akis = pdf.mid(bas, son - bas);
        const qsizetype sozlukBasi = sozluk.lastIndexOf("<<");
        if (sozluk.mid(sozlukBasi).contains("/FlateDecode"))
            akis = pdfAkisiniAc(akis);
        static const QRegularExpression cizgi(QStringLiteral("\\s(S|s|B|B\\*|b|b\\*)\\s"));
        static const QRegularExpression yazi(QStringLiteral("\\s(Tj|TJ)\\s"));
        if (!sozluk.mid(sozlukBasi).contains("/Subtype") &&
            !sozluk.mid(sozlukBasi).contains("/Length1")) {
            const QString s = QString::fromLatin1(akis);
            b.cizgiSayisi += int(s.count(cizgi));
            b.yaziSayisi += int(s.count(yazi));
            static const QRegularExpression donusum(
                QStringLiteral("([-0-9.]+) [-0-9.]+ [-0-9.]+ [-0-9.]+ [-0-9.]+ [-0-9.]+ cm"));
            auto it = donusum.globalMatch(s);
            if (it.hasNext())
                it.next();
            while (it.hasNext())
                b.olcek = qMax(b.olcek, it.next().captured(1).toDouble());
        }
        konum = son + 9;
    }
    return b;
}

// A fresh folder for one test's printout, and the program's printer aimed at
// a PDF file in it. TEKHAT_SAKLA keeps the folder for a look by eye.
inline std::unique_ptr<QTemporaryDir> pdfeYazdirmayaHazirla(QPrinter &yazici, const QString &dosya)
{
    auto dizin = std::make_unique<QTemporaryDir>();
    if (qEnvironmentVariableIsSet("TEKHAT_SAKLA")) {
        dizin->setAutoRemove(false);
        qInfo("%s", qPrintable(dizin->filePath(dosya)));
    }
    yazici.setOutputFormat(QPrinter::PdfFormat);
    yazici.setOutputFileName(dizin->filePath(dosya));
    return dizin;
}

// A word of a PDF page as poppler's pdftotext places it, in points from the
// page's top-left corner.
struct PdfKelimesi
{
    QString metin;
    QRectF kutu;
};

struct PdfMetni
{
    bool okundu = false;
    QSizeF sayfa;         // the first page, in points
    QStringList satirlar; // the text laid out in lines, blanks folded
    QList<PdfKelimesi> kelimeler;
};

// The text of a PDF file as a reader extracts it (poppler-utils' pdftotext).
inline PdfMetni pdfMetniniOku(const QString &yol)
{
    PdfMetni m;
    QProcess duz;
    duz.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), yol, QStringLiteral("-")});
    if (!duz.waitForFinished(30000) || duz.exitCode() != 0)
        return m;
    static const QRegularExpression bosluklar(QStringLiteral("\\s+"));
    for (const QString &s : QString::fromUtf8(duz.readAllStandardOutput()).split('\n')) {
        const QString satir = s.simplified().replace(bosluklar, QStringLiteral(" "));
        if (!satir.isEmpty())
            m.satirlar << satir;
    }
    QProcess kutulu;
    kutulu.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), yol, QStringLiteral("-")});
    if (!kutulu.waitForFinished(30000) || kutulu.exitCode() != 0)
        return m;
    const QString html = QString::fromUtf8(kutulu.readAllStandardOutput());
    static const QRegularExpression sayfa(
        QStringLiteral("<page width=\"([0-9.]+)\" height=\"([0-9.]+)\">"));
    const auto s = sayfa.match(html);
    if (s.hasMatch())
        m.sayfa = QSizeF(s.captured(1).toDouble(), s.captured(2).toDouble());
    static const QRegularExpression kelime(
        QStringLiteral("<word xMin=\"([-0-9.]+)\" yMin=\"([-0-9.]+)\" xMax=\"([-0-9.]+)\" "
                       "yMax=\"([-0-9.]+)\">([^<]*)</word>"));
    for (auto it = kelime.globalMatch(html); it.hasNext();) {
        const auto k = it.next();
        const QPointF ust(k.captured(1).toDouble(), k.captured(2).toDouble());
        const QPointF alt(k.captured(3).toDouble(), k.captured(4).toDouble());
        QString metin = k.captured(5);
        metin.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
            .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
            .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
            .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        m.kelimeler << PdfKelimesi{metin, QRectF(ust, alt)};
    }
    m.okundu = true;
    return m;
}

// The first page as a reader shows it (poppler-utils' pdftoppm), `dpi` dots per inch.
inline QImage pdfSayfaResmi(const QString &yol, int dpi)
{
    QTemporaryDir dizin;
    const QString kok = dizin.filePath(QStringLiteral("sayfa"));
    QProcess p;
    p.start(QStringLiteral("pdftoppm"),
            {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-singlefile"),
             QStringLiteral("-png"), yol, kok});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return {};
    return QImage(kok + QStringLiteral(".png"));
}
