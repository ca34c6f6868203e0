// At a scale factor of 2 the windows keep their layout in logical pixels, and
// what they paint is drawn at the device resolution, not enlarged: a picture
// that was painted at 1x and scaled up would consist of uniform 2 × 2 blocks.
#include "saat.h"
#include "tekhatresmi.h"
#include "tform1.h"
#include "uygulama.h"

#include <QApplication>
#include <QComboBox>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QtTest>

namespace {

// Number of aligned 2 × 2 device-pixel blocks inside `alan` (logical) whose
// four pixels are not all alike: detail finer than one logical pixel.
int inceBloklar(const QImage &resim, const QRect &alan)
{
    // Callers pass logical coordinates, so the area is scaled by the image's own ratio: at 2,
    // QRect(0, 0, 16, 16) covers 32 × 32 device pixels.
    const qreal oran = resim.devicePixelRatio();
    const QRect cihaz(qRound(alan.x() * oran), qRound(alan.y() * oran), qRound(alan.width() * oran),
                      qRound(alan.height() * oran));
    int sayi = 0;
    // QRect::bottom() is the last row inside, so y + 1 must not pass it for a block to fit whole.
    // The second bound keeps pixel() within the image when the area reaches beyond it. At ratio 2
    // the scaled origin is even, so each block is one logical pixel, and a picture merely enlarged
    // twofold counts 0.
    for (int y = cihaz.top(); y + 1 <= cihaz.bottom() && y + 1 < resim.height(); y += 2)
        for (int x = cihaz.left(); x + 1 <= cihaz.right() && x + 1 < resim.width(); x += 2) {
            const QRgb a = resim.pixel(x, y);
            if (resim.pixel(x + 1, y) != a || resim.pixel(x, y + 1) != a ||
                resim.pixel(x + 1, y + 1) != a)
                ++sayi;
        }
    return sayi;
}

} // namespace

// The slots rely on main() having set the scale factor; the sharpness checks share inceBloklar().
class HiDpiTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void olcekIkidir() { QCOMPARE(qApp->devicePixelRatio(), 2.0); }

    void anaPencereYerlesimiAyni_data()
    {
        QTest::addColumn<QString>("ad");
        QTest::addColumn<QRect>("yer");
        QTest::newRow("Hesapla") << "BtnHesapla" << QRect(8, 480, 81, 25);
        QTest::newRow("Çıkış") << "BtnCikis" << QRect(576, 480, 81, 25);
        QTest::newRow("trafo gücü") << "CmbBoxTrGucu" << QRect(272, 120, 105, 21);
        QTest::newRow("ilerleme çubuğu") << "ProgressBar1" << QRect(8, 424, 649, 17);
    }
    void anaPencereYerlesimiAyni()
    {
        QFETCH(QString, ad);
        QFETCH(QRect, yer);
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // Logical size; the grab below must be twice as large each way, 1332 × 1034.
        QCOMPARE(form.centralWidget()->size(), QSize(666, 517));
        auto *w = form.findChild<QWidget *>(ad);
        QVERIFY(w);
        QCOMPARE(w->geometry(), yer);
        const QPixmap goruntu = form.centralWidget()->grab();
        QCOMPARE(goruntu.devicePixelRatio(), 2.0);
        QCOMPARE(goruntu.size(), QSize(1332, 1034));
    }

    void saatKeskin()
    {
        // A fixed time instead of the system clock makes every run paint the same hands.
        TSaat saat([] { return QTime(10, 8, 37); });
        saat.Timer1Timer();
        QImage resim(1332, 1034, QImage::Format_RGB32);
        // Set before the painter opens, so that FormPaint can draw in logical units: 666 × 517
        // fills the 1332 × 1034 image.
        resim.setDevicePixelRatio(2);
        // A new QImage holds uninitialised pixels, which could be counted as fine detail.
        resim.fill(QColor(240, 240, 240));
        QPainter p(&resim);
        saat.FormPaint(&p, QSize(666, 517));
        p.end();
        QVERIFY(inceBloklar(resim, TSaat::Alan(QSize(666, 517))) > 20);
    }

    void cizimKeskin()
    {
        dengevar::TTekHatResmi resim;
        resim.setRole(8);
        resim.resize(dengevar::TTekHatResmi::resimBoyutu(8));
        resim.show();
        QVERIFY(QTest::qWaitForWindowExposed(&resim));
        const QImage goruntu = resim.grab().toImage();
        QCOMPARE(goruntu.devicePixelRatio(), 2.0);
        QVERIFY(inceBloklar(goruntu, resim.rect()) > 100);
    }

    void simgeKeskin()
    {
        TForm1 form;
        const QIcon simge = form.windowIcon();
        QVERIFY(!simge.isNull());
        const QPixmap p = simge.pixmap(QSize(16, 16), 2.0);
        QCOMPARE(p.size(), QSize(32, 32));
        // The size alone would also fit an enlarged 16 × 16 icon; one uneven block rules that out.
        QVERIFY(inceBloklar(p.toImage(), QRect(0, 0, 16, 16)) > 0);
    }
};

int main(int argc, char **argv)
{
    // Qt reads this variable while the application object is constructed, so it must be set first.
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    dengevar::UygulamayiHazirla(app);
    HiDpiTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "hidpi_test.moc"
