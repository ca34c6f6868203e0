/*
 * Drives the about box as a user would and checks its layout, its texts, both ways of closing it,
 * the sliding author's part and the animation. Each test builds its own box, so no state passes
 * from one to another; tests that click or measure the outer frame first show the box and wait
 * until it is exposed. The slide is observed in two ways: by the width after a click, and by an
 * event filter that records the width at every resize. main prepares the application before the
 * tests run, because fonts and other application-wide settings must be in place when a box is
 * built.
 */
#include "taboutbox.h"

#include "dengevar_surum.h"
#include "tanimate.h"
#include "uygulama.h"

#include "pencere_denetimi.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QTest>
#include <QTimer>

using dengevar::test::bul;

namespace {

// Records the box's outer width at every resize while the box slides.
class GenislikKaydi : public QObject
{
public:
    // The recorder belongs to neither the box nor a parent. Declared after the box on the stack,
    // it is destroyed first, and Qt then drops the filter.
    explicit GenislikKaydi(QWidget *kutu) : m_kutu(kutu) { kutu->installEventFilter(this); }
    QList<int> genislikler;

protected:
    bool eventFilter(QObject *nesne, QEvent *olay) override
    {
        if (nesne == m_kutu && olay->type() == QEvent::Resize)
            genislikler.append(m_kutu->frameGeometry().width());
        // False passes the event on, so the box still handles its own resize and the recording
        // does not alter the slide.
        return false;
    }

private:
    QWidget *m_kutu;
};

QPushButton *button1(const TAboutBox &kutu)
{
    return bul<QPushButton>(kutu, "Button1");
}

void gosterVeBekle(TAboutBox &kutu)
{
    kutu.show();
    QVERIFY(QTest::qWaitForWindowExposed(&kutu));
}

// Both ends are included and the direction follows from their order: aralik(265, 435) counts up
// through 171 values, aralik(434, 265) counts down through 170. Equal ends give one value.
QList<int> aralik(int bas, int son)
{
    QList<int> l;
    for (int w = bas; bas <= son ? w <= son : w >= son; w += bas <= son ? 1 : -1)
        l.append(w);
    return l;
}

} // namespace

// Qt Test runs the private slots as tests in the order declared. A slot ending in _data is no
// test; it fills the rows for the slot of the same name, which reads them by column name with
// QFETCH.
class AboutTesti : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pencere();
    void yerlesim_data();
    void yerlesim();
    void metinlerVeYazilar();
    void yazarBolumu_data();
    void yazarBolumu();
    void tamamKapatir_data();
    void tamamKapatir();
    void escKapatir();
    void kaydirma_data();
    void kaydirma();
    void herAdimBirPiksel();
    void durumGosterimlerArasindaKalir();
    void animasyonGosterildigindeOynar();
};

void AboutTesti::pencere()
{
    TAboutBox kutu;
    QCOMPARE(kutu.objectName(), QStringLiteral("AboutBox"));
    QCOMPARE(kutu.windowTitle(), QStringLiteral("Hakkında"));
    QCOMPARE(kutu.size(), QSize(257, 302));
    // A dialog border: the user cannot resize it.
    QCOMPARE(kutu.minimumSize(), kutu.maximumSize());
    QCOMPARE(kutu.font().family(), QStringLiteral("MS Sans Serif"));
    QCOMPARE(kutu.font().pointSize(), 8);

    gosterVeBekle(kutu);
    // The position is set for the shown window, so it is read only after exposure. QRect::center
    // rounds to whole pixels, hence the tolerance of one.
    const QRect ekran = kutu.screen()->availableGeometry();
    QVERIFY(qAbs(kutu.frameGeometry().center().x() - ekran.center().x()) <= 1);
    QVERIFY(qAbs(kutu.frameGeometry().center().y() - ekran.center().y()) <= 1);
}

