#include "taboutbox.h"

#include "yazar.h"

#include <QPixmap>
#include <QShowEvent>

#include <algorithm>
#include <utility>

TAboutBox::TAboutBox(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("AboutBox"));
    ui.setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // A dialog border: the user cannot resize the box, only Button1 slides it.
    setFixedSize(257, 302);

    yazarBilgileriniYaz();
    // The stand-in fonts run wider than the originals: let the titles grow, never clip.
    for (QLabel *l : {ui.ProductName, ui.Label2})
        l->resize(l->size().expandedTo(l->sizeHint()));

    connect(ui.OKButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui.Button1, &QPushButton::clicked, this, &TAboutBox::Button1Click);
}

void TAboutBox::yazarBilgileriniYaz()
{
    const TYazarBilgileri &y = YazarBilgileri;
    const std::pair<QLabel *, const char *> metinler[] = {
        {ui.Copyright, y.Haklar},    {ui.Comments, y.Aciklama},   {ui.Label5, y.IsEpostasi},
        {ui.Label1, y.OzelEpostasi}, {ui.Label3, y.Ad},           {ui.Label4, y.Meslek},
        {ui.Label7, y.IsYeri},       {ui.Label8, y.Bolum},        {ui.Label9, y.IsTelefonu},
        {ui.Label10, y.EvTelefonu},  {ui.Label11, y.CepTelefonu},
    };
    for (const auto &[etiket, metin] : metinler)
        etiket->setText(QString::fromUtf8(metin));

    // Labels without a fixed size grow with their text.
    for (QLabel *l : {ui.Version, ui.Copyright, ui.Label5, ui.Label1, ui.Label3, ui.Label4,
                      ui.Label7, ui.Label8, ui.Label9, ui.Label10, ui.Label11})
        l->adjustSize();

    const QPixmap fotograf(QString::fromUtf8(y.Fotograf));
    if (!fotograf.isNull()) {
        ui.Image1->setPixmap(fotograf);
        ui.Image1->resize(fotograf.size());
    }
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
