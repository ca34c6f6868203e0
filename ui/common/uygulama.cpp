#include "uygulama.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>

namespace dengevar {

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
