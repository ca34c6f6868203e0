#include "uygulama.h"

#include "svgsimge.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QProxyStyle>

namespace dengevar {

namespace {

// Qt's raster engine hands every fill of 96 spans or more (a span is one
// run of pixels on one row) to its global thread pool and waits for it. For
// the long thin lines and faint frames of a window that costs more than the
// fill itself; the first time, it also starts the pool's threads, and with
// them around every later page fault of the process costs more. Drawn in
// tiles of at most 90 columns and 30 rows, no single fill of a line or of a
// shape with up to three runs a row reaches that size, and the pixels are
// the same: a clip does not change any pixel's coverage.
template <class Ciz>
void parcaParcaCiz(QPainter *p, const QRect &alan, int en, int boy, const Ciz &ciz)
{
    if (alan.width() <= en && alan.height() <= boy) {
        ciz();
        return;
    }
    en = qMax(en, 1);
    boy = qMax(boy, 1);
    for (int y = alan.top(); y <= alan.bottom(); y += boy) {
        for (int x = alan.left(); x <= alan.right(); x += en) {
            p->save();
            p->setClipRect(QRect(x, y, en, boy), Qt::IntersectClip);
            ciz();
            p->restore();
        }
    }
}

constexpr int parcaEni = 90;
constexpr int parcaBoyu = 30;

// The user's style, with our own drawing of the menu bar's overflow arrow
// and of Fusion's group box frame: the style's own are PNG files whose
// loading pulls in every image plug-in before the first paint is done.
class UygulamaStili : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    // Fusion's frame as its picture has it: a faint rounded border one pixel
    // in, a lighter line inside it and an almost clear fill, below the title.
    void fusionCercevesi(const QStyleOption *secenek, QPainter *p, const QWidget *pencere) const
    {
        constexpr int baslikPayi = 3;
        int ust = baslikPayi;
        const auto *kutu = qobject_cast<const QGroupBox *>(pencere);
        if (!kutu || kutu->isCheckable() || !kutu->title().isEmpty())
            ust += qMax(pixelMetric(PM_ExclusiveIndicatorHeight), secenek->fontMetrics.height());
        const QRectF r = QRectF(secenek->rect.adjusted(1, ust + 1, 0, 0)).adjusted(0.5, 0.5, -0.5, -0.5);
        // Every row of the frame is at most three runs wide, however wide
        // the box: bands of rows are enough.
        const QRect alan = secenek->rect.adjusted(0, ust, 0, 0);
        parcaParcaCiz(p, alan, alan.width(), parcaBoyu, [&] {
            p->save();
            p->setRenderHint(QPainter::Antialiasing, true);
            p->setPen(QColor(0, 0, 0, 7));
            p->setBrush(QColor(0, 0, 0, 3));
            p->drawRect(r.adjusted(1, 1, -1, -1));
            p->setPen(QColor(0x75, 0x75, 0x75, 0x32));
            p->setBrush(Qt::NoBrush);
            p->drawRoundedRect(r, 2, 2);
            p->restore();
        });
    }

    // Fusion's progress bar groove has two faint lines as long as the bar,
    // drawn a pixel at a time. (Its bar sets a clip of its own, so it is
    // left whole.)
    void drawControl(ControlElement oge, const QStyleOption *secenek, QPainter *p,
                     const QWidget *pencere) const override
    {
        if (oge == CE_ProgressBarGroove && fusion()) {
            // Fusion draws the upper line a row above the groove's rectangle.
            parcaParcaCiz(p, secenek->rect.adjusted(-2, -2, 2, 2), parcaEni, parcaBoyu,
                          [&] { QProxyStyle::drawControl(oge, secenek, p, pencere); });
            return;
        }
        QProxyStyle::drawControl(oge, secenek, p, pencere);
    }

    bool fusion() const { return baseStyle()->name() == QLatin1String("fusion"); }

    void drawPrimitive(PrimitiveElement oge, const QStyleOption *secenek, QPainter *p,
                       const QWidget *pencere) const override
    {
        if (oge == PE_FrameGroupBox && fusion()) {
            fusionCercevesi(secenek, p, pencere);
            return;
        }
        QProxyStyle::drawPrimitive(oge, secenek, p, pencere);
    }

    QIcon standardIcon(StandardPixmap simge, const QStyleOption *secenek,
                       const QWidget *pencere) const override
    {
        switch (simge) {
        case SP_ToolBarHorizontalExtensionButton:
        case SP_ToolBarVerticalExtensionButton:
            return SvgSimgesi(QStringLiteral(":/ortak/genislet.svg"));
        default:
            return QProxyStyle::standardIcon(simge, secenek, pencere);
        }
    }
};

} // namespace

void UygulamayiHazirla(QApplication &app)
{
    // The title is the application name only: a display name would be
    // appended to every window caption on X11.
    QApplication::setApplicationName(QStringLiteral("Dengevar"));
    QApplication::setApplicationVersion(QStringLiteral("1.0.0.1"));
    QApplication::setOrganizationName(QStringLiteral("Dengevar"));

    // Metric-compatible stand-ins that Debian ships: Liberation Sans has
    // Arial's widths, close to MS Sans Serif; DejaVu Sans descends from the
    // same design family as Verdana.
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                                QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Verdana"), {QStringLiteral("DejaVu Sans")});
    QFont varsayilan(QStringLiteral("MS Sans Serif"));
    varsayilan.setPointSize(8);
    app.setFont(varsayilan);

    if (!dynamic_cast<UygulamaStili *>(QApplication::style()))
        QApplication::setStyle(new UygulamaStili(QApplication::style()->name()));
}

QString UygulamaBasligi()
{
    return QApplication::applicationName();
}

static void kutuGoster(QWidget *parent, const QString &metin, QMessageBox::Icon simge)
{
    QMessageBox kutu(simge, UygulamaBasligi(), metin, QMessageBox::Ok, parent);
    kutu.setTextFormat(Qt::PlainText);
    kutu.exec();
}

void MesajGoster(QWidget *parent, const QString &metin)
{
    kutuGoster(parent, metin, QMessageBox::NoIcon);
}

void HataGoster(QWidget *parent, const QString &metin)
{
    kutuGoster(parent, metin, QMessageBox::Critical);
}

QString KontrolMetni(const QWidget *form, const QString &ad)
{
    if (!form)
        return {};
    QWidget *w = form->findChild<QWidget *>(ad);
    if (auto *l = qobject_cast<QLabel *>(w))
        return l->text();
    if (auto *e = qobject_cast<QLineEdit *>(w))
        return e->text();
    if (auto *c = qobject_cast<QComboBox *>(w))
        return c->currentText();
    if (auto *b = qobject_cast<QAbstractButton *>(w))
        return b->text();
    if (auto *g = qobject_cast<QGroupBox *>(w))
        return g->title();
    return {};
}

} // namespace dengevar
