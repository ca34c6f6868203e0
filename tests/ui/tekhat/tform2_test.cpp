/*
 * Checks the diagram window TForm2 from its opening messages and step ratings to its printed page
 * and the drawing placed in a project PDF. A typical test fills a SahteAnaPencere with texts,
 * opens the window with ac() while a KutuKapatici presses OK on the boxes, picks a relay with
 * roleSec() and then reads labels, pixels or the PDF. Inputs have to be in place before ac(),
 * because activation is when the window takes them over. The printer is shared by the whole
 * program, so init() aims it at a fresh folder and resets its orientation and title before each
 * test.
 */
#include "tform2.h"

#include "ayri_klasorler.h"
#include "fiyat_deposu.h"
#include "pdf_denetimi.h"
#include "sahte_ana_pencere.h"
#include "tekhatresmi.h"
#include "uygulama.h"
#include "yazdir.h"

#include "pencere_denetimi.h"

#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QMenuBar>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>

using dengevar::test::bul;

using namespace dengevar;

namespace {

// Closes an activation that went through, which is why ac() waits for it.
const QString roleSeciniz = QStringLiteral("Bir röle seçiniz");
// Name stems of the labels belonging to one step: stem plus 1 to 12 gives the object name, as in
// "LblKS3". LblKB is the one family whose text may stay empty for a step in use.
const QStringList aileler = {QStringLiteral("LblR"), QStringLiteral("LblKS"),
                             QStringLiteral("LblKON"), QStringLiteral("LblKKAB"),
                             QStringLiteral("LblKB")};

// Expected when LblDenetle of that relay holds "0"; uygunsuzMesaji(7) begins with "7 Kademeli
// Röle".
QString uygunsuzMesaji(int role)
{
    return QStringLiteral("%1 Kademeli Röle uygun olmayan bir grup içeriyor").arg(role);
}

} // namespace

// Whether the diagram panel was on screen when its window was first painted.
class IlkBoyamaIzi : public QObject
{
public:
    // Watches the given widget only, not its children. The panel is just remembered, not owned, so
    // it has to outlive this object.
    IlkBoyamaIzi(QWidget *pencere, QWidget *panel) : m_panel(panel)
    {
        pencere->installEventFilter(this);
    }
    // Stays false when no paint event came at all; a test has to check it before it trusts
    // panelGorunurdu, which is false in that case too.
    bool boyandi = false;
    bool panelGorunurdu = false;

protected:
    // A filter sees the event before the widget paints, so the panel's state is taken at the very
    // start of the first paint. Returning false lets the painting go on as usual.
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint && !boyandi) {
            boyandi = true;
            panelGorunurdu = m_panel->isVisible();
        }
        return false;
    }

private:
    QWidget *m_panel;
};

// QtTest runs the private slots as tests and pairs each with its _data slot. The helpers are kept
// out of the slot sections so that they are not run as tests themselves.
class TForm2Testi : public QObject
{
    Q_OBJECT

public:
    QString metin(TForm2 &f, const QString &ad) { return bul<QLabel>(f, ad)->text(); }

    // Opens the window as the main window does and waits until its activation
    // has asked for a relay (or reported an error). Returns the messages.
    QStringList ac(TForm2 &f, KutuKapatici &kutular)
    {
        // Remembers how many messages earlier openings left, so that an old "Bir röle seçiniz"
        // cannot end the wait and only the new messages are returned.
        const qsizetype once = kutular.metinler.size();
        f.show();
        // The layout size, so that the whole diagram is on the small test
        // screen: the window is maximized when first shown.
        f.setWindowState(Qt::WindowNoState);
        f.resize(1032, 748);
        // On a timeout QTRY_VERIFY leaves its function with a bare return, which a function
        // returning QStringList does not allow; the lambda takes that return. After a failure the
        // code still goes on and returns whatever messages have come. An error box ends the wait
        // as well, since no relay request follows it.
        [&] {
            QTRY_VERIFY(kutular.metinler.size() > once &&
                        (kutular.metinler.last() == roleSeciniz || kutular.hatalar.last()));
        }();
        return kutular.metinler.mid(once);
    }

    void roleSec(TForm2 &f, int role)
    {
        // A real click rather than setChecked(), so that the choice takes the same way as the
        // user's.
        QTest::mouseClick(bul<QRadioButton>(f, QStringLiteral("RBtn%1").arg(role)), Qt::LeftButton);
    }

    // Valid only after init() has made the folder; the name has to match the one given to the
    // printer there.
    QString pdfYolu() const { return m_dizin->filePath(QStringLiteral("baski.pdf")); }

private Q_SLOTS:
    void init()
    {
        // One printer serves the whole program. Without this reset the landscape layout and the
        // title left by yatayYazdir() would still be set when the next test prints.
        QPrinter &y = ProgramYazicisi();
        // The assignment deletes the previous test's folder, unless TEKHAT_SAKLA keeps it. Every
        // data row thus starts without a printout, which lets a test take a missing file as proof
        // that nothing was printed.
        m_dizin = pdfeYazdirmayaHazirla(y, QStringLiteral("baski.pdf"));
        y.setPageOrientation(QPageLayout::Portrait);
        y.setDocName(QString());
    }

    void pencereninKendisi()
    {
        SahteAnaPencere ana;
        TForm2 f(&ana);
        QCOMPARE(f.windowTitle(), QStringLiteral("Form2"));
        // No native window until shown (the headless PDF builds it), then maximized.
        QVERIFY(!f.testAttribute(Qt::WA_WState_Created));
        // The white ground is checked on the client area, the widget that the print tests measure
        // and paint.
        QCOMPARE(bul<QWidget>(f, QStringLiteral("IstemciAlani"))->palette().color(QPalette::Window),
                 QColor(Qt::white));
        QCOMPARE(bul<QGroupBox>(f, QStringLiteral("GroupBox1"))->title(),
                 QStringLiteral("Röle Seçiniz :"));
        QCOMPARE(bul<QRadioButton>(f, QStringLiteral("RBtn12"))->text(),
                 QStringLiteral("12 Kademeli Röle"));
        auto *menu = bul<QMenuBar>(f, QStringLiteral("MainMenu1"));
        QCOMPARE(menu->actions().size(), 1);
        QCOMPARE(menu->actions().first()->text(), QStringLiteral("Baskı"));
        QCOMPARE(bul<QAction>(f, QStringLiteral("N7Kademeli1"))->text(), QStringLiteral("Yazdır"));
        QCOMPARE(bul<QAction>(f, QStringLiteral("YazdirY"))->text(),
                 QStringLiteral("Yazdır (Yatay)"));
        KutuKapatici kutular;
        // The maximized state has to be read right after this first show(), since ac() puts the
        // window back to its normal state.
        f.show();
        QVERIFY(f.windowState() & Qt::WindowMaximized);
        f.hide();
        ac(f, kutular);
        // These controls are present in the window but must stay hidden even after a complete
        // activation.
        QVERIFY(!bul<QWidget>(f, QStringLiteral("Panel1"))->isVisible());
        QVERIFY(!bul<QWidget>(f, QStringLiteral("Button1"))->isVisible());
        for (int i = 1; i <= 4; ++i)
            QVERIFY(!bul<QWidget>(f, QStringLiteral("BitBtn%1").arg(i))->isVisible());
        // the copies of the run's texts
        QCOMPARE(metin(f, QStringLiteral("LblUygunSec12")), QStringLiteral("11,5"));
        // Groups of the start run: 0,5 + 11 × 1 = 11,5 for relay 12, and a second scheme of 1,5
        // for relay 5.
        QCOMPARE(metin(f, QStringLiteral("LblSec5S2")), QStringLiteral("1,5"));
    }

    void etkinlestirme_data()
    {
        // Relays whose LblDenetle text is set to "0" before the window opens; the second column
        // lists every box expected, in order.
        QTest::addColumn<QList<int>>("isaretler");
        QTest::addColumn<QStringList>("mesajlar");
        QTest::newRow("no mark → only 'Bir röle seçiniz'")
            << QList<int>{} << QStringList{roleSeciniz};
        QTest::newRow("relay 7 marked → its message first")
            << QList<int>{7} << QStringList{uygunsuzMesaji(7), roleSeciniz};
        // Marked in the order 12, 5, 8 on purpose: the messages have to follow the relays' own
        // order, not the order of marking.
        QTest::newRow("relays 12, 5, 8 marked → messages in the order 5, 8, 12")
            << QList<int>{12, 5, 8}
            << QStringList{uygunsuzMesaji(5), uygunsuzMesaji(8), uygunsuzMesaji(12), roleSeciniz};
        QTest::newRow("all marked → four refusals")
            << QList<int>{5, 7, 8, 12}
            << QStringList{uygunsuzMesaji(5), uygunsuzMesaji(7), uygunsuzMesaji(8),
                           uygunsuzMesaji(12), roleSeciniz};
    }