void AboutTesti::yerlesim_data()
{
    QTest::addColumn<QString>("ad");
    QTest::addColumn<QString>("ebeveyn");
    QTest::addColumn<QRect>("yer");

    const QString kutu = QStringLiteral("AboutBox");
    const QString panel = QStringLiteral("Panel1");
    QTest::newRow("Panel1 at 8, 8, 233 × 257") << "Panel1" << kutu << QRect(8, 8, 233, 257);
    QTest::newRow("Animate1 at 8, 8, 100 × 52 in Panel1")
        << "Animate1" << panel << QRect(8, 8, 100, 52);
    QTest::newRow("ProductName at 8, 64, 199 × 32")
        << "ProductName" << panel << QRect(8, 64, 199, 32);
    QTest::newRow("Comments at 8, 136, 217 × 78") << "Comments" << panel << QRect(8, 136, 217, 78);
    QTest::newRow("OKButton at 87, 268, 75 × 25") << "OKButton" << kutu << QRect(87, 268, 75, 25);
    QTest::newRow("Button1 at 240, 8, 10 × 257") << "Button1" << kutu << QRect(240, 8, 10, 257);
    QTest::newRow("Label2 at 272, 16, 145 × 24") << "Label2" << kutu << QRect(272, 16, 145, 24);
    QTest::newRow("Image1 at 312, 48, 68 × 56") << "Image1" << kutu << QRect(312, 48, 68, 56);

    // These labels take their size from their text, so the rows carry an empty QSize and yerlesim
    // checks only their position.
    const std::pair<const char *, QPoint> etiketler[] = {
        {"Version", {152, 96}},  {"Copyright", {8, 112}}, {"Label5", {8, 216}},
        {"Label1", {8, 232}},    {"Label3", {264, 120}},  {"Label4", {264, 136}},
        {"Label7", {264, 152}},  {"Label8", {264, 168}},  {"Label9", {264, 192}},
        {"Label10", {264, 208}}, {"Label11", {264, 224}},
    };
    for (const auto &[ad, yer] : etiketler) {
        // Positions are relative to the parent. Panel1 is 233 wide, so a label at x 152 lies in
        // the panel, while those from 264 on belong to the box itself, beyond its shut width of
        // 257.
        const bool panelde = yer.x() < 240;
        QTest::newRow(qPrintable(QStringLiteral("%1 at %2, %3").arg(ad).arg(yer.x()).arg(yer.y())))
            << QString::fromLatin1(ad) << (panelde ? panel : kutu) << QRect(yer, QSize());
    }
}

void AboutTesti::yerlesim()
{
    QFETCH(QString, ad);
    QFETCH(QString, ebeveyn);
    QFETCH(QRect, yer);

    TAboutBox kutu;
    QWidget *w = kutu.findChild<QWidget *>(ad);
    QVERIFY(w);
    QCOMPARE(w->parentWidget()->objectName(), ebeveyn);
    if (yer.size().isEmpty()) {
        QCOMPARE(w->pos(), yer.topLeft()); // sized to its text
    } else if (qobject_cast<QLabel *>(w)) {
        // A label keeps its place and grows when its text needs more room.
        QCOMPARE(w->pos(), yer.topLeft());
        QVERIFY(w->width() >= yer.width() && w->height() >= yer.height());
        // The size hint covers the whole text, so a label that is narrower would cut it off,
        // whatever its design size says.
        QVERIFY(w->width() >= w->sizeHint().width());
    } else {
        QCOMPARE(w->geometry(), yer);
    }
}

void AboutTesti::metinlerVeYazilar()
{
    TAboutBox kutu;
    auto *urun = bul<QLabel>(kutu, "ProductName");
    QCOMPARE(urun->text(), QStringLiteral("Dengevar"));
    QCOMPARE(urun->font().family(), QStringLiteral("MS Sans Serif"));
    QCOMPARE(urun->font().pointSize(), 20);
    QVERIFY(urun->font().bold());
    // the project's version, not a text of the layout
    QCOMPARE(bul<QLabel>(kutu, "Version")->text(), QStringLiteral("Version " DENGEVAR_SURUM));
    QCOMPARE(bul<QLabel>(kutu, "Version")->font().pointSize(), 8);

    auto *tamam = bul<QPushButton>(kutu, "OKButton");
    QCOMPARE(tamam->text(), QStringLiteral("Tamam"));
    QVERIFY(tamam->isDefault());
    QCOMPARE(button1(kutu)->text(), QStringLiteral(">"));

    auto *baslik = bul<QLabel>(kutu, "Label2");
    QCOMPARE(baslik->text(), QStringLiteral("Yazar Hakkında"));
    QCOMPARE(baslik->font().pointSize(), 15);
    QVERIFY(baslik->font().bold());

    auto *animasyon = bul<TAnimate>(kutu, "Animate1");
    QCOMPARE(animasyon->fileName(), QStringLiteral("ANM12.avi"));
    QCOMPARE(animasyon->stopFrame(), 20);
    QVERIFY(bul<QLabel>(kutu, "Comments")->wordWrap());
    // The author's part lies beyond the client area at start.
    QVERIFY(baslik->x() >= kutu.width());
}

