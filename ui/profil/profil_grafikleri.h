#pragma once

#include "batarya.h"
#include "ortalamalar.h"
#include "seri.h"

#include <QDateTime>

#include <vector>

class QChart;
class QPainter;
class QRectF;

// The pictures of a load profile as Qt Charts, one builder per picture, used
// by the window and the PDF alike.
namespace dengevar::profil {

// The meter's civil time as Qt's local time, so the axis shows the file's clock.
QDateTime YerelZaman(Dakika t);

// Active and reactive power over the whole period.
QChart *GucGrafigi(const Seri &seri);
// The hour-of-day and day-of-week averages as bars.
QChart *SaatGrafigi(const ReaktifOrtalamalari &ortalamalar);
QChart *GunGrafigi(const ReaktifOrtalamalari &ortalamalar);
// Reactive power before and after the bank, and the bank switched (F + m × b).
QChart *BataryaGrafigi(const Seri &seri, const std::vector<AralikCiktisi> &araliklar,
                       const Batarya &batarya);

// Paints a chart into `alan` of any painter (screen, printer, PDF); takes ownership.
void GrafigiCiz(QChart *grafik, QPainter &p, const QRectF &alan);

} // namespace dengevar::profil
