// The animation control: where it finds its file, how it plays and stops,
// and that a missing or damaged file shows nothing.

#include "tanimate.h"
#include "uygulama.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

// Counts the paint events of one widget.
class BoyamaSayaci : public QObject
{
public:
    // Counting starts here, so paint events from before the counter was made are not included.
    explicit BoyamaSayaci(QWidget &w) { w.installEventFilter(this); }
    int sayi = 0;

protected:
    bool eventFilter(QObject *, QEvent *olay) override
    {
        if (olay->type() == QEvent::Paint)
            ++sayi;
        // False passes the event on; true would swallow it and the widget would not paint.
        return false;
    }
};

class TAnimateTest : public QObject
{
    Q_OBJECT

private:
    QString m_baslangicKlasoru;
    QString programKlasoru() const { return QCoreApplication::applicationDirPath(); }

private Q_SLOTS:
    // The working directory belongs to the whole process. QtTest calls init before and cleanup
    // after each test function and data row, also after a failure, so a test may change the
    // directory without affecting the next one.
    void init() { m_baslangicKlasoru = QDir::currentPath(); }
    void cleanup() { QDir::setCurrent(m_baslangicKlasoru); }

    void dosyalarimiziYukler_data()
    {
        QTest::addColumn<QString>("ad");
        QTest::addColumn<QSize>("boyut");
        QTest::newRow("dahadusuk.avi → 400 × 52") << "dahadusuk.avi" << QSize(400, 52);
        QTest::newRow("komgerekyok.avi → 400 × 52") << "komgerekyok.avi" << QSize(400, 52);
        QTest::newRow("ANM12.avi → 96 × 48") << "ANM12.avi" << QSize(96, 48);
    }
    // The file is loaded by setFileName alone; the control is neither shown nor activated here.
    void dosyalarimiziYukler()
    {
        QFETCH(QString, ad);
        QFETCH(QSize, boyut);
        TAnimate a;
        a.setFileName(ad);
        QVERIFY(a.isLoaded());
        QCOMPARE(a.frameSize(), boyut);
        QVERIFY(a.frameCount() >= 20);
    }

    void durmaKaresineKadarDonerekOynar()
    {
        TAnimate a;
        a.resize(400, 52);
        a.setFileName(QStringLiteral("dahadusuk.avi"));
        a.setStopFrame(5);
        a.show();
        QVERIFY(QTest::qWaitForWindowExposed(&a));
        a.setActive(true);
        QList<int> goruldu;
        QElapsedTimer sure;
        sure.start();
        qint64 sonDegisim = 0, enUzunAralik = 0;
        // Looks about every 10 ms and notes a frame only when it differs from the last one noted,
        // with the longest time between two changes. qWait runs the event loop, without which the
        // animation would not advance.
        while (sure.elapsed() < 1500) {
            QTest::qWait(10);
            if (goruldu.isEmpty() || goruldu.last() != a.currentFrame()) {
                goruldu << a.currentFrame();
                enUzunAralik = std::max(enUzunAralik, sure.elapsed() - sonDegisim);
                sonDegisim = sure.elapsed();
            }
        }
        for (int kare : goruldu)
            QVERIFY2(kare >= 1 && kare <= 5, qPrintable(QString::number(kare)));
        // Frame 5 is followed by frame 1: it loops.
        const int besten = goruldu.indexOf(5);
        QVERIFY(besten >= 0 && besten + 1 < goruldu.size());
        QCOMPARE(goruldu.at(besten + 1), 1);

        // Stopped: the one repaint of frame 1, then no frame for three times
        // the longest gap seen while playing. Every frame is a repaint, so a
        // late one is counted rather than missed between two looks.
        BoyamaSayaci boyamalar(a);
        a.setActive(false);
        // The frame number goes back at once, while the repaint arrives only through the event
        // loop; hence the waiting comparison that follows.
        QCOMPARE(a.currentFrame(), 1);
        QTRY_COMPARE(boyamalar.sayi, 1);
        QTest::qWait(int(3 * enUzunAralik));
        QCOMPARE(boyamalar.sayi, 1);
        QCOMPARE(a.currentFrame(), 1);
    }

