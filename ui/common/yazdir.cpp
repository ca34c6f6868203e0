#include "yazdir.h"

#include "hata.h"
#include "uygulama.h"

#include <QLayout>
#include <QPainter>
#include <QPicture>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRect>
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

void PencereResminiCiz(QWidget *pencere, QPainter &p, const QRect &sayfa, int cozunurluk,
                       BaskiOlcegi olcek)
{
    const QSize kaynak = pencere->size();
    if (kaynak.isEmpty())
        return;
    QSize hedef;
    if (olcek == BaskiOlcegi::Orantili) {
        hedef = QSize(kaynak.width() * cozunurluk / ekranCozunurlugu,
                      kaynak.height() * cozunurluk / ekranCozunurlugu);
    } else {
        hedef = kaynak.scaled(sayfa.size(), Qt::KeepAspectRatio);
    }
    // Rendered straight onto a printer, Qt paints the widgets into one huge
    // bitmap; recorded as a picture and played back they stay vectors.
    QPicture resim;
    {
        QPainter kayit(&resim);
        pencere->render(&kayit, QPoint(), QRegion(),
                        QWidget::DrawWindowBackground | QWidget::DrawChildren);
    }
    p.save();
    p.setViewport(QRect(sayfa.topLeft(), hedef));
    p.setWindow(QRect(QPoint(0, 0), kaynak));
    p.setClipRect(QRect(QPoint(0, 0), kaynak));
    // A picture played back scales itself by the device's resolution; the
    // window/viewport mapping already does that.
    p.scale(qreal(resim.logicalDpiX()) / p.device()->logicalDpiX(),
            qreal(resim.logicalDpiY()) / p.device()->logicalDpiY());
    p.drawPicture(0, 0, resim);
    p.restore();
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