    void etkinlestirme()
    {
        QFETCH(QList<int>, isaretler);
        QFETCH(QStringList, mesajlar);
        SahteAnaPencere ana;
        for (int n : isaretler)
            ana.yaz(QStringLiteral("LblDenetle%1").arg(n), QStringLiteral("0"));
        TForm2 f(&ana);
        KutuKapatici kutular;
        QCOMPARE(ac(f, kutular), mesajlar);
        // A refused relay is reported in an ordinary box; the critical icon is left to real errors
        // such as a text that is no number.
        QVERIFY(!kutular.hatalar.contains(true));
        // Refusal and button go together: a marked relay is disabled, the others can be chosen,
        // and none is chosen in advance.
        for (int n : Roleler) {
            auto *dugme = bul<QRadioButton>(f, QStringLiteral("RBtn%1").arg(n));
            QCOMPARE(dugme->isEnabled(), !isaretler.contains(n));
            QVERIFY(!dugme->isChecked());
        }
        QVERIFY(bul<QWidget>(f, QStringLiteral("GroupBox1"))->isVisible());
        // Until a relay is chosen there is no diagram to show, only the chooser.
        QVERIFY(!bul<QWidget>(f, QStringLiteral("Panel2"))->isVisible());
    }

    void isaretKalkincaDugmeTekrarSecilebilir()
    {
        SahteAnaPencere ana;
        ana.yaz(QStringLiteral("LblDenetle7"), QStringLiteral("0"));
        TForm2 f(&ana);
        KutuKapatici kutular;
        ac(f, kutular);
        QVERIFY(!bul<QRadioButton>(f, QStringLiteral("RBtn7"))->isEnabled());
        // Closing alone does not give the button back. The marks are read again at the next
        // activation, and only then does relay 7 become available.
        f.reject();
        QVERIFY(!bul<QRadioButton>(f, QStringLiteral("RBtn7"))->isEnabled());

        // a later run clears the mark and marks relay 12 instead
        ana.yaz(QStringLiteral("LblDenetle7"), QStringLiteral("LblDenetle7"));
        ana.yaz(QStringLiteral("LblDenetle12"), QStringLiteral("0"));
        // Relay 7 now holds a text other than "0", which counts as unmarked, so the single refusal
        // is for relay 12.
        QCOMPARE(ac(f, kutular), (QStringList{uygunsuzMesaji(12), roleSeciniz}));
        QVERIFY(bul<QRadioButton>(f, QStringLiteral("RBtn7"))->isEnabled());
        QVERIFY(!bul<QRadioButton>(f, QStringLiteral("RBtn12"))->isEnabled());
        // Being enabled is not enough; the button must also lead to its picture.
        roleSec(f, 7);
        QVERIFY(bul<QWidget>(f, QStringLiteral("ImageR7"))->isVisible());
    }

    void roleSecimi_data()
    {
        QTest::addColumn<int>("role");
        QTest::addColumn<bool>("trafolu");
        // Left edge of the fixed capacitor's panel, which moves right as the relay gains branches.
        QTest::addColumn<int>("panel3Sol");
        for (bool trafolu : {false, true}) {
            // Listed, not computed, because the distances are uneven: from 5 to 7 steps the panel
            // moves 110, from 7 to 8 it moves 60, and from 8 to 12 it moves 215.
            for (auto [n, sol] : {std::pair{5, 450}, {7, 560}, {8, 620}, {12, 835}}) {
                QTest::addRow("relay %d, %s", n, trafolu ? "Trafolu Tesis" : "Trafosuz Tesis")
                    << n << trafolu << sol;
            }
        }
    }

    void roleSecimi()
    {
        QFETCH(int, role);
        QFETCH(bool, trafolu);
        QFETCH(int, panel3Sol);
        SahteAnaPencere ana;
        // The transformer has to be set before hesapla(), as the fixed capacitor is a result of
        // the run: 5 % of 250 kVA gives the 12,5 expected below.
        ana.trafoSec(trafolu, QStringLiteral("250"));
        ana.hesapla();
        TForm2 f(&ana);
        KutuKapatici kutular;
        ac(f, kutular);
        // a relay chosen before, so the labels of every branch hold texts
        roleSec(f, 12);
        // Going from twelve steps to fewer shows whether the labels past the last step are
        // emptied. With relay 5, LblR6 to LblR12 held texts a moment ago.
        roleSec(f, role);
        QVERIFY(bul<QRadioButton>(f, QStringLiteral("RBtn%1").arg(role))->isChecked());
        QVERIFY(bul<QWidget>(f, QStringLiteral("Panel2"))->isVisible());
        // There is one picture widget for each relay, and exactly the chosen one may be visible.
        for (int n : Roleler)
            QCOMPARE(bul<QWidget>(f, QStringLiteral("ImageR%1").arg(n))->isVisible(), n == role);
        QCOMPARE(bul<TTekHatResmi>(f, QStringLiteral("ImageR%1").arg(role))->role(), role);
        QCOMPARE(metin(f, QStringLiteral("Label31")), QStringLiteral("%1 Kademeli").arg(role));
        // Past the last step all five families must be empty. Within the steps LblKB is left
        // unchecked, because small ratings have no busbar text.
        for (const QString &aile : aileler) {
            for (int i = 1; i <= 12; ++i) {
                const QString ad = aile + QString::number(i);
                const QString m = metin(f, ad);
                if (i > role)
                    QVERIFY2(m.isEmpty(), qPrintable(ad));
                else if (aile != QLatin1String("LblKB"))
                    QVERIFY2(!m.isEmpty(), qPrintable(ad));
            }
        }
        auto *panel3 = bul<QWidget>(f, QStringLiteral("Panel3"));
        QCOMPARE(panel3->isVisible(), trafolu);
        // The position is checked without a transformer too, so the panel is placed even when it
        // stays hidden.
        QCOMPARE(panel3->x(), panel3Sol);
        if (trafolu) {
            QCOMPARE(metin(f, QStringLiteral("LblSbBat")), QStringLiteral("12,5"));
            QVERIFY(bul<QWidget>(f, QStringLiteral("ImageSb"))->isVisible());
        }
        // labels beside their symbols: step power i under branch i of the picture
        auto *r1 = bul<QLabel>(f, QStringLiteral("LblR1"));
        // Positions are relative to the panel and do not depend on the relay chosen, so the same
        // two points hold for all eight rows.
        QCOMPARE(r1->pos(), QPoint(152, 364));
        QCOMPARE(bul<QLabel>(f, QStringLiteral("LblKS12"))->pos(), QPoint(784, 152));
        // Still the one message from the opening: choosing relays brought up no further box.
        QVERIFY(kutular.metinler == QStringList{roleSeciniz});
    }

