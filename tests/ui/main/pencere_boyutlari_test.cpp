// Every window opens whole on a laptop's screen: at 1280 × 800 (the screen
// of this test, set by its offscreen configuration) and at 1366 × 768, with
// room for the window manager's title bar and borders. Each can be made
// smaller or larger, except those whose size is fixed by design (the main
// window, the about box), which keep that size.

#include "pencereler.h"
#include "taboutbox.h"
#include "tform1.h"
#include "tform2.h"
#include "tfrmhesap.h"
#include "tproje_bilgileri.h"

#include <QDialog>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QtTest>

namespace {

// What a window manager adds around a window: a title bar and thin borders.
constexpr QSize Cerceve(2 * 4, 32 + 4);

} // namespace

class PencereBoyutlariTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // The offscreen configuration gives the screen; without it the test
        // would measure against Qt's default 800 × 600.
        QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry().size(), QSize(1280, 800));
    }

    void sigar_data()
    {
        QTest::addColumn<QString>("pencere");
        QTest::addColumn<bool>("sabit"); // its size is fixed by design
        QTest::newRow("main window") << "Form1" << true;
        QTest::newRow("diagram") << "Form2" << false;
        QTest::newRow("report") << "FrmHesap" << false;
        QTest::newRow("about") << "AboutBox" << true;
        QTest::newRow("project info") << "ProjeBilgileri" << false;
        QTest::newRow("meter readings") << "FrmSayac" << false;
        QTest::newRow("resonance check") << "FrmRezonans" << false;
        QTest::newRow("price list") << "FrmFiyat" << false;
    }
    void sigar()
    {
        QFETCH(QString, pencere);
        QFETCH(bool, sabit);
        dengevar::Pencereler p;
        p.Form1->show();
        QVERIFY(QTest::qWaitForWindowExposed(p.Form1.get()));
        p.Form1->BtnHesaplaClick();
        QVERIFY(p.Form1->hesapTamam());
        std::unique_ptr<QWidget> ayri;
        QWidget *w = pencere == "Form1"         ? static_cast<QWidget *>(p.Form1.get())
                     : pencere == "Form2"       ? static_cast<QWidget *>(p.Form2.get())
                     : pencere == "FrmHesap"    ? static_cast<QWidget *>(p.FrmHesap.get())
                     : pencere == "AboutBox"    ? static_cast<QWidget *>(p.AboutBox.get())
                     : pencere == "FrmSayac"    ? p.FrmSayac->ac()
                     : pencere == "FrmRezonans" ? p.FrmRezonans->ac()
                     : pencere == "FrmFiyat"    ? p.FrmFiyat->ac()
                                                : nullptr;
        if (pencere == "ProjeBilgileri") {
            ayri = std::make_unique<TProjeBilgileri>(p.Form1.get());
            w = ayri.get();
        }
        QVERIFY(w);
        // The diagram asks for a relay in a box when it opens: answered.
        QTimer kapatici;
        connect(&kapatici, &QTimer::timeout, this, [] {
            if (auto *kutu = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
                kutu->reject();
        });
        kapatici.start(20);
        // Shown without its modal loop: the size is that of its opening.
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        const QSize ekran = QGuiApplication::primaryScreen()->availableGeometry().size();
        const QSize alan = ekran.boundedTo(QSize(1366, 768)) - Cerceve;
        // A maximized window (the diagram) takes the screen, whatever its size.
        const QSize acilis = w->isMaximized() ? alan : w->frameGeometry().size();
        QVERIFY2(acilis.width() <= alan.width() && acilis.height() <= alan.height(),
                 qPrintable(QStringLiteral("opens at %1 × %2, room for %3 × %4")
                                .arg(acilis.width())
                                .arg(acilis.height())
                                .arg(alan.width())
                                .arg(alan.height())));
        const QSize enAz = w->minimumSize().expandedTo(w->minimumSizeHint());
        QVERIFY2(
            enAz.width() <= alan.width() && enAz.height() <= alan.height(),
            qPrintable(QStringLiteral("at least %1 × %2").arg(enAz.width()).arg(enAz.height())));
        if (sabit) {
            QCOMPARE(w->minimumSize(), w->maximumSize());
        } else {
            QVERIFY2(w->maximumSize().width() > enAz.width() &&
                         w->maximumSize().height() > enAz.height(),
                     "cannot be made larger");
            if (!w->isMaximized())
                QVERIFY2(enAz.width() < acilis.width() || enAz.height() < acilis.height(),
                         "cannot be made smaller");
        }
        w->close();
    }
};

QTEST_MAIN(PencereBoyutlariTest)
#include "pencere_boyutlari_test.moc"
