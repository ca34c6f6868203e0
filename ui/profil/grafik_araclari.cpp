/*
 * Shows the value under the pointer on a chart view and saves the chart as a PNG or SVG picture.
 * GrafikAraclariniKur attaches both to a view: an event filter on its viewport, and a context menu
 * action. The filter turns the pointer's place into chart coordinates, and GrafikDegerMetni makes
 * the tooltip text, reading bars by category and lines by nearest point. Saving renders the
 * chart's scene into memory first and writes the file only once the picture is complete. Units
 * come from a property set on the series, else from the vertical axis title.
 */
#include "grafik_araclari.h"

#include "profil_metinleri.h"
#include "uygulama.h"

#include <QAbstractBarSeries>
#include <QAction>
#include <QBarCategoryAxis>
#include <QBarSet>
#include <QBuffer>
#include <QChart>
#include <QChartView>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QHelpEvent>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSvgGenerator>
#include <QToolTip>
#include <QXYSeries>

#include <algorithm>
#include <cmath>
#include <limits>

namespace dengevar::profil {

namespace {

const char *const BirimOzelligi = "dengevarBirim";
// Offered to the save window and compared with the filter it hands back, so both uses must keep
// the identical text.
const QString PngSuzgeci = QStringLiteral("PNG resmi (*.png)");
const QString SvgSuzgeci = QStringLiteral("SVG çizimi (*.svg)");

// The first attached axis of that direction, or null; callers must allow for a series without one.
QAbstractAxis *eksen(QAbstractSeries *seri, Qt::Orientation yon)
{
    const QList<QAbstractAxis *> eksenler = seri->attachedAxes();
    const auto e = std::find_if(eksenler.cbegin(), eksenler.cend(),
                                [yon](const QAbstractAxis *a) { return a->orientation() == yon; });
    return e == eksenler.cend() ? nullptr : *e;
}

// A unit set with SeriBirimiVer wins even when it is empty, which gives a bare number; only a
// series never given one falls back to the axis title.
QString birim(QAbstractSeries *seri)
{
    const QVariant b = seri->property(BirimOzelligi);
    if (b.isValid())
        return b.toString();
    const QAbstractAxis *y = eksen(seri, Qt::Vertical);
    return y ? y->titleText() : QString();
}

// "40,25 kW"; a ratio as the tables write it, "%31,25".
QString degerMetni(double deger, const QString &birimi)
{
    const QString sayi = Yuvarlak(deger, 2);
    if (birimi == QLatin1String("%"))
        return birimi + sayi;
    return birimi.isEmpty() ? sayi : sayi + QLatin1Char(' ') + birimi;
}

// On a time axis x is milliseconds since the epoch, shown in local time; on other axes it is a
// plain number.
QString xMetni(QAbstractSeries *seri, double x)
{
    if (qobject_cast<QDateTimeAxis *>(eksen(seri, Qt::Horizontal)))
        return QDateTime::fromMSecsSinceEpoch(qint64(std::llround(x)))
            .toString(QStringLiteral("dd.MM.yyyy HH:mm"));
    return Yuvarlak(x, 2);
}

// A bar chart: every set's value in the category under the pointer.
QString cubukMetni(QChart *grafik, QAbstractBarSeries *cubuklar, const QPointF &konum)
{
    auto *kategoriler = qobject_cast<QBarCategoryAxis *>(eksen(cubuklar, Qt::Horizontal));
    const qreal x = grafik->mapToValue(konum, cubuklar).x();
    // Categories are centred on whole numbers, so rounding finds the bar group: x = 1.6 gives
    // category 2, which spans 1.5 to 2.5. Half a category of margin at either end rounds to -1 or
    // to count() and yields no text.
    const int i = int(std::lround(x));
    if (!kategoriler || i < 0 || i >= kategoriler->count())
        return QString();
    QStringList satirlar{kategoriler->at(i)};
    const QString birimi = birim(cubuklar);
    for (const QBarSet *set : cubuklar->barSets())
        if (i < set->count())
            satirlar << set->label() + QStringLiteral(": ") + degerMetni(set->at(i), birimi);
    return satirlar.join(QLatin1Char('\n'));
}

// Lines: the point drawn nearest to the pointer, of whichever line.
QString cizgiMetni(QChart *grafik, const QPointF &konum)
{
    QXYSeries *enYakin = nullptr;
    QPointF nokta;
    qreal enAz = std::numeric_limits<qreal>::max();
    for (QAbstractSeries *s : grafik->series()) {
        auto *xy = qobject_cast<QXYSeries *>(s);
        if (!xy || !xy->isVisible())
            continue;
        const QList<QPointF> noktalar = xy->points();
        if (noktalar.isEmpty())
            continue;
        // Drawn in time order: only the two points beside the pointer's time can be nearest in x.
        const qreal x = grafik->mapToValue(konum, xy).x();
        // The binary search needs the points sorted by x. With points at 0, 10 and 20 and the
        // pointer at 13 it finds 20, and the loop below then compares 10 and 20.
        const auto sonraki =
            std::lower_bound(noktalar.cbegin(), noktalar.cend(), x,
                             [](const QPointF &p, qreal deger) { return p.x() < deger; });
        // Before the first point only that point is tried; past the last one `sonraki` is the end,
        // so the loop takes the last point and stops.
        for (auto n = sonraki == noktalar.cbegin() ? sonraki : sonraki - 1;
             n != noktalar.cend() && n <= sonraki; ++n) {
            // Measured in drawn units, not in values, so that lines on different scales compare
            // fairly. The squared distance is enough for finding the smallest.
            const QPointF d = grafik->mapToPosition(*n, xy) - konum;
            const qreal uzaklik = d.x() * d.x() + d.y() * d.y();
            if (uzaklik < enAz) {
                enAz = uzaklik;
                enYakin = xy;
                nokta = *n;
            }
        }
    }
    if (!enYakin)
        return QString();
    // The three-argument arg() substitutes in one pass, so a value such as "%31,25" or a percent
    // sign in a series name is not taken for a place marker.
    return QStringLiteral("%1\n%2: %3")
        .arg(enYakin->name(), xMetni(enYakin, nokta.x()), degerMetni(nokta.y(), birim(enYakin)));
}

QString yaziOnerisi(QChart *grafik)
{
    // A title "A/B: 1" becomes "A_B_ 1"; only a chart without a title gets the fallback name.
    QString ad = grafik->title().trimmed();
    // Characters no file system takes in a name.
    static const QRegularExpression yasak(QStringLiteral("[\\\\/:*?\"<>|]"));
    ad.replace(yasak, QStringLiteral("_"));
    return ad.isEmpty() ? QStringLiteral("grafik") : ad;
}

class GrafikAraclari : public QObject
{
public:
    explicit GrafikAraclari(QChartView *gorunum) : QObject(gorunum), m_gorunum(gorunum) {}

