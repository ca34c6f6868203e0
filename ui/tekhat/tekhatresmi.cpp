#include "tekhatresmi.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace dengevar {

namespace {

// Slanted lines and circles smoothed; the straight lines stay on whole
// pixels, sharp without smoothing.
void kontak(QPainter &p, QPointF ust, QPointF alt)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.drawLine(ust, alt);
    p.restore();
}

void kucukDaire(QPainter &p, qreal x, qreal ustY, qreal altY)
{
    const qreal r = (altY - ustY) / 2;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.drawEllipse(QPointF(x, ustY + r), r, r);
    p.restore();
}

void kutuYazisi(QPainter &p, const QRect &kutu, const QString &yazi)
{
    p.drawRect(kutu);
    p.drawText(kutu, Qt::AlignCenter, yazi);
}

QFont resimYazisi()
{
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPixelSize(11);
    return f;
}

// Fuse, contactor with coil and capacitor of step branch at x.
// A capacitor: two plates 34 pixels wide, the lead running on below them.
void kondansator(QPainter &p, int x, int ustY, int altY)
{
    const QPen duz = p.pen();
    QPen kalin = duz;
    kalin.setWidth(2);
    p.setPen(kalin);
    p.drawLine(x - 17, ustY, x + 17, ustY);
    p.drawLine(x - 17, altY, x + 17, altY);
    p.setPen(duz);
    p.drawLine(x, altY, x, altY + 8);
}

// A reactor: a coil of four turns on the lead, unlike a capacitor's plates.
void reaktor(QPainter &p, int x, int ustY, int altY)
{
    const qreal tur = (altY - ustY) / 4.0;
    QPainterPath bobin(QPointF(x, ustY));
    for (int i = 0; i < 4; ++i)
        bobin.arcTo(QRectF(x - tur / 2 - 4, ustY + i * tur, tur + 8, tur), 90, -180);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QPen kalin = p.pen();
    kalin.setWidth(2);
    p.setPen(kalin);
    p.drawPath(bobin);
    p.restore();
    p.drawLine(x, altY, x, altY + 8);
}

void kademeKolu(QPainter &p, int x, bool reaktorKolu = false)
{
    const QPen duz = p.pen();
    p.drawLine(x, 114, x, 147);
    p.drawRect(x - 8, 147, 17, 33);
    for (int y : {156, 163, 170})
        p.drawLine(x - 5, y, x + 5, y);
    p.drawLine(x, 147, x, 180);
    p.drawLine(x, 180, x, 196);
    kucukDaire(p, x, 196, 202);
    // contact slanting down to the left, coil box on the right
    kontak(p, QPointF(x, 202), QPointF(x - 10, 222));
    kucukDaire(p, x, 224, 229);
    QPen kesikli = duz;
    kesikli.setStyle(Qt::DashLine);
    p.setPen(kesikli);
    p.drawLine(QPointF(x - 5, 212), QPointF(x + 18, 212));
    p.drawLine(QPointF(x + 18, 212), QPointF(x + 18, 216));
    p.setPen(duz);
    p.drawRect(x + 18, 216, 17, 16);
    if (reaktorKolu) {
        p.drawLine(x, 229, x, 298);
        reaktor(p, x, 298, 326);
        return;
    }
    p.drawLine(x, 229, x, 314);
    kondansator(p, x, 314, 326);
}

// The reactor branches right of the relay's steps on the same busbar, each
// with its ratings written beside it: fuse, contactor, cable, power.
void reaktorKollariniCiz(QPainter &p, int role, const std::vector<ReaktorKolMalzemesi> &kollar)
{
    int i = role;
    for (const ReaktorKolMalzemesi &k : kollar)
        for (int n = 0; n < k.adet; ++n) {
            const int x = TTekHatResmi::kolX(++i);
            kademeKolu(p, x, true);
            const auto yaz = [&p, x](int y, const std::string &metin) {
                p.drawText(QRect(x + 4, y, 50, 12), Qt::AlignLeft | Qt::AlignVCenter,
                           QString::fromStdString(metin));
            };
            yaz(118, k.sigorta);
            yaz(234, k.kontaktor);
            yaz(258, k.kablo);
            yaz(282, k.reaktor + " kVAr");
        }
}

void roleResmi(QPainter &p, int role, int baraUzantisi, int reaktorKolu)
{
    // supply busbar and main breaker with its trip
    p.fillRect(18, 108, 61, 6, Qt::black);
    p.drawLine(50, 114, 50, 147);
    kucukDaire(p, 50, 147, 153);
    kontak(p, QPointF(50, 174), QPointF(40, 154));
    kucukDaire(p, 50, 174, 180);
    QPen duz = p.pen();
    QPen kesikli = duz;
    kesikli.setStyle(Qt::DashLine);
    p.setPen(kesikli);
    p.drawLine(QPointF(45, 164), QPointF(58, 164));
    p.setPen(duz);
    // thermal-magnetic trip: a small rectangular step
    p.drawPolyline(QPolygon({QPoint(58, 158), QPoint(64, 158), QPoint(64, 164), QPoint(70, 164),
                             QPoint(70, 170), QPoint(58, 170), QPoint(58, 158)}));
    p.drawLine(50, 180, 50, 221);
    // main cable up to the compensation busbar
    p.drawLine(50, 221, 139, 221);
    p.drawLine(139, 221, 139, 114);
    const int baraSonu = std::max({TTekHatResmi::baraSonu(role), baraUzantisi,
                                   TTekHatResmi::baraSonu(role) + 55 * reaktorKolu});
    p.fillRect(119, TTekHatResmi::BaraUstu, baraSonu - 119 + 1, TTekHatResmi::BaraKalinligi,
               Qt::black);
    // relay and power-factor meter
    kutuYazisi(p, QRect(171, 42, 264 - 171, 70 - 42), QStringLiteral("RÖLE"));
    kutuYazisi(p, QRect(297, 42, 390 - 297, 70 - 42), QStringLiteral("COSQ"));
    p.drawLine(264, 56, 297, 56);
    for (int i = 1; i <= role; ++i)
        kademeKolu(p, TTekHatResmi::kolX(i));
}

