#include "saat.h"

#include <QColor>
#include <QPainter>
#include <QPen>

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <utility>

namespace {

constexpr long double ikiPi = 2 * std::numbers::pi_v<long double>;

const QColor bordo(128, 0, 0);
const QColor mavi(0, 0, 255);
const QColor kirmizi(255, 0, 0);

// Nearest integer, halves to even: lrint under the default rounding mode.
int yuvarla(long double x)
{
    return static_cast<int>(std::lrint(x));
}

// Red, one pixel, inverting: drawing the same line twice restores the pixels.
// Square caps keep both end points, so the hand shows its full length.
void saniyeKaleminiKur(QPainter *p)
{
    p->setPen(QPen(kirmizi, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p->setBrush(Qt::NoBrush);
    p->setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
}

} // namespace

TSaat::TSaat(QWidget *parent) : TSaat(ZamanKaynagi{}, parent) {}

TSaat::TSaat(ZamanKaynagi zaman, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Saat"));
    // A picture only: clicks reach the window beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setZamanKaynagi(std::move(zaman));
    // A child, so it is found by name like every part of the window; as a
    // member it is gone before the clock deletes its children.
    m_timer1.setParent(this);
    m_timer1.setObjectName(QStringLiteral("Timer1"));
    m_timer1.setInterval(1000);
    connect(&m_timer1, &QTimer::timeout, this, &TSaat::Timer1Timer);
    m_timer1.start();
}

QSize TSaat::istemciBoyutu() const
{
    return parentWidget() ? parentWidget()->size() : size();
}

void TSaat::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // The dial is laid out in the client area's coordinates.
    p.translate(-pos());
    FormPaint(&p, istemciBoyutu());
}

void TSaat::setZamanKaynagi(ZamanKaynagi zaman)
{
    m_zaman = zaman ? std::move(zaman) : ZamanKaynagi([] { return QTime::currentTime(); });
}

long double TSaat::DakikaAcisi(int dakika)
{
    return (dakika + 45) * ikiPi / 60;
}

long double TSaat::SaniyeAcisi(int saniye)
{
    return (saniye + 45) * ikiPi / 60;
}

long double TSaat::SaatAcisi(int saat, int dakika)
{
    // The hour hand moves on with the minutes.
    return (saat + 9 + dakika / 60.0L) * ikiPi / 12;
}

QLine TSaat::KolUclari(int X, int Y, int Ileri, int Geri, long double Aci)
{
    const long double c = std::cos(Aci);
    const long double s = std::sin(Aci);
    return QLine(X - yuvarla(Geri * c), Y - yuvarla(Geri * s), X + yuvarla(Ileri * c),
                 Y + yuvarla(Ileri * s));
}

TSaatCizimi TSaat::Cizim(QSize istemci, int saat, int dakika, int saniye)
{
    TSaatCizimi c;
    c.MerkezX = istemci.width() / 9;
    c.MerkezY = istemci.height() / 9;
    c.Yaricap = c.MerkezY < c.MerkezX ? c.MerkezY - 10 : c.MerkezX - 10;

    // A dot's square ends before cx + r and cy + r (end-exclusive bounds):
    // the dots are 2r pixels wide, not 2r + 1.
    const int r = c.Yaricap / 50 + 1;
    for (int i = 0; i < 12; ++i) {
        const long double a = (i + 9) * ikiPi / 12;
        const int cx = c.MerkezX - yuvarla(std::cos(a) * c.Yaricap);
        const int cy = c.MerkezY - yuvarla(std::sin(a) * c.Yaricap);
        c.Noktalar[static_cast<std::size_t>(i)] = QRect(cx - r, cy - r, 2 * r, 2 * r);
    }

    c.Yelkovan = KolUclari(c.MerkezX, c.MerkezY, c.Yaricap * 90 / 100, 0, DakikaAcisi(dakika));
    c.Akrep = KolUclari(c.MerkezX, c.MerkezY, c.Yaricap * 70 / 100, 0, SaatAcisi(saat, dakika));
    c.SaniyeKolu =
        KolUclari(c.MerkezX, c.MerkezY, c.Yaricap, c.Yaricap * 30 / 100, SaniyeAcisi(saniye));
    return c;
}

QRect TSaat::Alan(QSize istemci)
{
    const TSaatCizimi c = Cizim(istemci, 0, 0, 0);
    // Dots reach one half-size beyond the radius; the wide hands' round caps
    // and the rounding of the end points take up the margin.
    const int yari = std::abs(c.Yaricap) + std::abs(c.Yaricap / 50 + 1) + 2;
    return QRect(c.MerkezX - yari, c.MerkezY - yari, 2 * yari + 1, 2 * yari + 1);
}

void TSaat::KolCiz(QPainter *p, int X, int Y, int Ileri, int Geri, long double Aci)
{
    p->drawLine(KolUclari(X, Y, Ileri, Geri, Aci));
}

void TSaat::FormPaint(QPainter *p, QSize istemci)
{
    const TSaatCizimi c = Cizim(istemci, Saat, Dakika, Saniye);
    MerkezX = c.MerkezX;
    MerkezY = c.MerkezY;
    Yaricap = c.Yaricap;

    p->save();
    p->setRenderHint(QPainter::Antialiasing, false);
    p->setCompositionMode(QPainter::CompositionMode_SourceOver);

    // An outlined ellipse covers one pixel more than its rectangle's size.
    p->setPen(QPen(bordo, 1));
    p->setBrush(bordo);
    for (const QRect &nokta : c.Noktalar)
        p->drawEllipse(nokta.adjusted(0, 0, -1, -1));

    p->setPen(QPen(mavi, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p->setBrush(Qt::NoBrush);
    p->drawLine(c.Yelkovan);
    p->drawLine(c.Akrep);

    saniyeKaleminiKur(p);
    p->drawLine(c.SaniyeKolu);
    p->restore();
}

void TSaat::SaniyeKolunuCiz(QPainter *p) const
{
    p->save();
    p->setRenderHint(QPainter::Antialiasing, false);
    saniyeKaleminiKur(p);
    const int geri = Yaricap * 30 / 100;
    KolCiz(p, MerkezX, MerkezY, Yaricap, geri, SaniyeAcisi(EskiSaniye));
    KolCiz(p, MerkezX, MerkezY, Yaricap, geri, SaniyeAcisi(Saniye));
    p->restore();
}

bool TSaat::Timer1Timer()
{
    EskiDakika = Dakika;
    EskiSaniye = Saniye;
    // The milliseconds are dropped.
    const QTime simdi = m_zaman();
    if (simdi.isValid()) {
        Saat = static_cast<std::uint16_t>(simdi.hour());
        Dakika = static_cast<std::uint16_t>(simdi.minute());
        Saniye = static_cast<std::uint16_t>(simdi.second());
    }
    if (Dakika != EskiDakika) {
        repaint();
        return true;
    }
    // Within the minute only the second hand moves: the clock's area is
    // painted anew, which draws the hand at its new place.
    update(Alan(istemciBoyutu()).translated(-pos()));
    return false;
}
