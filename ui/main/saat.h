#pragma once

#include <QLine>
#include <QRect>
#include <QSize>
#include <QTime>
#include <QTimer>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>

class QPainter;

// What the clock draws for one client size and time: the dial's centre and
// radius, the twelve hour dots (the pixels each one covers) and the hands,
// each from its tail to its tip.
struct TSaatCizimi
{
    int MerkezX = 0;
    int MerkezY = 0;
    int Yaricap = 0;
    std::array<QRect, 12> Noktalar;
    QLine Yelkovan;   // minute hand
    QLine Akrep;      // hour hand
    QLine SaniyeKolu; // second hand
};

// The analog clock on the main window's background: its time source, its
// one-second timer and its picture. It is placed in the window's free
// upper-left corner and lets the background show around the dial; the
// dial's centre and size follow the client area it sits in, in that area's
// coordinates. The fields are the clock fields of the main window.
class TSaat : public QWidget
{
    Q_OBJECT

public:
    using ZamanKaynagi = std::function<QTime()>;

    explicit TSaat(QWidget *parent = nullptr);
    explicit TSaat(ZamanKaynagi zaman, QWidget *parent = nullptr);

    std::uint16_t Saat = 0;
    std::uint16_t Dakika = 0;
    std::uint16_t Saniye = 0;
    std::uint16_t EskiDakika = 0;
    std::uint16_t EskiSaniye = 0;
    std::int32_t MerkezX = 0;
    std::int32_t MerkezY = 0;
    std::int32_t Yaricap = 0;

    void setZamanKaynagi(ZamanKaynagi zaman);

    // Paints the whole clock for a client area of the given size: dots, minute
    // and hour hands, then the second hand in not-xor mode.
    void FormPaint(QPainter *p, QSize istemci);

    // One tick: reads the time, then repaints the whole clock at once when the
    // minute changed (returns true), else only the second hand's area.
    bool Timer1Timer();

    // The timer that ticks once a second from the clock's creation on.
    QTimer &Timer1() { return m_timer1; }
    // The client area the dial is laid out in: the parent's, else the clock's own.
    QSize istemciBoyutu() const;

    // On a surface that keeps its pixels (an image), removes the second hand
    // drawn at EskiSaniye and draws it at Saniye: both in not-xor, so the
    // first drawing restores what lay beneath.
    void SaniyeKolunuCiz(QPainter *p) const;

    // Draws one hand with the painter's current pen.
    static void KolCiz(QPainter *p, int X, int Y, int Ileri, int Geri, long double Aci);

    // The area the clock covers for a client area of that size, for partial repaints.
    static QRect Alan(QSize istemci);

    // The geometry alone, for a client size and a time of day.
    static TSaatCizimi Cizim(QSize istemci, int saat, int dakika, int saniye);
    static QLine KolUclari(int X, int Y, int Ileri, int Geri, long double Aci);

    // Hand angles in radians; a growing angle turns clockwise, 3π/2 is twelve o'clock.
    static long double DakikaAcisi(int dakika);
    static long double SaniyeAcisi(int saniye);
    static long double SaatAcisi(int saat, int dakika);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ZamanKaynagi m_zaman;
    QTimer m_timer1;
};
