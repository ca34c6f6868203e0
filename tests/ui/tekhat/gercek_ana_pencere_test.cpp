// The diagram and report windows opened on the program's real main window
// after a real press of "Hesapla".
#include "tform1.h"
#include "tform2.h"
#include "tfrmhesap.h"

#include "sahte_ana_pencere.h"
#include "uygulama.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

using namespace dengevar;

// Two scenarios with TForm1 itself as the data source. The first shows the child windows without
// blocking and reads them directly; the second goes through the main window's own click handlers,
// which block, so a timer has to act inside them.
class GercekAnaPencereTesti : public QObject
{
    Q_OBJECT

    QString metin(QWidget &w, const char *ad)
    {
        auto *l = w.findChild<QLabel *>(QString::fromLatin1(ad));
        return l ? l->text() : QStringLiteral("<none>");
    }

private Q_SLOTS:
    void cizimVeRapor_data()
    {
        QTest::addColumn<bool>("trafolu");
        QTest::newRow("Trafosuz Tesis") << false;
        QTest::newRow("Trafolu Tesis, 100 kVA") << true;
    }

    void cizimVeRapor()
    {
        QFETCH(bool, trafolu);
        TForm1 form1;
        form1.show();
        // The click alone must already give LblSabit, before BtnHesaplaClick runs: 5 % of 100 kVA
        // is "5".
        if (trafolu) {
            auto *secenek = form1.findChild<QRadioButton *>(QStringLiteral("RBtnTrafolu"));
            QVERIFY(secenek);
            QTest::mouseClick(secenek, Qt::LeftButton);
            QCOMPARE(form1.hesapSonucu().LblSabit, std::string("5"));
        }
        form1.BtnHesaplaClick();
        // The same figure appears unrounded in the report further down: 9335,519… there, 9,5KVAR
        // here.
        QCOMPARE(form1.hesapSonucu().Label2, std::string("9,5KVAR"));

        TForm2 form2(&form1);
        KutuKapatici kutular;
        form2.setWindowState(Qt::WindowNoState);
        form2.resize(1032, 748);
        form2.show();
        // The box comes up from the event loop after show(), hence the retrying compare.
        // KutuKapatici has to exist by then, or nobody would press OK.
        QTRY_COMPARE(kutular.metinler, QStringList{QStringLiteral("Bir röle seçiniz")});
        QTest::mouseClick(form2.findChild<QRadioButton *>(QStringLiteral("RBtn5")), Qt::LeftButton);
        QCOMPARE(metin(form2, "LblR5"), QStringLiteral("2"));
        QCOMPARE(metin(form2, "LblKS1"), QStringLiteral("16A"));
        QCOMPARE(metin(form2, "LblATMS"), QStringLiteral("25"));
        QCOMPARE(metin(form2, "LblAKAB"), QStringLiteral("3x4"));
        QCOMPARE(metin(form2, "Label31"), QStringLiteral("5 Kademeli"));
        QCOMPARE(form2.findChild<QWidget *>(QStringLiteral("Panel3"))->isVisible(), trafolu);
        if (trafolu)
            QCOMPARE(metin(form2, "LblSbBat"), QStringLiteral("5"));
        form2.reject();

        TFrmHesap frmHesap(&form1);
        frmHesap.show();
        auto *liste = frmHesap.findChild<QListWidget *>(QStringLiteral("ListBox1"));
        // The report fills its list only once it is activated, so the count is awaited before
        // single lines are read by index.
        QTRY_COMPARE(liste->count(), 32);
        // the main window's texts as they stand, and values of the run at start
        QCOMPARE(liste->item(0)->text(), QStringLiteral("Trafo Gücü :") + (trafolu ? "100" : "0"));
        QCOMPARE(liste->item(1)->text(),
                 QStringLiteral("Trafo Dengevar Gücü :") + (trafolu ? "5" : "0"));
        QCOMPARE(liste->item(7)->text(), QStringLiteral("CosQ1 = 0,70"));
        QCOMPARE(liste->item(24)->text(), QStringLiteral("Qc = 9335,51940656085"));
        QCOMPARE(liste->item(25)->text(),
                 QStringLiteral("Hesaplanan Kondansatör Gücü :9,5KVAR(Yuvarlama)"));
        // Steps are chosen to reach at least 9,5: five of 2 make 10, while 0,5 and eleven of 1
        // make 11,5.
        QCOMPARE(liste->item(28)->text(),
                 QStringLiteral("5 Kademeli Röle İçin Grup dizilişi :2 + 2 + 2 + 2 + 2 = 10"));
        QCOMPARE(liste->item(31)->text(),
                 QStringLiteral("12 Kademeli Röle İçin Grup dizilişi :0,5 + 1 + 1 + 1 + 1 + 1 + 1 "
                                "+ 1 + 1 + 1 + 1 + 1 = 11,5"));
    }

