// The program's start-up as main runs it, the application style and the
// icons drawn from our SVG files.

#include "baslangic.h"
#include "svgsimge.h"
#include "taboutbox.h"
#include "tform1.h"
#include "tform2.h"
#include "tfrmhesap.h"

#include <QAction>
#include <QGroupBox>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTimer>
#include <QtTest>

namespace {

// Pixels that are not fully transparent.
int doluPiksel(const QImage &goruntu)
{
    const QImage g = goruntu.convertToFormat(QImage::Format_ARGB32);
    int n = 0;
    for (int y = 0; y < g.height(); ++y)
        for (int x = 0; x < g.width(); ++x)
            n += qAlpha(g.pixel(x, y)) != 0;
    return n;
}

} // namespace

class BaslangicTest : public QObject
{
    Q_OBJECT

public:
    explicit BaslangicTest(dengevar::Baslangic &b) : b_(b) {}

private Q_SLOTS:
    void anaPencereOnceGelir()
    {
        TForm1 &form1 = b_.pencereleriAc();
        QCOMPARE(b_.Form1(), &form1);
        QVERIFY(form1.isVisible());
        // Nothing else is built before the main window has been painted.
        QVERIFY(!b_.hazir());
        QVERIFY(!b_.Form2() && !b_.AboutBox() && !b_.FrmHesap());
        QVERIFY(QTest::qWaitForWindowExposed(&form1));
        QTRY_VERIFY(b_.hazir());
    }

    void gizliPencerelerHazirVeBagli()
    {
        QVERIFY(b_.Form2() && b_.AboutBox() && b_.FrmHesap());
        QVERIFY(!b_.Form2()->isVisible());
        QVERIFY(!b_.AboutBox()->isVisible());
        QVERIFY(!b_.FrmHesap()->isVisible());
        // The main window opens the others: its menu shows the about box.
        bool acildi = false;
        QTimer::singleShot(0, this, [&] {
            acildi = QApplication::activeModalWidget() == b_.AboutBox();
            b_.AboutBox()->reject();
        });
        b_.Form1()->findChild<QAction *>(QStringLiteral("Hakkinda"))->trigger();
        QVERIFY(acildi);
    }

    void simgeIstenenBoyuttaCizilir_data()
    {
        QTest::addColumn<QString>("dosya");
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
        const QPixmap p = simge.pixmap(QSize(16, 16), oran);
        QCOMPARE(p.size(), QSize(16, 16) * oran);
        QCOMPARE(p.devicePixelRatio(), oran);
        QVERIFY(doluPiksel(p.toImage()) > 0);
    }

    void pasifSimgeSoluk()
    {
        const QIcon simge = dengevar::SvgSimgesi(QStringLiteral(":/ortak/kapat.svg"));
        const QImage normal = simge.pixmap(QSize(16, 16), 1.0, QIcon::Normal).toImage();
        const QImage pasif = simge.pixmap(QSize(16, 16), 1.0, QIcon::Disabled).toImage();
        QCOMPARE(pasif.size(), normal.size());
        QVERIFY(pasif != normal);
    }

    void eksikDosyaBosSimge()
    {
        const QIcon simge = dengevar::SvgSimgesi(QStringLiteral(":/yok/boyle-bir-dosya.svg"));
        QVERIFY(simge.isNull());
        QVERIFY(simge.pixmap(QSize(16, 16)).isNull());
    }

    void stilinKendiCizimleri()
    {
        QStyle *stil = QApplication::style();
        const QIcon ok = stil->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
        QVERIFY(doluPiksel(ok.pixmap(QSize(16, 16), 1.0).toImage()) > 0);

        // A titled group box's frame starts below its title and is visible.
        QGroupBox kutu(QStringLiteral("Başlık"));
        kutu.resize(200, 80);
        QImage resim(kutu.size(), QImage::Format_ARGB32);
        resim.fill(Qt::transparent);
        QStyleOptionFrame secenek;
        secenek.initFrom(&kutu);
        secenek.rect = kutu.rect();
        QPainter p(&resim);
        stil->drawPrimitive(QStyle::PE_FrameGroupBox, &secenek, &p, &kutu);
        p.end();
        QVERIFY(doluPiksel(resim) > 0);
        QCOMPARE(doluPiksel(resim.copy(0, 0, 200, 3)), 0);
    }

private:
    dengevar::Baslangic &b_;
};

int main(int argc, char **argv)
{
    dengevar::Baslangic baslangic(argc, argv);
    BaslangicTest test(baslangic);
    return QTest::qExec(&test, argc, argv);
}

#include "baslangic_test.moc"
