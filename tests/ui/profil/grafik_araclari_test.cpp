// What every profile plot view offers: the value under the pointer and the
// chart saved as PNG or SVG, on the window's own chart builders.
#include "grafik_araclari.h"

#include "ortalamalar.h"
#include "profil_grafikleri.h"
#include "seri.h"
#include "uygulama.h"

#include <QAction>
#include <QApplication>
#include <QBarSeries>
#include <QChart>
#include <QChartView>
#include <QDateTimeAxis>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineSeries>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>

#include <memory>

using namespace dengevar::profil;

namespace {

// Eight quarter hours from 31.07.2025 06:00 (interval starts): 10 kWh and
// 5 kVArh inductive each (40 kW, 20 kVAr), the fourth 12 kWh (48 kW).
Seri kisaSeri()
{
    Seri s;
    const Dakika bas = QDateTime(QDate(2025, 7, 31), QTime(6, 0), Qt::UTC).toSecsSinceEpoch() / 60;
    for (int i = 0; i < 8; ++i) {
        s.baslangic.push_back(bas + 15 * i);
        s.uzunlukDk.push_back(15);
        s.aktif.push_back(i == 3 ? 12 : 10);
        s.enduktif.push_back(5);
        s.kapasitif.push_back(0);
        s.durum.push_back(AralikDurumu::Var);
    }
    return s;
}

ReaktifOrtalamalari saatlik()
{
    ReaktifOrtalamalari o;
    for (int s = 0; s < 24; ++s)
        o.saat[std::size_t(s)] = s * 1.5;
    return o;
}

// A chart shown in a view at a fixed size, laid out as on screen.
struct Gorunum
{
    QChartView gorunum;

    // Given to the view's constructor: setChart() would leave the view's own
    // first chart to its caller.
    explicit Gorunum(QChart *grafik)
        : gorunum(grafik)
    {
        gorunum.resize(800, 500);
        GrafikAraclariniKur(&gorunum);
        gorunum.show();
        if (!QTest::qWaitForWindowExposed(&gorunum))
            qFatal("the view is not shown");
    }

    QChart *grafik() { return gorunum.chart(); }

    // The view's own position of a value of `seri`.
    QPoint konum(const QPointF &deger, QAbstractSeries *seri)
    {
        const QPointF sahnede = grafik()->mapToScene(grafik()->mapToPosition(deger, seri));
        return gorunum.mapFromScene(sahnede);
    }
};

} // namespace

class GrafikAraclariTesti : public QObject
{
    Q_OBJECT

    QTemporaryDir m_klasor;

private Q_SLOTS:
    // A line's nearest point (its time and value with the unit), a bar's
    // category (each set), nothing off the plot; by the text function and
    // by the pointer moved over the view.
    void degerMetni_data()
    {
        QTest::addColumn<QString>("grafik");
        QTest::addColumn<int>("seri");
        QTest::addColumn<QPointF>("deger");
        QTest::addColumn<QString>("beklenen");
        QTest::newRow("güç: 06:45'te 48 kW")
            << "guc" << 0 << QPointF(3, 48)
            << QStringLiteral("Aktif güç (kW)\n31.07.2025 06:45: 48 kW");
        QTest::newRow("güç: reaktif çizginin yanında 20 kVAr")
            << "guc" << 1 << QPointF(5, 20.3)
            << QStringLiteral("Reaktif güç (kVAr, endüktif +)\n31.07.2025 07:15: 20 kVAr");
        QTest::newRow("saat çubukları: 7 → 10,5 kVAr")
            << "saat" << 0 << QPointF(7, 2) << QStringLiteral("7\nOrtalama reaktif güç: 10,5 kVAr");
        QTest::newRow("çizim alanının dışı: hiçbir şey")
            << "saat" << 0 << QPointF(-3, 2) << QString();
    }

    void degerMetni()
    {
        QFETCH(QString, grafik);
        QFETCH(int, seri);
        QFETCH(QPointF, deger);
        QFETCH(QString, beklenen);
        const Seri s = kisaSeri();
        Gorunum g(grafik == QLatin1String("guc") ? GucGrafigi(s) : SaatGrafigi(saatlik()));
        QAbstractSeries *hangi = g.grafik()->series().at(seri);
        // The lines' x is their time: the index stands for the interval's start.
        if (auto *cizgi = qobject_cast<QLineSeries *>(hangi))
            deger.setX(cizgi->at(int(deger.x())).x());
        const QPoint yer = g.konum(deger, hangi);
        const QPointF grafikte = g.grafik()->mapFromScene(g.gorunum.mapToScene(yer));
        QCOMPARE(GrafikDegerMetni(g.grafik(), grafikte), beklenen);

        QTest::mouseMove(g.gorunum.viewport(), yer);
        QCOMPARE(QToolTip::isVisible() ? QToolTip::text() : QString(), beklenen);
        QToolTip::hideText();
    }

    // Shown in a view as zoomed, or built for the file alone (left as it
    // was, in no scene); read back as the picture it claims to be.
    void kaydet_data()
    {
        QTest::addColumn<QString>("ad");
        QTest::addColumn<bool>("gorunumde");
        QTest::newRow("PNG, görünümdeki grafik") << QStringLiteral("guc.png") << true;
        QTest::newRow("SVG, görünümdeki grafik") << QStringLiteral("guc.svg") << true;
        QTest::newRow("PNG, büyük harfli uzantı, görünümsüz") << QStringLiteral("tek.PNG") << false;
        QTest::newRow("SVG, görünümsüz") << QStringLiteral("tek.svg") << false;
    }