    void cizimVeHesapAnaPenceredenAcilir()
    {
        // "Çizim" and "Hesap" open the windows modally; each opening activates once
        TForm1 form1;
        TForm2 form2(&form1);
        QDialog aboutBox;
        TFrmHesap frmHesap(&form1);
        // The middle window is never opened here, so a plain QDialog takes its place. All three
        // are declared after form1 and are therefore destroyed before it.
        form1.pencereleriBagla(&form2, &aboutBox, &frmHesap);
        form1.show();
        form1.BtnHesaplaClick();
        form2.setWindowState(Qt::WindowNoState);

        KutuKapatici kutular;
        QList<int> satirSayilari; // the list's length at each opening
        QElapsedTimer acikKalma;
        QTimer kapatici;
        // Runs inside the modal loops of cizimClick() and HesapClick(). While a message box is on
        // top neither branch matches, and KutuKapatici deals with the box first.
        connect(&kapatici, &QTimer::timeout, this, [&] {
            QWidget *modal = QApplication::activeModalWidget();
            // Waiting for a recorded message keeps the diagram from being closed before its
            // activation has asked for a relay.
            if (modal == &form2 && !kutular.metinler.isEmpty()) {
                QTest::mouseClick(form2.findChild<QRadioButton *>(QStringLiteral("RBtn7")),
                                  Qt::LeftButton);
                form2.reject();
            } else if (modal == &frmHesap) {
                // Started at the first tick of an opening and invalidated at its end, so each
                // opening gets its own 3 seconds.
                if (!acikKalma.isValid())
                    acikKalma.start();
                auto *liste = frmHesap.findChild<QListWidget *>(QStringLiteral("ListBox1"));
                // an opening that builds nothing is closed after a while
                if (liste->count() > 0 || acikKalma.elapsed() > 3000) {
                    // a second activation, already queued, would add its lines now
                    QCoreApplication::sendPostedEvents(&frmHesap, QEvent::MetaCall);
                    // Recorded before the list is cleared; a doubled activation would show here as
                    // 64.
                    satirSayilari << liste->count();
                    // so that the next opening must build its lines anew
                    liste->clear();
                    acikKalma.invalidate();
                    frmHesap.reject();
                }
            }
        });
        kapatici.start(20);
        // Returns only after the timer has closed form2, so the checks below see the state left
        // behind by that opening.
        form1.cizimClick();
        QCOMPARE(kutular.metinler, QStringList{QStringLiteral("Bir röle seçiniz")});
        QCOMPARE(metin(form2, "Label31"), QStringLiteral("7 Kademeli"));
        QCOMPARE(metin(form2, "LblR7"), QStringLiteral("1,5"));
        // Closing drops the choice of relay, though the texts sized for it remain.
        QVERIFY(!form2.findChild<QRadioButton *>(QStringLiteral("RBtn7"))->isChecked());
        form1.HesapClick();
        QCOMPARE(satirSayilari, QList<int>{32});
        // the second opening builds its own 32 lines, never 64
        form1.HesapClick();
        QCOMPARE(satirSayilari, (QList<int>{32, 32}));
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    UygulamayiHazirla(app);
    GercekAnaPencereTesti t;
    return QTest::qExec(&t, argc, argv);
}

#include "gercek_ana_pencere_test.moc"
