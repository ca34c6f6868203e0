#include "taboutbox.h"
#include "ui_taboutbox.h"

#include "dengevar_surum.h"

#include <QShowEvent>
#include <QtGlobal>

#include <algorithm>

TAboutBox::TAboutBox(QWidget *parent)
    : QDialog(parent), m_form(std::make_unique<Ui::TAboutBox>()), ui(*m_form)
{
    setObjectName(QStringLiteral("AboutBox"));
    ui.setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // A dialog border: the user cannot resize the box, only Button1 slides it.
    setFixedSize(257, 302);

    metinleriYaz();
    // The fonts shown for the layout's MS Sans Serif and Verdana run wider:
    // let the titles grow, never clip.
    for (QLabel *l : {ui.ProductName, ui.Label2})
        l->resize(l->size().expandedTo(l->sizeHint()));

    connect(ui.OKButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui.Button1, &QPushButton::clicked, this, &TAboutBox::Button1Click);
}

TAboutBox::~TAboutBox() = default;

void TAboutBox::metinleriYaz()
{
    // The version comes from the project; the Qt version is the one running.
    ui.Version->setText(QStringLiteral("Version " DENGEVAR_SURUM));
    // The part slid open: who makes the program, under which licence, which
    // version it is and on which Qt it runs.
    ui.Label3->setText(QStringLiteral("Dengevar geliştiricileri"));
    ui.Label4->setText(QStringLiteral("Lisans: GNU GPL 3 veya sonrası"));
    ui.Label7->setText(QStringLiteral("Dengevar sürümü " DENGEVAR_SURUM));
    ui.Label8->setText(QStringLiteral("Qt sürümü ") + QString::fromLatin1(qVersion()));

    // Labels without a fixed size grow with their text.
    for (QLabel *l : {ui.Version, ui.Label3, ui.Label4, ui.Label7, ui.Label8})
        l->adjustSize();
}

void TAboutBox::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormActivate();
}

void TAboutBox::hideEvent(QHideEvent *event)
{
    QDialog::hideEvent(event);
    // Nobody sees it while the box is hidden; the next showing starts it again.
    if (!event->spontaneous())
        ui.Animate1->setActive(false);
}

void TAboutBox::FormActivate()
{
    ui.Animate1->setActive(true);
}

void TAboutBox::Button1Click()
{
    // The window manager owns the frame; without one the frame is empty.
    const int cerceve = frameGeometry().width() - width();
    int bas = 0;
    int son = 0;
    QString yazi;
    if (ui.Button1->text() == QLatin1String(">")) {
        bas = DarGenislik;
        son = GenisGenislik;
        yazi = QStringLiteral("<");
    } else if (ui.Button1->text() == QLatin1String("<")) {
        bas = GenisGenislik;
        son = DarGenislik;
        yazi = QStringLiteral(">");
    } else {
        return;
    }

    // Free the width for the slide only; afterwards the user cannot resize it again.
    setMinimumWidth(std::min({bas, son, width() + cerceve}) - cerceve);
    setMaximumWidth(std::max({bas, son, width() + cerceve}) - cerceve);
    const int adim = bas < son ? 1 : -1;
    for (int w = bas; w != son + adim; w += adim) {
        resize(w - cerceve, height());
        ui.Button1->setText(yazi);
        // Show each step at once, as the box slides.
        repaint();
    }
    setFixedWidth(width());
}
