/*
 * Checks an analogue clock drawn with QPainter: first the geometry worked out for a client size
 * and a time, then what a tick reports, then the painted pixels. The time comes from a function
 * handed to the clock, so a test sets it, calls Timer1Timer to read it into the clock's fields and
 * only then paints with FormPaint. A picture painted from scratch by ciz is the reference for
 * pictures reached in steps: a second hand moved by inverting, a clipped repaint, a widget inside
 * a window.
 */
#include "saat.h"
#include "uygulama.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTest>

#include <cmath>
#include <numbers>

namespace {

const QSize pencere(666, 517);
const QRgb beyaz = qRgb(255, 255, 255);
const QRgb bordo = qRgb(128, 0, 0);
const QRgb mavi = qRgb(0, 0, 255);
const QRgb kirmizi = qRgb(255, 0, 0);

// The inverting pen's result: NOT (pen XOR pixel).
QRgb tersi(QRgb kalem, QRgb zemin)
{
    // Over white the pen keeps its own colour: red ff0000 XOR ffffff is 00ffff, whose inverse is
    // ff0000. Applied twice with the same pen, the operation gives back the pixel that was there,
    // so a hand drawn this way can be removed by drawing it again. The OR keeps the result opaque,
    // as the colours from qRgb are.
    return ~(kalem ^ zemin) | 0xff000000u;
}

QImage bosResim(QSize boyut = pencere)
{
    QImage resim(boyut, QImage::Format_RGB32);
    // A new QImage has uninitialised pixels; without the fill, two pictures of the same time could
    // differ.
    resim.fill(beyaz);
    return resim;
}

// A clock whose time is set by the test.
struct SabitSaat
{
    // Declared before the clock, whose function reads it through `this` at each call. A new value
    // reaches the clock's fields at the next tick, not at once.
    QTime zaman;
    TSaat saat{[this] { return zaman; }};

    // The first tick loads t into the clock's fields, which are zero until then; a paint before it
    // would show every hand at twelve.
    explicit SabitSaat(QTime t) : zaman(t) { saat.Timer1Timer(); }
    void ilerle(QTime t)
    {
        zaman = t;
        saat.Timer1Timer();
    }
};

QImage ciz(QTime t, QSize boyut = pencere)
{
    SabitSaat s(t);
    QImage resim = bosResim(boyut);
    QPainter p(&resim);
    s.saat.FormPaint(&p, boyut);
    return resim;
}

QRgb piksel(const QImage &resim, int x, int y)
{
    // Sets the alpha byte so that the value compares equal to the opaque qRgb constants.
    return resim.pixel(x, y) | 0xff000000u;
}

} // namespace

class SaatTesti : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void kadran_data();
    void kadran();
    void kollar_data();
    void kollar();
    void noktalarCemberUzerinde();
    void yarimlarCifteYuvarlanir();
    void resimdekiPikseller();
    void tik_data();
    void tik();
    void ilkTikSifirAlanlardan();
    void saniyeKoluTersCizilerekTasinir_data();
    void saniyeKoluTersCizilerekTasinir();
    void alanTumSaatiKapsar_data();
    void alanTumSaatiKapsar();
    void kirpilmisBoyamaAlaniYeniler();
    void pencereIcindeKendiResmi_data();
    void pencereIcindeKendiResmi();
};

void SaatTesti::kadran_data()
{
    QTest::addColumn<QSize>("istemci");
    QTest::addColumn<int>("merkezX");
    QTest::addColumn<int>("merkezY");
    QTest::addColumn<int>("yaricap");
    QTest::addColumn<int>("yariBoy");

    // The figures fit a centre at a ninth of each side, rounded down, and a radius 10 short of the
    // smaller of the two: 666 / 9 = 74, 517 / 9 = 57, 57 − 10 = 47. For 300 × 900 the width
    // decides: 33 − 10 = 23.
    QTest::newRow("main window 666 × 517 → (74, 57), radius 47") << pencere << 74 << 57 << 47 << 1;
    QTest::newRow("tall 300 × 900 → radius from the width")
        << QSize(300, 900) << 33 << 100 << 23 << 1;
    QTest::newRow("square 1000 × 1000 → dots of half-size 3")
        << QSize(1000, 1000) << 111 << 111 << 101 << 3;
}