    void boyutlandirmaOrnekleri_data()
    {
        QTest::addColumn<int>("role");
        // Each entry is "name=text" and overwrites one text of the start run; an empty list leaves
        // that run as it is.
        QTest::addColumn<QStringList>("kopyalar");
        QTest::addColumn<QStringList>("beklenen");
        // Builds the same expectation for a run of steps: tekrar("LblR", 1, 3, "2") gives LblR1=2,
        // LblR2=2 and LblR3=2.
        auto tekrar = [](const QString &aile, int ilk, int son, const QString &m) {
            QStringList l;
            for (int i = ilk; i <= son; ++i)
                l << QStringLiteral("%1%2=%3").arg(aile).arg(i).arg(m);
            return l;
        };
        // Expects every label after step n to be empty. bos(5) covers steps 6 to 12 in five
        // families, 35 labels in all.
        auto bos = [&](int n) {
            QStringList l;
            for (const QString &aile : aileler)
                l << tekrar(aile, n + 1, 12, QString());
            return l;
        };
        QTest::newRow("relay 5, run at start → five 2 kVAR steps")
            << 5 << QStringList{}
            << tekrar("LblR", 1, 5, "2") + tekrar("LblKS", 1, 5, "16A") +
                   tekrar("LblKON", 1, 5, "9A") + tekrar("LblKKAB", 1, 5, "3x2,5") +
                   tekrar("LblKB", 1, 5, "") + bos(5) +
                   QStringList{"LblATMS=25", "LblAKAB=3x4", "LblAB=Baraya gerek yok"};
        QTest::newRow("relay 7, run at start → seven 1,5 kVAR steps")
            << 7 << QStringList{}
            << tekrar("LblR", 1, 7, "1,5") + tekrar("LblKS", 1, 7, "16A") + bos(7) +
                   QStringList{"LblATMS=40", "LblAKAB=3x6", "LblAB=Baraya gerek yok"};
        QTest::newRow("relay 8, run at start → eight 1,5 kVAR steps")
            << 8 << QStringList{}
            << tekrar("LblR", 1, 8, "1,5") + tekrar("LblKON", 1, 8, "9A") + bos(8) +
                   QStringList{"LblATMS=40", "LblAKAB=3x6", "LblAB=Baraya gerek yok"};
        // The first step is half the size of the others, and the total is 0,5 + 11 × 1 = 11,5.
        QTest::newRow("relay 12, run at start → 0,5 then eleven steps of 1")
            << 12 << QStringList{}
            << QStringList{"LblR1=0,5"} + tekrar("LblR", 2, 12, "1") +
                   tekrar("LblKKAB", 1, 12, "3x2,5") +
                   QStringList{"LblATMS=40", "LblAKAB=3x6", "LblAB=Baraya gerek yok"};
        // Only the third scheme meets the total of 62: five equal steps of 12,5 make 62,5, and 7 +
        // 4 × 14 makes 63, but 2 + 4 + 8 + 16 + 32 is 62.
        QTest::newRow("relay 5, 62 kVAR binary → 2, 4, 8, 16, 32")
            << 5 << QStringList{"LblUygunSec5=62", "LblSec5S1=12,5", "LblSec5S2=7", "LblSec5S3=2"}
            << QStringList{"LblR1=2",         "LblR2=4",     "LblR3=8",     "LblR4=16",
                           "LblR5=32",        "LblKS1=16A",  "LblKS2=16A",  "LblKS3=25A",
                           "LblKS4=50A",      "LblKS5=100A", "LblKB4=",     "LblKB5=25x3Cu",
                           "LblKON5=63A",     "LblKKAB5=10", "LblATMS=160", "LblAKAB=3x35",
                           "LblAB=25x3 mm2Cu"} +
                   bos(5);
        // Two schemes meet the total here: 5 × 4,5 = 22,5 and 2,5 + 4 × 5 = 22,5. The expected
        // steps are those of the second one.
        QTest::newRow("relay 5, 22,5 kVAR → the later scheme 2 decides")
            << 5
            << QStringList{"LblUygunSec5=22,5", "LblSec5S1=4,5", "LblSec5S2=2,5", "LblSec5S3=1"}
            << QStringList{"LblR1=2,5", "LblKS1=16A"} + tekrar("LblR", 2, 5, "5") +
                   tekrar("LblKS", 2, 5, "16A") + bos(5) +
                   QStringList{"LblATMS=100", "LblAKAB=3x6", "LblAB=Baraya gerek yok"};
    }

    void boyutlandirmaOrnekleri()
    {
        QFETCH(int, role);
        QFETCH(QStringList, kopyalar);
        QFETCH(QStringList, beklenen);
        // The constructor has already made a complete run. hesapla() must not be called after the
        // texts are overwritten, or it would put its own results back.
        SahteAnaPencere ana;
        for (const QString &k : kopyalar)
            ana.yaz(k.section('=', 0, 0), k.section('=', 1));
        TForm2 f(&ana);
        KutuKapatici kutular;
        ac(f, kutular);
        // With all twelve branches filled, a label that the second choice fails to clear shows up
        // in the comparison.
        roleSec(f, 12); // fill every branch first
        roleSec(f, role);
        // The label's name is put in front of the text read, so a failure names the label and not
        // just two ratings.
        for (const QString &b : beklenen)
            QCOMPARE(b.section('=', 0, 0) + '=' + metin(f, b.section('=', 0, 0)), b);
        QCOMPARE(kutular.metinler, QStringList{roleSeciniz});
    }

    void sabitKol_data()
    {
        QTest::addColumn<QString>("trafoGucu");
        // Fuse, contactor, cable and capacitor power of the fixed branch, in the order in which
        // the test reads the labels.
        QTest::addColumn<QStringList>("beklenen");
        QTest::newRow("100 kVA → 5 kVAR") << "100" << QStringList{"16A", "9A", "3x2,5", "5"};
        // The power is 5 % of the transformer: 630 × 0,05 = 31,5. The other three texts are sized
        // from that power.
        QTest::newRow("630 kVA → 31,5 kVAR") << "630" << QStringList{"100A", "63A", "10", "31,5"};
        QTest::newRow("1000 kVA → 50 kVAR") << "1000" << QStringList{"125A", "80A", "16", "50"};
    }

    void sabitKol()
    {
        QFETCH(QString, trafoGucu);
        QFETCH(QStringList, beklenen);
        SahteAnaPencere ana;
        ana.trafoSec(true, trafoGucu);
        ana.hesapla();
        TForm2 f(&ana);
        KutuKapatici kutular;
        ac(f, kutular);
        // sized and shown at activation already, before any relay is chosen
        const QStringList adlar{"LblSbSig", "LblSbKon", "LblSbKab", "LblSbBat"};
        QStringList okunan;
        for (const QString &ad : adlar)
            okunan << metin(f, ad);
        QCOMPARE(okunan, beklenen);
        // isHidden() asks for the panel's own flag. isVisible() would be false here in any case,
        // since Panel2 around it is not shown before a relay is chosen.
        QVERIFY(!bul<QWidget>(f, QStringLiteral("Panel3"))->isHidden());

        // without a transformer the branch keeps its texts and is hidden
        f.reject();
        // Both calls are needed: the first changes the inputs, the second renews LblSabit, and the
        // window takes them up when ac() opens it again.
        ana.trafoSec(false);
        ana.hesapla();
        ac(f, kutular);
        okunan.clear();
        for (const QString &ad : adlar)
            okunan << metin(f, ad);
        // The old ratings are still in the labels, so hiding the panel is the only thing that
        // keeps them off the diagram.
        QCOMPARE(okunan, beklenen);
        QVERIFY(bul<QWidget>(f, QStringLiteral("Panel3"))->isHidden());
    }

    void execIleBirKezEtkinlesir()
    {
        // the way the main window opens it; message boxes do not activate it again
        SahteAnaPencere ana;
        ana.yaz(QStringLiteral("LblDenetle8"), QStringLiteral("0"));
        TForm2 f(&ana);
        f.setWindowState(Qt::WindowNoState);
        KutuKapatici kutular;
        QTimer kapatici;
        // exec() blocks, so a timer has to close the window from inside its loop. It waits for
        // both messages and for the window to be the active modal one again, meaning that the last
        // box is gone.
        connect(&kapatici, &QTimer::timeout, &f, [&] {
            if (kutular.metinler.size() >= 2 && QApplication::activeModalWidget() == &f)
                f.reject();
        });
        kapatici.start(50);
        QCOMPARE(f.exec(), int(QDialog::Rejected));
        // A second activation, set off by a box closing, would repeat the messages and make this
        // list longer.
        QCOMPARE(kutular.metinler, (QStringList{uygunsuzMesaji(8), roleSeciniz}));
    }

    void kapatincaSecimSilinir()
    {
        SahteAnaPencere ana;
        TForm2 f(&ana);
        KutuKapatici kutular;
        ac(f, kutular);
        roleSec(f, 8);
        QVERIFY(bul<QRadioButton>(f, QStringLiteral("RBtn8"))->isChecked());
        // reject() is what the Escape key ends in as well, so the choice is cleared on that way
        // too.
        f.reject();
        for (int n : Roleler)
            QVERIFY(!bul<QRadioButton>(f, QStringLiteral("RBtn%1").arg(n))->isChecked());
        // The second opening starts from nothing: it asks for a relay again and shows no diagram,
        // although relay 8 was drawn before.
        QCOMPARE(ac(f, kutular), QStringList{roleSeciniz});
        QVERIFY(!bul<QWidget>(f, QStringLiteral("Panel2"))->isVisible());
        for (int n : Roleler)
            QVERIFY(bul<QRadioButton>(f, QStringLiteral("RBtn%1").arg(n))->isEnabled());
    }

