#include "uygulama.h"

#include "dengevar_surum.h"
#include "svgsimge.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QGroupBox>
#include <QMessageBox>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionFrame>
#include <QTemporaryDir>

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

QtMessageHandler oncekiIsleyici = nullptr;

bool platformMesaji(QtMsgType tur, const QMessageLogContext &baglam, const QString &metin)
{
    if (tur == QtCriticalMsg || tur == QtFatalMsg)
        return false;
    if (baglam.category && qstrncmp(baglam.category, "qt.qpa", 6) == 0)
        return true;
    // Written by Qt under the default category.
    return metin.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR")) ||
           metin.startsWith(QLatin1String("This plugin does not support"));
}

void platformSuzgeci(QtMsgType tur, const QMessageLogContext &baglam, const QString &metin)
{
    if (!platformMesaji(tur, baglam, metin) && oncekiIsleyici)
        oncekiIsleyici(tur, baglam, metin);
}

} // namespace

std::unique_ptr<QTemporaryDir> CalismaKlasoruHazirla()
{
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        return nullptr;
    // QTemporaryDir makes a new folder with a unique name, mode 0700.
    auto klasor = std::make_unique<QTemporaryDir>(QDir::tempPath() +
                                                  QStringLiteral("/dengevar-calisma-XXXXXX"));
    if (!klasor->isValid())
        return nullptr;
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(klasor->path()));
    return klasor;
}

void PlatformMesajlariniSustur()
{
    QtMessageHandler onceki = qInstallMessageHandler(platformSuzgeci);
    if (onceki != platformSuzgeci)
        oncekiIsleyici = onceki;
}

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