    // Returning true keeps the event from the viewport. Moves must pass on, or the view could not
    // draw its zoom band.
    bool eventFilter(QObject *, QEvent *olay) override
    {
        switch (olay->type()) {
        case QEvent::MouseMove: {
            const auto *m = static_cast<QMouseEvent *>(olay);
            // Not while a zoom's band is drawn.
            if (m->buttons() == Qt::NoButton)
                goster(m->position(), m->globalPosition().toPoint());
            break;
        }
        case QEvent::ToolTip: {
            // Over the plot the value, not the view's hint.
            const auto *h = static_cast<QHelpEvent *>(olay);
            if (goster(h->pos(), h->globalPos()))
                return true;
            break;
        }
        case QEvent::Leave:
            QToolTip::hideText();
            break;
        case QEvent::MouseButtonRelease:
            // The right button opens the menu; it does not also zoom out.
            return static_cast<QMouseEvent *>(olay)->button() == Qt::RightButton;
        default:
            break;
        }
        return false;
    }

private:
    // True when a text is shown. The tooltip event relies on this to decide whether the view's own
    // hint may still appear.
    bool goster(const QPointF &yer, const QPoint &ekranda)
    {
        QChart *grafik = m_gorunum->chart();
        // Viewport to scene, then scene to chart: GrafikDegerMetni expects the chart's own
        // coordinates.
        const QString metin =
            grafik ? GrafikDegerMetni(grafik,
                                      grafik->mapFromScene(m_gorunum->mapToScene(yer.toPoint())))
                   : QString();
        if (metin.isEmpty()) {
            QToolTip::hideText();
            return false;
        }
        QToolTip::showText(ekranda, metin, m_gorunum->viewport());
        return true;
    }

