#pragma once

#include "malzeme.h"

#include <QWidget>

#include <vector>

class QPainter;

namespace dengevar {

// A picture of the single-line diagram: the panel of a 5-, 7-, 8- or 12-step
// relay, or (relay 0) the fixed capacitor's branch of the plant's transformer.
// Painted as vectors in picture pixels from the control's top-left corner, cut
// to the control, so screen and printer get the same drawing.
class TTekHatResmi : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int role READ role WRITE setRole)

public:
    explicit TTekHatResmi(QWidget *parent = nullptr);

    int role() const { return m_role; }
    void setRole(int role);

    // Size of the picture itself (it may be larger than the control), with
    // `reaktorKolu` reactor branches right of a relay's steps.
    static QSize resimBoyutu(int role, int reaktorKolu = 0);
    // How many branches the reactor's parts draw (each of `adet`).
    static int ReaktorKolSayisi(const std::vector<ReaktorKolMalzemesi> &kollar);
    // x of branch i (1-based) in picture pixels.
    static int kolX(int i) { return 180 + 55 * (i - 1); }
    // Right end of the compensation busbar for a relay.
    static int baraSonu(int role);
    // Rows of the compensation busbar in the relay pictures.
    static constexpr int BaraUstu = 111;
    static constexpr int BaraKalinligi = 4;
    // The fixed capacitor's branch line and the right side of its frame.
    static constexpr int SabitKolX = 57;
    static constexpr int SabitKolSagCerceve = 117;

    // The busbar drawn on to picture x `x` (0: to its own end), where the
    // fixed capacitor's branch joins it.
    void setBaraUzantisi(int x);
    int baraUzantisi() const { return m_baraUzantisi; }

    // The shunt reactor's branches the plant's profile names, drawn on the
    // relay's busbar after its steps with a reactor's coil; empty: none.
    void setReaktorKollari(const std::vector<ReaktorKolMalzemesi> &kollar);
    const std::vector<ReaktorKolMalzemesi> &reaktorKollari() const { return m_reaktorKollari; }

    // The drawing, on any painter, in picture pixels.
    // `baraUzantisi` as above. The fixed branch (relay 0) starts with its own
    // piece of busbar at SabitBaraUstu, where the relay picture's busbar lies
    // seen from the branch's panel (16 pixels lower in the diagram panel).
    static void ResmiCiz(QPainter &p, int role, int baraUzantisi = 0,
                         const std::vector<ReaktorKolMalzemesi> &reaktorlar = {});
    static constexpr int SabitBaraUstu = BaraUstu - 16;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_role = 5;
    int m_baraUzantisi = 0;
    std::vector<ReaktorKolMalzemesi> m_reaktorKollari;
};

} // namespace dengevar
