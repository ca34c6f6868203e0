#pragma once

#include <QRect>
#include <QSize>
#include <QTime>

#include <cstdint>
#include <functional>

class QPainter;

// The analog clock painted on the main window's background. The fields are
// the main window's clock fields; the time source can be replaced in tests.
class TSaat
{
public:
    using ZamanKaynagi = std::function<QTime()>;

    explicit TSaat(ZamanKaynagi zaman = {});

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

    // One tick: reads the time. Returns true when the minute changed and the
    // whole window must be repainted; false when only the second hand moves.
    bool Timer1Timer();

    // Draws one hand with the painter's current pen.
    static void KolCiz(QPainter *p, int X, int Y, int Ileri, int Geri, long double Aci);

    // The area the clock covers for a client area of that size, for partial repaints.
    static QRect Alan(QSize istemci);

private:
    ZamanKaynagi m_zaman;
};
