// The price list window through its widgets: adding, searching and deleting
// rows, a refused import leaving the table as it was, and the kept list that
// other windows read.
#include "tfrmfiyat.h"

#include "ayri_klasorler.h"
#include "fiyat_deposu.h"
#include "uygulama.h"

#include "pencere_denetimi.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

using dengevar::test::bul;

using namespace dengevar;

class TFrmFiyatTesti : public QObject
{
    Q_OBJECT

    QTemporaryDir m_klasor;
    dengevar::test::AyriKlasorler m_klasorler;

    // Finds the button by its object name and sends it a mouse click, so the tests go through the
    // same signal as a user's click.
    static void tikla(TFrmFiyat &f, const char *ad)
    {
        QTest::mouseClick(bul<QPushButton>(f, ad), Qt::LeftButton);
    }
    // Return in a cell's editor; the view commits it from the event loop.
    static void onayla()
    {
        // The open editor holds the focus, so this may be called only while a cell is being
        // edited.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCoreApplication::processEvents();
    }
    // The rows as shown, in their order, hidden ones left out.
    static QStringList gorunen(TFrmFiyat &f)
    {
        // Each row becomes name, value and price joined by bars, such as "Kondansatör|5|12,5", in
        // the texts the user sees. All three cells of a visible row must have an item.
        QTableWidget *t = bul<QTableWidget>(f, "TblFiyat");
        QStringList satirlar;
        for (int r = 0; r < t->rowCount(); ++r)
            if (!t->isRowHidden(r))
                satirlar << t->item(r, 0)->text() + QLatin1Char('|') + t->item(r, 1)->text() +
                                QLatin1Char('|') + t->item(r, 2)->text();
        return satirlar;
    }
    // Writes a test file and returns its path; an earlier file of the same name is replaced. The
    // file is closed on return, so the window reads it complete. A failed write ends the whole
    // run, as the test would have no input.
    QString dosya(const QString &ad, const QByteArray &icerik)
    {
        const QString yol = m_klasor.filePath(ad);
        QFile f(yol);
        if (!f.open(QIODevice::WriteOnly) || f.write(icerik) != icerik.size())
            qFatal("cannot write %s", qPrintable(yol));
        return yol;
    }
    // A window whose file dialog answers `yol` and whose errors are collected.
    struct Pencere
    {
        TFrmFiyat f;
        QStringList hatalar;
        QString yol;
        QString suzgec;
        // The callbacks hold a pointer to this object, so it must stay where it was built. They
        // read yol and suzgec when a button is clicked, so a test sets both before the click. No
        // real dialog opens, which would block the test.
        Pencere()
        {
            f.setDosyaSecici([this](QWidget *, bool, QString *s) {
                // The window may pass null when it does not ask for a filter.
                if (s)
                    *s = suzgec;
                return yol;
            });
            f.setHataPenceresi([this](QWidget *, const QString &m) { hatalar << m; });
            f.show();
            if (!QTest::qWaitForWindowExposed(&f))
                qFatal("window not shown");
        }
    };

private Q_SLOTS:
    // If this fails, QtTest runs none of the test functions, so they can rely on both directories.
    void initTestCase()
    {
        QVERIFY(m_klasor.isValid() && m_klasorler.isValid());
    }
    // Each test starts without a kept list, so no rows saved by an earlier one appear in its
    // window.
    void init() { QFile::remove(FiyatListesiYolu()); }