    void sayiOlmayanMetinBoyutlandirmayiDurdurur()
    {
        SahteAnaPencere ana;
        ana.trafoSec(true, QStringLiteral("100"));
        ana.hesapla();
        TForm2 f(&ana);
        KutuKapatici kutular;
        ac(f, kutular);
        // Leaves "5 Kademeli" in Label31 and Panel3 visible. Both serve further down as traces
        // showing that later steps were not reached.
        roleSec(f, 5);
        QVERIFY(bul<QWidget>(f, QStringLiteral("Panel3"))->isVisible());
        f.reject();

        // an empty LblSabit: error box, the rest of the activation skipped
        ana.yaz(QStringLiteral("LblSabit"), QString());
        // Only the input changes. Calling hesapla() here would fill LblSabit again and take away
        // the error being tested.
        ana.trafoSec(false);
        const QStringList mesajlar = ac(f, kutular);
        // The error box is the only message, so activation stopped before it asked for a relay.
        QCOMPARE(mesajlar, QStringList{"'' is not a valid floating point value"});
        QVERIFY(kutular.hatalar.last());
        // Without a transformer a full activation would have hidden this panel; its staying shows
        // that the step was skipped.
        QVERIFY(!bul<QWidget>(f, QStringLiteral("Panel3"))->isHidden());

        // choosing a relay: Panel2 and Label31 stay as they were
        auto *panel2 = bul<QWidget>(f, QStringLiteral("Panel2"));
        // Hidden by hand so that a completed choice would give itself away by showing the panel
        // again.
        panel2->hide();
        roleSec(f, 7);
        // Three boxes in all: the relay request of the first opening, the error of the second, and
        // the error from choosing relay 7.
        QTRY_COMPARE(kutular.metinler.size(), 3);
        QCOMPARE(kutular.metinler.last(), QStringLiteral("'' is not a valid floating point value"));
        QVERIFY(!panel2->isVisible());
        QCOMPARE(metin(f, QStringLiteral("Label31")), QStringLiteral("5 Kademeli"));
        // The error ends the action, not the window, which stays open.
        QVERIFY(f.isVisible());
    }

    void yazdir()
    {
        SahteAnaPencere ana;
        ana.trafoSec(true, QStringLiteral("100"));
        ana.hesapla();
        TForm2 f(&ana);
        int pencereSayisi = 0;
        bool secimGorunur = false;
        // Takes the place of the print dialog. Its return value says whether to print, and it
        // notes that the chooser is still visible at this moment, before the page is painted.
        f.setYazdirmaPenceresi([&](QPrinter *y) {
            ++pencereSayisi;
            secimGorunur = bul<QWidget>(f, QStringLiteral("GroupBox1"))->isVisible();
            return y == f.yazici();
        });
        KutuKapatici kutular;
        ac(f, kutular);
        roleSec(f, 5);
        bul<QAction>(f, QStringLiteral("N7Kademeli1"))->trigger();
        QCOMPARE(pencereSayisi, 1);
        QVERIFY(secimGorunur);
        const PdfBilgisi pdf = pdfOku(pdfYolu());
        QVERIFY(pdf.okundu);
        QCOMPARE(pdf.sayfaSayisi, 1);
        QVERIFY(!pdf.yatay);
        // Lower bounds rather than exact counts: they tell a drawn diagram from a blank page
        // without depending on how the PDF engine splits its lines and texts.
        QVERIFY2(pdf.cizgiSayisi > 20, qPrintable(QString::number(pdf.cizgiSayisi)));
        QVERIFY(pdf.yaziSayisi > 20);
        QCOMPARE(f.baskiOlcegi(), BaskiOlcegi::Orantili);
        // physical screen size (96 window pixels to the printer's inch), unless
        // the window is wider than the upright page: then reduced to fit
        const QSize kagit =
            f.yazici()->pageLayout().paintRectPixels(f.yazici()->resolution()).size();
        // The client area is what gets painted, not the whole window with its menu bar.
        const QSize pencere = bul<QWidget>(f, QStringLiteral("IstemciAlani"))->size();
        // The smallest of three factors. At 1200 dpi, for example, 1200 / 96 gives 12,5 dots per
        // window pixel; a client area 1032 wide would need 12900 dots, more than the 9921 of an
        // upright A4 page, so the width would decide.
        const double beklenen =
            qMin(f.yazici()->resolution() / 96.0, qMin(double(kagit.width()) / pencere.width(),
                                                       double(kagit.height()) / pencere.height()));
        // The tolerance is relative because the scale is read back from decimal text in the PDF.
        QVERIFY2(qAbs(pdf.olcek - beklenen) < beklenen * 1e-6,
                 qPrintable(QStringLiteral("%1 / %2").arg(pdf.olcek).arg(beklenen)));
        // The chooser is left out of the page but must be back on screen once printing has ended.
        QVERIFY(bul<QWidget>(f, QStringLiteral("GroupBox1"))->isVisible());
        QCOMPARE(kutular.metinler, QStringList{roleSeciniz});
    }

    void yazdirmaPenceresiIptal()
    {
        SahteAnaPencere ana;
        TForm2 f(&ana);
        // Returning false stands for pressing Cancel in the dialog.
        f.setYazdirmaPenceresi([](QPrinter *) { return false; });
        KutuKapatici kutular;
        ac(f, kutular);
        roleSec(f, 8);
        bul<QAction>(f, QStringLiteral("N7Kademeli1"))->trigger();
        // init() made the folder afresh, so a file here could only come from this test.
        QVERIFY(!QFile::exists(pdfYolu()));
        QVERIFY(bul<QWidget>(f, QStringLiteral("GroupBox1"))->isVisible());
        QCOMPARE(f.yazici()->pageLayout().orientation(), QPageLayout::Portrait);
    }

    void roleSecilmedenBosSayfa()
    {
        SahteAnaPencere ana;
        TForm2 f(&ana);
        f.setYazdirmaPenceresi([](QPrinter *) { return true; });
        KutuKapatici kutular;
        ac(f, kutular);
        bul<QAction>(f, QStringLiteral("N7Kademeli1"))->trigger();
        const PdfBilgisi pdf = pdfOku(pdfYolu());
        // A page is still produced when nothing is chosen, only with nothing drawn on it.
        QCOMPARE(pdf.sayfaSayisi, 1);
        // neither the hidden diagram nor the chooser is on the page
        QCOMPARE(pdf.cizgiSayisi, 0);
        QCOMPARE(pdf.yaziSayisi, 0);
    }

    void yatayYazdir()
    {
        SahteAnaPencere ana;
        TForm2 f(&ana);
        QPageLayout::Orientation penceredekiYon = QPageLayout::Portrait;
        // Notes the orientation the printer has when the dialog would open, which is what the user
        // would find set there.
        f.setYazdirmaPenceresi([&](QPrinter *y) {
            penceredekiYon = y->pageLayout().orientation();
            return true;
        });
        KutuKapatici kutular;
        ac(f, kutular);
        roleSec(f, 12);
        bul<QAction>(f, QStringLiteral("YazdirY"))->trigger();
        PdfBilgisi pdf = pdfOku(pdfYolu());
        QCOMPARE(pdf.sayfaSayisi, 1);
        QVERIFY(pdf.yatay);
        QVERIFY(pdf.cizgiSayisi > 30);
        // The title is stored in the PDF as UTF-16 and pdfOku() only drops the zero bytes. Other
        // bytes may remain around the word, hence contains() and not an exact compare.
        QVERIFY2(pdf.baslik.contains("DENGEVAR"), pdf.baslik.constData());
        QCOMPARE(f.yazici()->docName(), QStringLiteral("DENGEVAR"));
        QCOMPARE(f.baskiOlcegi(), BaskiOlcegi::SayfayaSigdir);
        // fitted: the window fills the page's width or height
        const QSize kagit =
            f.yazici()->pageLayout().paintRectPixels(f.yazici()->resolution()).size();
        const QSize pencere = bul<QWidget>(f, QStringLiteral("IstemciAlani"))->size();
        // The smaller ratio decides, so that neither side of the window runs off the page.
        const double sigdir = qMin(double(kagit.width()) / pencere.width(),
                                   double(kagit.height()) / pencere.height());
        QVERIFY2(qAbs(pdf.olcek - sigdir) < sigdir * 0.01,
                 qPrintable(QStringLiteral("%1 / %2").arg(pdf.olcek).arg(sigdir)));
        QVERIFY(bul<QWidget>(f, QStringLiteral("GroupBox1"))->isVisible());

        // the settings stay: the next "Yazdır" starts in landscape, fitted
        QFile::remove(pdfYolu());
        // The first printout was removed just before; otherwise a second print that wrote nothing
        // would pass on the old file.
        bul<QAction>(f, QStringLiteral("N7Kademeli1"))->trigger();
        // "Yazdır" on its own does not go back to portrait: the orientation set by "Yazdır
        // (Yatay)" stays with the shared printer.
        QCOMPARE(penceredekiYon, QPageLayout::Landscape);
        pdf = pdfOku(pdfYolu());
        QCOMPARE(pdf.sayfaSayisi, 1);
        QVERIFY(pdf.yatay);
    }

    void yaziciYok_data()
    {
        // Object name of the menu action; both ways of printing have to report a missing printer
        // alike.
        QTest::addColumn<QString>("komut");
        QTest::newRow("Yazdır") << "N7Kademeli1";
        QTest::newRow("Yazdır (Yatay)") << "YazdirY";
    }

