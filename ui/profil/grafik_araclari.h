#pragma once

#include <QString>

#include <functional>

class QAbstractSeries;
class QChart;
class QChartView;
class QPainter;
class QPointF;
class QRectF;
class QWidget;

// What every plot view of the profile offers, set up once per view:
//
//   GrafikAraclariniKur(ui.Grafik);
//
// The value under the pointer as a tooltip (a line's nearest point: its
// time and value; a bar's category: each set's value), and the context
// menu's "Grafiği kaydet…" (PNG or SVG). Works on whatever chart the view
// holds now, so a chart replaced later needs nothing more.
namespace dengevar::profil {

// The save dialog: (parent, caption, suggested name, filters, chosen filter) →
// the path, empty when cancelled. Replaceable so tests answer it.
using GrafikKaydetmePenceresi =
    std::function<QString(QWidget *, const QString &, const QString &, const QString &, QString *)>;

void GrafikAraclariniKur(QChartView *gorunum, GrafikKaydetmePenceresi pencere = {});

// The unit a series' values are read in ("kW", "kVAr", "%"), shown with the
// value under the pointer; without it, the title of its value axis.
void SeriBirimiVer(QAbstractSeries *seri, const QString &birim);

// The text shown for `konum` (the chart's own coordinates); empty outside
// the plot area or on a chart without series.
QString GrafikDegerMetni(QChart *grafik, const QPointF &konum);

// Paints a chart that lies in a scene (a view's, or one of its own) into
// `alan` of any painter, as it is laid out now: the one routine behind the
// PDF's plots and the saved pictures.
void SahnedekiGrafigiCiz(QChart *grafik, QPainter &p, const QRectF &alan);

// Writes the chart as shown to `yol`: PNG or SVG by its suffix. A failure
// leaves any file there as it was and gives false with the reason in `hata`.
bool GrafigiKaydet(QChart *grafik, const QString &yol, QString *hata);

} // namespace dengevar::profil
