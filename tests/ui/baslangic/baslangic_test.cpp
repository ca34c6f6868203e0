// The program's start-up as main runs it: its four windows in their order,
// the program ending with the main window, and the icons drawn from our SVG
// files.

#include "pencereler.h"
#include "svgsimge.h"
#include "taboutbox.h"
#include "tform1.h"
#include "tform2.h"
#include "tfrmhesap.h"
#include "uygulama.h"

#include <QAction>
#include <QDialog>
#include <QImage>
#include <QMainWindow>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include <vector>

namespace {

// Pixels that are not fully transparent.
int doluPiksel(const QImage &goruntu)
{
    // Brings each picture to one format with plain alpha, so the count does not depend on how the
    // pixmap stored it.
    const QImage g = goruntu.convertToFormat(QImage::Format_ARGB32);
    int n = 0;
    for (int y = 0; y < g.height(); ++y)
        for (int x = 0; x < g.width(); ++x)
            n += qAlpha(g.pixel(x, y)) != 0;
    return n;
}

// The windows (main window and dialogs) in the order they first receive an
// event: each gets its title while it is being built.
class PencereSirasi : public QObject
{
public:
    // Each window appears once, at the place of its first event. The pointers are not owned and
    // are only compared while the windows live.
    std::vector<const QObject *> sira;
    // A filter on the application object sees the events of all objects in its thread, so windows
    // that do not exist yet are covered too.
    PencereSirasi() { qApp->installEventFilter(this); }
    ~PencereSirasi() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject *nesne, QEvent *) override
    {
        // While only the QWidget part of a window has been built, both casts fail. It is noted at
        // its first event after its QMainWindow or QDialog part exists.
        if ((qobject_cast<QMainWindow *>(nesne) || qobject_cast<QDialog *>(nesne)) &&
            std::find(sira.begin(), sira.end(), nesne) == sira.end())
            sira.push_back(nesne);
        return false;
    }
};

} // namespace

class BaslangicTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void dortPencereSirayla()
    {
        // Must come before the windows, as their first events are sent while they are being
        // constructed.
        PencereSirasi izleyici;
        dengevar::Pencereler p;
        const std::vector<const QObject *> beklenen{p.Form1.get(), p.Form2.get(), p.AboutBox.get(),
                                                    p.FrmHesap.get()};
        // Equality also means that no further main window or dialog turned up during start-up.
        QCOMPARE(izleyici.sira, beklenen);
        // All hidden until main shows the main window.
        for (const QObject *o : beklenen)
            QVERIFY(!static_cast<const QWidget *>(o)->isVisible());
        QCOMPARE(p.Form1->objectName(), QStringLiteral("Form1"));
    }

    // Each row pairs the object name of a menu action with the window it must open.
    void anaPencereDigerleriniAcar_data()
    {
        QTest::addColumn<QString>("eylem");
        QTest::addColumn<QString>("pencere");
        QTest::newRow("menu Hakkında → AboutBox") << "Hakkinda"
                                                  << "AboutBox";
        QTest::newRow("menu Çizim → Form2") << "cizim"
                                            << "Form2";
        QTest::newRow("menu Hesap → FrmHesap") << "Hesap"
                                               << "FrmHesap";
    }
    void anaPencereDigerleriniAcar()
    {
        QFETCH(QString, eylem);
        QFETCH(QString, pencere);
        dengevar::Pencereler p;
        p.Form1->show();
        QVERIFY(QTest::qWaitForWindowExposed(p.Form1.get()));
        // A calculation is made first, and checked, so each menu item is tried with a result at
        // hand.
        p.Form1->BtnHesaplaClick();
        QVERIFY(p.Form1->hesapTamam());
        QWidget *beklenen = pencere == "AboutBox" ? static_cast<QWidget *>(p.AboutBox.get())
                            : pencere == "Form2"  ? static_cast<QWidget *>(p.Form2.get())
                                                  : static_cast<QWidget *>(p.FrmHesap.get());
        // Set by the timer below once the expected window, or a dialog belonging to it, is seen as
        // the active modal widget. It stays null if something else opens.
        QWidget *acilan = nullptr;
        // Closes whatever opens on top (the diagram window asks for a relay
        // first), then the window itself.
        QTimer kapatici;
        // trigger() does not return while a modal window runs its own event loop, so the closing
        // has to come from a timer that fires inside that loop.
        connect(&kapatici, &QTimer::timeout, this, [&] {
            QWidget *m = QApplication::activeModalWidget();
            if (!m)
                return;
            // The relay question is a dialog whose parent is the expected window, so it counts as
            // that window having opened. Rejecting it lets the timer deal with what comes next.
            if (m == beklenen || m->parentWidget() == beklenen || m->parent() == beklenen)
                acilan = beklenen;
            if (auto *d = qobject_cast<QDialog *>(m))
                d->reject();
        });
        // Has to run before trigger(), otherwise nothing would close the modal window and the test
        // would hang.
        kapatici.start(20);
        p.Form1->findChild<QAction *>(eylem)->trigger();
        QCOMPARE(acilan, beklenen);
        // Closing the other window must leave the main window open.
        QVERIFY(p.Form1->isVisible());
    }

    // Closing the main window ends the program: the event loop returns, by
    // each of the three ways, also before any calculation.
    void kapanincaProgramBiter_data()
    {
        QTest::addColumn<QString>("yol");
        QTest::newRow("title bar") << "title bar";
        QTest::newRow("menu Çıkış") << "Cikis";
        QTest::newRow("close button") << "BtnCikis";
    }
    void kapanincaProgramBiter()
    {
        QFETCH(QString, yol);
        dengevar::Pencereler p;
        p.Form1->show();
        QVERIFY(QTest::qWaitForWindowExposed(p.Form1.get()));
        // A zero timer fires only once exec() runs, so the window is closed from inside the event
        // loop, as it is by a user. Closing it earlier would leave no running loop to end.
        QTimer::singleShot(0, p.Form1.get(), [&] {
            if (yol == "title bar")
                p.Form1->windowHandle()->close();
            else if (yol == "Cikis")
                p.Form1->findChild<QAction *>(yol)->trigger();
            else
                QTest::mouseClick(p.Form1->findChild<QPushButton *>(yol), Qt::LeftButton);
        });
        // A loop the closing does not end is stopped with a code of its own.
        QTimer bekci;
        bekci.setSingleShot(true);
        connect(&bekci, &QTimer::timeout, qApp, [] { QCoreApplication::exit(3); });
        // Ten seconds is only an upper limit. When closing works, exec() returns first and the
        // timer is destroyed unfired.
        bekci.start(10000);
        // 0 means the loop ended because the window closed; 3 would come from the guard timer.
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(!p.Form1->isVisible());
    }

    void simgeIstenenBoyuttaCizilir_data()
    {
        QTest::addColumn<QString>("dosya");
        // The device pixel ratio of the screen the icon is drawn for.
        QTest::addColumn<qreal>("oran");
        QTest::newRow("kapat 1x") << ":/ortak/kapat.svg" << 1.0;
        QTest::newRow("kapat 2x") << ":/ortak/kapat.svg" << 2.0;
        QTest::newRow("genişlet 1x") << ":/ortak/genislet.svg" << 1.0;
        QTest::newRow("program simgesi 2x") << ":/main/dengevar.svg" << 2.0;
    }

    void simgeIstenenBoyuttaCizilir()
    {
        QFETCH(QString, dosya);
        QFETCH(qreal, oran);
        const QIcon simge = dengevar::SvgSimgesi(dosya);
        QVERIFY(!simge.isNull());
        // The size asked for is in logical pixels: 16 x 16 at ratio 2 must give a pixmap of 32 x
        // 32 real pixels that still reports ratio 2.
        const QPixmap p = simge.pixmap(QSize(16, 16), oran);
        QCOMPARE(p.size(), QSize(16, 16) * oran);
        QCOMPARE(p.devicePixelRatio(), oran);
        // Size and ratio would also be right for a fully transparent pixmap, so at least one pixel
        // must have been drawn.
        QVERIFY(doluPiksel(p.toImage()) > 0);
    }

    void pasifSimgeSoluk()
    {
        const QIcon simge = dengevar::SvgSimgesi(QStringLiteral(":/ortak/kapat.svg"));
        const QImage normal = simge.pixmap(QSize(16, 16), 1.0, QIcon::Normal).toImage();
        const QImage pasif = simge.pixmap(QSize(16, 16), 1.0, QIcon::Disabled).toImage();
        QCOMPARE(pasif.size(), normal.size());
        // Only a difference from the normal picture is required here, not a certain degree of
        // paleness.
        QVERIFY(pasif != normal);
    }

    void eksikDosyaBosSimge()
    {
        const QIcon simge = dengevar::SvgSimgesi(QStringLiteral(":/yok/boyle-bir-dosya.svg"));
        // A missing file must give a null icon, not one that merely draws nothing, so callers can
        // test for it with isNull().
        QVERIFY(simge.isNull());
        QVERIFY(simge.pixmap(QSize(16, 16)).isNull());
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // Applied before the test object is made, so all windows in the tests are built in the
    // prepared application.
    dengevar::UygulamayiHazirla(app);
    BaslangicTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "baslangic_test.moc"