void SaatTesti::kadran()
{
    QFETCH(QSize, istemci);
    QFETCH(int, merkezX);
    QFETCH(int, merkezY);
    QFETCH(int, yaricap);
    QFETCH(int, yariBoy);

    const TSaatCizimi c = TSaat::Cizim(istemci, 0, 0, 0);
    QCOMPARE(c.MerkezX, merkezX);
    QCOMPARE(c.MerkezY, merkezY);
    QCOMPARE(c.Yaricap, yaricap);
    for (const QRect &nokta : c.Noktalar)
        QCOMPARE(nokta.size(), QSize(2 * yariBoy, 2 * yariBoy));

    // FormPaint keeps the dial's measures in the clock's fields.
    TSaat saat([] { return QTime(0, 0); });
    QImage resim = bosResim(istemci);
    QPainter p(&resim);
    saat.FormPaint(&p, istemci);
    QCOMPARE(saat.MerkezX, merkezX);
    QCOMPARE(saat.MerkezY, merkezY);
    QCOMPARE(saat.Yaricap, yaricap);
}

void SaatTesti::kollar_data()
{
    QTest::addColumn<QTime>("zaman");
    QTest::addColumn<QLine>("yelkovan");
    QTest::addColumn<QLine>("akrep");
    QTest::addColumn<QLine>("saniye");

    // Pointing up, a hand keeps x = 74 and only y changes: the minute hand reaches 57 − 42 = 15,
    // the hour hand 57 − 32 = 25. The second hand starts 14 behind the centre, at 71, and ends 47
    // ahead, at 10.
    const QLine yukari42(74, 57, 74, 15);
    const QLine saniyeYukari(74, 71, 74, 10);
    QTest::newRow("12:00:00 → all three hands up")
        << QTime(12, 0, 0) << yukari42 << QLine(74, 57, 74, 25) << saniyeYukari;
    QTest::newRow("03:00:00 → hour hand right, the others up")
        << QTime(3, 0, 0) << yukari42 << QLine(74, 57, 106, 57) << saniyeYukari;
    // Angles run clockwise from three o'clock, since y grows downwards. The hour hand stands at
    // (18.5 + 9) × 30° = 825°, the same as 105°: x = 74 + 32 × cos 105° = 65.7 → 66, y = 57 + 32 ×
    // sin 105° = 87.9 → 88.
    QTest::newRow("18:30:00 → minute down, hour between six and seven")
        << QTime(18, 30, 0) << QLine(74, 57, 74, 99) << QLine(74, 57, 66, 88) << saniyeYukari;
    QTest::newRow("09:45:15 → second hand right, 14 behind")
        << QTime(9, 45, 15) << QLine(74, 57, 32, 57) << QLine(74, 57, 44, 45)
        << QLine(60, 57, 121, 57);
}

void SaatTesti::kollar()
{
    QFETCH(QTime, zaman);
    QFETCH(QLine, yelkovan);
    QFETCH(QLine, akrep);
    QFETCH(QLine, saniye);

    const TSaatCizimi c = TSaat::Cizim(pencere, zaman.hour(), zaman.minute(), zaman.second());
    // QLine equality includes the direction: the first point must be the centre, or the tail for
    // the second hand, so swapped ends fail.
    QCOMPARE(c.Yelkovan, yelkovan);
    QCOMPARE(c.Akrep, akrep);
    QCOMPARE(c.SaniyeKolu, saniye);
}

void SaatTesti::noktalarCemberUzerinde()
{
    // The dots start at six o'clock and go clockwise: 0 is six, 3 nine, 6 twelve, 9 three. Each
    // top left lies one pixel up and left of the dot's centre, so twelve o'clock at (74, 10) gives
    // (73, 9).
    const TSaatCizimi c = TSaat::Cizim(pencere, 18, 30, 0);
    // Twelve, three, six and nine o'clock need no rounding.
    QCOMPARE(c.Noktalar[6].topLeft(), QPoint(73, 9));
    QCOMPARE(c.Noktalar[9].topLeft(), QPoint(120, 56));
    QCOMPARE(c.Noktalar[0].topLeft(), QPoint(73, 103));
    QCOMPARE(c.Noktalar[3].topLeft(), QPoint(26, 56));

    // Every dot lies on the dial, rounded to the nearest pixel, one every 30°.
    const long double pi = std::numbers::pi_v<long double>;
    for (int i = 0; i < 12; ++i) {
        const QPoint merkez = c.Noktalar[static_cast<std::size_t>(i)].topLeft() + QPoint(1, 1);
        const long double a = (i + 9) * pi / 6;
        // Rounding to the nearest pixel moves a coordinate by at most 0.5; the 1e-9 absorbs
        // floating-point error in an exact half.
        QVERIFY2(std::fabs(merkez.x() - (74 - 47 * std::cos(a))) <= 0.5L + 1e-9L,
                 qPrintable(QString::number(i)));
        QVERIFY2(std::fabs(merkez.y() - (57 - 47 * std::sin(a))) <= 0.5L + 1e-9L,
                 qPrintable(QString::number(i)));
    }
    // The hour hand at 18:30 lies halfway between six and seven o'clock.
    QCOMPARE(TSaat::SaatAcisi(18, 30), 27.5L * 2 * pi / 12);
}