    void calismaKlasoruOnce()
    {
        QTemporaryDir klasor;
        // The small animation is copied under the name of a wide one. Both directories then offer
        // dahadusuk.avi, and the size 96 x 48 instead of 400 x 52 tells which was loaded.
        QVERIFY(QFile::copy(programKlasoru() + "/ANM12.avi", klasor.filePath("dahadusuk.avi")));
        QDir::setCurrent(klasor.path());
        TAnimate a;
        a.setFileName(QStringLiteral("dahadusuk.avi"));
        QVERIFY(a.isLoaded());
        QCOMPARE(a.frameSize(), QSize(96, 48));
        QCOMPARE(QFileInfo(a.loadedPath()).absolutePath(),
                 QFileInfo(klasor.path()).absoluteFilePath());
    }

    void sonraProgramKlasoru()
    {
        QTemporaryDir klasor;
        // The working directory is empty now, so the search has to go on to the program's
        // directory.
        QDir::setCurrent(klasor.path());
        TAnimate a;
        a.setFileName(QStringLiteral("komgerekyok.avi"));
        QVERIFY(a.isLoaded());
        QCOMPARE(QFileInfo(a.loadedPath()).absolutePath(),
                 QFileInfo(programKlasoru()).absoluteFilePath());
        // The directory part "x/../" leaves no trace: the first place searched is the plain file
        // name in the working directory.
        QCOMPARE(TAnimate::searchPaths(QStringLiteral("x/../komgerekyok.avi")).first(),
                 QDir(klasor.path()).filePath("komgerekyok.avi"));
        // Installed, the files lie in share/dengevar beside bin/.
        QCOMPARE(TAnimate::searchPaths(QStringLiteral("komgerekyok.avi")).at(2),
                 QDir::cleanPath(programKlasoru() + "/../share/dengevar/komgerekyok.avi"));
    }

    void bozukDosyaHicbirSeyGostermez_data()
    {
        QTest::addColumn<int>("uzunluk");
        // The number is how many bytes of the good file are kept.
        QTest::newRow("empty file") << 0;
        QTest::newRow("cut after the header") << 100;
        QTest::newRow("cut in the middle") << 4000;
    }
    void bozukDosyaHicbirSeyGostermez()
    {
        QFETCH(int, uzunluk);
        QTemporaryDir klasor;
        QFile asil(programKlasoru() + "/komgerekyok.avi");
        QVERIFY(asil.open(QIODevice::ReadOnly));
        QFile kopya(klasor.filePath("komgerekyok.avi"));
        QVERIFY(kopya.open(QIODevice::WriteOnly));
        kopya.write(asil.read(uzunluk));
        // Closing writes out what is still buffered, so the control sees the full length of the
        // copy.
        kopya.close();
        // The damaged copy is now found first. The good file still lies beside the program, so the
        // check below also shows that the control does not fall back to it.
        QDir::setCurrent(klasor.path());

        TAnimate a;
        // With this set, Qt fills the widget with the palette's Window colour before it paints.
        // Any pixel of another colour must then come from the control itself.
        a.setAutoFillBackground(true);
        QPalette p = a.palette();
        p.setColor(QPalette::Window, QColor(255, 251, 240));
        a.setPalette(p);
        a.resize(400, 52);
        a.setFileName(QStringLiteral("komgerekyok.avi"));
        // Playing is requested as well, so that a control without a movie is shown to ignore it.
        a.setStopFrame(20);
        a.setActive(true);
        QVERIFY(!a.isLoaded());
        const QImage resim = a.grab().toImage();
        // Every fifth pixel in both directions is enough to notice a drawn frame, and much faster
        // than comparing all 400 x 52.
        for (int y = 0; y < resim.height(); y += 5)
            for (int x = 0; x < resim.width(); x += 5)
                QCOMPARE(resim.pixelColor(x, y), QColor(255, 251, 240));
    }

    void eksikDosya()
    {
        TAnimate a;
        a.setFileName(QStringLiteral("boyle-bir-dosya-yok.avi"));
        a.setActive(true);
        QVERIFY(!a.isLoaded());
        // Forces a paint with no movie loaded; the test passes if this returns.
        a.grab();
    }
};

int main(int argc, char **argv)
{
    // The application object has to exist before any widget is made. qExec returns the number of
    // failed tests, so the exit code is 0 only when all pass.
    QApplication app(argc, argv);
    dengevar::UygulamayiHazirla(app);
    TAnimateTest t;
    return QTest::qExec(&t, argc, argv);
}

#include "tanimate_test.moc"