    void ekleAraSilKaydet()
    {
        Pencere p;
        // With no kept list, the window must open with an empty table.
        QCOMPARE(gorunen(p.f), QStringList());
        tikla(p.f, "BtnEkle");
        // The new row's value is being edited.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("2"));
        onayla();
        tikla(p.f, "BtnEkle");
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("5"));
        onayla();
        QTableWidget *t = bul<QTableWidget>(p.f, "TblFiyat");
        // The price cell of the second row. visualItemRect gives viewport coordinates, so the
        // clicks go to the viewport and not to the table itself.
        const QPoint fiyat = t->visualItemRect(t->item(1, 2)).center();
        QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, fiyat);
        QTest::mouseDClick(t->viewport(), Qt::LeftButton, {}, fiyat);
        // Typed with a decimal comma, as it is shown; the kept list checked below holds the number
        // 12.5.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("12,5"));
        onayla();
        QCOMPARE(gorunen(p.f), (QStringList{QStringLiteral("Kondansatör|2|0"),
                                            QStringLiteral("Kondansatör|5|12,5")}));

        // Only the second row contains "12", in its price 12,5; the row with value 2 and price 0
        // must be hidden.
        QTest::keyClicks(bul<QLineEdit>(p.f, "EditAra"), QStringLiteral("12"));
        QCOMPARE(gorunen(p.f), QStringList{QStringLiteral("Kondansatör|5|12,5")});
        // The search has to be cleared before the deletion, as it still hides row 0, the row to be
        // deleted.
        bul<QLineEdit>(p.f, "EditAra")->clear();

        t->selectRow(0);
        tikla(p.f, "BtnSil");
        QCOMPARE(gorunen(p.f), QStringList{QStringLiteral("Kondansatör|5|12,5")});

        // Set up before the click, as a spy records only signals sent after it was made.
        QSignalSpy degisti(&p.f, &TFrmFiyat::listeDegisti);
        tikla(p.f, "BtnKaydet");
        QCOMPARE(p.hatalar, QStringList());
        QCOMPARE(degisti.count(), 1);
        QString hata;
        // Reads the list back from storage, not from the window. It is kept under the key
        // "kondansator" rather than the displayed name, with the value as text.
        QCOMPARE(FiyatListesiniYukle(&hata), (FiyatListesi{{{"kondansator", "5", 12.5}}}));
        QCOMPARE(hata, QString());
    }

    void gecersizTabloKaydedilmez()
    {
        Pencere p;
        tikla(p.f, "BtnEkle"); // the value left empty
        onayla();
        tikla(p.f, "BtnKaydet");
        // Rows are counted from 1 in messages, so the first row is reported as "satır 1".
        QCOMPARE(p.hatalar, QStringList{QStringLiteral("Tablo, satır 1: değer boş")});
        // init removed the file, so if it existed now, the refused save would have written it.
        QVERIFY(!QFile::exists(FiyatListesiYolu()));
    }

    void reddedilenIceAktarmaTabloyuDegistirmez()
    {
        Pencere p;
        p.yol = dosya(QStringLiteral("iyi.csv"), "kalem;deger;birim_fiyat\nrole;5;1000\n"
                                                 "sigorta;16A;12,5\n");
        tikla(p.f, "BtnIceAktar");
        const QStringList once = gorunen(p.f);
        QCOMPARE(once,
                 (QStringList{QStringLiteral("Röle|5|1000"), QStringLiteral("Sigorta|16A|12,5")}));

        p.yol = dosya(QStringLiteral("kotu.csv"), "kalem;deger;birim_fiyat\nrole;7;900\n"
                                                  "role;8;-1\n");
        tikla(p.f, "BtnIceAktar");
        QCOMPARE(p.hatalar,
                 QStringList{QLatin1Char('"') + p.yol +
                             QStringLiteral("\", satır 3: birim fiyat negatif: \"-1\"")});
        QCOMPARE(gorunen(p.f), once);
    }

    // Exported in each format and imported back through the window: the same rows.
    void disaAktarimGeriOkunur_data()
    {
        QTest::addColumn<QString>("ad");
        // The filter chosen in the file dialog. Both CSV rows use the same file name, so only this
        // tells the two formats apart.
        QTest::addColumn<QString>("suzgec");
        QTest::newRow("CSV, semicolon") << "disa.csv"
                                        << "CSV, noktalı virgül ve ondalık virgül (*.csv)";
        QTest::newRow("CSV, comma") << "disa.csv"
                                    << "CSV, virgül ve ondalık nokta (*.csv)";
        QTest::newRow("xlsx") << "disa.xlsx"
                              << "Excel çalışma kitabı (*.xlsx)";
    }
    void disaAktarimGeriOkunur()
    {
        QFETCH(QString, ad);
        QFETCH(QString, suzgec);
        Pencere p;
        // The value 3x2,5 contains a comma, so it must be quoted in a comma file and must not be
        // taken for a decimal number. The other row brings spaces and Turkish letters.
        p.yol = dosya(QStringLiteral("iyi.csv"), "kalem,deger,birim_fiyat\nkablo,\"3x2,5\",3.25\n"
                                                 "diger,Pano ve işçilik,1500\n");
        tikla(p.f, "BtnIceAktar");
        const QStringList once = gorunen(p.f);
        // Without this, two empty tables would count as a successful round trip.
        QCOMPARE(once.size(), 2);
        p.yol = m_klasor.filePath(ad);
        p.suzgec = suzgec;
        tikla(p.f, "BtnDisaAktar");
        QCOMPARE(p.hatalar, QStringList());
        // Empties the table, so the rows compared at the end can come only from the exported file,
        // which is read from the same path.
        bul<QTableWidget>(p.f, "TblFiyat")->setRowCount(0);
        tikla(p.f, "BtnIceAktar");
        QCOMPARE(p.hatalar, QStringList());
        QCOMPARE(gorunen(p.f), once);
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    UygulamayiHazirla(app);
    TFrmFiyatTesti t;
    return QTest::qExec(&t, argc, argv);
}

#include "tfrmfiyat_test.moc"