    void yaziciYok()
    {
        QFETCH(QString, komut);
        // With a default printer on the machine the message would not come up, so the case cannot
        // be tested there.
        if (!QPrinterInfo::defaultPrinter().isNull())
            QSKIP("this machine has a default printer");
        // what Qt gives when no print system is there: PDF output, no file
        f_yaziciyiBosalt();
        SahteAnaPencere ana;
        TForm2 f(&ana);
        f.setYazdirmaPenceresi([](QPrinter *) { return true; });
        KutuKapatici kutular;
        ac(f, kutular);
        roleSec(f, 5);
        bul<QAction>(f, komut)->trigger();
        // The first box is the relay request from the opening, the second the printer error.
        QTRY_COMPARE(kutular.metinler.size(), 2);
        QCOMPARE(kutular.metinler.last(),
                 QStringLiteral("There is no default printer currently selected"));
        QVERIFY(kutular.hatalar.last());
        QVERIFY(f.isVisible());
        // The chooser must not stay hidden when printing ends in an error, or no other relay could
        // be picked.
        QVERIFY(bul<QWidget>(f, QStringLiteral("GroupBox1"))->isVisible());
        // still working: another relay can be chosen
        roleSec(f, 7);
        QVERIFY(bul<QWidget>(f, QStringLiteral("ImageR7"))->isVisible());
    }

    void escKapatir()
    {
        SahteAnaPencere ana;
        TForm2 f(&ana);
        KutuKapatici kutular;
        ac(f, kutular);
        roleSec(f, 5);
        // QDialog turns Escape into reject(), so the selection is cleared here as in
        // kapatincaSecimSilinir().
        QTest::keyClick(&f, Qt::Key_Escape);
        QVERIFY(!f.isVisible());
        QVERIFY(!bul<QRadioButton>(f, QStringLiteral("RBtn5"))->isChecked());
    }

    void ctrlPYazdirir()
    {
        SahteAnaPencere ana;
        TForm2 f(&ana);
        int pencereSayisi = 0;
        f.setYazdirmaPenceresi([&](QPrinter *) {
            ++pencereSayisi;
            return true;
        });
        KutuKapatici kutular;
        ac(f, kutular);
        roleSec(f, 5);
        // Keyboard shortcuts work only in the active window, so the test makes sure of that before
        // it sends the key.
        QApplication::setActiveWindow(&f);
        QVERIFY(QTest::qWaitForWindowActive(&f));
        QTest::keyClick(&f, Qt::Key_P, Qt::ControlModifier);
        // Exactly one dialog: the key press must set off the action once and not twice.
        QCOMPARE(pencereSayisi, 1);
        QCOMPARE(pdfOku(pdfYolu()).sayfaSayisi, 1);
    }

    void sayfaResmi_data()
    {
        QTest::addColumn<BaskiOlcegi>("olcek");
        QTest::newRow("proportional") << BaskiOlcegi::Orantili;
        QTest::newRow("fit to page") << BaskiOlcegi::SayfayaSigdir;
    }

    void sayfaResmi()
    {
        // the print routine painting a landscape A4 page of 150 dpi into an image
        QFETCH(BaskiOlcegi, olcek);
        SahteAnaPencere ana;
        TForm2 f(&ana);
        KutuKapatici kutular;
        ac(f, kutular);
        roleSec(f, 12);
        auto *istemci = bul<QWidget>(f, QStringLiteral("IstemciAlani"));
        // PencereResminiCiz() is called directly here, without the print action around it, so the
        // test hides the chooser itself and shows it again afterwards.
        bul<QWidget>(f, QStringLiteral("GroupBox1"))->hide();
        const int dpi = 150;
        // A4 on its side at 150 dpi: 297 mm / 25,4 × 150 is about 1754 and 210 mm / 25,4 × 150
        // about 1240.
        QImage sayfa(1754, 1240, QImage::Format_RGB32);
        // a device of its own resolution, as a printer has
        sayfa.setDotsPerMeterX(qRound(dpi / 0.0254));
        sayfa.setDotsPerMeterY(qRound(dpi / 0.0254));
        sayfa.fill(Qt::white);
        {
            // The braces end the painter before the image is saved or its pixels are read.
            QPainter p(&sayfa);
            PencereResminiCiz(istemci, p, sayfa.rect(), dpi, olcek);
        }
        bul<QWidget>(f, QStringLiteral("GroupBox1"))->show();
        if (qEnvironmentVariableIsSet("TEKHAT_RESIM"))
            sayfa.save(qEnvironmentVariable("TEKHAT_RESIM"));
        // where the window's content ends on the page
        const qreal olcu = olcek == BaskiOlcegi::Orantili
                               ? dpi / 96.0
                               : qMin(qreal(sayfa.width()) / istemci->width(),
                                      qreal(sayfa.height()) / istemci->height());
        // Maps a window point to the page and looks for a dark pixel in the 7 × 7 square around
        // it, since scaling and rounding may move a thin line a little. Proportionally the factor
        // is 150 / 96 = 1,5625, so window point (100, 100) is sought around (156, 156). No
        // reduction is needed there: 1754 / 1,5625 leaves room for 1122 window pixels, more than
        // the 1032 of the window.
        auto siyahMi = [&](QPointF pencereNoktasi) {
            const QPoint n = (pencereNoktasi * olcu).toPoint();
            for (int dx = -3; dx <= 3; ++dx)
                for (int dy = -3; dy <= 3; ++dy)
                    if (qGray(sayfa.pixel(n.x() + dx, n.y() + dy)) < 80)
                        return true;
            return false;
        };
        // Panel2's place in the client area, added so that points of the picture can be given in
        // the picture's own coordinates.
        const QPoint panel2 = bul<QWidget>(f, QStringLiteral("Panel2"))->pos();
        // picture pixel (x, y) lies at (x − 8, y + 24) in Panel2
        auto resim = [&](int x, int y) { return QPointF(panel2 + QPoint(x - 8, y + 24)); };
        QVERIFY(siyahMi(resim(30, 110)));                          // supply busbar
        QVERIFY(siyahMi(resim(TTekHatResmi::kolX(12), 314)));      // 12th capacitor
        QVERIFY(siyahMi(resim(TTekHatResmi::kolX(1), 250)));       // first branch line
        // Checks for white as well: a page turned black by mistake would satisfy all the other
        // points.
        QVERIFY(!siyahMi(resim(TTekHatResmi::kolX(1) + 25, 250))); // white between branches
        QVERIFY(!siyahMi(QPointF(20, 20)));                        // the chooser is not printed
    }

    // The previous opening's drawing is gone before the first box of the
    // next opening comes up, whether that asks for a relay or refuses one.
    void ilkKutudaEskiCizimYok_data()
    {
        // The relay to mark for the second opening; 0 means that none is marked.
        QTest::addColumn<int>("isaretli");
        QTest::newRow("\"Bir röle seçiniz\" first") << 0;
        QTest::newRow("relay 7 refused first") << 7;
    }

    void ilkKutudaEskiCizimYok()
    {
        QFETCH(int, isaretli);
        SahteAnaPencere ana;
        TForm2 f(&ana);
        KutuKapatici kutular;
        ac(f, kutular);
        // Puts the largest diagram on the panel, so that anything left over at the next opening is
        // easy to find.
        roleSec(f, 12);
        f.reject();
        if (isaretli)
            ana.yaz(QStringLiteral("LblDenetle%1").arg(isaretli), QStringLiteral("0"));
        // Installed only after the first opening, so that the first paint it records belongs to
        // the second one.
        IlkBoyamaIzi iz(bul<QWidget>(f, QStringLiteral("IstemciAlani")),
                        bul<QWidget>(f, QStringLiteral("Panel2")));
        QImage ilkKutuda;
        // Called while the box is still up and before OK is pressed. The null check keeps the
        // picture of the first box when more follow.
        kutular.kutuGelince = [&](QMessageBox *) {
            if (ilkKutuda.isNull())
                ilkKutuda = f.grab().toImage();
        };
        const QStringList mesajlar = ac(f, kutular);
        QCOMPARE(mesajlar.first(), isaretli ? uygunsuzMesaji(isaretli) : roleSeciniz);
        QVERIFY(!ilkKutuda.isNull());
        auto *panel2 = bul<QWidget>(f, QStringLiteral("Panel2"));
        // A hidden panel keeps its place and size, so the area to search is known even though
        // nothing should be drawn there.
        const QRect alan(panel2->mapTo(&f, QPoint(0, 0)), panel2->size());
        int koyu = 0;
        // Both loops also stop at the edge of the grabbed picture, as the panel may reach beyond
        // it.
        for (int y = alan.top(); y <= qMin(alan.bottom(), ilkKutuda.height() - 1); ++y)
            for (int x = alan.left(); x <= qMin(alan.right(), ilkKutuda.width() - 1); ++x)
                koyu += qGray(ilkKutuda.pixel(x, y)) < 128;
        QCOMPARE(koyu, 0);
        // nor for a moment before it, when the window first comes up
        QVERIFY(iz.boyandi);
        QVERIFY(!iz.panelGorunurdu);
    }