void SaatTesti::yarimlarCifteYuvarlanir()
{
    // cos of this angle is exactly 0.5: 5 × 0.5 = 2.5 → 2 ahead, 1 × 0.5 → 0 behind.
    const long double aci = std::acos(0.5L);
    // A precondition: were the cosine a hair off 0.5, the products below would not be ties and
    // would say nothing about how halves are rounded.
    QCOMPARE(std::cos(aci), 0.5L);
    const QLine kol = TSaat::KolUclari(10, 20, 5, 1, aci);
    QCOMPARE(kol.p1().x(), 10);
    QCOMPARE(kol.p2().x(), 12);
    // 3 × 0.5 = 1.5 → 2.
    QCOMPARE(TSaat::KolUclari(10, 20, 3, 0, aci).p2().x(), 12);
}

void SaatTesti::resimdekiPikseller()
{
    const QImage r = ciz(QTime(18, 30, 0));

    // The three o'clock dot: 2 × 2 maroon pixels, nothing around them.
    for (const QPoint &n : {QPoint(120, 56), QPoint(121, 56), QPoint(120, 57), QPoint(121, 57)})
        QCOMPARE(piksel(r, n.x(), n.y()), bordo);
    for (const QPoint &n : {QPoint(119, 57), QPoint(122, 57), QPoint(121, 55), QPoint(121, 58)})
        QCOMPARE(piksel(r, n.x(), n.y()), beyaz);

    // Minute hand, two pixels wide, ends 42 below the centre.
    QCOMPARE(piksel(r, 73, 99), mavi);
    // The pen of two pixels on x = 74 covers columns 73 and 74.
    QCOMPARE(piksel(r, 74, 99), mavi);
    QCOMPARE(piksel(r, 74, 101), beyaz);
    // Hour hand ends at (66, 88).
    QCOMPARE(piksel(r, 66, 88), mavi);
    QCOMPARE(piksel(r, 64, 91), beyaz);
    // Second hand: red on white, its tip inverting the twelve o'clock dot.
    QCOMPARE(piksel(r, 74, 11), kirmizi);
    // Red XOR maroon is 7f0000, whose inverse is 80ffff: the tip shows as a light cyan pixel, not
    // a red one.
    QCOMPARE(piksel(r, 74, 10), tersi(kirmizi, bordo));
    QCOMPARE(piksel(r, 74, 9), bordo);
    QCOMPARE(piksel(r, 74, 8), beyaz);
    // Behind the centre it crosses the minute hand: the inverse of red XOR blue.
    QCOMPARE(piksel(r, 74, 65), tersi(kirmizi, mavi));
    QCOMPARE(piksel(r, 74, 65), qRgb(0, 255, 0));
    // The second hand's tail ends at y = 71, so this is its last inverted pixel; at 72 the minute
    // hand is plain blue again.
    QCOMPARE(piksel(r, 74, 71), tersi(kirmizi, mavi));
    QCOMPARE(piksel(r, 74, 72), mavi);
}

