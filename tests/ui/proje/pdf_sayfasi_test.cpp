// The project PDF's page layout on paper, read back with pdftotext -bbox:
// sections kept whole, tables carrying their header row onto every page
// they run over, and the project PDF's headings on the page of what follows
// them.

#include "pdf_konumlari.h"
#include "pdf_sayfasi.h"
#include "proje_pdf.h"
#include "tesis.h"
#include "uygulama.h"

#include <QApplication>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace dengevar;

namespace {

// The page of the first word from `bas` on that is `metin`; 0 when none.
int sayfasi(const std::vector<PdfKelimesi> &kelimeler, const QString &metin, int bas = 0)
{
    const int i = satirBul(kelimeler, metin, bas);
    return i < 0 ? 0 : kelimeler[std::size_t(i)].sayfa;
}

} // namespace

class PdfSayfasiTesti : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dizin;

private Q_SLOTS:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        QVERIFY(m_dizin.isValid());
    }

    // Filler text leaves `kalan` points of the first page; then comes a
    // section of a heading, a table of `satir` rows and a closing line, kept
    // together by bolum() or, without it, a bare table.
    void bolumVeTablo_data()
    {
        QTest::addColumn<qreal>("kalan");
        QTest::addColumn<int>("satir");
        QTest::addColumn<bool>("bolumle");
        QTest::addColumn<int>("baslikSayfasi");
        QTest::newRow("section fits the rest of the page") << 400.0 << 5 << true << 1;
        QTest::newRow("section does not fit: next page") << 60.0 << 5 << true << 2;
        QTest::newRow("section longer than a page: next page, runs on")
            << 300.0 << 150 << true << 2;
        QTest::newRow("bare table at a page bottom: header not left alone")
            << 12.0 << 5 << false << 2;
        QTest::newRow("bare table longer than a page") << 300.0 << 150 << false << 1;
    }
    void bolumVeTablo()
    {
        QFETCH(qreal, kalan);
        QFETCH(int, satir);
        QFETCH(bool, bolumle);
        QFETCH(int, baslikSayfasi);
        const QString yol = m_dizin.filePath(QStringLiteral("bolum.pdf"));
        {
            QPdfWriter yazici(yol);
            yazici.setResolution(300);
            yazici.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                             QMarginsF(18, 15, 15, 15), QPageLayout::Millimeter));
            QPainter p(&yazici);
            PdfSayfasi s(yazici, p);
            while (s.kalan() > s.nokta(kalan))
                s.yazi(QStringLiteral("Dolgu"), 10);
            std::vector<PdfTabloSatiri> satirlar;
            for (int i = 1; i <= satir; ++i)
                satirlar.push_back({{QStringLiteral("Satır%1").arg(i), QString::number(i * 10)}});
            const auto tablo = [&] {
                s.tablo({QStringLiteral("Sütun"), QStringLiteral("Değer")}, satirlar, {0, 80});
            };
            if (bolumle) {
                s.bolum([&] {
                    s.baslik(QStringLiteral("Bölüm Başlığı"));
                    tablo();
                    s.yazi(QStringLiteral("Bölüm sonu"), 10);
                });
            } else {
                tablo();
            }
        }
        const std::vector<PdfKelimesi> k = pdfKelimeleri(yol);
        QVERIFY(!k.empty());
        const QString ilk = bolumle ? QStringLiteral("Başlığı") : QStringLiteral("Sütun");
        QCOMPARE(sayfasi(k, ilk), baslikSayfasi);
        // The heading, the header row and the first row on one page.
        QCOMPARE(sayfasi(k, QStringLiteral("Sütun")), baslikSayfasi);
        QCOMPARE(sayfasi(k, QStringLiteral("Satır1")), baslikSayfasi);
        // Every page with rows starts them under the header row, in order.
        int onceki = 0;
        int sonSayfa = 0;
        for (int i = 1; i <= satir; ++i) {
            const int j = satirBul(k, QStringLiteral("Satır%1").arg(i));
            QVERIFY2(j > onceki, qPrintable(QStringLiteral("row %1").arg(i)));
            const int sayfa = k[std::size_t(j)].sayfa;
            if (sayfa != sonSayfa) {
                bool baslikVar = false;
                for (const PdfKelimesi &w : k)
                    baslikVar =
                        baslikVar || (w.sayfa == sayfa && w.metin == QStringLiteral("Sütun") &&
                                      w.kutu.top() < k[std::size_t(j)].kutu.top());
                QVERIFY2(baslikVar, qPrintable(QStringLiteral("page %1").arg(sayfa)));
                sonSayfa = sayfa;
            }
            onceki = j;
        }
        if (satir > 100)
            QVERIFY(sonSayfa > baslikSayfasi);
    }

    // The project PDF: each relay's resonance heading on the page of its
    // stage table, the parts list's heading on the page of its first row.
    void projePdfBasliklari_data()
    {
        QTest::addColumn<QString>("kurulu");
        QTest::addColumn<QString>("trafo");
        QTest::newRow("250 kW, 400 kVA") << "250000"
                                         << "400";
        QTest::newRow("400 kW, 630 kVA") << "400000"
                                         << "630";
        QTest::newRow("60 kW, 100 kVA") << "60000"
                                        << "100";
    }
    void projePdfBasliklari()
    {
        QFETCH(QString, kurulu);
        QFETCH(QString, trafo);
        Tesis tesis;
        tesis.KuruluGuc = ss(kurulu);
        tesis.TalepYuzdesi = "100";
        tesis.Cos1 = "0,70";
        tesis.Cos2 = "0,98";
        tesis.TrafoDurumu = 1;
        tesis.TrafoGucu = ss(trafo);
        const TesisCalismasi calisma = TesisiHesapla(tesis);
        QCOMPARE(int(calisma.durum), int(Durum::Tamam));
        ProjePdfVerisi veri;
        veri.girdi = calisma.girdi;
        veri.sonuc = *calisma.sonuc;
        veri.rapor = calisma.rapor;
        veri.malzeme = [](int) {
            std::vector<MalzemeSatiri> satirlar;
            for (int i = 1; i <= 14; ++i)
                satirlar.push_back({QStringLiteral("Parça%1").arg(i), i});
            return satirlar;
        };
        const QString yol = m_dizin.filePath(QStringLiteral("proje.pdf"));
        QString hata;
        QVERIFY2(ProjePdfYaz(veri, yol, &hata), qPrintable(hata));
        const std::vector<PdfKelimesi> k = pdfKelimeleri(yol);
        QVERIFY(!k.empty());
        int bolumler = 0;
        for (int i = 0; i < int(k.size()); ++i) {
            const QString &w = k[std::size_t(i)].metin;
            const int sayfa = k[std::size_t(i)].sayfa;
            if (w == QStringLiteral("Listesi") && i > 0 &&
                k[std::size_t(i - 1)].metin == QStringLiteral("Malzeme")) {
                QCOMPARE(sayfasi(k, QStringLiteral("Parça1"), i), sayfa);
                ++bolumler;
            }
            if (w == QStringLiteral("Röle") && i > 0 &&
                k[std::size_t(i - 1)].metin == QStringLiteral("Kademeli") &&
                satirBul(k, QStringLiteral("Harmonik Rezonans Denetimi")) < i) {
                QCOMPARE(sayfasi(k, QStringLiteral("Aşama"), i), sayfa);
                QCOMPARE(sayfasi(k, QStringLiteral("Öneri:"), i), sayfa);
                ++bolumler;
            }
            if (w == QStringLiteral("Raporu") && k[std::size_t(i - 1)].metin == "Hesap")
                QCOMPARE(k[std::size_t(i + 1)].sayfa, sayfa);
        }
        QVERIFY(bolumler >= 2);
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    UygulamayiHazirla(app);
    PdfSayfasiTesti t;
    return QTest::qExec(&t, argc, argv);
}

#include "pdf_sayfasi_test.moc"
