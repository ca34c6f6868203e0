#pragma once

#include "aylar.h"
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
// Reactive power before and after the bank, the bank switched (F + m × b)
// and the target the relay aims at (P × tan φ2 of `hedefCos`); with a
// reactor, the after-line is the bank's and the reactor's together and the
// reactor in service (L + k × r) has a line of its own.
QChart *BataryaGrafigi(const Seri &seri, const std::vector<AralikCiktisi> &araliklar,
                       const Batarya &batarya, double hedefCos, const Reaktor &reaktor = {});
// The months' inductive and capacitive energy as % of the active, as bars:
// before and, with `sonra` (the bank's months in the same order), after the
// bank; the meter's limits dashed and, with `pay` below 1, the bound the
// search holds the months to (limit × pay) dotted.
QChart *OranGrafigi(const std::vector<AyOzeti> &aylar,
                    const std::vector<BataryaAyi> *sonra = nullptr, double pay = 1);

// Paints a chart into `alan` of any painter (screen, printer, PDF); takes ownership.
void GrafigiCiz(QChart *grafik, QPainter &p, const QRectF &alan);

} // namespace dengevar::profil