    QChartView *m_gorunum;
};

} // namespace

void SeriBirimiVer(QAbstractSeries *seri, const QString &birimi)
{
    seri->setProperty(BirimOzelligi, birimi);
}

QString GrafikDegerMetni(QChart *grafik, const QPointF &konum)
{
    if (!grafik->plotArea().contains(konum))
        return QString();
    // A chart with bars is read by category, its lines (the limits) included.
    for (QAbstractSeries *s : grafik->series())
        if (auto *cubuklar = qobject_cast<QAbstractBarSeries *>(s))
            return cubukMetni(grafik, cubuklar, konum);
    return cizgiMetni(grafik, konum);
}

// The chart must already be in a scene; GrafigiKaydet puts a loose one into a temporary scene
// first.
void SahnedekiGrafigiCiz(QChart *grafik, QPainter &p, const QRectF &alan)
{
    grafik->scene()->render(&p, alan, grafik->sceneBoundingRect());
}

// The suffix alone chooses the format, in either letter case, and is checked before the chart is
// touched. On failure returns false and fills `hata`, which may be null.
bool GrafigiKaydet(QChart *grafik, const QString &yol, QString *hata)
{
    const QString uzanti = QFileInfo(yol).suffix().toLower();
    const auto hatali = [&](const QString &neden) {
        if (hata)
            *hata =
                QStringLiteral("\"%1\" yazılamadı: %2").arg(QDir::toNativeSeparators(yol), neden);
        return false;
    };
    if (uzanti != QLatin1String("png") && uzanti != QLatin1String("svg"))
        return hatali(QStringLiteral("grafik PNG (.png) ya da SVG (.svg) olarak kaydedilir."));
    // A chart no view shows is laid out in a scene of its own for the
    // picture, and left as it was.
    QGraphicsScene sahne;
    const bool kendiSahnesi = !grafik->scene();
    if (kendiSahnesi) {
        // The scene now owns the chart and would delete it on destruction, so every path from here
        // must reach removeItem below.
        sahne.addItem(grafik);
        if (grafik->size().isEmpty())
            grafik->setGeometry(QRectF(0, 0, 960, 600));
    }
    const QSizeF boyut = grafik->size();
    const QRectF alan(QPointF(0, 0), boyut);
    QByteArray veri;
    QBuffer tampon(&veri);
    tampon.open(QIODevice::WriteOnly);
    bool yazildi = false;
    if (uzanti == QLatin1String("png")) {
        // Twice the screen's dots: sharp when printed or shown enlarged.
        QImage resim((boyut * 2).toSize(), QImage::Format_ARGB32_Premultiplied);
        resim.fill(Qt::white);
        // 192 dots per inch, about 7559 per metre, matches the doubled pixels: a chart 960 wide
        // becomes 1920 dots, still 10 inches on paper.
        resim.setDotsPerMeterX(int(std::lround(2 * 96 / 0.0254)));
        resim.setDotsPerMeterY(resim.dotsPerMeterX());
        {
            // The inner block ends the painter before the image is saved.
            QPainter p(&resim);
            p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
            p.scale(2, 2);
            SahnedekiGrafigiCiz(grafik, p, alan);
        }
        // A buffer has no file name to tell the format from, so it is named here.
        yazildi = resim.save(&tampon, "PNG");
    } else {
        QSvgGenerator svg;
        svg.setOutputDevice(&tampon);
        svg.setSize(boyut.toSize());
        svg.setViewBox(alan);
        // Its size on paper that of the screen (96 dots per inch), as browsers take it.
        svg.setResolution(96);
        svg.setTitle(grafik->title());
        svg.setDescription(UygulamaBasligi());
        QPainter p;
        if (p.begin(&svg)) {
            SahnedekiGrafigiCiz(grafik, p, alan);
            // The SVG text is completed in the buffer only when the painter ends, so `veri` must
            // not be used earlier.
            yazildi = p.end();
        }
    }
    if (kendiSahnesi)
        sahne.removeItem(grafik);
    if (!yazildi)
        return hatali(QStringLiteral("resim oluşturulamadı."));
    // Through a temporary file: a failed save leaves an older picture whole.
    QSaveFile dosya(yol);
    // The target is replaced only by commit(); if opening or writing fails, the temporary file is
    // discarded and errorString() gives the reason.
    if (dosya.open(QIODevice::WriteOnly) && dosya.write(veri) == veri.size() && dosya.commit())
        return true;
    return hatali(dosya.errorString());
}

// Call once per view, since each call adds another filter and menu entry. An empty `pencere` means
// the standard file dialog; a given one takes its place.
void GrafikAraclariniKur(QChartView *gorunum, GrafikKaydetmePenceresi pencere)
{
    if (!pencere)
        pencere = [](QWidget *ust, const QString &baslik, const QString &yer, const QString &suzgec,
                     QString *secilen) {
            return QFileDialog::getSaveFileName(ust, baslik, yer, suzgec, secilen);
        };
    // Without tracking, moves arrive only while a button is held, and those the filter ignores.
    gorunum->viewport()->setMouseTracking(true);
    gorunum->viewport()->installEventFilter(new GrafikAraclari(gorunum));
    auto *kaydet = new QAction(QStringLiteral("Grafiği kaydet…"), gorunum);
    // The chart is asked for at each use, so one set on the view later is the one saved. With the
    // view as context, the connection ends with it.
    QObject::connect(kaydet, &QAction::triggered, gorunum, [gorunum, pencere] {
        QChart *grafik = gorunum->chart();
        if (!grafik)
            return;
        QString suzgec = PngSuzgeci;
        QString yol = pencere(gorunum->window(), QStringLiteral("Grafiği Kaydet"),
                              yaziOnerisi(grafik) + QStringLiteral(".png"),
                              PngSuzgeci + QStringLiteral(";;") + SvgSuzgeci, &suzgec);
        if (yol.isEmpty())
            return;
        // A typed suffix wins over the chosen filter: "yuk" with the SVG filter becomes "yuk.svg",
        // while "yuk.png" stays as it is.
        if (QFileInfo(yol).suffix().isEmpty())
            yol += suzgec == SvgSuzgeci ? QStringLiteral(".svg") : QStringLiteral(".png");
        QString hata;
        if (!GrafigiKaydet(grafik, yol, &hata))
            HataGoster(gorunum->window(), hata);
    });
    gorunum->addAction(kaydet);
    // This policy builds the right-click menu from the view's own actions, hence addAction above.
    gorunum->setContextMenuPolicy(Qt::ActionsContextMenu);
}

} // namespace dengevar::profil