void AboutTesti::yazarBolumu_data()
{
    QTest::addColumn<QString>("ad");
    QTest::addColumn<QString>("metin");
    QTest::newRow("Label3: who makes it") << "Label3"
                                          << "Dengevar geliştiricileri";
    QTest::newRow("Label4: the licence") << "Label4"
                                         << "Lisans: GNU GPL 3 veya sonrası";
    QTest::newRow("Label7: the program's version")
        << "Label7" << QStringLiteral("Dengevar sürümü " DENGEVAR_SURUM);
    // qVersion() gives the version of the library loaded at run time, which can differ from the
    // one the program was built with.
    QTest::newRow("Label8: the Qt it runs on")
        << "Label8" << QStringLiteral("Qt sürümü ") + QString::fromLatin1(qVersion());
}

// Slid open, each line of the author's part stands in its place, whole,
// inside the box, apart from its neighbours, and is drawn.
void AboutTesti::yazarBolumu()
{
    QFETCH(QString, ad);
    QFETCH(QString, metin);

    TAboutBox kutu;
    gosterVeBekle(kutu);
    QTest::mouseClick(button1(kutu), Qt::LeftButton);
    auto *etiket = bul<QLabel>(kutu, qPrintable(ad));
    QCOMPARE(etiket->text(), metin);
    QVERIFY(etiket->isVisible());
    const QRect yer = etiket->geometry();
    // The width is measured with the label's own font metrics, so this fails if the text is cut,
    // even when the label sits in its right place.
    QVERIFY(yer.width() >= etiket->fontMetrics().horizontalAdvance(metin));
    QVERIFY2(kutu.rect().contains(yer),
             qPrintable(
                 QStringLiteral("%1 ends at %2 of %3").arg(ad).arg(yer.right()).arg(kutu.width())));
    // Geometries can be compared only between children of the same parent, so labels inside Panel1
    // are left out. Labels without text are skipped because they cannot hide or run into a line.
    for (QLabel *komsu : kutu.findChildren<QLabel *>()) {
        if (komsu != etiket && komsu->parentWidget() == &kutu && !komsu->text().isEmpty())
            QVERIFY2(!komsu->geometry().intersects(yer), qPrintable(komsu->objectName()));
    }
    // ink on the label's place in the box as shown
    const QImage resim = kutu.grab(yer).toImage();
    // The box is grabbed, not the label, so a widget covering the line would show up here. Pixels
    // with a grey value below 128 count as ink; more than 10 of them prove that something is drawn
    // without depending on the exact font rendering.
    int koyu = 0;
    for (int y = 0; y < resim.height(); ++y)
        for (int x = 0; x < resim.width(); ++x)
            koyu += qGray(resim.pixel(x, y)) < 128;
    QVERIFY(koyu > 10);
}

void AboutTesti::tamamKapatir_data()
{
    QTest::addColumn<bool>("tusla");
    QTest::newRow("click on Tamam → OK") << false;
    QTest::newRow("Enter presses the default button → OK") << true;
}

void AboutTesti::tamamKapatir()
{
    QFETCH(bool, tusla);

    TAboutBox kutu;
    // exec() blocks in its own event loop, so the input has to be queued before it. The zero timer
    // fires once that loop runs, when the box is the active modal widget.
    QTimer::singleShot(0, &kutu, [&] {
        QCOMPARE(QApplication::activeModalWidget(), &kutu);
        if (tusla)
            QTest::keyClick(&kutu, Qt::Key_Return);
        else
            QTest::mouseClick(bul<QPushButton>(kutu, "OKButton"), Qt::LeftButton);
    });
    QCOMPARE(kutu.exec(), int(QDialog::Accepted));
    QVERIFY(!kutu.isVisible());
}

void AboutTesti::escKapatir()
{
    TAboutBox kutu;
    // The key goes to whatever widget is modal at that moment, and the box must answer with
    // Rejected where Tamam gives Accepted.
    QTimer::singleShot(0, &kutu,
                       [&] { QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Escape); });
    QCOMPARE(kutu.exec(), int(QDialog::Rejected));
    QVERIFY(!kutu.isVisible());
}