void SaatTesti::tik_data()
{
    QTest::addColumn<QTime>("onceki");
    QTest::addColumn<QTime>("sonraki");
    QTest::addColumn<bool>("tamBoya");

    QTest::newRow("next second → second hand only")
        << QTime(10, 20, 15) << QTime(10, 20, 16) << false;
    // The later time is 900 ms into the same second; the clock keeps whole seconds only.
    QTest::newRow("same second twice → second hand only")
        << QTime(10, 20, 15) << QTime(10, 20, 15, 900) << false;
    QTest::newRow("delayed by a run, same minute → second hand only")
        << QTime(10, 20, 5) << QTime(10, 20, 50) << false;
    QTest::newRow("new minute → full repaint") << QTime(10, 20, 59) << QTime(10, 21, 0) << true;
    QTest::newRow("new hour → full repaint") << QTime(10, 59, 59) << QTime(11, 0, 0) << true;
    QTest::newRow("delayed by a run across minutes → full repaint")
        << QTime(10, 20, 50) << QTime(10, 23, 10) << true;
    QTest::newRow("midnight → full repaint") << QTime(23, 59, 59) << QTime(0, 0, 0) << true;
}

void SaatTesti::tik()
{
    QFETCH(QTime, onceki);
    QFETCH(QTime, sonraki);
    QFETCH(bool, tamBoya);

    SabitSaat s(onceki);
    // Set directly, not through ilerle, because the return value of this one tick is what the next
    // line checks: true asks for a full repaint, false for the second hand alone.
    s.zaman = sonraki;
    QCOMPARE(s.saat.Timer1Timer(), tamBoya);
    // The tick must move the current minute and second into the Eski fields before it overwrites
    // them; they hold the time last shown.
    QCOMPARE(s.saat.EskiDakika, onceki.minute());
    QCOMPARE(s.saat.EskiSaniye, onceki.second());
    QCOMPARE(s.saat.Saat, sonraki.hour());
    QCOMPARE(s.saat.Dakika, sonraki.minute());
    QCOMPARE(s.saat.Saniye, sonraki.second());
}

void SaatTesti::ilkTikSifirAlanlardan()
{
    // The first tick compares against the zero fields of a new clock.
    TSaat saat([] { return QTime(14, 0, 30); });
    QCOMPARE(saat.Dakika, 0);
    // The hour jumps from 0 to 14, yet no full repaint is asked for, as the minute is still 0. In
    // the second clock the minute goes from 0 to 5 and the answer is true.
    QCOMPARE(saat.Timer1Timer(), false);
    QCOMPARE(saat.EskiSaniye, 0);

    TSaat saat2([] { return QTime(14, 5, 0); });
    QCOMPARE(saat2.Timer1Timer(), true);
    QCOMPARE(saat2.Saat, 14);
}

void SaatTesti::saniyeKoluTersCizilerekTasinir_data()
{
    QTest::addColumn<QTime>("onceki");
    QTest::addColumn<QTime>("sonraki");

    QTest::newRow("next second") << QTime(10, 20, 15) << QTime(10, 20, 16);
    QTest::newRow("same second twice, hand stays") << QTime(10, 20, 15) << QTime(10, 20, 15);
    // At second 20 of minute 20 the two hands point the same way, so the second hand inverts blue
    // pixels along its length.
    QTest::newRow("onto the minute hand") << QTime(10, 20, 19) << QTime(10, 20, 20);
    QTest::newRow("off the hour hand, over a dot") << QTime(3, 0, 15) << QTime(3, 0, 16);
    // The old hand is 46 seconds back, not one: its place has to come from the time last shown.
    QTest::newRow("delayed ticks") << QTime(7, 41, 2) << QTime(7, 41, 48);
}

void SaatTesti::saniyeKoluTersCizilerekTasinir()
{
    QFETCH(QTime, onceki);
    QFETCH(QTime, sonraki);

    SabitSaat s(onceki);
    QImage resim = bosResim();
    {
        // The inner block ends the painter before another is opened on the same image; a paint
        // device takes one painter at a time.
        QPainter p(&resim);
        s.saat.FormPaint(&p, pencere);
    }
    s.ilerle(sonraki);
    {
        QPainter p(&resim);
        // Nothing is cleared first: the old hand has to vanish and the new one appear by inverting
        // alone, and the result must match a fresh picture pixel for pixel.
        s.saat.SaniyeKolunuCiz(&p);
    }
    QCOMPARE(resim, ciz(sonraki));
}