void sabitKolResmi(QPainter &p)
{
    p.drawLine(23, 15, 23, 391);
    p.drawLine(117, 10, 117, 391);
    p.drawLine(23, 391, 117, 391);
    const int x = TTekHatResmi::SabitKolX;
    // the busbar comes in from the left and the branch hangs from it
    const int baraAlti = TTekHatResmi::SabitBaraUstu + TTekHatResmi::BaraKalinligi;
    p.fillRect(0, TTekHatResmi::SabitBaraUstu, x + 1, TTekHatResmi::BaraKalinligi, Qt::black);
    p.drawLine(x, baraAlti, x, 119);
    p.drawRect(49, 119, 66 - 49, 152 - 119);
    for (int y : {130, 136, 141})
        p.drawLine(45, y, 70, y);
    p.drawLine(x, 152, x, 184);
    kucukDaire(p, x, 184, 190);
    kontak(p, QPointF(x, 190), QPointF(x - 10, 211));
    kucukDaire(p, x, 213, 219);
    QPen duz = p.pen();
    QPen kesikli = duz;
    kesikli.setStyle(Qt::DashLine);
    p.setPen(kesikli);
    p.drawLine(QPointF(x - 5, 203), QPointF(72, 203));
    p.setPen(duz);
    p.drawRect(72, 198, 83 - 72, 209 - 198);
    p.drawLine(x, 219, x, 248);
    // switch box with its vertical caption
    p.drawRect(49, 248, 66 - 49, 295 - 248);
    kucukDaire(p, x, 254, 259);
    kontak(p, QPointF(x, 259), QPointF(x - 5, 283));
    kucukDaire(p, x, 284, 289);
    // Each letter centred in its cell, not clipped to it: the clip a clipped
    // text sets is not undone when the drawing is played back from a
    // QPicture (the project PDF), and would hide all that follows.
    const QString swic = QStringLiteral("SWIC");
    for (int i = 0; i < swic.size(); ++i)
        p.drawText(QRect(69, 250 + 11 * i, 10, 11), Qt::AlignCenter | Qt::TextDontClip,
                   swic.mid(i, 1));
    p.drawLine(x, 295, x, 333);
    kondansator(p, x, 333, 339);
}

} // namespace

TTekHatResmi::TTekHatResmi(QWidget *parent) : QWidget(parent) {}

void TTekHatResmi::setRole(int role)
{
    if (role == m_role)
        return;
    m_role = role;
    update();
}

int TTekHatResmi::ReaktorKolSayisi(const std::vector<ReaktorKolMalzemesi> &kollar)
{
    int n = 0;
    for (const ReaktorKolMalzemesi &k : kollar)
        n += std::max(k.adet, 0);
    return n;
}

QSize TTekHatResmi::resimBoyutu(int role, int reaktorKolu)
{
    if (role != 0 && reaktorKolu > 0)
        return resimBoyutu(role) + QSize(55 * reaktorKolu, 0);

    switch (role) {
    case 5:
        return {459, 344};
    case 7:
        return {561, 344};
    case 8:
        return {620, 344};
    case 12:
        return {843, 344};
    default:
        return {145, 420};
    }
}

int TTekHatResmi::baraSonu(int role)
{
    switch (role) {
    case 5:
        return 438;
    case 7:
        return 542;
    case 8:
        return 608;
    default:
        return 820;
    }
}

void TTekHatResmi::setBaraUzantisi(int x)
{
    if (x == m_baraUzantisi)
        return;
    m_baraUzantisi = x;
    update();
}

void TTekHatResmi::setReaktorKollari(const std::vector<ReaktorKolMalzemesi> &kollar)
{
    if (kollar == m_reaktorKollari)
        return;
    m_reaktorKollari = kollar;
    update();
}

void TTekHatResmi::ResmiCiz(QPainter &p, int role, int baraUzantisi,
                            const std::vector<ReaktorKolMalzemesi> &reaktorlar)
{
    p.save();
    QPen kalem(Qt::black);
    kalem.setWidth(1);
    kalem.setCapStyle(Qt::FlatCap);
    p.setPen(kalem);
    p.setBrush(Qt::NoBrush);
    p.setFont(resimYazisi());
    if (role == 0)
        sabitKolResmi(p);
    else {
        roleResmi(p, role, baraUzantisi, ReaktorKolSayisi(reaktorlar));
        reaktorKollariniCiz(p, role, reaktorlar);
    }
    p.restore();
}

void TTekHatResmi::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setClipRect(rect());
    ResmiCiz(p, m_role, m_baraUzantisi, m_reaktorKollari);
}

} // namespace dengevar