    // Every line of the drawing is unbroken in the rendered panel: no rating
    // lies on a branch, the busbar, the main cable or the fixed branch, with
    // the widest ratings each relay can show.
    void cizgilerKesilmez_data()
    {
        QTest::addColumn<int>("role");
        QTest::addColumn<bool>("trafolu");
        QTest::addColumn<QStringList>("kopyalar");
        // Total and scheme have to agree for the intended steps to be chosen: 5 × 100 = 500, 7 ×
        // 80 = 560, 8 × 70 = 560, and 26 + 11 × 52 = 598.
        const std::pair<int, QStringList> roleler[] = {
            {5, {"LblUygunSec5=500", "LblSec5S1=100"}},   // five "250A NH"
            {7, {"LblUygunSec7=560", "LblSec7S1=80"}},    // seven "200A NH"
            {8, {"LblUygunSec8=560", "LblSec8S1=70"}},    // eight "200A NH"
            {12, {"LblUygunSec12=598", "LblSec12S2=26"}}, // 26 and eleven "160A NH"
        };
        for (bool trafolu : {false, true})
            for (const auto &[n, kopyalar] : roleler)
                QTest::addRow("relay %d, %s", n,
                              trafolu ? "1000 kVA transformer" : "no transformer")
                    << n << trafolu << kopyalar;
    }

    void cizgilerKesilmez()
    {
        QFETCH(int, role);
        QFETCH(bool, trafolu);
        QFETCH(QStringList, kopyalar);
        SahteAnaPencere ana;
        ana.trafoSec(trafolu, QStringLiteral("1000"));
        // Comes before the texts are overwritten; run afterwards, it would replace the wide
        // ratings with its own results.
        ana.hesapla();
        for (const QString &k : kopyalar)
            ana.yaz(k.section('=', 0, 0), k.section('=', 1));
        TForm2 f(&ana);
        KutuKapatici kutular;
        ac(f, kutular);
        roleSec(f, role);
        QCOMPARE(kutular.metinler, QStringList{roleSeciniz});
        auto *panel2 = bul<QWidget>(f, QStringLiteral("Panel2"));
        // The grab contains the panel with its child labels on top, so a label lying across a line
        // shows as a light pixel within it.
        const QImage resim = panel2->grab().toImage();
        if (qEnvironmentVariableIsSet("TEKHAT_RESIM"))
            resim.save(qEnvironmentVariable("TEKHAT_RESIM"));
        QStringList kopuk;
        // Walks down one column from ust up to but not including alt and notes the first light
        // pixel. It then stops, so a covered line gives one message and not one for each pixel.
        auto dikey = [&](const QString &ad, int x, int ust, int alt) {
            for (int y = ust; y < alt; ++y)
                if (qGray(resim.pixel(x, y)) >= 128) {
                    kopuk << QStringLiteral("%1 at %2, %3").arg(ad).arg(x).arg(y);
                    return;
                }
        };
        // The same walk along a row, from sol up to but not including sag.
        auto yatay = [&](const QString &ad, int y, int sol, int sag) {
            for (int x = sol; x < sag; ++x)
                if (qGray(resim.pixel(x, y)) >= 128) {
                    kopuk << QStringLiteral("%1 at %2, %3").arg(ad).arg(x).arg(y);
                    return;
                }
        };
        // picture pixel (x, y) lies at (x − 8, y + 24) in Panel2
        const int dx = -8, dy = 24;
        // Three stretches of plain line per branch. Rows 147 to 179 and 196 to 229 of the picture
        // are left out, and the last stretch ends at row 314, where the capacitor lies.
        for (int i = 1; i <= role; ++i) {
            const int x = TTekHatResmi::kolX(i) + dx;
            const QString ad = QStringLiteral("branch %1").arg(i);
            dikey(ad, x, 115 + dy, 147 + dy);
            dikey(ad, x, 180 + dy, 196 + dy);
            dikey(ad, x, 230 + dy, 314 + dy);
        }
        auto *panel3 = bul<QWidget>(f, QStringLiteral("Panel3"));
        // With a transformer the busbar has to run on as far as the fixed branch, so the check
        // crosses from the relay's picture into Panel3. Without one it ends with the picture's own
        // busbar.
        const int baraSonu =
            trafolu ? panel3->x() + TTekHatResmi::SabitKolX : TTekHatResmi::baraSonu(role) + dx;
        yatay(QStringLiteral("busbar"), 112 + dy, 119 + dx, baraSonu);
        dikey(QStringLiteral("main cable"), 139 + dx, 115 + dy, 221 + dy);
        yatay(QStringLiteral("main cable"), 221 + dy, 50 + dx, 139 + dx);
        dikey(QStringLiteral("main breaker"), 50 + dx, 114 + dy, 147 + dy);
        dikey(QStringLiteral("main breaker"), 50 + dx, 180 + dy, 221 + dy);
        QCOMPARE(panel3->isVisible(), trafolu);
        if (trafolu) {
            const int x = panel3->x() + TTekHatResmi::SabitKolX;
            // The fixed branch is drawn in Panel3, so its rows count from that panel's top edge
            // and not from the picture's offset dy.
            const int y = panel3->y();
            const int baraAlti = TTekHatResmi::SabitBaraUstu + TTekHatResmi::BaraKalinligi;
            dikey(QStringLiteral("fixed branch"), x, y + baraAlti, y + 119);
            dikey(QStringLiteral("fixed branch"), x, y + 152, y + 184);
            dikey(QStringLiteral("fixed branch"), x, y + 220, y + 248);
            dikey(QStringLiteral("fixed branch"), x, y + 295, y + 333);
        }
        // All gaps are gathered first and reported together, so one run shows every label that
        // lies on a line.
        QVERIFY2(kopuk.isEmpty(), qPrintable(kopuk.join(QStringLiteral("; "))));
    }

