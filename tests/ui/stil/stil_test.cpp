// The application style's own drawing of frames and progress bars: the
// pixels the wrapped style would draw, without Qt's thread pool.

#include "uygulama.h"

#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QImage>
#include <QPainter>
#include <QProgressBar>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionFrame>
#include <QStyleOptionProgressBar>
#include <QtTest>

#include <memory>

namespace {

// Threads of this process: the pool starts its own when it is first used.
int isParcacigiSayisi()
{
    return QDir(QStringLiteral("/proc/self/task"))
        .entryList(QDir::Dirs | QDir::NoDotAndDotDot)
        .size();
}

QImage beyazResim(QSize boyut)
{
    QImage r(boyut, QImage::Format_ARGB32_Premultiplied);
    r.fill(Qt::white);
    return r;
}

QImage cubukResmi(const QStyle *stil, int en, int deger)
{
    QProgressBar cubuk;
    cubuk.resize(en, 17);
    QStyleOptionProgressBar s;
    s.initFrom(&cubuk);
    s.rect = QRect(QPoint(0, 0), cubuk.size());
    s.minimum = 0;
    s.maximum = 100;
    s.progress = deger;
    s.textVisible = false;
    s.state |= QStyle::State_Horizontal;
    QImage r = beyazResim(cubuk.size());
    QPainter p(&r);
    stil->drawControl(QStyle::CE_ProgressBar, &s, &p, &cubuk);
    return r;
}

QImage cerceveResmi(QSize boyut)
{
    QGroupBox kutu(QStringLiteral("Başlık"));
    kutu.resize(boyut);
    QStyleOptionFrame s;
    s.initFrom(&kutu);
    s.rect = kutu.rect();
    QImage r = beyazResim(boyut);
    QPainter p(&r);
    QApplication::style()->drawPrimitive(QStyle::PE_FrameGroupBox, &s, &p, &kutu);
    return r;
}

} // namespace

class StilTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // First, while nothing in this process has used the pool yet.
    void havuzaGitmez()
    {
        const int once = isParcacigiSayisi();
        cerceveResmi(QSize(300, 250));
        cubukResmi(QApplication::style(), 649, 0);
        cubukResmi(QApplication::style(), 649, 60);
        QCOMPARE(isParcacigiSayisi(), once);

        // A tall faint fill is handed to the pool: the count does move.
        QImage r = beyazResim(QSize(10, 300));
        QPainter(&r).fillRect(r.rect(), QColor(0, 0, 0, 3));
        if (isParcacigiSayisi() == once)
            QSKIP("This Qt fills on the calling thread only; the check above proves nothing.");
    }

    void cubukSarilanStilleAyni_data()
    {
        QTest::addColumn<int>("en");
        QTest::addColumn<int>("deger");
        QTest::newRow("boş, geniş") << 649 << 0;
        QTest::newRow("yarım, geniş") << 649 << 50;
        QTest::newRow("biraz, geniş") << 649 << 3;
        QTest::newRow("dolu, geniş") << 649 << 100;
        QTest::newRow("yarım, dar") << 60 << 50;
    }

    void cubukSarilanStilleAyni()
    {
        QFETCH(int, en);
        QFETCH(int, deger);
        const auto *vekil = qobject_cast<const QProxyStyle *>(QApplication::style());
        QVERIFY(vekil);
        const std::unique_ptr<QStyle> sarilan(QStyleFactory::create(vekil->baseStyle()->name()));
        QVERIFY(sarilan);
        QCOMPARE(cubukResmi(QApplication::style(), en, deger), cubukResmi(sarilan.get(), en, deger));
    }

    // Drawn band by band, the frame has no seam: every row of its straight
    // part is the same, and so is every column.
    void cerceveDikissiz_data()
    {
        QTest::addColumn<QSize>("boyut");
        QTest::newRow("alçak") << QSize(281, 40);
        QTest::newRow("yüksek") << QSize(300, 250);
        QTest::newRow("dar ve yüksek") << QSize(60, 200);
    }

    void cerceveDikissiz()
    {
        QFETCH(QSize, boyut);
        const QImage r = cerceveResmi(boyut);
        int ust = 0;
        while (ust < r.height() && r.pixel(r.width() / 2, ust) == qRgb(255, 255, 255))
            ++ust;
        QVERIFY2(ust < r.height() - 10, "no frame drawn");
        constexpr int pay = 4;
        const int bas = ust + pay;
        const int son = r.height() - 1 - pay;
        for (int y = bas + 1; y <= son; ++y) {
            for (int x = 0; x < r.width(); ++x) {
                if (r.pixel(x, y) != r.pixel(x, bas))
                    QFAIL(qPrintable(QStringLiteral("column %1 changes at row %2").arg(x).arg(y)));
            }
        }
        for (int x = pay + 1; x < r.width() - pay; ++x) {
            if (r.pixel(x, bas) != r.pixel(pay, bas))
                QFAIL(qPrintable(QStringLiteral("row %1 changes at column %2").arg(bas).arg(x)));
        }
        // The border is drawn, and darker than the fill inside.
        QVERIFY(qGray(r.pixel(1, bas)) < qGray(r.pixel(r.width() / 2, bas)));
        QVERIFY(r.pixel(r.width() / 2, bas) != qRgb(255, 255, 255));
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    dengevar::UygulamayiHazirla(app);
    StilTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "stil_test.moc"
