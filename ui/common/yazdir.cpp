#include "yazdir.h"

#include "hata.h"
#include "uygulama.h"

#include <QLayout>
#include <QPainter>
#include <QPicture>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRect>
#include <QRectF>
#include <QWidget>

namespace dengevar {

namespace {
constexpr int ekranCozunurlugu = 96;
}

QPrinter &ProgramYazicisi()
{
    // Created on first use, after the application object exists, and never
    // destroyed: a printer must not outlive the application's print plugin.
    static QPrinter *yazici = new QPrinter(QPrinter::HighResolution);
    return *yazici;
}

QString YaziciHatasi(const QPrinter &yazici)
{
    if (!QPrinterInfo::defaultPrinter().isNull())
        return {};
    // Without a print system Qt falls back to PDF output with no file; that
    // is the same situation: nothing to print on.
    const bool yerelYaziciYok =
        yazici.outputFormat() == QPrinter::NativeFormat && yazici.printerName().isEmpty();
    const bool dosyasizPdf =
        yazici.outputFormat() == QPrinter::PdfFormat && yazici.outputFileName().isEmpty();
    if (yerelYaziciYok || dosyasizPdf)
        return QStringLiteral("There is no default printer currently selected");
    return {};
}

void ResmiYerlestir(QWidget *pencere, const QRect &kaynak, QPainter &p, const QRectF &hedef)
{
    if (kaynak.isEmpty() || hedef.isEmpty())
        return;
    // Rendered straight onto a printer, Qt paints the widgets into one huge
    // bitmap; recorded as a picture and played back they stay vectors.
    QPicture resim;
    {
        QPainter kayit(&resim);
        pencere->render(&kayit, QPoint(), QRegion(),
                        QWidget::DrawWindowBackground | QWidget::DrawChildren);
    }
    p.save();
    p.translate(hedef.topLeft());
    p.scale(hedef.width() / kaynak.width(), hedef.height() / kaynak.height());
    p.translate(-kaynak.topLeft());
    p.setClipRect(kaynak, Qt::IntersectClip);
    // A picture played back scales itself by the device's resolution; the
    // mapping above already does that.
    p.scale(qreal(resim.logicalDpiX()) / p.device()->logicalDpiX(),
            qreal(resim.logicalDpiY()) / p.device()->logicalDpiY());
    p.drawPicture(0, 0, resim);
    p.restore();
}

void PencereResminiCiz(QWidget *pencere, QPainter &p, const QRect &sayfa, int cozunurluk,
                       BaskiOlcegi olcek)
{
    const QSize kaynak = pencere->size();
    if (kaynak.isEmpty())
        return;
    QSizeF hedef = QSizeF(kaynak) * (qreal(cozunurluk) / ekranCozunurlugu);
    // A page that loses part of the picture loses data: what does not fit at
    // its physical size is reduced until it does.
    const bool sigmaz = hedef.width() > sayfa.width() || hedef.height() > sayfa.height();
    if (olcek == BaskiOlcegi::SayfayaSigdir || sigmaz)
        hedef = QSizeF(kaynak).scaled(QSizeF(sayfa.size()), Qt::KeepAspectRatio);
    ResmiYerlestir(pencere, pencere->rect(), p, QRectF(sayfa.topLeft(), hedef));
}

void PencereyiYazdir(QWidget *pencere, QPrinter &yazici, BaskiOlcegi olcek)
{
    const QString hata = YaziciHatasi(yazici);
    if (!hata.isEmpty())
        throw Error(hata.toStdString());
    QPainter p;
    if (!p.begin(&yazici))
        throw Error("Printer selected is not valid");
    const int cozunurluk = yazici.resolution();
    const QRect sayfa(QPoint(0, 0), yazici.pageLayout().paintRectPixels(cozunurluk).size());
    PencereResminiCiz(pencere, p, sayfa, cozunurluk, olcek);
    p.end();
}

void GizleyerekYazdir(QWidget *pencere, QWidget *gizli, QPrinter &yazici, BaskiOlcegi olcek)
{
    gizli->hide();
    // A window laid out by its own layout fills the freed room before the print.
    if (pencere->layout())
        pencere->layout()->activate();
    QString hata;
    try {
        PencereyiYazdir(pencere, yazici, olcek);
    } catch (const Error &e) {
        hata = QString::fromUtf8(e.what());
    }
    gizli->show();
    if (!hata.isEmpty())
        HataGoster(pencere->window(), hata);
}

} // namespace dengevar