    // The relay chooser's captions end before the next radio circle, with a
    // gap one can see, and the last one inside the group box.
    void seciciAraliklari()
    {
        SahteAnaPencere ana;
        TForm2 f(&ana);
        KutuKapatici kutular;
        ac(f, kutular);
        // Collected in the order of Roleler, so that neighbours in the list are neighbours in the
        // chooser.
        QList<QRadioButton *> dugmeler;
        for (int n : Roleler)
            dugmeler << bul<QRadioButton>(f, QStringLiteral("RBtn%1").arg(n));
        // Right end of the caption's letters: the start of the style's contents area plus the
        // width of the text. The button's own edge would not do, as a button may be wider than its
        // caption.
        auto yaziSonu = [](QRadioButton *d) {
            QStyleOptionButton o;
            o.initFrom(d);
            o.text = d->text();
            const QRect yazi = d->style()->subElementRect(QStyle::SE_RadioButtonContents, &o, d);
            return d->x() + yazi.left() + d->fontMetrics().horizontalAdvance(d->text());
        };
        // Left end of the radio circle as the style places it, in the same group box coordinates
        // as yaziSonu().
        auto daireBasi = [](QRadioButton *d) {
            QStyleOptionButton o;
            o.initFrom(d);
            return d->x() +
                   d->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &o, d).left();
        };
        // Compares neighbours, so the last button has no partner here and is checked against the
        // group box after the loop.
        for (int i = 0; i + 1 < dugmeler.size(); ++i) {
            // At least 6 pixels of clear space; overlapping captions would give a negative
            // distance and fail as well.
            QVERIFY2(daireBasi(dugmeler[i + 1]) - yaziSonu(dugmeler[i]) >= 6,
                     qPrintable(dugmeler[i]->objectName()));
            // the whole caption is inside its own button
            QVERIFY(dugmeler[i]->width() >= dugmeler[i]->sizeHint().width());
        }
        auto *grup = bul<QGroupBox>(f, QStringLiteral("GroupBox1"));
        QVERIFY(dugmeler.last()->geometry().right() < grup->width());
        QVERIFY(dugmeler.last()->width() >= dugmeler.last()->sizeHint().width());
    }

    // Upright, the 12-step diagram is reduced to the page: every rating of
    // the twelve branches and of the fixed branch is on it.
    void dikeyOnIkiKademe()
    {
        SahteAnaPencere ana;
        // 630 kVA gives the fixed branch ratings of its own: none of "100A", "63A", "10" and
        // "31,5" occurs among the steps, so each must be found exactly once.
        ana.trafoSec(true, QStringLiteral("630"));
        ana.hesapla();
        TForm2 f(&ana);
        f.setYazdirmaPenceresi([](QPrinter *) { return true; });
        KutuKapatici kutular;
        ac(f, kutular);
        roleSec(f, 12);
        bul<QAction>(f, QStringLiteral("N7Kademeli1"))->trigger();
        // Makes sure that the upright page is tested; init() had set portrait.
        QVERIFY(!pdfOku(pdfYolu()).yatay);
        const PdfMetni pdf = pdfMetniniOku(pdfYolu());
        QVERIFY(pdf.okundu);
        QMap<QString, int> sayilar;
        for (const PdfKelimesi &k : pdf.kelimeler) {
            // Every word has to lie wholly on the page, which would fail if the diagram were
            // printed at full size and cut off.
            QVERIFY2(QRectF(QPointF(0, 0), pdf.sayfa).contains(k.kutu), qPrintable(k.metin));
            ++sayilar[k.metin];
        }
        // at start: 0,5 and eleven steps of 1, each with "16A", "9A", "3x2,5"
        QCOMPARE(sayilar.value(QStringLiteral("16A")), 12);
        // Twelve and not thirteen: the fixed branch has "63A" at this transformer size.
        QCOMPARE(sayilar.value(QStringLiteral("9A")), 12);
        QCOMPARE(sayilar.value(QStringLiteral("3x2,5")), 12);
        QCOMPARE(sayilar.value(QStringLiteral("0,5")), 1);
        // Whole words are counted, so "10", "16A" and "100A" do not add to the count of "1".
        QCOMPARE(sayilar.value(QStringLiteral("1")), 11);
        for (const char *sabit : {"100A", "63A", "10", "31,5"})
            QCOMPARE(sayilar.value(QString::fromLatin1(sabit)), 1);
    }

    // The diagram for the project's PDF: sized as choosing the relay would,
    // painted into a given rectangle of a PDF page, no box shown.
    void cizimiCizPdf_data()
    {
        QTest::addColumn<int>("role");
        // One "name=text" written over the run's results, or nothing. "LblSabit=" sets an empty
        // text.
        QTest::addColumn<QString>("degisiklik");
        QTest::addColumn<bool>("cizildi");
        QTest::newRow("relay 5 → five branches of 2 kVAR") << 5 << QString() << true;
        QTest::newRow("relay 12 → 0,5 and eleven of 1") << 12 << QString() << true;
        QTest::newRow("relay 8 marked unsuitable → false") << 8 << "LblDenetle8=0" << false;
        QTest::newRow("empty LblSabit → false, no error box") << 5 << "LblSabit=" << false;
        QTest::newRow("relay 6 does not exist → false") << 6 << QString() << false;
    }

    void cizimiCizPdf()
    {
        QFETCH(int, role);
        QFETCH(QString, degisiklik);
        QFETCH(bool, cizildi);
        SahteAnaPencere ana;
        ana.trafoSec(true, QStringLiteral("100"));
        ana.hesapla();
        if (!degisiklik.isEmpty())
            ana.yaz(degisiklik.section('=', 0, 0), degisiklik.section('=', 1));
        TForm2 f(&ana); // never shown, as for the project's PDF
        // Here it is a witness more than a helper: any box that came up would be recorded, and the
        // list must stay empty.
        KutuKapatici kutular;
        const QString yol = m_dizin->filePath(QStringLiteral("proje.pdf"));
        QRectF alan;
        bool sonuc = false;
        {
            // Painter and writer end with this block, the painter first. The file is complete only
            // then and can be read afterwards.
            QPdfWriter yazici(yol);
            yazici.setResolution(300);
            QPainter p(&yazici);
            // the lower half of an upright page, as a project page might give it
            const QRect sayfa = p.viewport();
            // Given in the writer's dots, starting at the middle of the page, so a drawing that
            // ignores the rectangle's position would land in the upper half.
            alan = QRectF(sayfa.left(), sayfa.center().y(), sayfa.width(), sayfa.height() / 2.0);
            sonuc = f.cizimiCiz(role, p, alan);
        }
        QCOMPARE(sonuc, cizildi);
        // A box posted for later would come up (and be counted) now.
        QCoreApplication::sendPostedEvents();
        QVERIFY(kutular.metinler.isEmpty());
        const PdfMetni pdf = pdfMetniniOku(yol);
        QVERIFY(pdf.okundu);
        QMap<QString, int> sayilar;
        for (const PdfKelimesi &k : pdf.kelimeler)
            ++sayilar[k.metin];
        // A refused drawing must leave the page without a word; a half-painted diagram would show
        // here.
        if (!cizildi) {
            QVERIFY(pdf.kelimeler.isEmpty());
            return;
        }
        // At 100 kVA the fixed branch has a "9A" contactor like the steps, so relay 5 gives 6 and
        // relay 12 gives 13.
        QCOMPARE(sayilar.value(QStringLiteral("9A")), role + 1); // steps and fixed branch
        QCOMPARE(sayilar.value(QStringLiteral("Kademeli")), 1);
        QVERIFY(sayilar.value(QStringLiteral("RÖLE")) == 1);
        // inside the lower half of the page
        const double olcek = pdf.sayfa.height() / 2;
        // Measured in points from the top of the page, with one point allowed for rounding.
        for (const PdfKelimesi &k : pdf.kelimeler)
            QVERIFY2(k.kutu.top() >= olcek - 1, qPrintable(k.metin));
        // Painting for the project must leave no trace in the window: it is neither shown nor left
        // with a relay chosen.
        QVERIFY(!f.isVisible());
        for (int n : Roleler)
            QVERIFY(!bul<QRadioButton>(f, QStringLiteral("RBtn%1").arg(n))->isChecked());
    }

    // The project PDF draws the fixed capacitor's branch as the window does:
    // its line, its switch with "SWIC", its capacitor. The PDF is written
    // with a page the size of the drawn part at the screen's 96 dpi, and
    // read back at 96 dpi, so that a window pixel is a page pixel.
    void sabitKolPdfdePenceredeki_data()
    {
        QTest::addColumn<int>("role");
        for (int n : Roleler)
            QTest::addRow("relay %d", n) << n;
    }
    void sabitKolPdfdePenceredeki()
    {
        QFETCH(int, role);
        SahteAnaPencere ana;
        // 400 kVA puts 20 kVAr on the fixed branch, so Panel3 is shown and there is something to
        // compare.
        ana.trafoSec(true, QStringLiteral("400"));
        ana.hesapla();
        TForm2 pencere(&ana);
        KutuKapatici kutular;
        ac(pencere, kutular);
        roleSec(pencere, role);
        auto *panel3 = bul<QWidget>(pencere, QStringLiteral("Panel3"));
        QVERIFY(panel3->isVisible());
        // The part of Panel2 that the drawing takes up. The screen picture is cut to it, so both
        // pictures start at the same corner.
        const QRect alan = pencere.cizimAlani();
        const QImage ekran = bul<QWidget>(pencere, QStringLiteral("Panel2"))
                                 ->grab()
                                 .toImage()
                                 .copy(alan)
                                 .convertToFormat(QImage::Format_RGB32);

        // A second window, so that the PDF cannot lean on sizes and labels already set up in the
        // one on screen.
        TForm2 pdfPenceresi(&ana); // never shown, as for the project PDF
        const QString yol = m_dizin->filePath(QStringLiteral("sabit_kol.pdf"));
        {
            QPdfWriter yazici(yol);
            yazici.setResolution(96);
            // PDF pages are measured in points, 72 to the inch, and the window in pixels, 96 to
            // the inch: 960 pixels become 720 points.
            yazici.setPageSize(QPageSize(QSizeF(alan.size()) * 72.0 / 96, QPageSize::Point));
            // Without margins the painter's origin is the corner of the page, as the pixel
            // comparison needs.
            yazici.setPageMargins(QMarginsF());
            QPainter p(&yazici);
            QVERIFY(pdfPenceresi.cizimiCiz(role, p, QRectF(QPointF(), QSizeF(alan.size()))));
        }
        // Both windows must report the same area, or the pictures would be compared shifted
        // against each other.
        QCOMPARE(pdfPenceresi.cizimAlani(), alan);
        const QImage kagit = pdfSayfaResmi(yol, 96).convertToFormat(QImage::Format_RGB32);
        if (kagit.isNull())
            QSKIP("pdftoppm missing");
        // One pixel of difference is allowed, because the size passes through points and is
        // rounded on the way back.
        QVERIFY2(qAbs(kagit.width() - ekran.width()) <= 1 &&
                     qAbs(kagit.height() - ekran.height()) <= 1,
                 "page and drawing differ in size");

        // Dark in the window at (x, y): dark on paper within a pixel of it.
        const auto koyu = [](const QImage &r, int x, int y) {
            return r.rect().contains(x, y) && qGray(r.pixel(x, y)) < 160;
        };
        QStringList eksik;
        // Counts the window's dark pixels in a region and how many of them have a dark partner on
        // paper, and asks for nine tenths: of 50 at least 45. A region without a dark pixel fails
        // too, so a misplaced rectangle cannot pass unnoticed. Extra ink on the paper is not
        // looked for.
        const auto karsilastir = [&](const QString &ad, const QRect &bolge) {
            int penceredeki = 0, kagittaki = 0;
            for (int y = bolge.top(); y <= bolge.bottom(); ++y)
                for (int x = bolge.left(); x <= bolge.right(); ++x) {
                    if (!koyu(ekran, x, y))
                        continue;
                    ++penceredeki;
                    bool bulundu = false;
                    for (int dy = -1; dy <= 1 && !bulundu; ++dy)
                        for (int dx = -1; dx <= 1 && !bulundu; ++dx)
                            bulundu = koyu(kagit, x + dx, y + dy);
                    kagittaki += bulundu;
                }
            // Glyphs are drawn a little differently; lines and plates are not.
            if (penceredeki == 0 || kagittaki < penceredeki * 9 / 10)
                eksik << QStringLiteral("%1: %2 of %3 dark pixels")
                             .arg(ad)
                             .arg(kagittaki)
                             .arg(penceredeki);
        };
        // picture pixel (x, y) of the branch lies at Panel3's place + (x, y)
        const QPoint b = panel3->pos() - alan.topLeft();
        const int x = TTekHatResmi::SabitKolX;
        karsilastir(QStringLiteral("line to the switch"), QRect(b.x() + x, b.y() + 219, 1, 29));
        karsilastir(QStringLiteral("switch box"), QRect(b.x() + 49, b.y() + 248, 18, 48));
        karsilastir(QStringLiteral("SWIC"), QRect(b.x() + 69, b.y() + 250, 10, 44));
        karsilastir(QStringLiteral("line to the capacitor"), QRect(b.x() + x, b.y() + 296, 1, 36));
        // 35 pixels wide, 17 on either side of the branch line, so that both halves of the plates
        // are compared.
        karsilastir(QStringLiteral("capacitor"), QRect(b.x() + x - 17, b.y() + 332, 35, 16));
        // Repeats the comparison over the whole panel, to catch a lost part that the narrower
        // regions do not touch.
        karsilastir(QStringLiteral("whole branch"), QRect(b, panel3->size()));
        QVERIFY2(eksik.isEmpty(), qPrintable(eksik.join(QStringLiteral("; "))));
    }

