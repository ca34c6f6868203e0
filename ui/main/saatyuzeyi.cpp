/*
 * Paint events run the stored function, if there is one; storing it does not itself trigger a
 * repaint.
 */
#include "saatyuzeyi.h"

#include <QPainter>

TSaatYuzeyi::TSaatYuzeyi(QWidget *parent) : QWidget(parent) {}

void TSaatYuzeyi::setBoyayici(Boyayici boyayici)
{
    m_boyayici = std::move(boyayici);
}

void TSaatYuzeyi::paintEvent(QPaintEvent *)
{
    if (!m_boyayici)
        return;
    QPainter p(this);
    m_boyayici(&p);
}
