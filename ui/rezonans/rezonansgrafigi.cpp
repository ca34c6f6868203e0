/*
 * Paints resonance orders over the stages of a relay, with the harmonic bands behind them. The
 * free routine does all the drawing from a result and a rectangle, while the widget only keeps the
 * last result and calls it on each repaint. Lengths follow the painter's font height, so the
 * caller chooses the font first.
 */
#include "rezonansgrafigi.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

using namespace dengevar;

namespace {

// Outside the refused case every h is finite; the scale still keeps the
// bands in view and clips orders far above them.
constexpr double enAzUst = 16;
constexpr double enCokUst = 40;

} // namespace

void RezonansGrafiginiCiz(QPainter *p, const QRectF &alan, const RezonansSonucu &sonuc)
{
    // The painter belongs to the caller, who may go on drawing with it, so each way out must
    // restore what is saved here.
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    p->fillRect(alan, Qt::white);

    const QFontMetricsF yazi(p->font());
    const double bosluk = yazi.height();
    // Room for the axis titles apart from the numbers: "h" on a line of its
    // own above the axis, "Aşama" on a line of its own below the stage numbers.
    const QRectF cizim = alan.adjusted(bosluk * 2.5, bosluk * 1.6, -bosluk * 0.8, -bosluk * 2.6);
    // With margins of several font heights a small area can leave nothing to draw in; the white
    // background is then all that appears.
    if (cizim.width() <= 0 || cizim.height() <= 0) {
        p->restore();
        return;
    }

    // The top of the scale leaves a tenth of headroom within fixed limits: a largest h of 12 keeps
    // 16, 20 gives 22, and 50 would give 55 but is held at 40.
    double ust = enAzUst;
    for (const RezonansKademesi &k : sonuc.kademeler)
        ust = std::max(ust, std::min(enCokUst, static_cast<double>(k.h) * 1.1));
    // Painter coordinates grow downwards, so h is subtracted from the bottom edge: 0 lies on the
    // axis and ust at the top.
    const auto y = [&](double h) { return cizim.bottom() - h / ust * cizim.height(); };

    // the bands first, so the stages lie on top of them
    for (int n : RezonansHarmonikleri) {
        // The half-width grows with the order: at 10 percent the 5th harmonic spans 4.5 to 5.5 and
        // the 13th 11.7 to 14.3.
        const double bant = n * HarmonikBandiYuzde / 100.0;
        const QRectF r(cizim.left(), y(n + bant), cizim.width(), y(n - bant) - y(n + bant));
        p->fillRect(r.intersected(cizim), QColor(255, 120, 120, 70));
        p->setPen(QPen(QColor(200, 0, 0), 0, Qt::DashLine));
        p->drawLine(QPointF(cizim.left(), y(n)), QPointF(cizim.right(), y(n)));
        p->setPen(QColor(160, 0, 0));
        p->drawText(QRectF(cizim.right() - bosluk * 3, y(n) - bosluk, bosluk * 3, bosluk),
                    Qt::AlignRight | Qt::AlignBottom, QString::number(n) + QStringLiteral("."));
    }

    // axes and the scale of h
    p->setPen(QPen(Qt::black, 0));
    p->drawLine(cizim.bottomLeft(), cizim.topLeft());
    p->drawLine(cizim.bottomLeft(), cizim.bottomRight());
    for (int h = 0; h <= ust; h += 5) {
        p->drawLine(QPointF(cizim.left() - 3, y(h)), QPointF(cizim.left(), y(h)));
        p->drawText(QRectF(alan.left(), y(h) - bosluk / 2, cizim.left() - alan.left() - 5, bosluk),
                    Qt::AlignRight | Qt::AlignVCenter, QString::number(h));
    }
    p->drawText(QRectF(cizim.left() + 4, alan.top() + bosluk * 0.1, bosluk * 2, bosluk),
                Qt::AlignLeft | Qt::AlignTop, QStringLiteral("h"));

    // Each stage sits in the middle of an equal slot; with four stages the first is at an eighth
    // of the width. Without stages n is zero, but the loops that call x do not run.
    const auto n = static_cast<double>(sonuc.kademeler.size());
    const auto x = [&](std::size_t i) { return cizim.left() + (i + 0.5) / n * cizim.width(); };
    QPainterPath yol;
    for (std::size_t i = 0; i < sonuc.kademeler.size(); ++i) {
        const QPointF nokta(x(i), y(std::min(static_cast<double>(sonuc.kademeler[i].h), ust)));
        i == 0 ? yol.moveTo(nokta) : yol.lineTo(nokta);
    }
    p->setPen(QPen(QColor(0, 70, 160), 0));
    p->drawPath(yol);
    for (std::size_t i = 0; i < sonuc.kademeler.size(); ++i) {
        const RezonansKademesi &k = sonuc.kademeler[i];
        // Uses the same limit as the line above, so a stage beyond the scale has its dot on the
        // top edge, where the line also passes.
        const QPointF nokta(x(i), y(std::min(static_cast<double>(k.h), ust)));
        p->setPen(Qt::NoPen);
        p->setBrush(k.yakinHarmonik ? QColor(220, 0, 0) : QColor(0, 70, 160));
        p->drawEllipse(nokta, bosluk / 4, bosluk / 4);
        p->setPen(Qt::black);
        p->drawText(QRectF(x(i) - bosluk * 2, cizim.bottom() + 2, bosluk * 4, bosluk),
                    Qt::AlignHCenter | Qt::AlignTop, QString::number(k.kademe));
    }
    p->drawText(QRectF(cizim.left(), cizim.bottom() + 2 + bosluk * 1.4, cizim.width(), bosluk),
                Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("Aşama"));
    p->restore();
}

RezonansGrafigi::RezonansGrafigi(QWidget *parent) : QWidget(parent)
{
    setMinimumSize(260, 200);
}

void RezonansGrafigi::setSonuc(const RezonansSonucu &sonuc)
{
    m_sonuc = sonuc;
    // Only schedules a repaint; the drawing happens later in paintEvent, from the stored copy.
    update();
}

void RezonansGrafigi::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    RezonansGrafiginiCiz(&p, QRectF(rect()), m_sonuc);
}