    void kaydet()
    {
        QFETCH(QString, ad);
        QFETCH(bool, gorunumde);
        const Seri s = kisaSeri();
        std::unique_ptr<Gorunum> g;
        std::unique_ptr<QChart> tek;
        QChart *grafik = nullptr;
        if (gorunumde) {
            g = std::make_unique<Gorunum>(GucGrafigi(s));
            grafik = g->grafik();
        } else {
            tek.reset(GucGrafigi(s));
            grafik = tek.get();
        }
        const QString yol = m_klasor.filePath(ad);
        QString hata;
        QVERIFY2(GrafigiKaydet(grafik, yol, &hata), qPrintable(hata));
        QCOMPARE(grafik->scene() == nullptr, !gorunumde);
        QVERIFY(!grafik->size().isEmpty());
        if (ad.endsWith(QStringLiteral(".svg"))) {
            QSvgRenderer svg(yol);
            QVERIFY(svg.isValid());
            QCOMPARE(svg.viewBoxF(), QRectF(QPointF(0, 0), grafik->size()));
            QFile f(yol);
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QString icerik = QString::fromUtf8(f.readAll());
            // Its words as text, the title among them: found and copied from the drawing.
            QVERIFY(icerik.contains(QStringLiteral(">Aktif ve reaktif güç</text>")));
        } else {
            QImage resim;
            QVERIFY(resim.load(yol));
            QCOMPARE(resim.size(), (grafik->size() * 2).toSize());
            // Drawn, not a blank page: the active power's blue is in it.
            bool mavi = false;
            for (int y = 0; y < resim.height() && !mavi; y += 2)
                for (int x = 0; x < resim.width() && !mavi; x += 2)
                    mavi = resim.pixelColor(x, y) == QColor(0, 90, 200);
            QVERIFY(mavi);
        }
    }

    // "Grafiği kaydet…" in the view's menu: a name typed without its suffix
    // takes the kind of the filter chosen.
    void menudenKaydet()
    {
        QChartView gorunum(SaatGrafigi(saatlik()));
        const QString yol = m_klasor.filePath(QStringLiteral("menuden"));
        QString onerilen;
        GrafikAraclariniKur(&gorunum, [&](QWidget *, const QString &, const QString &ad,
                                          const QString &suzgecler, QString *secilen) {
            onerilen = ad;
            *secilen = suzgecler.section(QStringLiteral(";;"), 1, 1);
            return yol;
        });
        QCOMPARE(gorunum.contextMenuPolicy(), Qt::ActionsContextMenu);
        QCOMPARE(gorunum.actions().size(), 1);
        QAction *kaydet = gorunum.actions().front();
        QCOMPARE(kaydet->text(), QStringLiteral("Grafiği kaydet…"));
        kaydet->trigger();
        QCOMPARE(onerilen, QStringLiteral("Günün saatine göre ortalama reaktif güç.png"));
        QVERIFY(QSvgRenderer(yol + QStringLiteral(".svg")).isValid());
    }

    // The right button opens the menu; the zoom stays as it was (a bare
    // view zooms out on it).
    void sagTusYakinlastirmayiKorur()
    {
        const Seri s = kisaSeri();
        Gorunum g(GucGrafigi(s));
        g.gorunum.setRubberBand(QChartView::HorizontalRubberBand);
        g.grafik()->zoom(2);
        auto *x = qobject_cast<QDateTimeAxis *>(g.grafik()->axes(Qt::Horizontal).value(0));
        QVERIFY(x);
        const QDateTime bas = x->min();
        QTest::mouseClick(g.gorunum.viewport(), Qt::RightButton, {}, QPoint(400, 250));
        QCOMPARE(x->min(), bas);
    }

    // Refused: a folder that does not exist, a kind that is neither; said,
    // and nothing written.
    void kaydedilemez_data()
    {
        QTest::addColumn<QString>("ad");
        QTest::addColumn<QString>("neden");
        QTest::newRow("olmayan klasör") << QStringLiteral("yok/grafik.png") << QString();
        QTest::newRow("bilinmeyen uzantı")
            << QStringLiteral("grafik.jpg") << QStringLiteral("PNG (.png) ya da SVG (.svg)");
        QTest::newRow("uzantısız") << QStringLiteral("grafik") << QStringLiteral("PNG (.png)");
    }

    void kaydedilemez()
    {
        QFETCH(QString, ad);
        QFETCH(QString, neden);
        const Seri s = kisaSeri();
        std::unique_ptr<QChart> grafik(GucGrafigi(s));
        const QString yol = m_klasor.filePath(ad);
        QString hata;
        QVERIFY(!GrafigiKaydet(grafik.get(), yol, &hata));
        QVERIFY2(hata.contains(QDir::toNativeSeparators(yol)), qPrintable(hata));
        QVERIFY2(hata.contains(neden), qPrintable(hata));
        QVERIFY(!QFile::exists(yol));
        QVERIFY(!QFile::exists(m_klasor.filePath(QStringLiteral("yok"))));
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    dengevar::UygulamayiHazirla(app);
    GrafikAraclariTesti t;
    return QTest::qExec(&t, argc, argv);
}

#include "grafik_araclari_test.moc"
