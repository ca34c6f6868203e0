#pragma once

#include "rezonans.h"

#include <QWidget>

class QPainter;
class QRectF;

// The resonance order h of every stage against the bands of the harmonics
// 5, 7, 11 and 13 (±10 %), painted into `alan`; the window and a printed
// page call the same routine.
void RezonansGrafiginiCiz(QPainter *p, const QRectF &alan, const dengevar::RezonansSonucu &sonuc);

// The plot on the resonance window.
class RezonansGrafigi : public QWidget
{
    Q_OBJECT

public:
    explicit RezonansGrafigi(QWidget *parent = nullptr);

    void setSonuc(const dengevar::RezonansSonucu &sonuc);
    const dengevar::RezonansSonucu &sonuc() const { return m_sonuc; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    dengevar::RezonansSonucu m_sonuc;
};