void SaatTesti::alanTumSaatiKapsar_data()
{
    QTest::addColumn<QSize>("istemci");
    QTest::addColumn<QTime>("zaman");

    for (const QSize boyut : {pencere, QSize(1000, 1000), QSize(300, 900)}) {
        const QString ad = QStringLiteral("%1 × %2 at ").arg(boyut.width()).arg(boyut.height());
        for (const QTime t : {QTime(0, 7, 52), QTime(3, 15, 30), QTime(9, 45, 8), QTime(12, 0, 0),
                              QTime(16, 37, 23), QTime(21, 52, 44)})
            QTest::newRow(qPrintable(ad + t.toString())) << boyut << t;
    }
}

void SaatTesti::alanTumSaatiKapsar()
{
    QFETCH(QSize, istemci);
    QFETCH(QTime, zaman);

    const QImage resim = ciz(zaman, istemci);
    const QRect alan = TSaat::Alan(istemci);
    int boyali = 0;
    for (int y = 0; y < resim.height(); ++y)
        for (int x = 0; x < resim.width(); ++x)
            if (piksel(resim, x, y) != beyaz) {
                ++boyali;
                QVERIFY2(alan.contains(x, y), qPrintable(QStringLiteral("%1, %2").arg(x).arg(y)));
            }
    // Without this a blank picture would pass, since the loop checks painted pixels only.
    QVERIFY(boyali > 0);
    // A partial repaint stays a small part of the window.
    QVERIFY(alan.width() * alan.height() * 4 < istemci.width() * istemci.height());
}

void SaatTesti::kirpilmisBoyamaAlaniYeniler()
{
    // A tick within the minute repaints only the clock's area: background and
    // clock drawn anew there, clipped, over the picture of the previous second.
    SabitSaat s(QTime(16, 37, 23));
    QImage resim = bosResim();
    {
        QPainter p(&resim);
        s.saat.FormPaint(&p, pencere);
    }
    s.zaman = QTime(16, 37, 24);
    QVERIFY(!s.saat.Timer1Timer());
    {
        QPainter p(&resim);
        // Pixels outside the clip keep the earlier picture, so the final comparison also fails if
        // the area is too small for the old second hand.
        p.setClipRect(TSaat::Alan(pencere));
        // The background must come first: the second hand inverts what lies beneath it, so
        // painting over the old picture would leave the old hand and wrong colours.
        p.fillRect(resim.rect(), beyaz);
        s.saat.FormPaint(&p, pencere);
    }
    QCOMPARE(resim, ciz(QTime(16, 37, 24)));
}

void SaatTesti::pencereIcindeKendiResmi_data()
{
    QTest::addColumn<QPoint>("yer");
    QTest::newRow("upper-left corner") << QPoint(0, 0);
    QTest::newRow("moved inside the client area") << QPoint(10, 5);
}

// The widget in a client area paints the same dial as the picture routine,
// in the client area's coordinates wherever it sits, and ticks by itself.
void SaatTesti::pencereIcindeKendiResmi()
{
    QFETCH(QPoint, yer);
    QWidget istemci;
    istemci.setFixedSize(pencere);
    QPalette zemin = istemci.palette();
    zemin.setColor(QPalette::Window, QColor(beyaz));
    istemci.setPalette(zemin);
    // The parent paints white behind the clock, which makes the grabbed picture comparable with
    // ciz's white one.
    istemci.setAutoFillBackground(true);
    QTime zaman(9, 41, 17);
    // The parent owns the clock and deletes it.
    auto *saat = new TSaat([&] { return zaman; }, &istemci);
    saat->setGeometry(QRect(yer, QSize(152, 152)));
    saat->Timer1Timer();
    QCOMPARE(saat->Timer1().interval(), 1000);
    QVERIFY(saat->Timer1().isActive());
    QCOMPARE(saat->istemciBoyutu(), pencere);

    const QRect alan = TSaat::Alan(pencere);
    // The grabbed picture is converted because QImage comparison needs equal formats.
    const QImage resim = istemci.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(resim.copy(alan), ciz(zaman).copy(alan));
    // Still 74 and 57 when the widget sits at (10, 5): the fields hold the client area's
    // coordinates, not the widget's own.
    QCOMPARE(saat->MerkezX, 74);
    QCOMPARE(saat->MerkezY, 57);
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // The application has to exist and be prepared before the test creates widgets, so this
    // program has its own main in place of QTEST_MAIN.
    dengevar::UygulamayiHazirla(app);
    SaatTesti test;
    return QTest::qExec(&test, argc, argv);
}

#include "saat_test.moc"
