#pragma once

#include <QWidget>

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

    // Size of the picture itself (it may be larger than the control).
    static QSize resimBoyutu(int role);
    // x of branch i (1-based) in picture pixels.
    static int kolX(int i) { return 180 + 55 * (i - 1); }
    // Right end of the compensation busbar for a relay.
    static int baraSonu(int role);

    // The drawing, on any painter, in picture pixels.
    static void ResmiCiz(QPainter &p, int role);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_role = 5;
};

} // namespace dengevar
