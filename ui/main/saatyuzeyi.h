#pragma once

#include <QWidget>

#include <functional>

class QPainter;

// The main window's client area: its background carries the painted clock,
// behind every control. The window hands in what to paint.
class TSaatYuzeyi : public QWidget
{
    Q_OBJECT

public:
    using Boyayici = std::function<void(QPainter *)>;

    explicit TSaatYuzeyi(QWidget *parent = nullptr);
    void setBoyayici(Boyayici boyayici);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Boyayici m_boyayici;
};
