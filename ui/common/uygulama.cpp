#include "uygulama.h"

#include "dengevar_surum.h"
#include "svgsimge.h"

#include <QApplication>
#include <QFont>
#include <QGroupBox>
#include <QMessageBox>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionFrame>

namespace dengevar {

namespace {

// The user's style, with our own menu-bar overflow arrow (the style's own is
// a PNG file, which pulls in the image plug-ins) and a flat group box drawn
// flat: Fusion draws every group box as a rounded frame.
class UygulamaStili : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement oge, const QStyleOption *secenek, QPainter *p,
                       const QWidget *pencere) const override
    {
        const auto *cerceve = qstyleoption_cast<const QStyleOptionFrame *>(secenek);
        if (oge == PE_FrameGroupBox && cerceve && (cerceve->features & QStyleOptionFrame::Flat)) {
            // One square line below the title, where Fusion puts its frame.
            const auto *kutu = qobject_cast<const QGroupBox *>(pencere);
            int ust = 3;
            if (!kutu || kutu->isCheckable() || !kutu->title().isEmpty())
                ust +=
                    qMax(pixelMetric(PM_ExclusiveIndicatorHeight), secenek->fontMetrics.height());
            p->save();
            p->setPen(secenek->palette.color(QPalette::WindowText));
            p->setBrush(Qt::NoBrush);
            p->drawRect(secenek->rect.adjusted(0, ust, -1, -1));
            p->restore();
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
    QApplication::setApplicationVersion(QStringLiteral(DENGEVAR_SURUM));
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

} // namespace dengevar