private:
    // PDF output without a file name. init() gives the printer a file again, so the state does not
    // reach the next test.
    void f_yaziciyiBosalt()
    {
        ProgramYazicisi().setOutputFileName(QString());
        ProgramYazicisi().setOutputFormat(QPrinter::PdfFormat);
    }

    // Owns the folder of the current test; it is deleted when init() puts a new one in its place
    // or when the test object goes.
    std::unique_ptr<QTemporaryDir> m_dizin;
    dengevar::test::AyriKlasorler m_klasorler;

private Q_SLOTS:
    void reaktorKolu()
    {
        // The profile names a fixed reactor of 7,5 kVAr and two steps of 3:
        // three branches after relay 5's steps, the fixed branch right of them.
        const std::vector<ReaktorKolMalzemesi> kollar = ReaktorKollari(7.5, 3, 2);
        SahteAnaPencere ana;
        ana.trafoSec(true, QStringLiteral("100"));
        ana.hesapla();
        TForm2 f(&ana);
        // The window keeps a function and not the list itself. The reference it captures stays
        // valid because kollar is declared before f and so outlives it.
        f.setReaktorKaynagi([&kollar] { return kollar; });
        KutuKapatici kutular;
        ac(f, kutular);
        roleSec(f, 5);
        auto *resim = bul<TTekHatResmi>(f, QStringLiteral("ImageR5"));
        QCOMPARE(resim->reaktorKollari(), kollar);
        // Each reactor branch needs another 55 pixels of picture, three of them 165.
        QVERIFY(resim->width() >= TTekHatResmi::resimBoyutu(5).width() + 3 * 55);
        auto *panel3 = bul<QWidget>(f, QStringLiteral("Panel3"));
        // The fixed branch moves by the same amount, from 450 to 615, and so stays to the right of
        // the reactors.
        QCOMPARE(panel3->x(), 450 + 3 * 55);

        // A reactor is a coil, not a capacitor's plates: on the row of the
        // plates a capacitor step is black well right of its line, a reactor
        // branch is not; the coil itself is drawn on its lead.
        QImage resmi(TTekHatResmi::resimBoyutu(5, 3), QImage::Format_RGB32);
        resmi.fill(Qt::white);
        {
            // Painted straight into an image without the window, so that no label can cover the
            // pixels examined below.
            QPainter p(&resmi);
            TTekHatResmi::ResmiCiz(p, 5, 0, kollar);
        }
        const auto siyah = [&resmi](int x, int y) { return qGray(resmi.pixel(x, y)) < 128; };
        // Shows first that this spot really is black for a capacitor; only then does a white spot
        // on the reactor branches mean anything.
        QVERIFY(siyah(TTekHatResmi::kolX(1) + 12, 314));
        // Relay 5 has branches 1 to 5, so the three reactors are numbers 6 to 8.
        for (int i = 6; i <= 8; ++i) {
            QVERIFY2(!siyah(TTekHatResmi::kolX(i) + 12, 314), qPrintable(QString::number(i)));
            bool bobin = false;
            // The coil's winding need not cross this column at one particular row, so one dark
            // pixel anywhere between rows 298 and 326 is enough.
            for (int y = 298; y <= 326; ++y)
                bobin = bobin || siyah(TTekHatResmi::kolX(i) + 5, y);
            QVERIFY2(bobin, qPrintable(QString::number(i)));
        }

        // Without a reactor the fixed branch stands where it always did.
        f.setReaktorKaynagi({});
        // Going by way of relay 7 makes relay 5 a fresh choice, so the window is sized again with
        // the source now empty.
        roleSec(f, 7);
        roleSec(f, 5);
        QVERIFY(resim->reaktorKollari().empty());
        QCOMPARE(panel3->x(), 450);
    }

    // The shown relay's panel priced from the kept price list: the total, and
    // the count of unpriced parts; the lines in the tooltip.
    void maliyetEtiketi()
    {
        // Saved before a relay is chosen, as the total is worked out at that moment. Prices for
        // "0,5" and for relay 12 are left out on purpose, to give the second choice two unpriced
        // parts.
        QVERIFY(FiyatListesiniKaydet(FiyatListesi{{{"kondansator", "2", 100},
                                                   {"kondansator", "1", 60},
                                                   {"sigorta", "16A", 12.5},
                                                   {"kontaktor", "9A", 40},
                                                   {"kablo", "3x2,5", 3},
                                                   {"ana_salter", "25", 250},
                                                   {"ana_salter", "40", 300},
                                                   {"ana_kablo", "3x4", 20},
                                                   {"ana_kablo", "3x6", 30},
                                                   {"role", "5", 1000},
                                                   {"diger", "Pano", 500}}}));
        SahteAnaPencere ana;
        TForm2 f(&ana);
        KutuKapatici kutular;
        ac(f, kutular);
        roleSec(f, 5);
        QLabel *etiket = bul<QLabel>(f, QStringLiteral("LblMaliyet"));
        QVERIFY(etiket->isVisible());
        // Five steps cost 5 × (100 + 12,5 + 40 + 3) = 777,5; main switch 250, main cable 20, relay
        // 1000 and panel 500 bring it to 2547,5.
        QCOMPARE(etiket->text(), QStringLiteral("Pano maliyeti: 2547,50 TL"));
        QVERIFY(etiket->toolTip().startsWith(
            QStringLiteral("Kondansatör 2: 5 × 100,00 = 500,00 TL\n")));
        roleSec(f, 12);
        // Eleven capacitors at 60 make 660, and twelve sets of fuse, contactor and cable 12 × 55,5
        // = 666. With 300, 30 and 500 the total is 2156. The parts without a price are counted,
        // not taken as an error.
        QCOMPARE(etiket->text(),
                 QStringLiteral("Pano maliyeti: 2156,00 TL, 2 parçanın fiyatı eksik"));
        QVERIFY(etiket->toolTip().endsWith(QStringLiteral(
            "Toplam: 2156,00 TL (eksik; fiyatı olmayan: Kondansatör 0,5, Röle 12)")));
        QFile::remove(FiyatListesiYolu());
        // The list is looked up again at each choice: once its file is gone, the label disappears
        // instead of showing the old total.
        roleSec(f, 5);
        QVERIFY(!etiket->isVisible());
    }
};

// The application has to exist and be prepared before the test object is built. Declared in this
// order, the test object with its folder is also destroyed before the application.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    UygulamayiHazirla(app);
    TForm2Testi t;
    return QTest::qExec(&t, argc, argv);
}

#include "tform2_test.moc"