void AboutTesti::kaydirma_data()
{
    QTest::addColumn<int>("tiklama");
    QTest::addColumn<int>("disGenislik");
    QTest::addColumn<QString>("yazi");

    // These are outer widths with 8 pixels of frame: shut is 257 + 8 = 265, and open is 435, a
    // client area of 427. Label2 starts at 272 and is at least 145 wide, so it can only fit when
    // the box is open.
    QTest::newRow("one click → open to 435, \"<\"") << 1 << 435 << "<";
    QTest::newRow("two clicks → shut to 265, \">\"") << 2 << 265 << ">";
    QTest::newRow("three clicks → open again") << 3 << 435 << "<";
}

void AboutTesti::kaydirma()
{
    QFETCH(int, tiklama);
    QFETCH(int, disGenislik);
    QFETCH(QString, yazi);

    TAboutBox kutu;
    gosterVeBekle(kutu);
    // No waiting follows the clicks, so each slide must be finished before mouseClick returns. A
    // slide run by a timer in the background would make the width and text checks below fail.
    for (int i = 0; i < tiklama; ++i)
        QTest::mouseClick(button1(kutu), Qt::LeftButton);
    QCOMPARE(kutu.frameGeometry().width(), disGenislik);
    QCOMPARE(button1(kutu)->text(), yazi);
    QCOMPARE(kutu.height(), 302);
    // Opened wide, the author's part lies inside the client area.
    QCOMPARE(bul<QLabel>(kutu, "Label2")->geometry().right() < kutu.width(), disGenislik == 435);
}

void AboutTesti::herAdimBirPiksel()
{
    TAboutBox kutu;
    gosterVeBekle(kutu);
    // Installed after the box is exposed, so the resizes of showing it are not recorded as steps
    // of the slide.
    GenislikKaydi kayit(&kutu);

    QTest::mouseClick(button1(kutu), Qt::LeftButton);
    // The whole list is compared, so a skipped, repeated or overshooting width fails, not only a
    // wrong end width.
    QCOMPARE(kayit.genislikler, aralik(265, 435));

    kayit.genislikler.clear();
    QTest::mouseClick(button1(kutu), Qt::LeftButton);
    // The first step sets the width it already has.
    QCOMPARE(kayit.genislikler, aralik(434, 265));
}

// Closing only hides the box, and showing it again must not reset the slide. Both states and both
// ways of closing are covered: accepted while open, then rejected while shut.
void AboutTesti::durumGosterimlerArasindaKalir()
{
    TAboutBox kutu;
    gosterVeBekle(kutu);
    QTest::mouseClick(button1(kutu), Qt::LeftButton);
    kutu.accept();
    QVERIFY(!kutu.isVisible());

    gosterVeBekle(kutu);
    QCOMPARE(kutu.frameGeometry().width(), 435);
    QCOMPARE(button1(kutu)->text(), QStringLiteral("<"));

    QTest::mouseClick(button1(kutu), Qt::LeftButton);
    kutu.reject();
    gosterVeBekle(kutu);
    QCOMPARE(kutu.frameGeometry().width(), 265);
    QCOMPARE(button1(kutu)->text(), QStringLiteral(">"));
}

void AboutTesti::animasyonGosterildigindeOynar()
{
    TAboutBox kutu;
    auto *animasyon = bul<TAnimate>(kutu, "Animate1");
    QVERIFY(!animasyon->active());

    // The second round shows that the animation starts again after a close, not just on the first
    // showing.
    for (int gosterim = 0; gosterim < 2; ++gosterim) {
        gosterVeBekle(kutu);
        QVERIFY(animasyon->active());
        kutu.accept();
        QVERIFY(!animasyon->active());
    }

    // The build draws ANM12.avi into the working folder before this test.
    QVERIFY2(QFile::exists(QStringLiteral("ANM12.avi")),
             "ANM12.avi has not been drawn in the working folder");
    QVERIFY(animasyon->isLoaded());
    // The box plays up to frame 20, its stopFrame, so the file needs at least that many frames.
    QVERIFY(animasyon->frameCount() >= 20);
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // Needs the QApplication to exist and must come before the first box is built. qExec returns
    // the number of failed tests, which becomes the exit code, so 0 means success.
    dengevar::UygulamayiHazirla(app);
    AboutTesti test;
    return QTest::qExec(&test, argc, argv);
}

#include "about_test.moc"
